#pragma once
// The window's small pictures, drawn as vector shapes on a 16 x 16 grid so that they stay
// sharp at every screen scale: the 24 category icons and the glyphs of the picture buttons
// (the OK tick of the dialogs among them).

#include <QIcon>

class QPainter;
class QRectF;

namespace dravenholm {

// Draws the icon of a category (0-23) into the target square.
void DrawCategoryIcon(QPainter& painter, int category, const QRectF& target);
QIcon CategoryIcon(int category);

enum class Glyph {
    Calculator,
    Convert,
    AddToLog,
    OpenFile,
    SaveFile,
    Email,
    Print,
    ClearLog,
    Copy,
    DeleteText,
    CalculatorToLog,
    EditLog,
    Tick,
};

void DrawGlyph(QPainter& painter, Glyph glyph, const QRectF& target);
QIcon GlyphIcon(Glyph glyph);

} // namespace dravenholm
