#pragma once
// A single-line edit whose text stands at its right edge (the calculator display, the main
// window's entry).

#include <QLineEdit>

namespace dravenholm {

class TRightEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TRightEdit(QWidget* owner = nullptr);

    // Whether taking the focus by the keyboard (or at a dialog's showing) selects the whole
    // text, as line edits do; on by default. Off, the caret stays where it was, so that a key
    // pressed next neither replaces the number nor lands in front of it.
    void setSelectsAllOnFocus(bool on) { selectsAllOnFocus_ = on; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool selectsAllOnFocus_ = true;
};

} // namespace dravenholm
