#pragma once
// The pop-up calculator: a small modal window whose keypad is one program-drawn picture. The
// user works out a number and closes with OK; openCalculator hands that number back, and the
// caller writes it with CalculatorResultText. The memory survives between runs in mem.dat.

#include "CalculatorArithmetic.h"
#include "CalculatorPicture.h"
#include "RightEdit.h"
#include "ScopedSeam.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QLabel;

namespace dravenholm {

// The window keeps the calculator's registers (accumulator, memory, pending operation,
// new-entry flag) for as long as it lives; the keys work on them.
class TFormCalculatorPopUp : public QDialog, public CalculatorRegisters {
    Q_OBJECT
public:
    explicit TFormCalculatorPopUp(QWidget* owner = nullptr);

    // False whenever the window is shown; true once it is closed with OK: CalculatorResult is
    // then what the display showed, a pending operation completed first.
    bool CalculatorAccepted = false;
    // The result of the last session: CalculatorResult when it was accepted, else nothing.
    std::optional<double> AcceptedResult() const;
    // Registers and CalculatorAccepted back to their values at creation (for tests).
    void ResetCalculatorState();

    // Controls, in painting order.
    CalculatorKeyPad* ImageKeyPad = nullptr;
    QLabel* LabelMemoryContent = nullptr;
    CalculatorPicture* ImageOKbutton = nullptr;
    CalculatorPicture* ImageSignOutline = nullptr;
    QLabel* LabelNextCalcOperation = nullptr;
    QLabel* LabelCurrentCalcValue = nullptr;
    TRightEdit* RightEditInputDisplay = nullptr;

    // Event handlers.
    void FormShow();
    void FormClose();
    void FormKeyPress(QChar& key);
    void RightEditInputDisplayKeyPress(QChar& key);
    // Pasted, dropped or middle-clicked text goes into the display as typing the number would:
    // all of it or nothing. True when it was taken.
    bool RightEditInputDisplayPaste(const QString& text);
    void ImageKeyPadMouseDown(Qt::MouseButton button, int x, int y);
    void ImageOKbuttonMouseDown(Qt::MouseButton button, int x, int y);

    // Performs one key on the display and labels (see CalculatorArithmetic.h); a failure is
    // shown by the general error report.
    void Perform_ImageClickResponse(int The_key_Code, const QString& ch);

    // Places the window: a negative x centres it on the screen, otherwise its top-left corner
    // goes to (x, y).
    void PlaceAt(int x, int y);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    void done(int result) override;

private:
    void FormCreate();
    CalculatorPanel panel() const;
    void setPanel(const CalculatorPanel& panel);
    void showMemory();
    void nameOperationSign();

    // The memory that could not be written at the last closing: it stands in for the file
    // until a write succeeds, so the value is not lost for the session.
    std::optional<double> unsavedMemory_;
    // True while a key pressed on the keypad is on its way through the display.
    bool keyForDisplay_ = false;
};

// The one calculator window, created on first use.
TFormCalculatorPopUp* FormCalculatorPopUp();
// Creates the window at start-up (owned by `owner` when given); does nothing when it exists.
void CreateFormCalculatorPopUp(QWidget* owner = nullptr);

// Shows the calculator modally at (x, y) (a negative x centres it) and returns when it has
// closed, with mem.dat written: the number the display showed when the user closed it with OK,
// nothing when the calculator was cancelled.
std::optional<double> openCalculator(int x, int y);

// The text of a result for entry fields and the results log: 8 decimals at most, trailing
// zeros removed; 1E15 and more in the calculator's scientific form.
QString CalculatorResultText(double value);

// Tests of other windows put this in place of the modal session: while it lives,
// openCalculator calls it instead of showing the window and returns what it returns.
using CalculatorOpener = std::function<std::optional<double>(int x, int y)>;
CalculatorOpener& CalculatorOpenerSlot();
using ScopedCalculatorOpener = platform::ScopedSeam<CalculatorOpener, CalculatorOpenerSlot>;

} // namespace dravenholm
