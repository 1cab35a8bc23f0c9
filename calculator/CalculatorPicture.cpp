/*
 * Gives the calculator's pictures a way to simulate a click, and makes the keypad a focusable grid
 * of keys. click() emits the same press and release signals as the mouse, so keyboard presses
 * reach whatever the window connected to them. The keypad repaints from its pressed key and, only
 * while it has focus, its current key. Arrow keys, Home and End move the current key through
 * KeyPadStep, and Space clicks the key's centre. Each change of the current key, and gaining
 * focus, raises an accessibility focus event whose child is the key's index in KeyPadKeys.
 */
#include "CalculatorPicture.h"

#include "CalculatorKeys.h"
#include "KeyPadAccessible.h"
#include "KeyPadPainter.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace dravenholm {

// ---- CalculatorPicture ------------------------------------------------------------------

CalculatorPicture::CalculatorPicture(QWidget* parent, const QSize& size, PaintFunction paint)
    : platform::Picture(parent, size, std::move(paint)) {
    InstallCalculatorAccessibility();
}

void CalculatorPicture::click(const QPoint& point) {
    emit mousePressed(Qt::LeftButton, Qt::NoModifier, point);
    emit mouseReleased(Qt::LeftButton);
}

// ---- CalculatorKeyPad ---------------------------------------------------------------------

CalculatorKeyPad::CalculatorKeyPad(QWidget* parent)
    : CalculatorPicture(
          parent, QSize(KeyPadWidth, KeyPadHeight),
          [this](QPainter& p) { PaintKeyPad(p, pressedKey_, hasFocus() ? currentKey_ : -1); }),
      currentKey_(KeyPadKeys.front().code) {
    // Reached by Tab only: a click on a key leaves the focus where it was, so that typing
    // goes on into the display.
    setFocusPolicy(Qt::TabFocus);
}

void CalculatorKeyPad::setPressedKey(int code) {
    if (code == pressedKey_)
        return;
    pressedKey_ = code;
    update();
}

// Codes not in the table, such as -1 or the memory field's 40 to 42, are refused, so currentKey_
// always names a key.
void CalculatorKeyPad::setCurrentKey(int code) {
    if (code == currentKey_ || !FindKeyPadKey(code))
        return;
    currentKey_ = code;
    update();
    announceCurrentKey();
}

// The code is not checked. For 45 this gives QRect(188, 129, 31, 27), whose centre (203, 142) maps
// back to 45 through KeyPadKeyCode.
QRect CalculatorKeyPad::keyRect(int code) {
    const KeySpan& column = KeyPadColumns[static_cast<size_t>(code % 10)];
    const KeySpan& row = KeyPadRows[static_cast<size_t>(code / 10)];
    return QRect(column.first, row.first, column.size(), row.size());
}

void CalculatorKeyPad::clickKey(int code) {
    if (FindKeyPadKey(code))
        click(keyRect(code).center());
}

void CalculatorKeyPad::keyPressEvent(QKeyEvent* event) {
    // Steps one column at a time until KeyPadStep stays put, ending on the last key that way in
    // the row. From 44, Home stops at 43, since 42, 41 and 40 are no keys.
    const auto stepAll = [this](int columns) {
        int code = currentKey_;
        for (int next = KeyPadStep(code, 0, columns); next != code;
             next = KeyPadStep(code, 0, columns))
            code = next;
        return code;
    };
    // Combinations with Ctrl, Alt or Meta are left to the parents as shortcuts.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentKey(KeyPadStep(currentKey_, 0, -1));
        break;
    case Qt::Key_Right:
        setCurrentKey(KeyPadStep(currentKey_, 0, 1));
        break;
    case Qt::Key_Up:
        setCurrentKey(KeyPadStep(currentKey_, -1, 0));
        break;
    case Qt::Key_Down:
        setCurrentKey(KeyPadStep(currentKey_, 1, 0));
        break;
    case Qt::Key_Home:
        setCurrentKey(stepAll(-1));
        break;
    case Qt::Key_End:
        setCurrentKey(stepAll(1));
        break;
    case Qt::Key_Space:
        // Holding Space presses the key once, not once per repeat.
        if (!event->isAutoRepeat())
            clickKey(currentKey_);
        break;
    default:
        // Typed characters are the window's (see TFormCalculatorPopUp::keyPressEvent).
        event->ignore();
        return;
    }
    event->accept();
}

void CalculatorKeyPad::mousePressEvent(QMouseEvent* event) {
    // The keyboard's current key follows the mouse, although the click itself does not give the
    // keypad focus.
    if (const auto code =
            KeyPadKeyCode(event->position().toPoint().x(), event->position().toPoint().y()))
        setCurrentKey(*code);
    CalculatorPicture::mousePressEvent(event);
}

void CalculatorKeyPad::focusInEvent(QFocusEvent* event) {
    CalculatorPicture::focusInEvent(event);
    // Repaints because the current-key highlight is drawn only while the keypad has focus.
    update();
    announceCurrentKey();
}

void CalculatorKeyPad::focusOutEvent(QFocusEvent* event) {
    CalculatorPicture::focusOutEvent(event);
    update();
}

void CalculatorKeyPad::announceCurrentKey() {
    if (!hasFocus())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(KeyPadKeyIndex(currentKey_));
    QAccessible::updateAccessibility(&event);
}

} // namespace dravenholm
