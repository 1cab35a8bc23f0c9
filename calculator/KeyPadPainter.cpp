/*
 * Paints the calculator's pictures with QPainter from the layout tables in CalculatorKeys.h. Each
 * key's rectangle is derived from its code, its face is drawn with a vertical gradient, and its
 * legend is drawn either as a vector shape or as text. PaintKeyPad walks KeyPadKeys in table order
 * and frames the focused key, then draws the memory field across the columns it spans. The OK
 * button and the sign outline reuse the same key face at their own size.
 */
#include "KeyPadPainter.h"

#include "CalculatorKeys.h"
#include "Fonts.h"
#include "Utf16Text.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace dravenholm {

namespace {

const QColor LegendBlue(0, 0, 176);
const QColor KeyBorder(118, 124, 136);
const QColor FocusFrame(24, 96, 216);

// The code's last decimal digit picks the column and the remaining digits pick the row: code 23 is
// column 3 of row 2. The indices are not range-checked, so codes must fit both tables.
QRectF keyRect(int code) {
    const KeySpan& column = KeyPadColumns[static_cast<size_t>(code % 10)];
    const KeySpan& row = KeyPadRows[static_cast<size_t>(code / 10)];
    return QRectF(column.first, row.first, column.size(), row.size());
}

// A raised key face; sunken while pressed.
void paintKeyFace(QPainter& painter, const QRectF& rect, bool pressed) {
    // The half-pixel inset puts the 1-pixel border on whole pixels instead of smearing it across
    // two.
    const QRectF face = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    // When pressed, the gradient runs darker at the top and lighter below, the reverse of the
    // raised face, so the key looks pushed in.
    if (pressed) {
        gradient.setColorAt(0, QColor(196, 201, 210));
        gradient.setColorAt(1, QColor(226, 229, 234));
    } else {
        gradient.setColorAt(0, QColor(255, 255, 255));
        gradient.setColorAt(1, QColor(214, 218, 226));
    }
    painter.setPen(QPen(KeyBorder, 1));
    painter.setBrush(gradient);
    painter.drawRoundedRect(face, 3, 3);
    if (!pressed) {
        // A soft shade along the bottom edge gives the key its height.
        painter.setPen(QPen(QColor(160, 166, 178), 1));
        painter.drawLine(QPointF(face.left() + 2, face.bottom() - 1),
                         QPointF(face.right() - 2, face.bottom() - 1));
    }
}

QFont legendFont(int pixels, bool bold = true) {
    QFont font = platform::PlatformFont(platform::FontRole::MsSansSerif, pixels);
    font.setBold(bold);
    return font;
}

void paintLegend(QPainter& painter, const KeyPadKey& key, const QRectF& rect) {
    const QColor colour = key.colour == LegendColour::Red ? KeyLegendRed() : LegendBlue;
    const QPointF c = rect.center();
    switch (key.symbol) {
    // The arrow is a 14-pixel horizontal stroke with a 5-pixel open head at its left end, centred
    // on the key.
    case LegendSymbol::LeftArrow: {
        painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(QPointF(c.x() - 7, c.y()), QPointF(c.x() + 7, c.y()));
        QPainterPath head;
        head.moveTo(c.x() - 2, c.y() - 5);
        head.lineTo(c.x() - 7, c.y());
        head.lineTo(c.x() - 2, c.y() + 5);
        painter.drawPath(head);
        return;
    }
    // The root sign is one open path 16 pixels wide: a short tick, a down stroke, a long up stroke
    // and a bar to the right.
    case LegendSymbol::RootSign: {
        painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        QPainterPath root;
        root.moveTo(c.x() - 8, c.y() + 1);
        root.lineTo(c.x() - 6, c.y());
        root.lineTo(c.x() - 3, c.y() + 6);
        root.lineTo(c.x() + 1, c.y() - 6);
        root.lineTo(c.x() + 8, c.y() - 6);
        painter.drawPath(root);
        return;
    }
    case LegendSymbol::Pi:
        painter.setPen(colour);
        painter.setFont(legendFont(15));
        painter.drawText(rect, Qt::AlignCenter, QStringLiteral("\u03C0"));
        return;
    // Text legends leave the switch and are drawn below; the shapes above return early.
    case LegendSymbol::Text:
        break;
    }
    QString legend = platform::ToQString(key.legend);
    if (key.code == keycode::Subtract)
        legend = QStringLiteral("\u2212"); // a minus sign as wide as the plus
    // Signs are drawn larger than letters and digits so that they read as well.
    const bool sign = legend.size() == 1 && !legend.at(0).isLetterOrNumber();
    painter.setPen(colour);
    // A legend of more than one character is drawn at 11 px, a lone sign at 17 px, and a lone
    // letter or digit at 14 px. For example, "MR" is 11, "+" is 17 and "7" is 14.
    painter.setFont(legendFont(legend.size() > 1 ? 11 : sign ? 17 : 14));
    painter.drawText(rect, Qt::AlignCenter, legend);
}

} // namespace

QColor KeyLegendRed() {
    return QColor(192, 0, 0);
}

void PaintKeyPad(QPainter& painter, int pressedKey, int focusedKey) {
    for (const KeyPadKey& key : KeyPadKeys) {
        const QRectF rect = keyRect(key.code);
        paintKeyFace(painter, rect, key.code == pressedKey);
        paintLegend(painter, key, rect);
        // The focus frame sits 2.25 pixels inside the key edge, so it lies within the face border
        // instead of on it.
        if (key.code == focusedKey) {
            painter.setPen(QPen(FocusFrame, 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(rect.adjusted(2.25, 2.25, -2.25, -2.25), 2, 2);
        }
    }

    // The memory field: a sunken panel labelled "M=" that holds the memory label.
    const KeySpan& row = KeyPadRows[MemoryFieldRow];
    // The field runs from the first column's left edge to the last column's last pixel; the +1
    // counts that last pixel as part of the field.
    const QRectF field(KeyPadColumns[MemoryFieldFirstColumn].first, row.first,
                       KeyPadColumns[MemoryFieldLastColumn].last -
                           KeyPadColumns[MemoryFieldFirstColumn].first + 1,
                       row.size());
    const QRectF inner = field.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(KeyBorder, 1));
    painter.setBrush(QColor(252, 252, 246));
    painter.drawRoundedRect(inner, 3, 3);
    // A light line just below the top edge acts as an inner shadow, which makes the panel read as
    // sunken rather than raised.
    painter.setPen(QPen(QColor(200, 204, 212), 1));
    painter.drawLine(QPointF(inner.left() + 2, inner.top() + 1.5),
                     QPointF(inner.right() - 2, inner.top() + 1.5));
    painter.setPen(KeyLegendRed());
    painter.setFont(legendFont(11));
    // "M=" takes a 20-pixel box 5 pixels in from the field's left edge, leaving the rest of the
    // field for the memory label.
    painter.drawText(QRectF(field.left() + 5, field.top(), 20, field.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("M="));
}

// The OK button is always drawn raised; this picture has no pressed state.
void PaintOkButton(QPainter& painter, const QSize& size) {
    const QRectF rect(QPointF(0, 0), QSizeF(size));
    paintKeyFace(painter, rect, false);
    painter.setPen(KeyLegendRed());
    painter.setFont(legendFont(13));
    painter.drawText(rect, Qt::AlignCenter, QStringLiteral("OK"));
}

void PaintSignOutline(QPainter& painter, const QSize& size) {
    paintKeyFace(painter, QRectF(QPointF(0, 0), QSizeF(size)), false);
}

} // namespace dravenholm
