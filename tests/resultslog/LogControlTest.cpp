#include "LogControl.h"
#include "LogTestSupport.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

using namespace dravenholm::resultslog;

namespace {

// A log control of the main window's size, shown, so that it wraps as on screen.
class LogControl : public ::testing::Test {
protected:
    LogControl() {
        SetUpLogControl(&log);
        log.resize(341, 93);
        log.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&log));
    }
    QPlainTextEdit log;
};

const QString Special = QStringLiteral("a") + QChar(0) + QStringLiteral("b\u00A0c\u2028d\u2029e") +
                        QChar(0xFDD0) + QStringLiteral("f\rg");

} // namespace

TEST_F(LogControl, AppendedLinesEndWithABreakLikeTheClassicEdit) {
    EXPECT_TRUE(LogLines(&log).isEmpty());
    EXPECT_EQ(LogText(&log), "");
    AppendLogLine(&log, "1 litre = 0.26 gallon USA ");
    AppendLogLine(&log, "");
    AppendLogLine(&log, " 2");
    EXPECT_EQ(LogLines(&log), QStringList({"1 litre = 0.26 gallon USA ", "", " 2"}));
    EXPECT_EQ(LogText(&log), "1 litre = 0.26 gallon USA \r\n\r\n 2\r\n");
    EXPECT_FALSE(log.textCursor().hasSelection());
    EXPECT_TRUE(log.textCursor().atEnd());

    // Text set as a whole without a final break gets the next line on a row of its own,
    // and keeps ending without one.
    SetLogText(&log, "x\r\ny");
    AppendLogLine(&log, "z");
    EXPECT_EQ(LogText(&log), "x\r\ny\r\nz");
    EXPECT_EQ(LogLines(&log), QStringList({"x", "y", "z"}));
}

TEST_F(LogControl, KeepsEveryCharacterOfALineAsItIs) {
    AppendLogLines(&log, {Special, "next"});
    EXPECT_EQ(LogLines(&log), QStringList({Special, "next"}));
    EXPECT_EQ(LinesAsDisplayed(&log), QStringList({Special, "next"}));
    EXPECT_EQ(log.document()->blockCount(), 3); // no break at the separators

    const QString whole = LogText(&log);
    SetLogText(&log, whole);
    EXPECT_EQ(LogText(&log), whole);

    // Typing next to a stand-in does not turn the typed text into the hidden character.
    QPlainTextEdit editor;
    SetLogText(&editor, QStringLiteral("a\u2029"));
    QTextCursor cursor(editor.document());
    cursor.movePosition(QTextCursor::End);
    editor.setTextCursor(cursor);
    QTest::keyClicks(&editor, "xy");
    EXPECT_EQ(LogText(&editor), QStringLiteral("a\u2029xy"));
}

TEST_F(LogControl, DisplayedLinesAreTheWrappedPieces) {
    const QString longLine =
        QStringLiteral("100 metre = 328.083989501312 foot and then some more words that are "
                       "far too long for one row of the results log");
    AppendLogLines(&log, {"short", longLine, ""});
    const QStringList shown = LinesAsDisplayed(&log);
    ASSERT_GT(shown.size(), 4);
    EXPECT_EQ(shown.first(), "short");
    EXPECT_EQ(shown.last(), "");
    EXPECT_EQ(shown.mid(1, shown.size() - 2).join(QString()), longLine);
    const QFontMetrics metrics(log.font());
    for (const QString& piece : shown)
        EXPECT_LE(metrics.horizontalAdvance(piece.trimmed()), log.viewport()->width());
    // The text as a whole is not split.
    EXPECT_EQ(LogLines(&log), QStringList({"short", longLine, ""}));
}

TEST_F(LogControl, LinesJudgedUnwrappableMatchTheLayout) {
    // Lines of every length around the control's width, in wide and narrow letters: the
    // displayed lines must be the rows the control's own layout makes, line for line.
    const QStringList alphabets = {"WMW mW ", "iil.1 ", "1 m\u00B2 = 0.000001 km\u00B2 ",
                                   "\u00C6\u0152\u00DF\u0178 "};
    QStringList lines;
    for (const QString& letters : alphabets)
        for (int length = 1; length < 160; ++length) {
            QString line;
            for (int i = 0; i < length; ++i)
                line += letters.at(i % letters.size());
            lines.push_back(line);
        }
    AppendLogLines(&log, lines);
    QStringList expected;
    QTextBlock block = log.document()->firstBlock();
    for (int i = 0; i < lines.size(); ++i, block = block.next()) {
        QTextLayout layout(block.text(), log.font());
        layout.setTextOption(log.document()->defaultTextOption());
        layout.beginLayout();
        const qreal width = log.viewport()->width() - 2 * log.document()->documentMargin();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine())
            row.setLineWidth(width);
        layout.endLayout();
        for (int r = 0; r < layout.lineCount(); ++r)
            expected.push_back(
                lines.at(i).mid(layout.lineAt(r).textStart(), layout.lineAt(r).textLength()));
    }
    EXPECT_EQ(LinesAsDisplayed(&log), expected);
}

TEST_F(LogControl, DeletesExactlyTheSelection) {
    AppendLogLines(&log, {"first", "second"});
    DeleteLogSelection(&log); // nothing selected
    EXPECT_EQ(LogLines(&log), QStringList({"first", "second"}));

    QTextCursor cursor(log.document());
    cursor.setPosition(3);
    cursor.setPosition(9, QTextCursor::KeepAnchor); // "st\r\nsec"
    log.setTextCursor(cursor);
    DeleteLogSelection(&log);
    EXPECT_EQ(LogLines(&log), QStringList({"firond"}));
    ClearLog(&log);
    EXPECT_TRUE(LogLines(&log).isEmpty());
}

TEST_F(LogControl, KeyboardCannotChangeTheLogButCanSelect) {
    AppendLogLine(&log, "keep");
    log.setFocus();
    QTest::keyClicks(&log, "typed");
    QTest::keyClick(&log, Qt::Key_Backspace);
    QTest::keyClick(&log, Qt::Key_Home);
    QTest::keyClick(&log, Qt::Key_Up);
    QTest::keyClick(&log, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(LogLines(&log), QStringList({"keep"}));
    EXPECT_EQ(log.textCursor().selectedText(), "k");
}
