// The results log's Undo history on its own: the packed text keeps every UTF-16 unit, the
// history moves back and forth, a new step drops the Redo steps, and the limits drop the oldest.
#include "LogHistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace dravenholm::resultslog;

namespace {

std::vector<std::u16string> unpack(const PackedLines& packed) {
    std::vector<std::u16string> lines;
    packed.forEach([&](std::u16string_view line) { lines.emplace_back(line); });
    return lines;
}

LogStep named(std::u16string name, std::size_t keptBytes = 0) {
    LogStep step;
    step.name = std::move(name);
    if (keptBytes > 0)
        step.kept.add(std::u16string(keptBytes, u'x'));
    return step;
}

} // namespace

TEST(PackedLines, GivesBackEveryUnitOfEveryLine) {
    const std::vector<std::vector<std::u16string>> cases = {
        {},
        {u""},
        {u"", u""},
        {u"1 litre = 0.26 gallon USA ", u"°Celsius ² ³ µ"},
        // Break characters, NUL and 0x7F/0x80/0x7FF/0x800 edges.
        {std::u16string(u"a\0b\r\n\u2028\u2029\uFDD0\uFDD1", 10), u"\u007F\u0080\u07FF\u0800"},
        // A pair, lone surrogates of both halves, a pair at the line's end, U+FFFF.
        {u"\U0001F600x", std::u16string(1, char16_t(0xD800)) + u"y",
         std::u16string(1, char16_t(0xDFFF)), u"\U0010FFFF\uFFFF"},
        {std::u16string(1, char16_t(0xDC00)) + std::u16string(1, char16_t(0xD800))},
    };
    for (const auto& lines : cases) {
        PackedLines packed;
        for (const auto& line : lines)
            packed.add(line);
        EXPECT_EQ(packed.count(), lines.size());
        EXPECT_EQ(unpack(packed), lines);
    }
    // Plain text takes a byte a character and one per line end.
    PackedLines ascii;
    ascii.add(u"1 m = 3.28 ft");
    EXPECT_EQ(ascii.bytes(), 14u);
}

TEST(LogHistory, UndoAndRedoWalkTheStepsAndANewStepDropsTheRedoSteps) {
    LogHistory history;
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.stepToUndo(), nullptr);
    EXPECT_TRUE(history.undoName().empty());

    history.record(named(u"Add to Results Log"));
    history.record(named(u"Conversion table"));
    history.record(named(u"Clear Results log"));
    EXPECT_EQ(history.undoName(), u"Clear Results log");
    EXPECT_TRUE(history.redoName().empty());

    ASSERT_NE(history.stepToUndo(), nullptr);
    EXPECT_EQ(history.stepToUndo()->name, u"Clear Results log");
    history.undone();
    history.undone();
    EXPECT_EQ(history.undoName(), u"Add to Results Log");
    EXPECT_EQ(history.redoName(), u"Conversion table");
    history.redone();
    EXPECT_EQ(history.undoName(), u"Conversion table");
    EXPECT_EQ(history.redoName(), u"Clear Results log");

    // A step not yet followed leaves the history where it was.
    EXPECT_EQ(history.stepToRedo()->name, u"Clear Results log");
    EXPECT_EQ(history.redoName(), u"Clear Results log");

    history.record(named(u"Open Results Log file"));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.size(), 3u);
    history.undone();
    EXPECT_EQ(history.redoName(), u"Open Results Log file");
    history.undone();
    history.undone();
    EXPECT_FALSE(history.canUndo());
    history.undone(); // nothing left: no change
    EXPECT_EQ(history.redoName(), u"Add to Results Log");
}

TEST(LogHistory, TheLimitsDropTheOldestStepsAndKeepTheNewest) {
    struct Case {
        const char* what;
        std::size_t stepLimit, byteLimit;
        std::vector<std::size_t> keptBytes; // one step each, recorded in order
        std::size_t left;
        std::u16string oldest;
    };
    const Case cases[] = {
        {"steps", 3, 1000, {0, 0, 0, 0, 0}, 3, u"2"},
        {"bytes", 100, 100, {40, 40, 40}, 2, u"1"},
        {"one step larger than the budget stays", 100, 10, {5, 50}, 1, u"1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogHistory history(c.stepLimit, c.byteLimit);
        for (std::size_t i = 0; i < c.keptBytes.size(); ++i)
            history.record(named(std::u16string(1, char16_t(u'0' + i)), c.keptBytes[i]));
        EXPECT_EQ(history.size(), c.left);
        EXPECT_LE(history.keptBytes(), std::max(c.byteLimit, c.keptBytes.back() + 1));
        while (history.canUndo())
            history.undone();
        EXPECT_EQ(history.redoName(), c.oldest);
    }

    // Steps that Redo can make are not dropped to make room.
    LogHistory history(2, 1000);
    history.record(named(u"a"));
    history.record(named(u"b"));
    history.undone();
    history.undone();
    EXPECT_EQ(history.size(), 2u);
    EXPECT_EQ(history.redoName(), u"a");
}
