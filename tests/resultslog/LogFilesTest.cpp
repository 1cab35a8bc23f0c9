/*
 * Tests the log-file functions against real files in a temporary folder: ReadLogFile and
 * AppendLogLines for line ends and encodings, WriteLogFile and SaveLogFile for the bytes that
 * reach the disk, and the LogFileError messages for failed reads and writes. The helpers report a
 * failed open or write as a test failure. messageOf turns a call that must throw into its message
 * text, so a test can look for the file name or the reason in it. The full-disk and
 * read-only-folder tests check that a failed write leaves the earlier file's bytes, and no other
 * file, behind.
 */
#include "LogFiles.h"
#include "FullDisk.h"
#include "LogControl.h"
#include "LogTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace dravenholm::resultslog;

namespace {

// Returns the whole file. A failed open is recorded as a non-fatal failure and yields an empty
// array, so the caller's comparison fails as well.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// ASSERT in a void helper only returns from the helper, so the calling test carries on after a
// failed write. A short write is caught by comparing the count written with the size.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Returns the what() text of the LogFileError that f throws. If f returns normally, the test fails
// and the result is an empty string, so any later search for a word in it also fails.
std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const LogFileError& error) {
        return error.what();
    }
    ADD_FAILURE() << "no LogFileError";
    return {};
}

class LogFiles : public ::testing::Test {
protected:
    QString file(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(LogFiles, FilesAreAppendedToAnEmptyAndToAFilledLog) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    // Each case pairs raw bytes with the lines ReadLogFile must make of them. CR LF and LF both
    // end a line, and a lone CR is dropped. Ctrl+Z ends the text. One trailing line end adds no
    // empty line, but a second one does. The BOM is kept as a character, and the 0xB0 byte comes
    // back as a degree sign.
    const Case cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF only", "a\nb", {"a", "b"}},
        {"lone CR", "a\rb\r\n", {"ab"}},
        {"Ctrl+Z mid-line",
         QByteArray("ab\x1A"
                    "cd\r\n"),
         {"ab"}},
        {"no final line end", "a\r\n  last  ", {"a", "  last  "}},
        {"two final CR LF", "a\r\n\r\n", {"a", ""}},
        {"BOM", "\xEF\xBB\xBFx", {QStringLiteral("\uFEFFx")}},
        {"Windows-1252",
         "20 \xB0"
         "C\r\n",
         {QStringLiteral("20 \u00B0C")}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case rewrites the same path, and the write truncates it, so each read sees only
        // that case's bytes.
        const QString path = file("case.DRVH");
        writeBytes(path, c.bytes);
        const QStringList read = ReadLogFile(path);
        EXPECT_EQ(read, c.lines);

        QPlainTextEdit empty;
        AppendLogLines(&empty, read);
        EXPECT_EQ(LogLines(&empty), c.lines);

        // A log whose last line is empty must keep it as a line of its own. Appended lines start
        // after it rather than filling it.
        QPlainTextEdit filled;
        AppendLogLines(&filled, {"kept", ""});
        AppendLogLines(&filled, read);
        AppendLogLines(&filled, read); // the same file twice holds its lines twice
        EXPECT_EQ(LogLines(&filled), QStringList({"kept", ""}) + c.lines + c.lines);
    }
}

// LinesAsDisplayed splits the long note into the rows this narrow control shows. Writing those
// rows and reading them back must give the same list, so each wrapped row becomes a line of its
// own in the file.
TEST_F(LogFiles, SavedWrappedLinesComeBackAsTheirPieces) {
    QPlainTextEdit log;
    SetUpLogControl(&log);
    log.resize(341, 93);
    log.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
    AppendLogLines(&log, {"1 inch = 2.54 centimetre", "",
                          "a long note that the log shows on more than one row, because it "
                          "is far wider than the control",
                          QStringLiteral("  \u00B2\u00B3\u00B0 \u20AC  ")});
    const QStringList shown = LinesAsDisplayed(&log);
    // More than the four appended lines shows that at least one of them was wrapped at this size.
    ASSERT_GT(shown.size(), 4);

    WriteLogFile(file("log.DRVH"), shown);
    // The file ends with the last line's trailing blanks and a CR LF, so nothing is trimmed on the
    // way out.
    EXPECT_TRUE(readBytes(file("log.DRVH")).endsWith("\u00B0 \xE2\x82\xAC  \r\n"));
    QPlainTextEdit reopened;
    AppendLogLines(&reopened, ReadLogFile(file("log.DRVH")));
    EXPECT_EQ(LogLines(&reopened), shown);

    // An empty list writes a zero-byte file, and reading that file gives no lines rather than one
    // empty line.
    WriteLogFile(file("empty.DRVH"), {});
    EXPECT_EQ(QFileInfo(file("empty.DRVH")).size(), 0);
    EXPECT_TRUE(ReadLogFile(file("empty.DRVH")).isEmpty());
}

TEST_F(LogFiles, SavingWritesTheLinesWholeWhateverTheWidthOfTheLog) {
    QPlainTextEdit log;
    SetUpLogControl(&log);
    log.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
    const QString note = "a long note that the log shows on more than one row when it is narrow, "
                         "because it is far wider than the control";
    AppendLogLines(&log, {"1 inch = 2.54 centimetre", note, ""});
    const QByteArray expected = ("1 inch = 2.54 centimetre\r\n" + note + "\r\n\r\n").toUtf8();
    // SaveLogFile writes the log's own lines rather than the displayed rows, so the bytes must
    // match at every width, wrapped or not.
    for (const int width : {180, 341, 1400}) {
        SCOPED_TRACE(width);
        log.resize(width, 93);
        // Handles the resize, and any relayout it queues, before the displayed rows are counted.
        QCoreApplication::processEvents();
        // Only the two narrow widths are expected to wrap the note. At 1400 pixels it may fit on
        // one row, so that width checks the save alone.
        if (width < 1000) {
            EXPECT_GT(LinesAsDisplayed(&log).size(), 3) << "the log shows the note wrapped";
        }
        ASSERT_TRUE(SaveLogFile(file("log.DRVH"), &log));
        EXPECT_EQ(readBytes(file("log.DRVH")), expected);
    }
}

TEST_F(LogFiles, LongLinesOfAnyCharactersGoRoundUnchanged) {
    // Astral characters, combining marks, right-to-left text, joiners, the separators that the
    // control would break at, a byte-order mark inside, tabs and blanks at both ends, the
    // characters old files held in Windows-1252, and lines far wider than any window.
    const QStringList lines = {
        QStringLiteral("  \U0001F600\U0001F469\u200D\U0001F52C e\u0301 \u05E9\u05DC\u05D5\u05DD "
                       "\u0645\u0631\u062D\u0628\u0627\t"),
        QStringLiteral("line\u2028separator and paragraph\u2029separator, \uFEFF inside, "
                       "\u00A0no-break\u00A0space, \u00B2\u00B3\u00B0 \u20AC \u221E  "),
        QString(3000, QChar(u'\u00E9')) + QStringLiteral("\U0001D11E") + QString(2000, u'x'),
        QString(),
        QStringLiteral("\u4E2D\u6587 ").repeated(400),
    };
    QPlainTextEdit log;
    SetUpLogControl(&log);
    log.resize(341, 93);
    log.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
    AppendLogLines(&log, lines);
    ASSERT_TRUE(SaveLogFile(file("first.DRVH"), &log));

    QPlainTextEdit reopened;
    SetUpLogControl(&reopened);
    reopened.resize(900, 300);
    // AppendLogText takes the joined text and its line count from ReadLogFileText, rather than the
    // list that AppendLogLines takes.
    const LogFileText text = *ReadLogFileText(file("first.DRVH"));
    ASSERT_TRUE(AppendLogText(&reopened, text.joinedLines, text.lineCount));
    EXPECT_EQ(LogLines(&reopened), lines);
    ASSERT_TRUE(SaveLogFile(file("second.DRVH"), &reopened));
    // Equal bytes show that nothing was lost or changed by either save or by the read between
    // them, even though the two controls differ in size.
    EXPECT_EQ(readBytes(file("second.DRVH")), readBytes(file("first.DRVH")));
}

TEST_F(LogFiles, ReadFailuresNameTheFileAndTheReason) {
    EXPECT_NE(messageOf([&] { ReadLogFile(file("missing.DRVH")); }).find("missing.DRVH"),
              std::string::npos);
    EXPECT_NE(messageOf([&] { ReadLogFile(file("missing.DRVH")); }).find("No such file"),
              std::string::npos);
    EXPECT_NE(messageOf([&] { ReadLogFile(dir.path()); }).find("folder"), std::string::npos);
    EXPECT_FALSE(messageOf([&] { ReadLogFile(QString()); }).empty());
}

TEST_F(LogFiles, AFailedSaveLeavesTheEarlierFileIntact) {
    const QByteArray earlier = "earlier line\r\n";
    // Two thousand lines are far more than the 64 bytes FullDisk allows, so the write must fail
    // part-way.
    const QStringList big(2000, QStringLiteral("a line of the log that fills the disk"));

    // A full disk: the process may write no more than 64 bytes into any file.
    writeBytes(file("full.DRVH"), earlier);
    {
        std::string message;
        {
            dravenholm::testsupport::FullDisk disk(64);
            ASSERT_TRUE(disk.armed());
            message = messageOf([&] { WriteLogFile(file("full.DRVH"), big); });
        }
        EXPECT_NE(message.find("full.DRVH"), std::string::npos);
    }
    EXPECT_EQ(readBytes(file("full.DRVH")), earlier);
    // Only the earlier file is left in the folder, so anything the failed write created must be
    // gone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"full.DRVH"}));

    // The device itself is full.
    EXPECT_NE(messageOf([&] { WriteLogFile("/dev/full", {"x"}); }).find("space"),
              std::string::npos);
    // /dev/full still exists and is not a regular file, so the write above reached the device
    // rather than replacing it with a file.
    EXPECT_TRUE(QFileInfo("/dev/full").exists());
    EXPECT_FALSE(QFileInfo("/dev/full").isFile());

    // No such folder, a folder as the name, no name.
    EXPECT_FALSE(messageOf([&] { WriteLogFile(file("none/x.DRVH"), {"x"}); }).empty());
    EXPECT_FALSE(messageOf([&] { WriteLogFile(dir.path(), {"x"}); }).empty());
    EXPECT_FALSE(messageOf([&] { WriteLogFile(QString(), {"x"}); }).empty());
}

TEST_F(LogFiles, ASaveIntoAReadOnlyFolderLeavesTheEarlierFileIntact) {
    const QString folder = file("readonly");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + "/log.DRVH";
    writeBytes(path, "earlier\r\n");
    // With only read and search rights, no entry in the folder can be created, removed or renamed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // A user who can still write here makes the test meaningless, so the rights are restored and
    // the test is skipped.
    if (access(folder.toLocal8Bit().constData(), W_OK) == 0) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    const std::string message = messageOf([&] { WriteLogFile(path, {"new"}); });
    // Write rights come back before any check, so the temporary folder can still be removed when
    // the fixture ends.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_NE(message.find("log.DRVH"), std::string::npos);
    EXPECT_EQ(readBytes(path), "earlier\r\n");
}
