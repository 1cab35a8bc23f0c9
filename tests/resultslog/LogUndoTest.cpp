// Undo and Redo on a real log control: each kind of step, from logs that end with and without a
// break and hold break characters, comes back exactly (lines, the characters behind stand-ins,
// the rows, the bytes a save writes) and is made again exactly.
#include "LogUndo.h"
#include "LogControl.h"
#include "LogFiles.h"
#include "LogTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <functional>

using namespace dravenholm::resultslog;

namespace {

// Everything a user or a file can tell of the log.
struct Snapshot {
    QStringList lines;
    QString text;  // lines joined, the trailing row too
    QString shown; // the document's own text, stand-in glyphs and all
    int rows = 0;
    // The bytes SaveLogFile writes, so a change that no other field shows still counts.
    QByteArray saved;
    // The defaulted comparison checks every field, so a step must restore the rows and the saved
    // bytes, not only the lines.
    bool operator==(const Snapshot&) const = default;
};

// Lets a failing EXPECT_EQ on snapshots print the joined text, the row count and the saved size.
void PrintTo(const Snapshot& s, std::ostream* out) {
    PrintTo(s.text, out);
    *out << " rows " << s.rows << " saved " << s.saved.size() << " bytes";
}

// Public: the table of cases below reaches the log and the history through the fixture.
class LogUndo : public ::testing::Test {
public:
    LogUndo() {
        SetUpLogControl(&log);
        log.resize(341, 93);
        log.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&log));
    }

    // Each snapshot overwrites the same file, so the saved bytes belong to the current log. A
    // failed open leaves saved empty, which shows up as a mismatch.
    Snapshot snapshot() {
        const QString path = dir.filePath(QStringLiteral("log.DRVH"));
        SaveLogFile(path, &log);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return {LogLines(&log), LogText(&log), log.document()->toPlainText(),
                log.document()->blockCount(), file.readAll()};
    }

    QTemporaryDir dir;
    QPlainTextEdit log;
    LogHistory history;
};

// A line with every character the log shows by a stand-in.
const QString Breaks = QStringLiteral("a\rb\nc\u2028d\u2029e") + QChar(0xFDD0) +
                       QStringLiteral("f") + QChar(0xFDD1) + QStringLiteral("\u240A literal");

} // namespace

TEST_F(LogUndo, EveryKindOfStepGoesBackAndComesAgainExactly) {
    using Change = std::function<void(LogUndo&)>;
    // The command appends lines as one Add step. Returning true tells AppendStep that lines were
    // added, so the step is recorded.
    const auto append = [](QStringList lines) {
        return [lines](LogUndo& t) {
            AppendStep(t.history, &t.log, "Add", [&] {
                AppendLogLines(&t.log, lines);
                return true;
            });
        };
    };
    const struct Case {
        const char* what;
        Change before; // how the log is filled first (no step)
        Change command;
    } cases[] = {
        {"append to an empty log", [](LogUndo&) {}, append({"1 m = 3.28 ft"})},
        {"append after lines",
         [](LogUndo& t) {
             AppendLogLines(&t.log, {"one", "", "two"});
         },
         append({"three", Breaks, ""})},
        {"append after a last line without a break",
         [](LogUndo& t) { SetLogText(&t.log, "x\r\ny"); }, append({"z", Breaks})},
        {"append lines holding LF after stand-ins",
         [](LogUndo& t) { AppendLogLines(&t.log, {Breaks}); }, append({"p\nq", "r"})},
        {"append joined text of a file", [](LogUndo& t) { AppendLogLines(&t.log, {"kept"}); },
         [](LogUndo& t) {
             AppendStep(t.history, &t.log, "Open", [&] {
                 // The joined text holds LF breaks and a U+2028 inside a line, the kind of text a
                 // file's contents give.
                 return AppendLogText(&t.log, QStringLiteral("f1\n\nf\u2028 3\n"), 4);
             });
         }},
        {"clear",
         [](LogUndo& t) {
             AppendLogLines(&t.log, {"one", Breaks, "", "  three  "});
         },
         [](LogUndo& t) {
             // The step is recorded over the whole log, from 0 to LogEnd, before ClearLog runs.
             // Undo must bring back every line and the final break, or its absence.
             RemoveStep(t.history, &t.log, "Clear", 0, LogEnd(&t.log));
             ClearLog(&t.log);
         }},
        {"clear a log without a final break", [](LogUndo& t) { SetLogText(&t.log, "x\r\ny"); },
         [](LogUndo& t) {
             RemoveStep(t.history, &t.log, "Clear", 0, LogEnd(&t.log));
             ClearLog(&t.log);
         }},
        {"delete across lines and stand-ins",
         [](LogUndo& t) {
             AppendLogLines(&t.log, {"first", Breaks, "third"});
         },
         [](LogUndo& t) { RemoveStep(t.history, &t.log, "Delete", 3, 6 + 4); }},
        {"delete inside one line",
         [](LogUndo& t) {
             AppendLogLines(&t.log, {"first", "second"});
         },
         [](LogUndo& t) { RemoveStep(t.history, &t.log, "Delete", 7, 9); }},
        {"replace (amend)",
         [](LogUndo& t) {
             AppendLogLines(&t.log, {"one", Breaks, "two"});
         },
         [](LogUndo& t) {
             // ReplaceStep wraps a change made by any means. Here the middle line of break
             // characters becomes a plain note.
             ReplaceStep(t.history, &t.log, "Amend", [&] {
                 ClearLog(&t.log);
                 SetLogText(&t.log, "one\r\na note\r\ntwo");
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty log and an empty history, so no case can undo another
        // case's steps.
        ClearLog(&log);
        history.clear();
        c.before(*this);
        const Snapshot before = snapshot();
        c.command(*this);
        const Snapshot after = snapshot();
        // A command that changed nothing would let the round trips below pass without testing
        // anything.
        ASSERT_NE(after, before);
        ASSERT_TRUE(history.canUndo());
        // Two rounds show that a redone step can be undone again with the same results.
        for (int round = 0; round < 2; ++round) {
            EXPECT_TRUE(UndoLogStep(history, &log));
            EXPECT_EQ(snapshot(), before);
            EXPECT_FALSE(history.canUndo());
            EXPECT_TRUE(RedoLogStep(history, &log));
            EXPECT_EQ(snapshot(), after);
            EXPECT_FALSE(history.canRedo());
        }
        // The document keeps no history of its own.
        EXPECT_FALSE(log.document()->isUndoRedoEnabled());
    }
}

TEST_F(LogUndo, StepsThatChangeNothingAreNotRecorded) {
    AppendLogLines(&log, {"one", "two"});
    AppendStep(history, &log, "Open", [] { return false; }); // cancelled before any line
    RemoveStep(history, &log, "Delete", 4, 4);               // no selection
    // Clearing and setting back the same text leaves the log unchanged, so ReplaceStep records
    // nothing.
    ReplaceStep(history, &log, "Amend", [&] {
        const QString text = LogText(&log);
        ClearLog(&log);
        SetLogText(&log, text);
    });
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(UndoLogStep(history, &log));
    EXPECT_FALSE(RedoLogStep(history, &log));
    EXPECT_EQ(LogLines(&log), QStringList({"one", "two"}));
}

TEST_F(LogUndo, StepsGoBackInTurnAndAppendedStepsKeepNoTextWhileDone) {
    const QStringList table(10000, QStringLiteral("10.000 m (metre) = 32.808399 ft (foot)"));
    std::vector<Snapshot> states{snapshot()};
    AppendStep(history, &log, "Add", [&] {
        AppendLogLine(&log, "1 inch = 2.54 cm");
        return true;
    });
    states.push_back(snapshot());
    AppendStep(history, &log, "Conversion table", [&] {
        AppendLogLines(&log, table);
        return true;
    });
    states.push_back(snapshot());
    // Even an append of ten thousand lines holds no text while it is done.
    EXPECT_EQ(history.keptBytes(), 0u);
    // Positions 5 to 20 cross from "1 inch = 2.54 cm", through its break, into the first table
    // line.
    RemoveStep(history, &log, "Delete", 5, 20);
    states.push_back(snapshot());
    RemoveStep(history, &log, "Clear", 0, LogEnd(&log));
    ClearLog(&log);
    states.push_back(snapshot());

    // Each Undo must give exactly the snapshot taken before that step, newest step first. Redo
    // then walks forward through the same snapshots.
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(UndoLogStep(history, &log));
        EXPECT_EQ(snapshot(), states[i - 1]) << "after undo to state " << i - 1;
    }
    // Undoing all four steps leaves the log empty, as it was at the start.
    EXPECT_EQ(LogLines(&log), QStringList());
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(RedoLogStep(history, &log));
        EXPECT_EQ(snapshot(), states[i]) << "after redo to state " << i;
    }
}
