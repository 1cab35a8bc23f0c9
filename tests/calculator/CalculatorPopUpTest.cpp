/*
 * Drives the calculator window built by FormCalculatorPopUp through Qt. The CalculatorWindow
 * fixture resets the registers and the display for each test, points the data folder at a
 * temporary one and keeps a BoxGuard, and its press helper clicks the middle of a key's column and
 * row span. boxes_ records the message boxes the window shows; a test calls expect() before an
 * action that should raise one and then reads shown(). The tests cover placement, the closing
 * paths and what each hands back, keyboard and paste input, reading the memory file at showing and
 * writing it at closing with their failures, and the modal openCalculator session.
 */
#include "CalculatorPopUp.h"

#include "CalculatorKeys.h"
#include "CalculatorMemoryFile.h"
#include "FullDisk.h"
#include "MemoryFile.h"
#include "NumberFormat.h"
#include "QtTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <csignal>
#include <limits>
#include <sstream>

using namespace dravenholm;
using platform::BoxKind;

namespace {

// Wrapped in a QByteArray so expected file contents compare directly with readAll.
QByteArray bytesOf(double value) {
    const auto bytes = MemoryToBytes(value);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A failed open ends only this helper through the ASSERT, not the calling test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class CalculatorWindow : public ::testing::Test {
protected:
    // The registers and display outlive a closing, as WhatSurvivesAReopeningAndANewWindow shows,
    // so each test sets them back to a freshly opened state.
    CalculatorWindow() {
        form_ = FormCalculatorPopUp();
        form_->ResetCalculatorState();
        form_->RightEditInputDisplay->setText(QStringLiteral("0"));
        form_->LabelNextCalcOperation->clear();
    }
    // Closing writes the memory file; doing it here, before data_ is destroyed, keeps that write
    // inside the temporary folder.
    ~CalculatorWindow() override {
        if (form_ && form_->isVisible())
            form_->close();
    }

    // Shows the window and lets it report what it found at showing.
    void open() {
        form_->show();
        QCoreApplication::processEvents();
    }

    // Presses the middle of the key with this name.
    void press(const QString& name, Qt::MouseButton button = Qt::LeftButton) {
        for (const auto& key : KeyPadKeys) {
            if (QString::fromStdU16String(KeyPadKeyName(key.code)) != name)
                continue;
            // Code 44 gives column 4 and row 4; the press goes to the middle of those two spans.
            const KeySpan& column = KeyPadColumns[static_cast<size_t>(key.code % 10)];
            const KeySpan& row = KeyPadRows[static_cast<size_t>(key.code / 10)];
            // Calls the handler directly rather than sending a Qt mouse event.
            form_->ImageKeyPadMouseDown(button, (column.first + column.last) / 2,
                                        (row.first + row.last) / 2);
            return;
        }
        ADD_FAILURE() << "no key " << name.toStdString();
    }
    void pressAll(const QString& keys) {
        for (const QString& name : keys.split(u' ', Qt::SkipEmptyParts))
            press(name);
    }
    QString display() const { return form_->RightEditInputDisplay->text(); }
    QString memoryLabel() const { return form_->LabelMemoryContent->text(); }
    // The memory file inside the temporary data folder.
    QString memoryFile() const { return data_.file(QStringLiteral("mem.dat")); }

    // Holds "." as the separator for the whole test, matching every expected display text.
    ScopedNumberFormat format_{{u'.', u','}};
    testsupport::TempDataFolder data_;
    testsupport::BoxGuard boxes_;
    // A raw pointer because tests delete the window and replace it with a new one.
    TFormCalculatorPopUp* form_ = nullptr;
};

// The three ways a test closes the window: the OK picture, a click on the sign outline and the
// close box.
enum class Closing { Ok, SignOutline, CloseBox };

} // namespace

// The frame's top left goes where asked when it fits. Positions at the far corner or with a
// negative coordinate must end with the whole frame inside the available area once shown.
TEST_F(CalculatorWindow, PlacedWhereAskedButAlwaysInsideTheScreensFreeArea) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    form_->PlaceAt(area.left() + 40, area.top() + 50);
    EXPECT_EQ(form_->frameGeometry().topLeft(), area.topLeft() + QPoint(40, 50));
    // Main window left + 210, top + 410 near the bottom of the screen: moved up, not cut off.
    for (const QPoint wanted : {area.bottomRight() - QPoint(10, 10), QPoint(-1, 0)}) {
        form_->PlaceAt(wanted.x(), wanted.y());
        open();
        EXPECT_TRUE(area.contains(form_->frameGeometry())) << wanted.x() << "," << wanted.y();
        form_->close();
    }
}

// Both OK and the sign outline (right button here) accept; the close box does not, yet still
// leaves the accumulator at 5.
TEST_F(CalculatorWindow, OkHandsBackWhatTheDisplayShows) {
    const struct {
        const char* keys;
        Closing closing;
        bool accepted;
        double result;
    } cases[] = {
        {"7 5", Closing::Ok, true, 75},
        {"5 =", Closing::Ok, true, 5},
        {"4 MS C MR", Closing::Ok, true, 4},
        {"2 +", Closing::Ok, true, 4}, // completed as "=" would
        {"5 x 1 2 + 3", Closing::Ok, true, 63},
        {"9 SR", Closing::SignOutline, true, 3},
        {"5 = +/-", Closing::Ok, true, -5},
        {"5 =", Closing::CloseBox, false, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        form_->ResetCalculatorState();
        form_->RightEditInputDisplay->setText(QStringLiteral("0"));
        open();
        pressAll(QString::fromLatin1(c.keys));
        // Removed just before closing, so the existence check proves this closing wrote it.
        QFile::remove(memoryFile());
        switch (c.closing) {
        case Closing::Ok:
            QTest::mouseClick(form_->ImageOKbutton, Qt::LeftButton);
            break;
        case Closing::SignOutline:
            QTest::mouseClick(form_->ImageSignOutline, Qt::RightButton);
            break;
        case Closing::CloseBox:
            form_->close();
            break;
        }
        EXPECT_FALSE(form_->isVisible());
        EXPECT_EQ(form_->CalculatorAccepted, c.accepted);
        EXPECT_EQ(form_->CalculatorResult, c.result);
        EXPECT_TRUE(QFile::exists(memoryFile())); // every closing writes the memory
    }
}

// An empty display after "2 +" is no number: OK shows one information box with
// NoNumberToHandBackMessage, and the window stays open, not accepted.
TEST_F(CalculatorWindow, OkWithNoNumberShownSaysWhyAndStaysOpen) {
    open();
    pressAll(QStringLiteral("2 +"));
    // Typed keys: a number started and rubbed out again leaves the display empty.
    QTest::keyClick(form_->RightEditInputDisplay, Qt::Key_7);
    QTest::keyClick(form_->RightEditInputDisplay, Qt::Key_Backspace);
    ASSERT_EQ(display(), "");
    boxes_.expect();
    QTest::mouseClick(form_->ImageOKbutton, Qt::LeftButton);
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(boxes_.shown()[0].kind, BoxKind::Information);
    EXPECT_EQ(boxes_.shown()[0].text,
              QString::fromStdU16String(std::u16string(NoNumberToHandBackMessage)));
    EXPECT_TRUE(form_->isVisible());
    EXPECT_FALSE(form_->CalculatorAccepted);

    // A typed number after an operation key makes the next one complete it.
    QTest::keyClicks(form_->RightEditInputDisplay, QStringLiteral("3*4"));
    QTest::mouseClick(form_->ImageOKbutton, Qt::LeftButton);
    EXPECT_FALSE(form_->isVisible());
    EXPECT_TRUE(form_->CalculatorAccepted);
    EXPECT_EQ(form_->CalculatorResult, 12);
}

// (55,45) lies on key 4 and (200,78) on "-"; the right-button click presses the 4 like the left
// one would.
TEST_F(CalculatorWindow, KeypadPressesByPosition) {
    open();
    // Real mouse presses on the picture, right button included.
    QTest::mouseClick(form_->ImageKeyPad, Qt::RightButton, {}, QPoint(55, 45)); // 4
    QTest::mouseClick(form_->ImageKeyPad, Qt::LeftButton, {}, QPoint(200, 78)); // -
    EXPECT_EQ(form_->LabelNextCalcOperation->text(), "-");
    EXPECT_EQ(form_->CalculatorState, CalcState::Subtract);
    // Gaps and the memory field only empty the operation sign.
    for (const QPoint gap : {QPoint(35, 10), QPoint(50, 28), QPoint(50, 157), QPoint(60, 140)}) {
        QTest::mouseClick(form_->ImageKeyPad, Qt::LeftButton, {}, QPoint(55, 45)); // 4 again
        // The sign is set to "-" before each gap click so that its emptying shows.
        form_->LabelNextCalcOperation->setText(QStringLiteral("-"));
        QTest::mouseClick(form_->ImageKeyPad, Qt::LeftButton, {}, gap);
        EXPECT_EQ(form_->LabelNextCalcOperation->text(), "") << gap.x() << "," << gap.y();
    }
    // One 4 from the first click and one before each of the three gap clicks; the gaps add no
    // digit and leave the state and the accumulator alone.
    EXPECT_EQ(display(), "4444");
    EXPECT_EQ(form_->CalculatorState, CalcState::Subtract);
    EXPECT_EQ(form_->CalculatorResult, 4);
    // Presses on the memory value and on the operation sign reach the pictures under them.
    EXPECT_EQ(form_->childAt(QPoint(100, 177)), form_->ImageKeyPad);
    EXPECT_EQ(form_->childAt(QPoint(179, 20)), form_->ImageSignOutline);
}

// Return works as "="; "x" and "*" multiply, "/" divides, "-" subtracts. Trace: 12 + 3 = 15, x 2 =
// 30, * 2 = 60, - 7 = 53, / 2 = 26.5.
TEST_F(CalculatorWindow, KeyboardKeys) {
    open();
    QWidget* edit = form_->RightEditInputDisplay;
    QTest::keyClicks(edit, QStringLiteral("12+3"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(display(), "15");
    EXPECT_EQ(form_->CalculatorResult, 15);
    EXPECT_EQ(form_->LabelNextCalcOperation->text(), "=");

    QTest::keyClicks(edit, QStringLiteral("x2="));
    EXPECT_EQ(display(), "30");
    QTest::keyClicks(edit, QStringLiteral("*2X="));
    EXPECT_EQ(display(), "60"); // capital X does nothing
    QTest::keyClicks(edit, QStringLiteral("-7="));
    EXPECT_EQ(display(), "53"); // "-" subtracts and never reaches the display
    QTest::keyClicks(edit, QStringLiteral("/2="));
    EXPECT_EQ(display(), "26.5");
    EXPECT_EQ(form_->LabelNextCalcOperation->text(), "=");

    // Letters, spaces and Ctrl+V are refused; the separator and backspace are the edit's.
    QTest::keyClicks(edit, QStringLiteral("7a .5"));
    EXPECT_EQ(display(), "7.5");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(display(), "7.");

    // Esc does nothing, in the display or on the window.
    QTest::keyClick(edit, Qt::Key_Escape);
    QTest::keyClick(form_, Qt::Key_Escape);
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(display(), "7.");
}

// Typed input allows 12 digits before the separator and 8 after; the 13th and 9th each raise one
// box and are refused. Keypad digits run to 14 with no box.
TEST_F(CalculatorWindow, TypedDigitsAreLimitedKeypadDigitsAreNot) {
    open();
    QWidget* edit = form_->RightEditInputDisplay;
    QTest::keyClicks(edit, QStringLiteral("123456789012"));
    boxes_.expect();
    QTest::keyClicks(edit, QStringLiteral("3"));
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(boxes_.shown()[0].text.toStdU16String(), PreDecimalLimitMessage);
    QTest::keyClicks(edit, QStringLiteral(".12345678"));
    boxes_.expect();
    QTest::keyClicks(edit, QStringLiteral("9"));
    ASSERT_EQ(boxes_.shown().size(), 2u);
    EXPECT_EQ(boxes_.shown()[1].text.toStdU16String(), PostDecimalLimitMessage);
    EXPECT_EQ(display(), "123456789012.12345678");

    pressAll(QStringLiteral("C 1 2 3 4 5 6 7 8 9 0 1 2 3 4"));
    EXPECT_EQ(display(), "12345678901234");
    EXPECT_EQ(boxes_.shown().size(), 2u);
}

TEST_F(CalculatorWindow, TypedDigitAfterAFunctionStartsANewNumber) {
    open();
    // SR of 2 + 7 = 9 shows 3.
    pressAll(QStringLiteral("2 + 7 = SR"));
    EXPECT_EQ(display(), "3");
    // A typed digit after a function replaces the result, while the keypad's digit appends (the
    // arithmetic test's "2 + 7 = SR 1" shows "31").
    QTest::keyClicks(form_->RightEditInputDisplay, QStringLiteral("1"));
    EXPECT_EQ(display(), "1");
}

// Paste puts text into the display as typing it would, all or nothing (the context menu's
// Paste, a drop and the middle click go the same way).
TEST_F(CalculatorWindow, PastedAndDroppedTextGoesInAsTypingWould) {
    // Each text is typed first to learn what typing does, then the same text, surrounding spaces
    // included, is pasted. " 7 " ends as "7", so those spaces cost the paste nothing;
    // "1234567890123" raises the digit box when typed, so the paste leaves the display as it was.
    open();
    for (const QString& text : {QStringLiteral("12.5"), QStringLiteral("abc"),
                                QStringLiteral("1234567890123"), QStringLiteral(" 7 ")}) {
        pressAll(QStringLiteral("C"));
        boxes_.clear();
        boxes_.expect();
        QTest::keyClicks(form_->RightEditInputDisplay, text.trimmed());
        const QString typed = display();
        // Any box during typing means some character was refused.
        const bool refusedPart = !boxes_.shown().empty();

        // C puts the display back to its cleared text so the paste starts where the typing did.
        pressAll(QStringLiteral("C"));
        const QString before = display();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(form_->RightEditInputDisplay, Qt::Key_V, Qt::ControlModifier);
        // All or nothing: where typing refused a part, the paste takes none of it.
        EXPECT_EQ(display(), refusedPart ? before : typed) << text.toStdString();
    }

    // After a function a pasted number starts afresh, as a typed one does.
    pressAll(QStringLiteral("C 2 + 7 = SR"));
    QGuiApplication::clipboard()->setText(QStringLiteral("15"));
    QTest::keyClick(form_->RightEditInputDisplay, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(display(), QStringLiteral("15"));
}

// The square root of -5 gives an information box and leaves "-5". Squaring 1E308 gives an error
// box reading "Floating point overflow", with the multiplication still pending and the display
// unchanged.
TEST_F(CalculatorWindow, SquareRootMessageAndOverflowReport) {
    open();
    boxes_.expect();
    pressAll(QStringLiteral("5 +/- SR"));
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(boxes_.shown()[0].kind, BoxKind::Information);
    EXPECT_EQ(boxes_.shown()[0].text, "A negative number does not have a square root.");
    EXPECT_EQ(display(), "-5");

    form_->RightEditInputDisplay->setText(QStringLiteral("1") + QString(308, u'0'));
    pressAll(QStringLiteral("x"));
    boxes_.expect();
    pressAll(QStringLiteral("="));
    ASSERT_EQ(boxes_.shown().size(), 2u);
    EXPECT_EQ(boxes_.shown()[1].kind, BoxKind::Error);
    EXPECT_EQ(boxes_.shown()[1].text, "Floating point overflow");
    EXPECT_EQ(form_->CalculatorState, CalcState::Multiply);
    EXPECT_EQ(display(), QStringLiteral("1") + QString(308, u'0'));
}

// Starting from memory 99, a missing file reads as 0. A valid file gives its value, and a longer
// one its leading bytes. A short file, NaN or infinity gives an error box and memory 0, and a
// folder or named pipe in the file's place is refused.
TEST_F(CalculatorWindow, ReadingTheMemoryFile) {
    const struct {
        const char* name;
        QByteArray bytes;  // empty: no file
        char other;        // in the file's place: 'f' a folder, 'p' a named pipe
        const char* error; // start of the reported text, null: none
        double memory;
        const char* label;
    } cases[] = {
        {"missing", {}, 0, nullptr, 0, "0"},
        {"valid", bytesOf(2.5), 0, nullptr, 2.5, "2.5"},
        {"negative zero", bytesOf(-0.0), 0, nullptr, -0.0, "0"},
        {"longer", bytesOf(-7.25) + "more", 0, nullptr, -7.25, "-7.25"},
        {"short", QByteArray("\0\0\0", 3), 0, "Read beyond end of file: ", 0, "0"},
        {"not a number", bytesOf(std::numeric_limits<double>::quiet_NaN()), 0,
         "Invalid number in file: ", 0, "0"},
        {"infinite", bytesOf(std::numeric_limits<double>::infinity()), 0,
         "Invalid number in file: ", 0, "0"},
        {"folder", {}, 'f', "File access denied (a folder stands in the place", 0, "0"},
        // A pipe would keep the read waiting for a writer: it is refused unread.
        {"named pipe", {}, 'p', "File access denied (not a regular file): ", 0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied and recreated so each case starts with only what it puts there.
        QDir(data_.path()).removeRecursively();
        QDir().mkpath(data_.path());
        if (!c.bytes.isEmpty())
            writeFile(memoryFile(), c.bytes);
        if (c.other == 'f')
            QDir().mkpath(memoryFile());
        if (c.other == 'p') {
            // Owner read and write only; the test stops if the pipe cannot be made.
            ASSERT_EQ(::mkfifo(QFile::encodeName(memoryFile()).constData(), 0600), 0);
        }
        form_->CalculatorMemory = 99;
        boxes_.clear();
        if (c.error)
            boxes_.expect();
        open();
        EXPECT_TRUE(form_->isVisible());
        EXPECT_EQ(form_->CalculatorMemory, c.memory);
        EXPECT_EQ(memoryLabel(), c.label);
        if (c.error) {
            ASSERT_EQ(boxes_.shown().size(), 1u);
            EXPECT_EQ(boxes_.shown()[0].kind, BoxKind::Error);
            EXPECT_TRUE(boxes_.shown()[0].text.startsWith(c.error))
                << boxes_.shown()[0].text.toStdString();
        }
        // A folder or pipe also blocks the write at closing, which raises a second box.
        if (c.other != 0)
            boxes_.expect(); // and the write at closing fails the same way
        form_->close();
        EXPECT_FALSE(form_->isVisible());
        if (c.other != 0) {
            // With the obstacle gone, the next closing writes the value kept meanwhile.
            QDir(memoryFile()).removeRecursively();
            QFile::remove(memoryFile());
            open();
            form_->close();
        }
        // Rewritten as exactly 8 bytes (the longer file included).
        QFile file(memoryFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytesOf(c.memory));
    }
}

// A folder in the file's place fails the read at showing. After MS stores 6, the closing's box
// names the native path and says the value is kept. Reopening reports nothing further and shows 6,
// and once the folder is gone the next closing writes 6.
TEST_F(CalculatorWindow, AMemoryThatCannotBeWrittenIsKeptForTheSession) {
    QDir().mkpath(memoryFile()); // a folder where the file belongs
    boxes_.expect();
    open();
    ASSERT_EQ(boxes_.shown().size(), 1u);
    pressAll(QStringLiteral("6 MS"));
    boxes_.clear();
    boxes_.expect();
    form_->close();
    ASSERT_EQ(boxes_.shown().size(), 1u);
    const QString message = boxes_.shown()[0].text;
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(memoryFile()))) << message.toStdString();
    EXPECT_TRUE(message.contains("keeps its value until Dravenholm closes"))
        << message.toStdString();

    // Opened again, the calculator shows the kept value and says nothing more.
    boxes_.clear();
    open();
    EXPECT_TRUE(boxes_.shown().empty());
    EXPECT_EQ(form_->CalculatorMemory, 6);
    EXPECT_EQ(memoryLabel(), "6");
    ASSERT_TRUE(QDir(memoryFile()).removeRecursively());
    form_->close();
    QFile file(memoryFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytesOf(6));
}

// Skipped where the user can write the file regardless of its permissions, as root can. Reading
// works; only the write fails, with the read-only message, and the file keeps 4.
TEST_F(CalculatorWindow, ReadOnlyMemoryFile) {
    writeFile(memoryFile(), bytesOf(4));
    QFile::setPermissions(memoryFile(), QFile::ReadOwner | QFile::ReadUser);
    if (QFileInfo(memoryFile()).isWritable())
        GTEST_SKIP() << "the permissions do not bind this user";
    // Read as it is; only the write at closing fails, and says why.
    open();
    EXPECT_TRUE(boxes_.shown().empty());
    EXPECT_EQ(form_->CalculatorMemory, 4);
    boxes_.expect();
    form_->close();
    EXPECT_FALSE(form_->isVisible());
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_TRUE(boxes_.shown()[0].text.startsWith("File access denied (the file is read-only): "));
    QFile file(memoryFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytesOf(4)); // left as it was
}

// The data folder points at a path whose parents do not exist. The error box at closing does not
// stop OK from accepting and closing the window.
TEST_F(CalculatorWindow, UnwritableFolderAtClosingIsReportedAndTheWindowCloses) {
    platform::ScopedDataFolder gone(data_.file(QStringLiteral("no/such/folder")));
    open();
    EXPECT_TRUE(boxes_.shown().empty()); // a missing file is no error
    pressAll(QStringLiteral("6 MS"));
    boxes_.expect();
    QTest::mouseClick(form_->ImageOKbutton, Qt::LeftButton);
    EXPECT_FALSE(form_->isVisible());
    EXPECT_TRUE(form_->CalculatorAccepted);
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(boxes_.shown()[0].kind, BoxKind::Error);
}

// FullDisk(4) lets the system write only 4 bytes. SaveCalculatorMemory throws an InOutError
// starting "Disk write error: ". The old file keeps its bytes, and the folder holds a single file,
// hidden ones counted, so nothing else is left behind.
TEST_F(CalculatorWindow, AWriteThatFailsPartWayKeepsTheEarlierFile) {
    writeFile(memoryFile(), bytesOf(4));
    // The system stops every write after 4 bytes, as a full disk would.
    bool failed = false;
    {
        testsupport::FullDisk disk(4);
        ASSERT_TRUE(disk.armed());
        try {
            SaveCalculatorMemory(memoryFile(), 9);
        } catch (const InOutError& error) {
            failed = QString::fromStdString(error.what()).startsWith("Disk write error: ");
        }
    }
    EXPECT_TRUE(failed);
    QFile file(memoryFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytesOf(4));
    EXPECT_EQ(QDir(data_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A closing keeps the pending addition. The next showing keeps display and accumulator but drops
// the pending operation, keeps the memory label and sets new entry, so 4 replaces 3.
TEST_F(CalculatorWindow, WhatSurvivesAReopeningAndANewWindow) {
    open();
    pressAll(QStringLiteral("7 MS C 2 + 3"));
    form_->close();
    EXPECT_EQ(form_->CalculatorState, CalcState::Add);

    open();
    EXPECT_EQ(display(), "3");
    EXPECT_EQ(form_->CalculatorResult, 2);
    EXPECT_EQ(form_->CalculatorState, CalcState::None);
    EXPECT_EQ(memoryLabel(), "7");
    pressAll(QStringLiteral("4"));
    EXPECT_EQ(display(), "4"); // the first digit starts a new number
    form_->close();

    delete form_;
    // A new window with memory preset to 0 reads 7 from the file at showing; with the file gone
    // the next showing gives 0.
    form_ = FormCalculatorPopUp();
    form_->CalculatorMemory = 0;
    open();
    EXPECT_EQ(form_->CalculatorMemory, 7);
    EXPECT_EQ(memoryLabel(), "7");
    form_->close();

    QFile::remove(memoryFile());
    open();
    EXPECT_EQ(form_->CalculatorMemory, 0);
}

// A negative coordinate centres the frame on the primary screen's full geometry; otherwise the
// frame's top left is placed at (x, y). The zero-delay timer runs inside openCalculator's modal
// loop: it notes the placement, clicks 4 and "=" (at (200,110)) and then OK, so 4 comes back.
TEST_F(CalculatorWindow, OpenCalculatorPlacesTheWindowAndReturnsWhenClosed) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const struct {
        int x;
        int y;
        bool centred;
    } cases[] = {{-1, 900, true}, {-300, 0, true}, {0, 10, false}, {210, 410, false}};
    for (const auto& c : cases) {
        QPoint placed;
        QSize frame;
        QTimer::singleShot(0, form_, [&] {
            placed = form_->frameGeometry().topLeft();
            frame = form_->frameGeometry().size();
            QTest::mouseClick(form_->ImageKeyPad, Qt::LeftButton, {}, QPoint(55, 45));   // 4
            QTest::mouseClick(form_->ImageKeyPad, Qt::LeftButton, {}, QPoint(200, 110)); // =
            QTest::mouseClick(form_->ImageOKbutton, Qt::LeftButton);
        });
        const std::optional<double> result = openCalculator(c.x, c.y);
        EXPECT_FALSE(form_->isVisible());
        EXPECT_TRUE(result.has_value());
        EXPECT_EQ(result.value_or(0), 4);
        if (c.centred)
            EXPECT_EQ(placed, QPoint(screen.x() + (screen.width() - frame.width()) / 2,
                                     screen.y() + (screen.height() - frame.height()) / 2));
        else
            EXPECT_EQ(placed, QPoint(c.x, c.y));
    }
}

// Closing by the close box hands back nothing, whether an operation is pending or not.
TEST_F(CalculatorWindow, OpenCalculatorHandsBackNothingUnlessAccepted) {
    const struct {
        const char* keys;
        Closing closing;
    } cases[] = {{"2 +", Closing::CloseBox}, {"5 =", Closing::CloseBox}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        QTimer::singleShot(0, form_, [&] {
            pressAll(QString::fromLatin1(c.keys));
            if (c.closing == Closing::Ok)
                QTest::mouseClick(form_->ImageOKbutton, Qt::LeftButton);
            else
                form_->close();
        });
        EXPECT_EQ(openCalculator(0, 10), std::nullopt);
        EXPECT_FALSE(form_->isVisible());
    }
}

// Whatever was selected or wherever the caret was left, each opening shows "30" with the caret at
// its end, nothing selected and the display focused. The separator key then appends "." and
// Backspace removes it.
TEST_F(CalculatorWindow, EveryOpeningPutsTheCaretAtTheEndWithNothingSelected) {
    // What the user left in the display before the window closed.
    enum class Left { Nothing, Selection, CaretInside };
    enum class Opening { Modal, Shown, FreshWindowModal };
    const struct {
        const char* name;
        Left left;
        Closing closing;
        Opening opening;
    } cases[] = {
        {"modal after OK", Left::Nothing, Closing::Ok, Opening::Modal},
        {"modal after the close box", Left::Nothing, Closing::CloseBox, Opening::Modal},
        {"modal after a selection", Left::Selection, Closing::Ok, Opening::Modal},
        {"modal after the caret was moved", Left::CaretInside, Closing::SignOutline,
         Opening::Modal},
        {"shown after a selection", Left::Selection, Closing::CloseBox, Opening::Shown},
        {"first opening of a new window", Left::Selection, Closing::Ok, Opening::FreshWindowModal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form_->ResetCalculatorState();
        open();
        pressAll(QStringLiteral("3 0 ="));
        QLineEdit* edit = form_->RightEditInputDisplay;
        if (c.left == Left::Selection)
            edit->selectAll();
        else if (c.left == Left::CaretInside)
            edit->setCursorPosition(1);
        switch (c.closing) {
        case Closing::Ok:
            QTest::mouseClick(form_->ImageOKbutton, Qt::LeftButton);
            break;
        case Closing::SignOutline:
            QTest::mouseClick(form_->ImageSignOutline, Qt::LeftButton);
            break;
        case Closing::CloseBox:
            form_->close();
            break;
        }
        ASSERT_FALSE(form_->isVisible());
        if (c.opening == Opening::FreshWindowModal) {
            delete form_;
            form_ = FormCalculatorPopUp();
            // Gives the new window the text the reused one keeps from before.
            form_->RightEditInputDisplay->setText(QStringLiteral("30"));
        }

        // What the opened window shows, and the separator key and BackSpace after it.
        QString opened, afterSeparator, afterBackSpace;
        bool selected = true;
        int caret = -1;
        bool displayFocused = false;
        // Reads the state before pressing any key, because the separator and Backspace change it.
        const auto look = [&] {
            QLineEdit* display = form_->RightEditInputDisplay;
            opened = display->text();
            selected = display->hasSelectedText();
            caret = display->cursorPosition();
            displayFocused = form_->focusWidget() == display;
            press(QStringLiteral("."));
            afterSeparator = display->text();
            QTest::keyClick(display, Qt::Key_Backspace);
            afterBackSpace = display->text();
        };
        if (c.opening == Opening::Shown) {
            open();
            look();
            form_->close();
        } else {
            // For the modal openings the check runs from the event loop inside openCalculator,
            // then closes the window to end it.
            QTimer::singleShot(0, form_, [&] {
                look();
                form_->close();
            });
            openCalculator(210, 410);
        }
        EXPECT_EQ(opened, "30");
        EXPECT_FALSE(selected);
        EXPECT_EQ(caret, 2);
        EXPECT_TRUE(displayFocused);
        EXPECT_EQ(afterSeparator, "30.");
        EXPECT_EQ(afterBackSpace, "30");
    }
}

// Each key's middle column, 3 pixels below its row's top, must be fully opaque; gap points must be
// fully transparent, and the memory field is drawn opaque.
TEST_F(CalculatorWindow, KeypadIsDrawnFromTheKeyTableWithTheFaceShowingBetweenKeys) {
    open();
    const QImage picture = form_->ImageKeyPad->grab().toImage();
    ASSERT_EQ(picture.size(), QSize(KeyPadWidth, KeyPadHeight));
    // Every key's middle is drawn; gaps stay see-through.
    for (const auto& key : KeyPadKeys) {
        const KeySpan& column = KeyPadColumns[static_cast<size_t>(key.code % 10)];
        const KeySpan& row = KeyPadRows[static_cast<size_t>(key.code / 10)];
        EXPECT_EQ(qAlpha(picture.pixel((column.first + column.last) / 2, row.first + 3)), 255)
            << key.code;
    }
    for (const QPoint gap : {QPoint(35, 10), QPoint(50, 28), QPoint(109, 62), QPoint(147, 94),
                             QPoint(185, 140), QPoint(50, 157)})
        EXPECT_EQ(qAlpha(picture.pixel(gap)), 0) << gap.x() << "," << gap.y();
    EXPECT_EQ(qAlpha(picture.pixel(60, 140)), 255); // the memory field
}

// The longest form, 15 significant digits with a negative E exponent, must fit with 20 pixels to
// spare for the "M=" legend.
TEST_F(CalculatorWindow, LongMemoryValuesFitTheMemoryField) {
    writeFile(memoryFile(), bytesOf(-1.23456789012346e-15));
    open();
    EXPECT_EQ(memoryLabel(), "-1.23456789012346E-15");
    const QLabel* label = form_->LabelMemoryContent;
    // Room is left for the "M=" legend at the field's left end.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width() - 20);
}

// At most 8 decimals, rounded and with trailing zeros trimmed, and at most 15 significant digits:
// 2/3 gives 0.66666667, and 123456789.123456789 gives 123456789.123457. Values rounding to zero
// show "0" without a sign, and 1e15 takes E form.
TEST(CalculatorResultText, EightDecimalsTrimmed) {
    const struct {
        char16_t separator;
        double value;
        const char* text;
    } cases[] = {
        {u'.', 2.5, "2.5"},
        {u'.', 3, "3"},
        {u'.', 1.0 / 3, "0.33333333"},
        {u'.', 2.0 / 3, "0.66666667"},
        {u'.', 1e-9, "0"},
        {u'.', -1e-9, "0"},
        {u'.', 123456789.123456789, "123456789.123457"},
        {u'.', 1.5e20, "1.5E20"},
        {u'.', 1e20, "1E20"},
        {u'.', 2.5e20, "2.5E20"},
        {u'.', 1e15, "1E15"},
        {u'.', -0.1, "-0.1"},
        {u',', 2.5, "2,5"},
    };
    for (const auto& c : cases) {
        ScopedNumberFormat format({c.separator, 0});
        EXPECT_EQ(CalculatorResultText(c.value), c.text) << c.value;
    }
}

TEST(CalculatorOpener, StandsInForTheModalSession) {
    int calls = 0;
    std::optional<double> result;
    {
        // While this object lives, openCalculator calls the lambda with its coordinates instead of
        // running the window; the test checks one call and its 2.5 coming back.
        ScopedCalculatorOpener opener([&](int x, int y) -> std::optional<double> {
            ++calls;
            EXPECT_EQ(x, 10);
            EXPECT_EQ(y, 20);
            return 2.5;
        });
        result = openCalculator(10, 20);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(result.has_value());
    EXPECT_EQ(CalculatorResultText(result.value_or(0)), "2.5");
}
