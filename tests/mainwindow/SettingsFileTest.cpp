/*
 * Tests the nine-line settings text and its file. ParseSettings turns raw bytes into an optional
 * SavedSettings, FormatSettings writes one back with CRLF line ends, and WriteSettingsFile and
 * ReadSettingsFile carry it to and from disk. The table test pins the parse rules case by case.
 * The round-trip test checks that format-then-parse and write-then-read give back the same value.
 * The file tests check that ReadSettingsFile's malformed flag separates a missing file from one
 * that exists but can't be used, and that a failed write leaves the earlier file in place.
 */
#include "SettingsFile.h"

#include "FullDisk.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <string>

using namespace dravenholm;

namespace {

// Builds a SavedSettings in its field order, so each case reads like one row of the file: font
// size, decimals row, category row, from row, to row, spelling, thousands, scientific, entry text.
SavedSettings make(int font, int decimals, int category, int from, int to, Spelling spelling,
                   bool thousands, bool scientific, std::u16string value) {
    return {font, decimals, category, from, to, spelling, thousands, scientific, std::move(value)};
}

// One parse case: a name for the failure trace, the raw file bytes, and the expected result, where
// nullopt means ParseSettings must reject the text.
struct ParseCase {
    const char* name;
    std::string text;
    std::optional<SavedSettings> expected;
};

// Ends every part with `end`, the last one too, so lines({"8", "6"}) gives "8\r\n6\r\n"; cases
// without a final line end are written out by hand.
std::string lines(std::initializer_list<std::string_view> parts, std::string_view end = "\r\n") {
    std::string text;
    for (auto part : parts) {
        text.append(part);
        text.append(end);
    }
    return text;
}

} // namespace

TEST(SettingsFile, ReadsTheNineLinesWithEveryRuleOfTheFile) {
    // A 40000-character entry must come back whole, so the ninth line is not cut at any fixed
    // length below that.
    const std::string longValue(40000, '7');
    const std::vector<ParseCase> cases = {
        {"good file", lines({"9", "4", "18", "2", "0", "USA", "TRUE", "FALSE", "-40.5"}),
         make(9, 4, 18, 2, 0, Spelling::USA, true, false, u"-40.5")},
        {"lines ended by LF alone",
         lines({"10", "0", "3", "1", "2", "EUROPE", "FALSE", "TRUE", "7"}, "\n"),
         make(10, 0, 3, 1, 2, Spelling::Europe, false, true, u"7")},
        {"last line without line end", "8\r\n6\r\n0\r\n0\r\n1\r\nEUROPE\r\nFALSE\r\nFALSE\r\n1.000",
         make(8, 6, 0, 0, 1, Spelling::Europe, false, false, u"1.000")},
        {"font size other than 8-10 kept",
         lines({"12", "6", "0", "0", "1", "USA", "FALSE", "FALSE", "1"}),
         make(12, 6, 0, 0, 1, Spelling::USA, false, false, u"1")},
        {"leading zeros and plus sign",
         lines({"08", "+6", "00", "0", "1", "USA", "FALSE", "FALSE", ""}),
         make(8, 6, 0, 0, 1, Spelling::USA, false, false, u"")},
        {"cut after line 5", lines({"8", "6", "3", "1", "2"}),
         make(8, 6, 3, 1, 2, Spelling::Europe, true, true, u"")},
        {"case-sensitive words", lines({"8", "6", "0", "0", "1", "usa", "false", "False", "1"}),
         make(8, 6, 0, 0, 1, Spelling::Europe, true, true, u"1")},
        {"negative unit rows", lines({"8", "6", "5", "-1", "-7", "USA", "FALSE", "FALSE", "1"}),
         make(8, 6, 5, 0, 0, Spelling::USA, false, false, u"1")},
        {"rows beyond their lists",
         lines({"8", "40", "18", "9", "4", "USA", "FALSE", "FALSE", "1"}),
         make(8, 16, 18, 3, 3, Spelling::USA, false, false, u"1")},
        {"category above 23", lines({"8", "-2", "99", "0", "1", "USA", "FALSE", "FALSE", "1"}),
         make(8, 0, 23, 0, 1, Spelling::USA, false, false, u"1")},
        {"category below 0", lines({"8", "6", "-4", "0", "1", "USA", "FALSE", "FALSE", "1"}),
         make(8, 6, 0, 0, 1, Spelling::USA, false, false, u"1")},
        {"entry text not UTF-8 read as Windows-1252",
         "8\r\n6\r\n0\r\n0\r\n1\r\nUSA\r\nTRUE\r\nTRUE\r\n\x80\xB0\xE9\r\n",
         make(8, 6, 0, 0, 1, Spelling::USA, true, true, u"\u20AC\u00B0\u00E9")},
        {"entry text in UTF-8",
         lines({"8", "6", "0", "0", "1", "USA", "TRUE", "TRUE", "1,5\xC2\xB0"}),
         make(8, 6, 0, 0, 1, Spelling::USA, true, true, u"1,5\u00B0")},
        {"lone CR never ends a line",
         "8\r\n6\r\n0\r\n0\r\n1\r\nUS\rA\r\nTR\rUE\r\nFALSE\r\n-4\r0\r\n",
         make(8, 6, 0, 0, 1, Spelling::USA, true, false, u"-40")},
        {"CR CR LF is one line end", lines({"9", "6", "0", "0", "1", "USA", "FALSE"}, "\r\r\n"),
         make(9, 6, 0, 0, 1, Spelling::USA, false, true, u"")},
        {"byte 26 ends the data", "8\r\n6\r\n0\r\n0\r\n1\r\n\x1AUSA\r\nFALSE\r\nFALSE\r\n5\r\n",
         make(8, 6, 0, 0, 1, Spelling::Europe, true, true, u"")},
        {"long entry text kept whole",
         lines({"8", "6", "0", "0", "1", "USA", "TRUE", "TRUE", longValue}),
         make(8, 6, 0, 0, 1, Spelling::USA, true, true,
              std::u16string(longValue.begin(), longValue.end()))},

        {"third line not a number",
         lines({"8", "6", "Area", "0", "1", "USA", "FALSE", "FALSE", "1"}), std::nullopt},
        {"cut after line 4", lines({"8", "6", "0", "0"}), std::nullopt},
        {"empty file", "", std::nullopt},
        {"empty integer line", lines({"8", "", "0", "0", "1"}), std::nullopt},
        {"blank around a number", lines({" 8", "6", "0", "0", "1"}), std::nullopt},
        {"fraction", lines({"8", "6.0", "0", "0", "1"}), std::nullopt},
        {"two signs", lines({"8", "6", "0", "+-1", "1"}), std::nullopt},
        {"beyond the integer range", lines({"8", "6", "0", "0", "99999999999"}), std::nullopt},
        {"font size zero", lines({"0", "6", "0", "0", "1"}), std::nullopt},
        {"font size negative", lines({"-8", "6", "0", "0", "1"}), std::nullopt},
        {"font size absurd", lines({"2000000", "6", "0", "0", "1"}), std::nullopt},
        {"binary garbage", std::string("\x00\xFF\x13\x88\xC3\x28\r\n\x01\x02", 10), std::nullopt},
        {"only CR line ends make one line", lines({"8", "6", "0", "0", "1", "USA"}, "\r"),
         std::nullopt},
        {"far too large for a settings file", std::string(MaxSettingsFileSize + 1, '1'),
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseSettings(c.text), c.expected);
    }
}

// The default SavedSettings formats as 8, 6, 0, 0, 1, EUROPE, FALSE, FALSE, 1.000, and the entry
// is written as UTF-8. Values out of range, such as rows of -1, are written as they stand, because
// only reading clamps them.
TEST(SettingsFile, WritesNineLinesWithCrLf) {
    EXPECT_EQ(FormatSettings(SavedSettings{}),
              "8\r\n6\r\n0\r\n0\r\n1\r\nEUROPE\r\nFALSE\r\nFALSE\r\n1.000\r\n");
    EXPECT_EQ(FormatSettings(make(10, 16, 23, -1, -1, Spelling::USA, true, true, u"-273,15\u00B0")),
              "10\r\n16\r\n23\r\n-1\r\n-1\r\nUSA\r\nTRUE\r\nTRUE\r\n-273,15\xC2\xB0\r\n");
}

TEST(SettingsFile, WhatIsWrittenReadsBackTheSame) {
    // 100000 characters outside the Basic Multilingual Plane make 200000 UTF-16 units and 400000
    // UTF-8 bytes, so this round trip needs MaxSettingsFileSize to allow a file larger than that.
    std::u16string emoji;
    for (int i = 0; i < 100000; ++i)
        emoji += u"\U0001F600";
    // Every text an entry can hold comes back, however long and whatever its characters
    // (line breaks and byte 26 aside, which no entry can hold).
    const std::vector<SavedSettings> extremes = {
        SavedSettings{},
        make(9, 0, 18, 3, 2, Spelling::USA, true, false, u"-40.000"),
        make(10, 16, 7, 1, 0, Spelling::Europe, false, true, u"\u20AC\U0001F600 x"),
        make(MinSettingsFontSize, 0, 0, 0, 0, Spelling::USA, false, false, u""),
        make(MaxSettingsFontSize, 16, 23, 0, 0, Spelling::Europe, true, true,
             std::u16string(40000, u'9')),
        make(8, 6, 0, 0, 1, Spelling::USA, true, true, std::u16string(22000, u'\u20AC')),
        make(8, 6, 0, 0, 1, Spelling::USA, true, true, emoji),
        make(8, 6, 0, 0, 1, Spelling::USA, true, true,
             std::u16string(u"\uFEFF \t\0\u2028\u00A0 \u00B0 ", 10)),
    };
    // The temporary folder and everything written into it are removed when dir leaves scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(SettingsFileName);
    for (const auto& settings : extremes) {
        // Settings have no name, so the entry length identifies the failing case.
        SCOPED_TRACE(settings.value.size());
        EXPECT_EQ(ParseSettings(FormatSettings(settings)), settings);
        // Each write replaces the file left by the previous case at the same path.
        ASSERT_TRUE(WriteSettingsFile(path, settings));
        // Starts true so the test sees a successful read clear it.
        bool malformed = true;
        EXPECT_EQ(ReadSettingsFile(path, malformed), settings);
        EXPECT_FALSE(malformed);
    }
}

// A missing file gives nullopt with malformed false. A file that exists but can't be read or
// parsed gives nullopt with malformed true, so the caller can tell the two apart.
TEST(SettingsFile, FileAccessTellsMissingFromMalformed) {
    QTemporaryDir dir;
    const QString path = dir.filePath(SettingsFileName);
    // Starts true to prove the missing-file read clears it.
    bool malformed = true;
    EXPECT_FALSE(ReadSettingsFile(path, malformed));
    EXPECT_FALSE(malformed);

    const auto settings = make(9, 3, 18, 1, 2, Spelling::USA, true, false, u"-40");
    ASSERT_TRUE(WriteSettingsFile(path, settings));
    EXPECT_EQ(ReadSettingsFile(path, malformed), settings);
    EXPECT_FALSE(malformed);

    {
        // Overwrites the good file with three lines whose third is not a number, so parsing fails
        // after the file opens fine.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("8\r\n6\r\nx\r\n");
    }
    EXPECT_FALSE(ReadSettingsFile(path, malformed));
    EXPECT_TRUE(malformed);

    // A folder where the file should be cannot be read as one.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir(dir.path()).mkdir(SettingsFileName));
    EXPECT_FALSE(ReadSettingsFile(path, malformed));
    EXPECT_TRUE(malformed);

    // Nor a named pipe, which is not opened at all: reading it would wait for a writer.
    ASSERT_TRUE(QDir(dir.path()).rmdir(SettingsFileName));
    // mkfifo takes the path in the file system's encoding; mode 0600 gives only the owner read and
    // write.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Returns at once rather than hanging, so the kind of the path is checked before any open.
    EXPECT_FALSE(ReadSettingsFile(path, malformed));
    EXPECT_TRUE(malformed);
}

// After a write that fails part way, the old contents must still read back and the folder must
// hold only the settings file.
TEST(SettingsFile, AWriteThatFailsHalfWayLeavesThePreviousFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(SettingsFileName);
    const auto previous = make(10, 1, 2, 0, 0, Spelling::USA, true, true, u"5");
    ASSERT_TRUE(WriteSettingsFile(path, previous));

    // The system stops every write after 16 bytes, as a full disk would.
    bool written = true;
    {
        // While disk is in scope every write stops after 16 bytes. The default text is 44 bytes,
        // so the write cannot complete, and the limit ends before the read below.
        testsupport::FullDisk disk(16);
        // Without the limit in place the write would succeed and the test would check nothing.
        ASSERT_TRUE(disk.armed());
        written = WriteSettingsFile(path, SavedSettings{});
    }

    EXPECT_FALSE(written);
    bool malformed = true;
    EXPECT_EQ(ReadSettingsFile(path, malformed), previous);
    // QDir::Hidden is included so a leftover dot-file would also be counted.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no half-written file is left behind";
    // A path inside a folder that doesn't exist can't be written, and the call reports false
    // instead of making the folder.
    EXPECT_FALSE(WriteSettingsFile(dir.filePath("missing/") + SettingsFileName, previous));
}
