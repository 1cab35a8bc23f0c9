/*
 * The calculator dialog: the window itself carries the calculator registers and passes *this to
 * the key logic. Each key copies the controls into a CalculatorPanel, runs the logic inside
 * RunReported and copies the panel back only when the logic returned. Presses come from the
 * keypad, the OK picture and the sign outline; typing and pasting come through an event filter on
 * the display. The memory is read on show and written in done(), and unsavedMemory_ keeps a value
 * whose write failed. One form lives behind a QPointer.
 */
#include "CalculatorPopUp.h"

#include "CalculatorKeys.h"
#include "CalculatorMemoryFile.h"
#include "ErrorReport.h"
#include "Fonts.h"
#include "KeyPadPainter.h"
#include "MemoryFile.h"
#include "MessageBoxes.h"
#include "NumberText.h"
#include "NumericEntryQt.h"
#include "Utf16Text.h"
#include "WindowPlacement.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <memory>

namespace dravenholm {

namespace {

// Window layout (client coordinates).
constexpr QSize ClientSize(243, 205);
constexpr QRect KeyPadPlace(12, 36, KeyPadWidth, KeyPadHeight);
// Lies over the keypad's memory field. Row 4, columns 0 to 2, placed at (12, 36), covers x 12 to
// 118 and y 165 to 191 in the window; this label spans x 16 to 114 and y 170 to 184.
constexpr QRect MemoryContentPlace(16, 170, 99, 15);
constexpr QRect OkButtonPlace(199, 6, 32, 27);
constexpr QRect SignOutlinePlace(169, 10, 20, 20);
// Sits inside SignOutlinePlace, so presses on the sign land on the outline once the label lets
// them through.
constexpr QRect NextOperationPlace(172, 13, 15, 14);
constexpr QRect CurrentValuePlace(12, 160, 108, 13);
constexpr QRect DisplayPlace(12, 8, 145, 21);

constexpr int FontPixels = 11;
// Passed on as the limits for typing and pasting into the display.
constexpr int DisplayPreDecimalLimit = 12;
constexpr int DisplayPostDecimalLimit = 8;

// Empty until set through CalculatorOpenerSlot. openCalculator calls it instead of the form
// whenever it is set.
CalculatorOpener& currentOpener() {
    static CalculatorOpener opener;
    return opener;
}

// The QPointer turns null when the form is destroyed, so FormCalculatorPopUp builds a new one on
// the next call.
QPointer<TFormCalculatorPopUp>& theForm() {
    static QPointer<TFormCalculatorPopUp> form;
    return form;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Fits a label's text into its width by shrinking the font (down to 7 pixels).
void fitText(QLabel* label, const QFont& base, int width) {
    // Tries each size from the base downwards and keeps the first that fits the width. A base font
    // set without a pixel size (pixelSize -1) skips the loop and stays as it is.
    QFont font = base;
    for (int pixels = base.pixelSize(); pixels > 7; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= width)
            break;
    }
    label->setFont(font);
}

} // namespace

// ---- TFormCalculatorPopUp -----------------------------------------------------------------

TFormCalculatorPopUp::TFormCalculatorPopUp(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    FormCreate();
}

void TFormCalculatorPopUp::FormCreate() {
    // Order matters: each label exists before the call that reads it (nameOperationSign,
    // showMemory). The hidden value label starts from the accumulator, which is 0 when the
    // registers are new.
    setObjectName(QStringLiteral("FormCalculatorPopUp"));
    setWindowTitle(QStringLiteral("Calculator"));
    setFont(platform::PlatformFont(platform::FontRole::MsSansSerif, FontPixels));
    setFixedSize(ClientSize);
    setModal(true);

    ImageKeyPad = new CalculatorKeyPad(this);
    ImageKeyPad->setObjectName(QStringLiteral("ImageKeyPad"));
    ImageKeyPad->move(KeyPadPlace.topLeft());
    ImageKeyPad->setAccessibleName(QStringLiteral("Keypad"));
    connect(ImageKeyPad, &platform::Picture::mousePressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint at) {
                // A press in a gap gives -1, so no key is drawn pressed. The key then acts at
                // once, on the press rather than on the release.
                ImageKeyPad->setPressedKey(KeyPadKeyCode(at.x(), at.y()).value_or(-1));
                ImageKeyPadMouseDown(button, at.x(), at.y());
                // A message box during the key took the release: the key is up again.
                if (!(QGuiApplication::mouseButtons() & button))
                    ImageKeyPad->setPressedKey(-1);
            });
    connect(ImageKeyPad, &platform::Picture::mouseReleased, this,
            [this] { ImageKeyPad->setPressedKey(-1); });

    LabelMemoryContent = new QLabel(this);
    LabelMemoryContent->setObjectName(QStringLiteral("LabelMemoryContent"));
    LabelMemoryContent->setGeometry(MemoryContentPlace);
    LabelMemoryContent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelMemoryContent->setFont(
        platform::PlatformFont(platform::FontRole::ArialNarrow, FontPixels));
    setTextColour(LabelMemoryContent, KeyLegendRed());
    // Presses go through to the keypad's memory field.
    LabelMemoryContent->setAttribute(Qt::WA_TransparentForMouseEvents);

    ImageOKbutton = new CalculatorPicture(
        this, OkButtonPlace.size(), [](QPainter& p) { PaintOkButton(p, OkButtonPlace.size()); });
    ImageOKbutton->setObjectName(QStringLiteral("ImageOKbutton"));
    ImageOKbutton->move(OkButtonPlace.topLeft());
    ImageOKbutton->setToolTip(QStringLiteral("OK"));
    ImageOKbutton->setAccessibleName(QStringLiteral("OK"));
    ImageOKbutton->setAccessibleDescription(
        QStringLiteral("Closes the calculator and hands its result on"));
    connect(ImageOKbutton, &platform::Picture::mousePressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint at) {
                ImageOKbuttonMouseDown(button, at.x(), at.y());
            });

    ImageSignOutline = new CalculatorPicture(this, SignOutlinePlace.size(), [](QPainter& p) {
        PaintSignOutline(p, SignOutlinePlace.size());
    });
    ImageSignOutline->setObjectName(QStringLiteral("ImageSignOutline"));
    ImageSignOutline->move(SignOutlinePlace.topLeft());
    ImageSignOutline->setAccessibleName(QStringLiteral("Operation sign"));
    ImageSignOutline->setAccessibleDescription(
        QStringLiteral("Shows the last operation; a press acts as OK"));
    connect(ImageSignOutline, &platform::Picture::mousePressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint at) {
                ImageOKbuttonMouseDown(button, at.x(), at.y());
            });

    LabelNextCalcOperation = new QLabel(this);
    LabelNextCalcOperation->setObjectName(QStringLiteral("LabelNextCalcOperation"));
    LabelNextCalcOperation->setGeometry(NextOperationPlace);
    LabelNextCalcOperation->setAlignment(Qt::AlignCenter);
    QFont signFont = platform::PlatformFont(platform::FontRole::MsSansSerif, FontPixels);
    signFont.setBold(true);
    LabelNextCalcOperation->setFont(signFont);
    setTextColour(LabelNextCalcOperation, KeyLegendRed());
    // Presses go through to the outline around it.
    LabelNextCalcOperation->setAttribute(Qt::WA_TransparentForMouseEvents);
    nameOperationSign();

    LabelCurrentCalcValue = new QLabel(this);
    LabelCurrentCalcValue->setObjectName(QStringLiteral("LabelCurrentCalcValue"));
    LabelCurrentCalcValue->setGeometry(CurrentValuePlace);
    LabelCurrentCalcValue->setText(platform::ToQString(CalculatorNumberText(CalculatorResult)));
    // Hidden, but panel() and setPanel() carry its text through each key as the accumulator's
    // mirror.
    LabelCurrentCalcValue->hide();

    RightEditInputDisplay = new TRightEdit(this);
    RightEditInputDisplay->setObjectName(QStringLiteral("RightEditInputDisplay"));
    RightEditInputDisplay->setGeometry(DisplayPlace);
    RightEditInputDisplay->setFont(
        platform::PlatformFont(platform::FontRole::MsSansSerif, FontPixels));
    RightEditInputDisplay->setText(QStringLiteral("0"));
    RightEditInputDisplay->setSelectsAllOnFocus(false);
    RightEditInputDisplay->setAccessibleName(QStringLiteral("Display"));
    RightEditInputDisplay->setAccessibleDescription(
        QStringLiteral("The number being worked out; digits typed go here"));
    // Sends the display's key presses, pastes, drops, context menus and middle clicks through
    // eventFilter first.
    RightEditInputDisplay->installEventFilter(this);
    RightEditInputDisplay->setFocus();
    // Tab goes from the display to the keypad and back.
    setTabOrder(RightEditInputDisplay, ImageKeyPad);

    showMemory();
}

void TFormCalculatorPopUp::showMemory() {
    // Formats the CalculatorMemory register, not the panel's memoryContent, so after a key the
    // label follows the register.
    LabelMemoryContent->setText(platform::ToQString(CalculatorNumberText(CalculatorMemory)));
    // Long values shrink so that they never cover the "M=" legend or get cut.
    fitText(LabelMemoryContent, platform::PlatformFont(platform::FontRole::ArialNarrow, FontPixels),
            MemoryContentPlace.width() - 20);
    LabelMemoryContent->setAccessibleName(QStringLiteral("Memory: ") + LabelMemoryContent->text());
}

void TFormCalculatorPopUp::nameOperationSign() {
    // The sign as a word: the operation keys' spoken names.
    const QString sign = LabelNextCalcOperation->text();
    // Only a one-character sign is looked up. "x" gives 14, spoken "multiply"; an empty label
    // gives -1 and so "none".
    const std::optional<int> code =
        sign.size() == 1 ? OperationKeyCode(sign.at(0).unicode()) : std::nullopt;
    const std::u16string_view word = KeyPadKeySpokenName(code.value_or(-1));
    LabelNextCalcOperation->setAccessibleName(
        QStringLiteral("Last operation: ") +
        (word.empty() ? QStringLiteral("none") : platform::ToQString(word)));
}

CalculatorPanel TFormCalculatorPopUp::panel() const {
    CalculatorPanel p;
    p.display.text = platform::ToU16String(RightEditInputDisplay->text());
    // With a selection, the caret is taken as its start, which puts keyed text in front of the
    // selection.
    p.display.caret = RightEditInputDisplay->hasSelectedText()
                          ? RightEditInputDisplay->selectionStart()
                          : RightEditInputDisplay->cursorPosition();
    p.memoryContent = platform::ToU16String(LabelMemoryContent->text());
    p.nextOperation = platform::ToU16String(LabelNextCalcOperation->text());
    p.currentValue = platform::ToU16String(LabelCurrentCalcValue->text());
    return p;
}

void TFormCalculatorPopUp::setPanel(const CalculatorPanel& p) {
    const CalculatorPanel old = panel();
    // QLineEdit::setText drops the selection and moves the cursor, so the display is rewritten
    // only when the key changed its text or caret.
    if (p.display.text != old.display.text || p.display.caret != old.display.caret) {
        RightEditInputDisplay->setText(platform::ToQString(p.display.text));
        RightEditInputDisplay->setCursorPosition(p.display.caret);
    }
    if (p.memoryContent != old.memoryContent)
        showMemory();
    LabelNextCalcOperation->setText(platform::ToQString(p.nextOperation));
    nameOperationSign();
    LabelCurrentCalcValue->setText(platform::ToQString(p.currentValue));
}

void TFormCalculatorPopUp::Perform_ImageClickResponse(int The_key_Code, const QString& ch) {
    CalculatorPanel p = panel();
    CalculatorNotice notice = CalculatorNotice::None;
    bool done = false;
    // When the logic raises, RunReported reports it and done stays false. The panel is then not
    // written back, and the controls stay as they were, matching the registers the logic left
    // alone.
    platform::RunReported([&] {
        notice = dravenholm::Perform_ImageClickResponse(*this, p, The_key_Code,
                                                        platform::ToU16String(ch));
        done = true;
    });
    if (!done)
        return;
    setPanel(p);
    if (notice == CalculatorNotice::NoSquareRoot)
        platform::ShowInformation(platform::ToQString(NoSquareRootMessage));
}

void TFormCalculatorPopUp::ImageKeyPadMouseDown(Qt::MouseButton, int x, int y) {
    // Every press, even in a gap or the memory field, clears the sign first, so the key logic sees
    // an empty sign in the panel.
    LabelNextCalcOperation->clear();
    nameOperationSign();
    const auto code = KeyPadKeyCode(x, y);
    if (!code)
        return;
    const QString name = platform::ToQString(KeyPadKeyName(*code));
    // The logic gets the name's first character: "x" for multiply, the locale separator for the
    // decimal key, "B" for BackSpace.
    Perform_ImageClickResponse(*code, name.left(1));
}

void TFormCalculatorPopUp::ImageOKbuttonMouseDown(Qt::MouseButton, int, int) {
    CalculatorPanel p = panel();
    CalculatorNotice notice = CalculatorNotice::None;
    std::optional<double> value;
    bool done = false;
    platform::RunReported([&] {
        value = CalculatorHandBack(*this, p, notice);
        done = true;
    });
    if (!done)
        return;
    setPanel(p);
    // With nothing to hand back, the dialog stays open. Otherwise the flag set here is what
    // AcceptedResult later reads.
    if (!value) {
        platform::ShowInformation(platform::ToQString(NoNumberToHandBackMessage));
        return;
    }
    CalculatorAccepted = true;
    close();
}

void TFormCalculatorPopUp::FormKeyPress(QChar& key) {
    // Enter becomes "=" through the reference, so the caller's later handling sees "=" as well.
    // Characters that are no operation sign do nothing here.
    if (key == QChar(u'\r'))
        key = QChar(u'=');
    const std::optional<int> code = OperationKeyCode(key.unicode());
    if (!code)
        return;
    Perform_ImageClickResponse(*code, QString(key));
}

void TFormCalculatorPopUp::RightEditInputDisplayKeyPress(QChar& key) {
    // After an operation, the first digit replaces the display instead of extending it. Other
    // characters, such as the separator, do not start a new number here.
    if (CalculatorNewEntry && key >= QChar(u'0') && key <= QChar(u'9')) {
        RightEditInputDisplay->clear();
        CalculatorNewEntry = false;
    }
    FilterNumericKey(RightEditInputDisplay, key, false, DisplayPreDecimalLimit,
                     DisplayPostDecimalLimit);
    // FilterNumericKey nulls a key it refuses, so only a taken key marks an operand as entered.
    if (!key.isNull())
        CalculatorOperandEntered = true;
}

bool TFormCalculatorPopUp::RightEditInputDisplayPaste(const QString& text) {
    // A number typed after an operation starts afresh; so does a pasted one.
    const QString before = RightEditInputDisplay->text();
    const QString trimmed = text.trimmed();
    // Example: after "+", pasting " 12" clears the display and, once taken, ends the new entry. A
    // refused paste puts the old text back. Text not starting with a digit is pasted into the
    // current number.
    const bool fresh = CalculatorNewEntry && !trimmed.isEmpty() && trimmed.front().isDigit();
    if (fresh)
        RightEditInputDisplay->clear();
    const bool taken = PasteNumericText(RightEditInputDisplay, text, false, DisplayPreDecimalLimit,
                                        DisplayPostDecimalLimit);
    if (taken && fresh)
        CalculatorNewEntry = false;
    else if (fresh)
        RightEditInputDisplay->setText(before);
    if (taken)
        CalculatorOperandEntered = true;
    return taken;
}

void TFormCalculatorPopUp::FormShow() {
    CalculatorAccepted = false;
    CalculatorMemory = 0;
    bool readFailed = false;
    std::string failure;
    try {
        CalculatorMemory =
            unsavedMemory_ ? *unsavedMemory_ : LoadCalculatorMemory(CalculatorMemoryFilePath());
    } catch (const std::exception& error) {
        // The memory starts at 0 when the file cannot be read, and the message is copied for the
        // deferred report below.
        CalculatorMemory = 0;
        readFailed = true;
        failure = error.what();
    }
    showMemory();
    // Only the new-entry flag and the pending operation are reset; the accumulator and the display
    // carry over from the last session.
    CalculatorNewEntry = true;
    CalculatorState = CalcState::None;
    // The number shown is ready to be worked on: caret at its end, nothing selected.
    RightEditInputDisplay->deselect();
    RightEditInputDisplay->end(false);
    RightEditInputDisplay->setFocus();
    // Reported once the window is up, so that the box stands over the calculator.
    if (readFailed)
        QTimer::singleShot(0, this, [failure] { platform::ReportException(InOutError(failure)); });
}

std::optional<double> TFormCalculatorPopUp::AcceptedResult() const {
    if (!CalculatorAccepted)
        return std::nullopt;
    return CalculatorResult;
}

void TFormCalculatorPopUp::ResetCalculatorState() {
    // Assigning through the base part resets only the register fields; the controls and
    // unsavedMemory_ stay.
    static_cast<CalculatorRegisters&>(*this) = CalculatorRegisters{};
    CalculatorAccepted = false;
}

void TFormCalculatorPopUp::FormClose() {
    try {
        SaveCalculatorMemory(CalculatorMemoryFilePath(), CalculatorMemory);
        // A successful write ends the in-session value. A failed one keeps it, so the next
        // FormShow uses it instead of the file.
        unsavedMemory_.reset();
    } catch (const std::exception& error) {
        unsavedMemory_ = CalculatorMemory;
        platform::ReportException(InOutError(
            std::string(error.what()) +
            "\n\nThe memory keeps its value until Dravenholm closes, but it is not saved."));
    }
}

void TFormCalculatorPopUp::PlaceAt(int x, int y) {
    // The platform window knows the frame's size (where the platform tells it beforehand).
    if (!testAttribute(Qt::WA_WState_Created))
        create();
    platform::PlaceOnScreen(this, QPoint(x, y));
}

void TFormCalculatorPopUp::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events from the window system, such as restoring a minimised window, do not reload the
    // memory or reset the state.
    if (!event->spontaneous())
        FormShow();
}

void TFormCalculatorPopUp::done(int result) {
    // Every way the dialog ends passes through done(), so the memory is saved on each close.
    // FormClose catches its own errors, so the dialog still closes.
    FormClose();
    QDialog::done(result);
}

void TFormCalculatorPopUp::keyPressEvent(QKeyEvent* event) {
    // A key handed to the display that the display left (Shift or Ctrl alone, F1) comes
    // back up here, the display's parent: the display's keys have had it, and it ends here.
    // Handed on again, it would go round between the two until the stack ran out.
    if (keyForDisplay_) {
        event->accept();
        return;
    }
    // Typing on the keypad types into the display, as though the display had the focus. The
    // display gets a press of its own: the one on its way to the keypad is still Qt's.
    if (ImageKeyPad->hasFocus()) {
        // Cloned because Qt still owns and goes on delivering the original. The rollback sets
        // keyForDisplay_ back to false when the send returns.
        const std::unique_ptr<QKeyEvent> key(event->clone());
        const QScopedValueRollback handingOn(keyForDisplay_, true);
        QCoreApplication::sendEvent(RightEditInputDisplay, key.get());
        event->accept();
        return;
    }
    // Other keys that reach the window itself: the window's own keys act, everything else
    // (Esc and Enter among them) does nothing.
    QChar key = TypedCharacter(event);
    if (!key.isNull())
        FormKeyPress(key);
    event->accept();
}

bool TFormCalculatorPopUp::eventFilter(QObject* watched, QEvent* event) {
    if (watched != RightEditInputDisplay)
        return QDialog::eventFilter(watched, event);
    // Paste, the context menu's Paste, a drop and the middle click: as typing would.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        platform::RunReported(
            [&] { RightEditInputDisplayPaste(QGuiApplication::clipboard()->text()); });
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        const std::unique_ptr<QMenu> menu(
            NumericContextMenu(RightEditInputDisplay, [this](const QString& text) {
                platform::RunReported([&] { RightEditInputDisplayPaste(text); });
            }));
        menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData()->hasText()) {
            RightEditInputDisplay->setCursorPosition(
                RightEditInputDisplay->cursorPositionAt(drop->position().toPoint()));
            platform::RunReported([&] { RightEditInputDisplayPaste(drop->mimeData()->text()); });
        }
        // The drop is consumed whether or not it carried text, so the edit's own drop handling
        // never inserts unfiltered text. CopyAction keeps a drag source from deleting what it
        // dragged.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        return true;
    }
    // Only where the clipboard has a selection mode, as on X11. The caret moves to the click
    // before the selection is pasted there.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection()) {
        platform::RunReported([&] {
            RightEditInputDisplay->setCursorPosition(RightEditInputDisplay->cursorPositionAt(
                static_cast<QMouseEvent*>(event)->position().toPoint()));
            RightEditInputDisplayPaste(QGuiApplication::clipboard()->text(QClipboard::Selection));
        });
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        QChar key = TypedCharacter(keyEvent);
        if (key.isNull())
            return false; // arrows, Home, End, Delete: the edit's own
        // Operation keys act first, with Enter turning into "=". Then the same key goes through
        // the numeric filter. A null key means it was handled; anything else, such as a taken
        // digit, is left for the edit to insert.
        FormKeyPress(key);
        RightEditInputDisplayKeyPress(key);
        if (key.isNull()) {
            keyEvent->accept();
            return true;
        }
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- The outward interface ----------------------------------------------------------------

TFormCalculatorPopUp* FormCalculatorPopUp() {
    auto& form = theForm();
    // The form made here has no owner.
    if (!form)
        form = new TFormCalculatorPopUp();
    return form;
}

void CreateFormCalculatorPopUp(QWidget* owner) {
    auto& form = theForm();
    // An existing form is kept with whatever owner it was made with.
    if (!form)
        form = new TFormCalculatorPopUp(owner);
}

std::optional<double> openCalculator(int x, int y) {
    if (const auto& opener = currentOpener())
        return opener(x, y);
    // Held in a QPointer across exec(), whose event loop may destroy the form along with its
    // owner.
    const QPointer<TFormCalculatorPopUp> form = FormCalculatorPopUp();
    form->PlaceAt(x, y);
    form->exec();
    // A window taken down with its owner during the session hands nothing back.
    return form ? form->AcceptedResult() : std::nullopt;
}

QString CalculatorResultText(double value) {
    // The number handed on uses FormatTrimmed, not the panel's CalculatorNumberText format.
    return QString::fromStdString(FormatTrimmed(value, 8));
}

CalculatorOpener& CalculatorOpenerSlot() {
    // The same slot openCalculator checks, so setting it redirects every later call.
    return currentOpener();
}

} // namespace dravenholm
