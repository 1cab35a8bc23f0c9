#pragma once
// Draws the calculator's pictures: the keypad from the key table (CalculatorKeys.h), the OK
// button and the empty frame around the operation sign. Every picture draws its own light
// key faces, so it reads the same on a light or a dark window.

#include <QColor>

class QPainter;
class QSize;

namespace dravenholm {

// The red of the memory, clear and operation legends; the memory value and the operation
// sign are written in it too.
QColor KeyLegendRed();

// The keypad at the picture's origin, KeyPadWidth x KeyPadHeight, with `pressedKey` drawn
// sunken and a focus frame on `focusedKey` (-1: none).
void PaintKeyPad(QPainter& painter, int pressedKey, int focusedKey = -1);

// A key face with a red "OK" filling `size`.
void PaintOkButton(QPainter& painter, const QSize& size);

// An empty key face filling `size`.
void PaintSignOutline(QPainter& painter, const QSize& size);

} // namespace dravenholm
