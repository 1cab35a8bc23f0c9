// The results-log commands of the main window, run from their buttons and menu entries.
#include "Dravenholm_MainForm.h"

#include "CalculatorPopUp.h"
#include "ChooseUnits.h"
#include "ConversionTableDialog.h"
#include "Dravenholm_AddLogText.h"
#include "Dravenholm_Branding_001.h"
#include "LogControl.h"
#include "LogFileDialogs.h"
#include "LogFiles.h"
#include "LogPrinting.h"
#include "LogProgressDialog.h"
#include "LogTestSupport.h"
#include "MailProgram.h"
#include "NoSplash.h"
#include "QtTestSupport.h"
#include "QuickConvert.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <functional>
#include <ostream>

#include <sys/stat.h>

using namespace dravenholm;
using namespace dravenholm::resultslog;
using dravenholm::platform::BoxAnswer;

namespace {

// Each test gets a fresh main window. The members are built in declaration order, so the data
// folder, the box guard, the file folder and the splash suppression all exist before `window` is
// built. Members are destroyed in reverse order, so the window goes first, while those helpers
// still stand. File dialogs never open for real: each one is answered from `chosen`.
class ResultsLogCommands : public ::testing::Test {
protected:
    // Runs once, before the suite's first test, so the branding form exists for every window the
    // tests build.
    static void SetUpTestSuite() { CreateFormDravenholmBranding(); }

    // The constructor body runs after all members are built. It waits until the window is exposed,
    // so the tests' mouse clicks and key presses land on a mapped window.
    ResultsLogCommands() {
        ForgetChosenLogFiles();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The results-log control of the fixture's window. Every check reads it back through the
    // LogLines and LogText helpers.
    QPlainTextEdit* log() const { return window.MemoResultsLog; }
    // A real left-button press and release at the button's centre. It goes the way a user's click
    // goes, not through the click slot.
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Paths in the per-test folder `files`, kept apart from the data folder, so the tests' log
    // files never mix with the program's settings files.
    QString file(const QString& name) const { return files.filePath(name); }

    // The file dialogs answer with this name (empty: cancelled) and record what they saw.
    QString chosen;
    // The kind of each file dialog the window asked for, in order. Tests compare the list whole,
    // e.g. four Open dialogs after two opens, one failure and one cancel.
    QList<LogFileDialog> dialogs;
    // The previous name each dialog was offered. After opening "saved" without an extension, the
    // next Open dialog is offered the full "saved.DRVH".
    QStringList lastNames;
    // Every file dialog the window asks for lands here instead of on the screen. `chosen` is read
    // at the moment of the call, so a test can change the answer between clicks.
    ScopedFileDialogRunner fileDialogs{[this](LogFileDialog kind, QWidget*, const QString& last) {
        dialogs.push_back(kind);
        lastNames.push_back(last);
        return chosen;
    }};

    // The temporary data folder. Dravenholm.ini and DravenholmOptions.ini are written here, and
    // the tests look for them through data.file.
    testsupport::TempDataFolder data;
    // Records each message box the window shows (kind, title, text) and gives it the answer queued
    // with expect().
    testsupport::BoxGuard boxes;
    QTemporaryDir files;
    // Declared before `window`, so the window is built with the splash already kept away.
    testsupport::NoSplash noSplash;
    // Declared last: it is built after every helper it relies on and destroyed before any of them.
    TFormDravenholm window;
};

// Gives "<missing>" when the file cannot be opened. A missing file then fails a byte comparison
// with a readable value, instead of matching an expected empty file.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Typing, Backspace and Delete in the focused log leave it untouched. It wraps at the widget's
// width, and the large-font command leaves its font as it was.
TEST_F(ResultsLogCommands, TheLogIsReadOnlyWrapsAndKeepsItsOwnFont) {
    AppendLogLine(log(), "kept");
    const QFont font = log()->font();
    log()->setFocus();
    QTest::keyClicks(log(), "typed");
    QTest::keyClick(log(), Qt::Key_Backspace);
    QTest::keyClick(log(), Qt::Key_Delete);
    // Only the line added through AppendLogLine remains; none of the keys changed the text.
    EXPECT_EQ(LogLines(log()), QStringList({"kept"}));
    EXPECT_EQ(log()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(log()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    window.Largefontsize1->trigger();
    // Compared with the font read before the trigger, so the log keeps the same font whatever the
    // command does to the window.
    EXPECT_EQ(log()->font(), font);
}

TEST_F(ResultsLogCommands, AddJoinsTheFiveTextsWithSingleSpaces) {
    const QString from = window.EditFromValue->text();
    const QString result = window.EditToValue->text();
    ASSERT_FALSE(result.isEmpty());
    click(window.BitBtnAddToResultsLog);
    // The expected line is five texts joined by single spaces: the from value, from unit, "=",
    // result and to unit.
    EXPECT_EQ(LogLines(log()), QStringList({from + " " + window.LabelFromUnit->text() + " = " +
                                            result + " " + window.LabelToUnit->text()}));

    // Empty texts keep their spaces; names keep their trailing spaces.
    EXPECT_EQ(TFormDravenholm::ConversionLogLine("", "gallon   ", "=", "", "litre   "),
              " gallon    =  litre   ");
    // Unit names with trailing spaces, to show that they reach the line unchanged.
    testsupport::ChooseUnits(window, int(Category::VolumeCapacity), "gallon UK   ", "litre   ");
    window.EditFromValue->setText("");
    window.BitBtnAddToResultsLogClick();
    // Traced: "" + " " + "gallon UK   " + " " + "=" + " " + "" + " " + "litre   " gives " gallon
    // UK    =  litre   ". The empty value still leaves its leading space, and the empty result
    // leaves two spaces after "=".
    EXPECT_EQ(LogLines(log()).last(), " gallon UK    =  litre   ");
}

TEST_F(ResultsLogCommands, CalculatorValuesGoInAsLinesOfTheirOwn) {
    QPoint openedAt;
    bool accept = true;
    double value = 2.0;
    // Replaces the calculator. It records where it was asked to open and returns either `value` or
    // nothing, which stands for a cancelled calculator.
    ScopedCalculatorOpener calculator([&](int x, int y) -> std::optional<double> {
        openedAt = {x, y};
        if (!accept)
            return std::nullopt;
        return value;
    });
    click(window.BitBtnCalculatorStringToLog);
    // The calculator opens 210 pixels right of and 235 below the frame's top-left corner.
    EXPECT_EQ(openedAt, window.frameGeometry().topLeft() + QPoint(210, 235));
    value = 0.125;
    window.CalculateentryforResultsLog1->trigger();
    accept = false;
    // A refused value adds no line, so only two lines follow.
    window.CalculateentryforResultsLog1->trigger();
    // The numbers are written in their shortest form: 2 becomes "2", not "2.000".
    EXPECT_EQ(LogLines(log()), QStringList({"2", "0.125"}));
}

TEST_F(ResultsLogCommands, ClearAsksFirstAndDeleteRemovesTheSelection) {
    AppendLogLines(log(), {"first", "second", "third"});
    // Answering No leaves all three lines.
    boxes.expect(BoxAnswer::No);
    click(window.BitBtnNewLog);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Confirm");
    EXPECT_EQ(boxes.shown()[0].text, "Are you sure you wish to clear the results log?");
    EXPECT_EQ(LogLines(log()).size(), 3);

    // With no selection the delete command does nothing.
    click(window.BitBtnDeleteLogLine); // nothing selected
    EXPECT_EQ(LogLines(log()).size(), 3);
    QTextCursor cursor(log()->document());
    // In "first\nsecond", position 4 falls before the "t" and position 8 after "se". Deleting that
    // span takes "t", the break and "se", which joins the lines as "firscond".
    cursor.setPosition(4);
    cursor.setPosition(8, QTextCursor::KeepAnchor); // "t", the break and "se"
    log()->setTextCursor(cursor);
    window.Deleteselecteditemsinresultslog1->trigger();
    EXPECT_EQ(LogLines(log()), QStringList({"firscond", "third"}));

    // Yes empties the log; the menu entry asks the same question as the button.
    boxes.expect(BoxAnswer::Yes);
    window.Clearresultslog1->trigger();
    EXPECT_TRUE(LogLines(log()).isEmpty());
}

TEST_F(ResultsLogCommands, AmendReplacesTheLogOnlyAfterOk) {
    AppendLogLines(log(), {"one", "two"});
    // The same amend dialog instance is used every time, so text typed in one opening could linger
    // unless the dialog reloads it.
    TFormDravenholm_LogText* dialog = FormDravenholm_LogText();
    const auto amend = [&](QAction* entry, std::function<void()> inside) {
        // Queued with a zero timer, so it runs inside the dialog's modal loop. That loop starts
        // once the trigger or click opens the dialog, and the trigger does not return until the
        // dialog closes.
        QTimer::singleShot(0, dialog, inside);
        if (entry)
            entry->trigger();
        else
            click(window.BitBtnAddNoteToLog);
        EXPECT_FALSE(dialog->isVisible());
    };
    amend(nullptr, [&] {
        // The dialog opens 220 pixels right of and 310 below the window frame's top-left corner.
        EXPECT_EQ(dialog->pos(), window.frameGeometry().topLeft() + QPoint(220, 310));
        // The dialog holds the log's text with CRLF after each line.
        EXPECT_EQ(LogText(dialog->Memo_TextToResultsLog), "one\r\ntwo\r\n");
        QTest::keyClicks(dialog->Memo_TextToResultsLog, "edited ");
        // Cancel discards the edited text, so the log keeps its two lines.
        click(dialog->BitBtn_AddTextCancel);
    });
    EXPECT_EQ(LogText(log()), "one\r\ntwo\r\n");

    amend(window.AddnotetoResultsLog1, [&] {
        // "edited " from the first opening is gone: the dialog's text is reloaded from the log
        // each time it opens.
        EXPECT_EQ(LogText(dialog->Memo_TextToResultsLog), "one\r\ntwo\r\n"); // overwritten
        // The cursor is moved after the final break, so the typed text becomes a third line
        // instead of being joined to "two".
        QTextCursor end = dialog->Memo_TextToResultsLog->textCursor();
        end.movePosition(QTextCursor::End);
        dialog->Memo_TextToResultsLog->setTextCursor(end);
        QTest::keyClicks(dialog->Memo_TextToResultsLog, "a note");
        click(dialog->BitBtn_AddTextToResultsLog);
    });
    EXPECT_EQ(LogLines(log()), QStringList({"one", "two", "a note"}));
}

TEST_F(ResultsLogCommands, OpenAppendsTheFileAndAFailureLeavesTheLogAlone) {
    QFile out(file("saved.DRVH"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The file has a blank middle line and no final break. Both are kept as lines when it is
    // opened.
    out.write("from file\r\n\r\nlast");
    out.close();
    AppendLogLine(log(), "already here");

    // A name without an extension: the open finds saved.DRVH, as lastNames shows.
    chosen = file("saved"); // typed without extension
    click(window.BitBtnOpenLogFile);
    // The button and the menu entry each append the file's three lines, after whatever the log
    // already holds.
    window.Openresultslogfile1->trigger();
    EXPECT_EQ(LogLines(log()),
              QStringList({"already here", "from file", "", "last", "from file", "", "last"}));
    // The first dialog had no earlier name. The second is offered the full name of the file just
    // opened.
    EXPECT_EQ(lastNames, QStringList({"", file("saved.DRVH")}));

    const QString before = LogText(log());
    chosen = file("missing.DRVH");
    boxes.expect();
    click(window.BitBtnOpenLogFile);
    ASSERT_EQ(boxes.shown().size(), 1u);
    // A failed open names the file in its box and leaves the log untouched.
    EXPECT_TRUE(boxes.shown()[0].text.contains("missing.DRVH"));
    EXPECT_EQ(LogText(log()), before);

    chosen.clear(); // cancelled
    click(window.BitBtnOpenLogFile);
    EXPECT_EQ(LogText(log()), before);
    // Four Open dialogs: two successful opens, the missing file and the cancel.
    EXPECT_EQ(dialogs, QList<LogFileDialog>(4, LogFileDialog::Open));
}

TEST_F(ResultsLogCommands, OpenKeepsEveryLineWhateverTheLogEndsWith) {
    QFile out(file("blank.DRVH"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("first\r\n\r\nthird\r\n\r\n");
    out.close();
    chosen = file("blank.DRVH");

    // The amended log ends in a line without a break; the file's blank lines stay lines.
    SetLogText(log(), "X");
    click(window.BitBtnOpenLogFile);
    EXPECT_EQ(LogLines(log()), QStringList({"X", "first", "", "third", ""}));
    click(window.BitBtnOpenLogFile);
    // The file's final blank line stays a line, and the second open's lines come after it.
    EXPECT_EQ(LogLines(log()),
              QStringList({"X", "first", "", "third", "", "first", "", "third", ""}));
    ClearLog(log());
    click(window.BitBtnOpenLogFile);
    // Into an empty log, no blank line goes before the file's first line.
    EXPECT_EQ(LogLines(log()), QStringList({"first", "", "third", ""}));
}

// The text ends at a byte 26, as ever; the bytes after it are not read, and the user hears so.
TEST_F(ResultsLogCommands, OpenSaysWhatItLeavesAfterACtrlZ) {
    QFile out(file("ctrlz.DRVH"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // After byte 26 come "after\r\n" (7 bytes) and "line2 important\r\n" (17 bytes), which gives
    // the 24 bytes the box mentions.
    out.write("line1 before\x1A"
              "after\r\nline2 important\r\n");
    out.close();
    chosen = file("ctrlz.DRVH");
    boxes.expect();
    click(window.BitBtnOpenLogFile);
    EXPECT_EQ(LogLines(log()), QStringList({"line1 before"}));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(
        boxes.shown()[0].text.contains(QStringLiteral("the 24 bytes after it were not read")))
        << boxes.shown()[0].text.toStdString();

    // A file without one, or with one at its very end, opens without a word.
    boxes.clear();
    chosen = file("blank.DRVH");
    QFile plain(chosen);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // A byte 26 as the last byte leaves nothing unread, so no box comes.
    plain.write("x\r\n\x1A");
    plain.close();
    click(window.BitBtnOpenLogFile);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ResultsLogCommands, CancelledOpenAndSaveLeaveLogAndFileAsTheyWere) {
    QByteArray big;
    // 150000 lines, so reading and saving go through several progress steps and can be cancelled
    // part-way.
    for (int i = 0; i < 150000; ++i)
        big += "line " + QByteArray::number(i) + " of a large log\r\n";
    {
        QFile out(file("big.DRVH"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(big);
    }
    AppendLogLines(log(), {"kept", "as it was"});
    // The log ends without a break. The restored text must keep that exact ending.
    SetLogText(log(), LogText(log()) + "no break");
    const QString before = LogText(log());

    // Cancel while reading, and after the first pieces reached the log.
    for (const int cancelAt : {1, 4}) {
        int steps = 0;
        // Called at each progress step. It cancels at step 1 or step 4, so both an early cancel
        // and a later one are covered.
        ScopedProgressWatcher watcher([&](QProgressDialog& dialog) {
            if (++steps == cancelAt)
                dialog.cancel();
        });
        chosen = file("big.DRVH");
        click(window.BitBtnOpenLogFile);
        EXPECT_GE(steps, cancelAt);
        // Either way the log is back to exactly its earlier text, including the lines a partial
        // read may already have added.
        EXPECT_EQ(LogText(log()), before) << "cancelled at step " << cancelAt;
    }

    // A full open, then a save cancelled part-way keeps the earlier file byte for byte.
    click(window.BitBtnOpenLogFile);
    // "kept", "as it was" and "no break" plus the file's 150000 lines give 150003.
    ASSERT_EQ(LogLines(log()).size(), 150003);
    const QByteArray earlier = "earlier\r\n";
    {
        QFile out(file("earlier.DRVH"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(earlier);
    }
    {
        int steps = 0;
        // The save is cancelled at its second progress step, after writing has begun.
        ScopedProgressWatcher watcher([&](QProgressDialog& dialog) {
            if (++steps == 2)
                dialog.cancel();
        });
        chosen = file("earlier.DRVH");
        click(window.BitBtnSaveLogFile);
        EXPECT_GE(steps, 2);
    }
    EXPECT_EQ(readBytes(file("earlier.DRVH")), earlier);
    // Only big.DRVH and earlier.DRVH remain. Hidden files are counted as well, so a cancelled save
    // leaves no partial or temporary file behind.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    click(window.BitBtnSaveLogFile);
    // The full save writes a break after "no break", and every line ends with CRLF, so the file's
    // contents follow byte for byte.
    EXPECT_EQ(readBytes(file("earlier.DRVH")), "kept\r\nas it was\r\nno break\r\n" + big);
}

TEST_F(ResultsLogCommands, OpenRefusesWhatIsNoRegularFileOrTooLarge) {
    // A named pipe, a folder carrying the log extension, a device and a file one byte over
    // MaxLogFileSize. Each must be refused with a box before any reading.
    ASSERT_EQ(::mkfifo(file("pipe").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QDir(files.path()).mkdir("folder.DRVH"));
    {
        QFile huge(file("huge.DRVH"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(MaxLogFileSize + 1)); // sparse: takes no room on the disk
    }
    AppendLogLine(log(), "kept");
    const QString before = LogText(log());
    for (const QString& name :
         {file("pipe"), file("folder.DRVH"), QStringLiteral("/dev/zero"), file("huge.DRVH")}) {
        SCOPED_TRACE(name.toStdString());
        boxes.expect();
        chosen = name;
        click(window.BitBtnOpenLogFile);
        ASSERT_EQ(boxes.shown().size(), 1u);
        // Each box names the path in the platform's own separators.
        EXPECT_TRUE(boxes.shown()[0].text.contains(QDir::toNativeSeparators(name)));
        EXPECT_EQ(LogText(log()), before);
        // Emptied for the next name, so each pass counts only its own box.
        boxes.clear();
    }
}

TEST_F(ResultsLogCommands, OpenTakesAnExistingFileByItsOwnName) {
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    write("plainlog", "without extension\r\n");
    write("plainlog.DRVH", "with extension\r\n");
    write("other.DRVH", "only with extension\r\n");

    // "plainlog" exists as given, so it is opened without adding the extension. "other" does not
    // exist, so other.DRVH is opened instead.
    chosen = file("plainlog");
    click(window.BitBtnOpenLogFile);
    chosen = file("other");
    click(window.BitBtnOpenLogFile);
    EXPECT_EQ(LogLines(log()), QStringList({"without extension", "only with extension"}));
    // The second dialog is offered the name exactly as it was opened, without an extension.
    EXPECT_EQ(lastNames.last(), file("plainlog"));
}

TEST_F(ResultsLogCommands, SaveWritesTheLinesWholeAndAFailureKeepsTheOldFile) {
    const QString longLine = "a conversion note far too long for a single row of the results "
                             "log, so that the control shows it on several rows";
    AppendLogLines(log(), {"1 metre = 3.28 foot", longLine});
    // The long line wraps onto several rows on screen, yet the saved file holds it as one line.
    ASSERT_GT(LinesAsDisplayed(log()).size(), 2);
    const QByteArray saved = ("1 metre = 3.28 foot\r\n" + longLine + "\r\n").toUtf8();

    // Saved under the name with the extension added: log.DRVH.
    chosen = file("log");
    click(window.BitBtnSaveLogFile);
    EXPECT_EQ(readBytes(file("log.DRVH")), saved);
    EXPECT_EQ(dialogs, QList<LogFileDialog>({LogFileDialog::Save}));

    // Saving onto something that is not a writable file: the error box, the old file stays.
    ASSERT_TRUE(QDir().mkdir(file("folder.DRVH")));
    chosen = file("folder.DRVH");
    boxes.expect();
    // QAbstractButton::click here rather than a mouse click; both lead to the same save.
    window.BitBtnSaveLogFile->click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, platform::BoxKind::Error);
    EXPECT_TRUE(boxes.shown()[0].text.contains("folder.DRVH"));
    // A failed save keeps the earlier log.DRVH byte for byte.
    EXPECT_EQ(readBytes(file("log.DRVH")), saved);

    ClearLog(log());
    chosen = file("empty.DRVH");
    window.Savelresultsogfile1->trigger();
    // An empty log is still saved, as a zero-byte file.
    EXPECT_EQ(QFileInfo(file("empty.DRVH")).size(), 0);
}

TEST_F(ResultsLogCommands, CopyTakesTheLinesPrintTheDisplayedOnesBothLeaveTheSelection) {
    const QString longLine = "a printed line far too long for a single row of the results "
                             "log, so that the control shows it on several rows";
    AppendLogLines(log(), {"one", longLine});
    QTextCursor selection(log()->document());
    // Selects "ne" in "one", to show that copying and printing leave the selection alone.
    selection.setPosition(1);
    selection.setPosition(3, QTextCursor::KeepAnchor);
    log()->setTextCursor(selection);
    const QStringList shown = LinesAsDisplayed(log());

    ASSERT_GT(shown.size(), 2);
    click(window.BitBtnCopyLogToClipboard);
    // The clipboard gets every line whole, with "\n" breaks and a final break, not only the
    // selection.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "one\n" + longLine + "\n");
    EXPECT_EQ(log()->textCursor().selectedText(), "ne");

    const QString pdf = file("log.pdf");
    int printed = 0;
    // Answers the print dialog as accepted and sends the output to a PDF file, which pdftotext
    // then reads back.
    ScopedPrintDialogRunner printDialog([&](QPrinter& printer, QWidget*) {
        ++printed;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    window.Printresultslog1->trigger();
    EXPECT_EQ(printed, 1);
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished());
    const QString printedText = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printedText.contains("DRAVENHOLM Results Log"));
    // Every row as displayed is found in the printed text, so the print follows the wrapped rows
    // on screen.
    for (const QString& piece : shown)
        EXPECT_TRUE(printedText.contains(piece.trimmed())) << piece.toStdString();
    EXPECT_EQ(log()->textCursor().selectedText(), "ne");

    ClearLog(log());
    // With an empty log, printing returns before asking for a dialog, so the count stays at 1.
    click(window.BitBtnPrintLog); // an empty log: no dialog
    EXPECT_EQ(printed, 1);
}

TEST_F(ResultsLogCommands, CancelledPrintStopsAfterThePageInHand) {
    // 3000 lines fill many pages.
    AppendLogLines(log(), QStringList(3000, QStringLiteral("1 metre = 3.28 foot")));
    const QString before = LogText(log());
    ScopedPrintDialogRunner printDialog([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file("log.pdf"));
        return true;
    });
    int pages = 0;
    {
        // Cancels at the first progress step. Only one step is seen, so printing stops after the
        // page it is on.
        ScopedProgressWatcher watcher([&](QProgressDialog& dialog) {
            ++pages;
            dialog.cancel();
        });
        click(window.BitBtnPrintLog);
    }
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(LogText(log()), before);

    int allPages = 0;
    // An uncancelled print of the same log goes through more than ten progress steps.
    ScopedProgressWatcher counter([&](QProgressDialog&) { ++allPages; });
    click(window.BitBtnPrintLog);
    EXPECT_GT(allPages, 10);
}

TEST_F(ResultsLogCommands, MailHandsTheWholeLogToTheMailProgram) {
    // The line holds quotes, a semicolon, a command substitution and backquotes. It must reach the
    // mail program as plain text inside one argument.
    const QString line = "\"quoted\"; $(touch /tmp/pwned) `id` a long line that the log shows "
                         "wrapped but the mail takes whole";
    AppendLogLines(log(), {line, "second"});
    {
        StandInMailHelper helper(0);
        click(window.BitBtnEmailLog);
        // The subject and the body are separate arguments. The body is two "\r" followed by each
        // line with CRLF, and the line is whole even though the log shows it wrapped.
        EXPECT_EQ(helper.arguments(),
                  QStringList({"--utf8", "--subject", "DRAVENHOLM - Results Log", "--body",
                               "\r\r" + line + "\r\nsecond\r\n"}));
    }
    // No file was created, so the body's text was never run as a command.
    EXPECT_FALSE(QFile::exists("/tmp/pwned"));
    EXPECT_TRUE(window.isEnabled());

    // The pause before the hand-over does not freeze the program: its timers still run.
    {
        bool timerRan = false;
        bool ranBeforeTheMailProgram = false;
        // Fires after 100 ms. The runner records whether it has fired by the time the mail program
        // would be started.
        QTimer::singleShot(100, [&] { timerRan = true; });
        platform::ScopedMailRunner runner([&](const QString&, const QStringList&) {
            ranBeforeTheMailProgram = timerRan;
            return platform::MailRunResult{true, false, 0};
        });
        click(window.BitBtnEmailLog);
        EXPECT_TRUE(ranBeforeTheMailProgram);
    }
    {
        // The failing case: the command ends with an "Error" box, the window stays enabled and the
        // log keeps its lines.
        StandInMailHelper none(0, false);
        boxes.expect();
        window.Emailresultslog1->trigger();
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].title, "Error");
        EXPECT_EQ(boxes.shown()[0].text, "Error while trying to send email");
    }
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(LogLines(log()), QStringList({line, "second"}));
}

namespace {

// The log as far as Undo must bring it back.
struct LogState {
    // The text, the lines and the count of document blocks. The defaulted == compares all three,
    // so an undo must restore the rows as well as the text.
    QString text;
    QStringList lines;
    int rows = 0;
    bool operator==(const LogState&) const = default;
};

// Lets gtest print a LogState in failure messages: its text, then its row count.
void PrintTo(const LogState& s, std::ostream* out) {
    PrintTo(s.text, out);
    *out << " (" << s.rows << " rows)";
}

LogState StateOf(const QPlainTextEdit* log) {
    return {LogText(log), LogLines(log), log->document()->blockCount()};
}

// What a menu item shows: its text without the access key's mark.
QString Shown(const QAction* item) {
    // Removes every '&', so "&Undo" is shown as "Undo".
    return QString(item->text()).remove(QLatin1Char('&'));
}

} // namespace

TEST_F(ResultsLogCommands, UndoAndRedoSitAtTheTopOfTheEditMenu) {
    // The Edit menu's order: Undo, Redo, a separator, then Clear results log.
    const QList<QAction*> items = window.Edit1->actions();
    ASSERT_GE(items.size(), 4);
    EXPECT_EQ(items[0], window.Undo1);
    EXPECT_EQ(items[1], window.Redo1);
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3], window.Clearresultslog1);
    const struct {
        QAction* item;
        const char* name;
        QString text;
        QList<QKeySequence> keys;
    } expected[] = {
        {window.Undo1, "Undo1", "&Undo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {window.Redo1,
         "Redo1",
         "&Redo",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(e.item->objectName(), e.name);
        EXPECT_EQ(e.item->text(), e.text);
        // Both start disabled, since nothing has been done yet.
        EXPECT_FALSE(e.item->isEnabled()) << "nothing to undo or redo yet";
        EXPECT_EQ(e.item->shortcuts(), e.keys);
        // WindowShortcut makes the keys work from any widget in the window, which the key presses
        // below depend on.
        EXPECT_EQ(e.item->shortcutContext(), Qt::WindowShortcut);
        // Traced for Undo: "&Undo".at(1) is 'U', so the access key is Alt+U.
        EXPECT_EQ(QKeySequence::mnemonic(e.item->text()),
                  QKeySequence(Qt::ALT | QChar(e.text.at(1)).unicode()));
    }
    // The log document's own undo is off, so Ctrl+Z in the log reaches the window's Undo and not
    // the control's editing history.
    EXPECT_FALSE(log()->document()->isUndoRedoEnabled());

    // The keys reach them from the log and from the entry's neighbours.
    AppendLogLine(log(), "kept");
    click(window.BitBtnAddToResultsLog);
    const QString added = LogText(log());
    log()->setFocus();
    QTest::keyClick(log(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(LogText(log()), "kept\r\n");
    QTest::keyClick(log(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(LogText(log()), added);
    // The key is sent to the Clear button, and the window-wide shortcut still undoes the add.
    QTest::keyClick(window.BitBtnNewLog, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(LogText(log()), "kept\r\n");
    QTest::keyClick(log(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(LogText(log()), added);

    // In the entry too, where they type nothing.
    window.EditFromValue->setFocus();
    const QString entry = window.EditFromValue->text();
    // In the line edit, Ctrl+Z and Ctrl+Y run the window's commands. The entry's text is left as
    // it was.
    QTest::keyClick(window.EditFromValue, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(LogText(log()), "kept\r\n");
    QTest::keyClick(window.EditFromValue, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(LogText(log()), added);
    EXPECT_EQ(window.EditFromValue->text(), entry);
}

// Each command that changes the log is one step: Undo brings the log back as it was before,
// Redo as it was after, and the items name the command.
TEST_F(ResultsLogCommands, EachCommandIsOneStepOfUndoAndRedo) {
    {
        QFile out(file("opened.DRVH"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The file holds a blank line and a line with a separator character inside it. Undo must
        // restore the earlier state whatever the opened text holds.
        out.write("from the file\r\n\r\nlast\xE2\x80\xA8with a separator\r\n");
    }
    // A log line with breaks of several kinds inside it, so the restored text and row count are
    // checked against awkward content.
    const QString breaks = QStringLiteral("note\rwith\nbreaks\u2029");
    TFormDravenholm_LogText* amendDialog = FormDravenholm_LogText();
    ScopedCalculatorOpener calculator([](int, int) -> std::optional<double> { return 0.5; });
    // Queues a step for the modal table dialog and then opens it. The step fills start 1, step 1,
    // `count` and a heading, then clicks OK. The reject queued after that closes the dialog if it
    // is still open, so the trigger never stays waiting.
    const auto runTable = [&](const QString& count) {
        QTimer::singleShot(0, &window, [&, count] {
            auto* dialog = qobject_cast<ConversionTableDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->EditStart->setText("1");
            dialog->EditStep->setText("1");
            dialog->RadioButtonCount->setChecked(true);
            dialog->EditCount->setText(count);
            dialog->CheckBoxHeading->setChecked(true);
            QTest::mouseClick(dialog->ButtonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
            QTimer::singleShot(0, dialog, &QDialog::reject); // never left hanging
        });
        window.Conversiontable1->trigger();
    };

    const struct {
        const char* name;
        std::function<void()> command;
    } commands[] = {
        {"Add to Results Log", [&] { click(window.BitBtnAddToResultsLog); }},
        {"Calculate entry for Results Log", [&] { click(window.BitBtnCalculatorStringToLog); }},
        {"Conversion table", [&] { runTable("3"); }},
        {"Convert pasted values",
         [&] {
             // Two values and one that is not a number. A box is expected, and the command must
             // still change the log.
             QGuiApplication::clipboard()->setText("1\n2,5\nx");
             boxes.expect();
             window.Convertpastedvalues1->trigger();
         }},
        {"Convert pasted values and copy as columns",
         [&] {
             QGuiApplication::clipboard()->setText("7");
             boxes.expect();
             window.Convertpastedvaluesascolumns1->trigger();
         }},
        {"Clear Results log",
         [&] {
             boxes.expect(BoxAnswer::Yes);
             click(window.BitBtnNewLog);
         }},
        {"Edit text in Results Log",
         [&] {
             QTimer::singleShot(0, amendDialog, [&] {
                 QTextCursor start(amendDialog->Memo_TextToResultsLog->document());
                 amendDialog->Memo_TextToResultsLog->setTextCursor(start);
                 QTest::keyClicks(amendDialog->Memo_TextToResultsLog, "amended ");
                 click(amendDialog->BitBtn_AddTextToResultsLog);
             });
             window.AddnotetoResultsLog1->trigger();
         }},
        {"Open Results Log file",
         [&] {
             chosen = file("opened.DRVH");
             window.Openresultslogfile1->trigger();
         }},
        {"Delete selected text in Results Log",
         [&] {
             QTextCursor selection(log()->document());
             selection.setPosition(2);
             selection.setPosition(12, QTextCursor::KeepAnchor);
             log()->setTextCursor(selection);
             click(window.BitBtnDeleteLogLine);
         }},
        {"Add to Results Log",
         [&] {
             // The quick-convert pop-up's add button. Its step carries the same undo name as the
             // main window's Add.
             window.MakeQuickConvert();
             window.FormQuickConvert->EditQuery->setText("1 MPa to psi");
             window.FormQuickConvert->ButtonAddToLogClick();
         }},
    };
    // Each from a log that ends with a break and from one that does not.
    for (const bool endsWithBreak : {true, false}) {
        for (const auto& c : commands) {
            SCOPED_TRACE(std::string(c.name) + (endsWithBreak ? "" : ", no final break"));
            // Every command starts from the same four lines. On the second pass, the last line has
            // no final break.
            ClearLog(log());
            AppendLogLines(log(), {"1 m = 3.28 ft", breaks, "", "2 m = 6.56 ft"});
            if (!endsWithBreak)
                SetLogText(log(), LogText(log()) + "no break");
            const LogState before = StateOf(log());
            c.command();
            const LogState after = StateOf(log());
            // A command that changed nothing would record no step, so each command here must
            // change the log.
            ASSERT_NE(after, before);
            EXPECT_EQ(Shown(window.Undo1), QStringLiteral("Undo ") + c.name);
            EXPECT_TRUE(window.Undo1->isEnabled());
            EXPECT_EQ(window.Redo1->text(), "&Redo");
            EXPECT_FALSE(window.Redo1->isEnabled());

            window.Undo1->trigger();
            EXPECT_EQ(StateOf(log()), before);
            EXPECT_EQ(Shown(window.Redo1), QStringLiteral("Redo ") + c.name);
            EXPECT_TRUE(window.Redo1->isEnabled());
            window.Redo1->trigger();
            EXPECT_EQ(StateOf(log()), after);
            EXPECT_FALSE(window.Redo1->isEnabled());
            // After undo and redo, the document's own undo is still off.
            EXPECT_FALSE(log()->document()->isUndoRedoEnabled());
        }
    }
}

TEST_F(ResultsLogCommands, ANewCommandDropsTheRedoStepsAndSavingKeepsTheHistory) {
    click(window.BitBtnAddToResultsLog);
    const QString one = LogText(log());
    click(window.BitBtnAddToResultsLog);
    const QString two = LogText(log());
    chosen = file("saved.DRVH");
    click(window.BitBtnSaveLogFile);
    // Saving is not a step: Undo still names the second add.
    EXPECT_EQ(Shown(window.Undo1), "Undo Add to Results Log");

    window.Undo1->trigger();
    window.Undo1->trigger();
    EXPECT_EQ(LogText(log()), "");
    EXPECT_FALSE(window.Undo1->isEnabled());
    // With nothing left to undo, the item goes back to its plain text and becomes disabled.
    EXPECT_EQ(window.Undo1->text(), "&Undo");
    window.Redo1->trigger();
    EXPECT_EQ(LogText(log()), one);
    EXPECT_EQ(Shown(window.Redo1), "Redo Add to Results Log");

    boxes.expect(BoxAnswer::Yes);
    window.Clearresultslog1->trigger();
    // The clear is a new step, so it drops the second add's redo.
    EXPECT_FALSE(window.Redo1->isEnabled()) << "the second add cannot come back after a clear";
    EXPECT_EQ(Shown(window.Undo1), "Undo Clear Results log");
    window.Redo1->trigger(); // disabled: nothing happens
    EXPECT_EQ(LogText(log()), "");
    window.Undo1->trigger();
    // Undoing the clear brings back the single add, not both.
    EXPECT_EQ(LogText(log()), one);
    EXPECT_NE(LogText(log()), two);

    // Commands that change nothing are no steps: a refused clear, a delete without a selection.
    boxes.expect(BoxAnswer::No);
    click(window.BitBtnNewLog);
    click(window.BitBtnDeleteLogLine);
    // A refused clear and a delete without a selection leave both items as they were.
    EXPECT_EQ(Shown(window.Redo1), "Redo Clear Results log");
    EXPECT_EQ(Shown(window.Undo1), "Undo Add to Results Log");
}

TEST_F(ResultsLogCommands, ALargeTableIsUndoneInOneStep) {
    AppendLogLine(log(), "before the table");
    const LogState before = StateOf(log());
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = qobject_cast<ConversionTableDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->EditStart->setText("1");
        dialog->EditStep->setText("1");
        dialog->RadioButtonCount->setChecked(true);
        dialog->EditCount->setText("10000");
        dialog->CheckBoxHeading->setChecked(true);
        QTest::mouseClick(dialog->ButtonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QTimer::singleShot(0, dialog, &QDialog::reject);
    });
    window.Conversiontable1->trigger();
    const LogState after = StateOf(log());
    // The line before the table, the heading and the 10000 rows.
    ASSERT_EQ(after.lines.size(), 1 + 1 + 10000); // the heading too
    window.Undo1->trigger();
    EXPECT_EQ(StateOf(log()), before);
    // One undo takes the whole table away and leaves nothing more to undo.
    EXPECT_FALSE(window.Undo1->isEnabled());
    window.Redo1->trigger();
    EXPECT_EQ(StateOf(log()), after);
}

// --- Closing with a log that is not saved --------------------------------------------------------

namespace {

// The closing question, compared whole with the box's text.
const QString SaveQuestion = QStringLiteral("Save changes to the results log?");

// A second main window of its own for each closing, shown as the program shows it.
struct ClosingWindow {
    // A separate main window built for each closing, shown and exposed as the program shows it. It
    // is destroyed at the end of its scope, and as the checks show, its settings go into the
    // fixture's data folder.
    ClosingWindow() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QPlainTextEdit* log() const { return window.MemoResultsLog; }
    TFormDravenholm window;
};

} // namespace

TEST_F(ResultsLogCommands, ClosingAChangedLogAsksSaveDiscardOrCancel) {
    const QString settings = data.file(QStringLiteral("Dravenholm.ini"));
    const struct {
        const char* name;
        BoxAnswer answer;
        const char* saveAs; // the Save dialog's answer; empty: cancelled
        bool closes;
    } cases[] = {
        {"save", BoxAnswer::Save, "kept", true},
        {"save, the Save dialog cancelled", BoxAnswer::Save, "", false},
        {"discard", BoxAnswer::Discard, "", true},
        {"cancel", BoxAnswer::Cancel, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a settings file, a saved log, recorded boxes or recorded
        // dialogs.
        QFile::remove(settings);
        QFile::remove(file("kept.DRVH"));
        boxes.clear();
        dialogs.clear();
        ClosingWindow closing;
        AppendLogLines(closing.log(), {"1 metre = 3.28 foot", "a note"});
        // A non-empty saveAs becomes file("kept"), which is saved as kept.DRVH. An empty one
        // becomes an empty answer, meaning the Save dialog was cancelled.
        chosen = QString::fromLatin1(c.saveAs).isEmpty() ? QString() : file(c.saveAs);
        boxes.expect(c.answer);
        // close() returns whether the window closed. Saving through a cancelled Save dialog keeps
        // the window open, just like Cancel does.
        EXPECT_EQ(closing.window.close(), c.closes);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].kind, platform::BoxKind::SaveChanges);
        EXPECT_EQ(boxes.shown()[0].text, SaveQuestion);
        EXPECT_EQ(closing.window.isVisible(), !c.closes);
        // The Save dialog opens only when the answer is Save.
        EXPECT_EQ(dialogs.size(), c.answer == BoxAnswer::Save ? 1 : 0);
        EXPECT_EQ(QFile::exists(file("kept.DRVH")), !chosen.isEmpty());
        if (!chosen.isEmpty()) {
            EXPECT_EQ(readBytes(file("kept.DRVH")), "1 metre = 3.28 foot\r\na note\r\n");
        }
        // The settings are written when, and only when, the window goes.
        EXPECT_EQ(QFile::exists(settings), c.closes);
        EXPECT_EQ(LogLines(closing.log()).size(), 2) << "the log is never emptied here";
    }
}

TEST_F(ResultsLogCommands, ClosingAsksOnlyWhenTheLogDiffersFromItsFile) {
    {
        QFile out(file("two.DRVH"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("one\r\ntwo\r\n");
    }
    const struct {
        const char* name;
        std::function<void(ClosingWindow&)> steps;
        bool asks;
    } cases[] = {
        {"an empty log", [](ClosingWindow&) {}, false},
        {"lines added", [](ClosingWindow& w) { AppendLogLine(w.log(), "new"); }, true},
        {"saved",
         [&](ClosingWindow& w) {
             AppendLogLine(w.log(), "new");
             chosen = file("saved.DRVH");
             w.window.Savelresultsogfile1->trigger();
         },
         false},
        {"a line added after saving",
         [&](ClosingWindow& w) {
             AppendLogLine(w.log(), "new");
             chosen = file("saved.DRVH");
             w.window.Savelresultsogfile1->trigger();
             AppendLogLine(w.log(), "newer");
         },
         true},
        {"saved, then the addition undone and done again",
         [&](ClosingWindow& w) {
             w.window.BitBtnAddToResultsLog->click();
             chosen = file("saved.DRVH");
             w.window.Savelresultsogfile1->trigger();
             w.window.Undo1->trigger();
             w.window.Redo1->trigger();
         },
         false},
        {"a file opened into an empty log",
         [&](ClosingWindow& w) {
             chosen = file("two.DRVH");
             w.window.Openresultslogfile1->trigger();
         },
         false},
        {"a file opened after other lines",
         [&](ClosingWindow& w) {
             AppendLogLine(w.log(), "new");
             chosen = file("two.DRVH");
             w.window.Openresultslogfile1->trigger();
         },
         true},
        {"cleared",
         [&](ClosingWindow& w) {
             AppendLogLine(w.log(), "new");
             boxes.expect(BoxAnswer::Yes);
             w.window.Clearresultslog1->trigger();
         },
         false},
        {"cleared and the clearing undone",
         [&](ClosingWindow& w) {
             AppendLogLine(w.log(), "new");
             boxes.expect(BoxAnswer::Yes);
             w.window.Clearresultslog1->trigger();
             w.window.Undo1->trigger();
         },
         true},
        {"the question turned off",
         [&](ClosingWindow& w) {
             AppendLogLine(w.log(), "new");
             w.window.Asktosaveresultslog1->trigger();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClosingWindow closing;
        // The option outlives a window, so the last case's off setting would carry over into the
        // next window; it is turned back on first.
        if (!closing.window.Asktosaveresultslog1->isChecked())
            closing.window.Asktosaveresultslog1->trigger(); // back on from the case before
        c.steps(closing);
        // Boxes the steps raised, such as the clear's confirmation, are forgotten so that only the
        // closing question is counted.
        boxes.clear();
        // Cancel keeps the window open, so close() returns false exactly when the question was
        // asked.
        if (c.asks)
            boxes.expect(BoxAnswer::Cancel);
        EXPECT_EQ(closing.window.close(), !c.asks);
        EXPECT_EQ(boxes.shown().size(), c.asks ? 1u : 0u);
        EXPECT_TRUE(boxes.allExpectedShown());
    }
}

TEST_F(ResultsLogCommands, TheQuestionCanBeTurnedOffAndStaysOff) {
    // Checked by default; one trigger turns it off.
    EXPECT_TRUE(window.Asktosaveresultslog1->isChecked()) << "on by default";
    EXPECT_EQ(window.Asktosaveresultslog1->parent(), window.Settings1);
    window.Asktosaveresultslog1->trigger();
    {
        ClosingWindow again;
        // A new window reads the option as off, and reads the other option in the same file as off
        // too.
        EXPECT_FALSE(again.window.Asktosaveresultslog1->isChecked());
        EXPECT_FALSE(again.window.Convertwhiletyping1->isChecked());
    }
    // Kept beside the settings file, which keeps its nine lines.
    EXPECT_TRUE(QFile::exists(data.file(QStringLiteral("DravenholmOptions.ini"))));
    AppendLogLine(log(), "unsaved");
    // With the question off, closing an unsaved log asks nothing.
    EXPECT_TRUE(window.close());
    QFile settings(data.file(QStringLiteral("Dravenholm.ini")));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // Nine CRLF line ends: the options live in their own file and add nothing to the settings.
    EXPECT_EQ(settings.readAll().count("\r\n"), 9);
}

TEST_F(ResultsLogCommands, TheDesktopsLogoutSavesNothingUnaskedAndCancelsOnlyWhenAsked) {
    const QString settings = data.file(QStringLiteral("Dravenholm.ini"));
    // Asking allowed: the same question; Cancel asks the desktop to stay, and nothing closes.
    {
        ClosingWindow closing;
        AppendLogLine(closing.log(), "unsaved");
        boxes.expect(BoxAnswer::Cancel);
        // Cancel at logout returns false, asking the desktop not to end the session. The window
        // stays and no settings are written.
        EXPECT_FALSE(closing.window.CommitSessionData(true));
        EXPECT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(closing.window.isVisible());
        EXPECT_FALSE(QFile::exists(settings));
        // Discard at logout is the answer for this log: the closing that follows asks no more.
        boxes.clear();
        boxes.expect(BoxAnswer::Discard);
        // Discard returns true and answers for the log as it stands.
        EXPECT_TRUE(closing.window.CommitSessionData(true));
        AppendLogLine(closing.log(), "more");
        // Once "more" is added, closing asks again, and Cancel keeps the window: two boxes in all.
        boxes.expect(BoxAnswer::Cancel); // but a log changed since is asked about again
        EXPECT_FALSE(closing.window.close());
        EXPECT_EQ(boxes.shown().size(), 2u);
    }
    // Asking not allowed: no box, no file, and the closing the desktop then sends goes through.
    boxes.clear();
    ClosingWindow closing;
    AppendLogLine(closing.log(), "unsaved");
    // With asking not allowed, no box and no Save dialog come. The later close goes through and
    // writes the settings.
    EXPECT_TRUE(closing.window.CommitSessionData(false));
    EXPECT_TRUE(closing.window.close());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(dialogs.size(), 0);
    EXPECT_TRUE(QFile::exists(settings)) << "the settings are written as at every closing";
}
