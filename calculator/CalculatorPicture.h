#pragma once
// The calculator's pictures: a picture that paints itself and reports mouse presses, and the
// keypad, a picture whose keys the keyboard and assistive tools reach one by one.

#include "Picture.h"

namespace dravenholm {

// A picture on the calculator: the platform's picture control, which assistive tools see as a
// button whose press action clicks its middle.
class CalculatorPicture : public platform::Picture {
    Q_OBJECT
public:
    CalculatorPicture(QWidget* parent, const QSize& size, PaintFunction paint);

    // What a left click at `point` does: a press and a release there.
    void click(const QPoint& point);
};

// The keypad, drawn from the key table. The Tab key reaches it; the arrow keys, Home and End
// move among its keys and Space presses the key they are on. Assistive tools see each key as
// a button of its own (see KeyPadAccessible.h).
class CalculatorKeyPad : public CalculatorPicture {
    Q_OBJECT
public:
    explicit CalculatorKeyPad(QWidget* parent);

    // The key drawn pressed while the mouse button is down (-1: none).
    int pressedKey() const { return pressedKey_; }
    void setPressedKey(int code);

    // The key the keyboard is on.
    int currentKey() const { return currentKey_; }
    void setCurrentKey(int code);

    // The key's place in the keypad's coordinates.
    static QRect keyRect(int code);
    // What a click in the middle of the key does.
    void clickKey(int code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void announceCurrentKey();

    int pressedKey_ = -1;
    int currentKey_;
};

} // namespace dravenholm
