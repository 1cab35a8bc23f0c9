/*
 * Draws the program's category and toolbar pictures as vector paths on a 16 by 16 grid, so they
 * stay sharp at any size. drawCategory and drawGlyph each paint one picture, built from the small
 * shape helpers. drawScaled maps the grid onto a target rectangle for direct painting, and
 * VectorIconEngine does the same inside a QIcon, drawing again at each size it is asked for. The
 * public functions only wrap a category index or a Glyph value in one of these two paths.
 */
#include "Glyphs.h"

#include "UnitIndices.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace dravenholm {

namespace {

// Shared colours.
const QColor Ink(0x2b, 0x33, 0x3d);
const QColor Blue(0x1f, 0x6f, 0xc5);
const QColor LightBlue(0x8e, 0xc5, 0xf5);
const QColor Red(0xd2, 0x3a, 0x2f);
const QColor Green(0x2e, 0x8b, 0x3e);
const QColor LightGreen(0xa8, 0xdc, 0x8f);
const QColor Yellow(0xf6, 0xc4, 0x2b);
const QColor Orange(0xee, 0x84, 0x1c);
const QColor Amber(0xd9, 0x8b, 0x12);
const QColor Grey(0x7b, 0x86, 0x93);
const QColor LightGrey(0xdf, 0xe4, 0xea);
const QColor Brown(0x8a, 0x5a, 0x2b);
const QColor Teal(0x17, 0x8f, 0x8f);
const QColor Purple(0x7a, 0x4a, 0xb8);
const QColor White(Qt::white);

// Every stroke drawn through here gets round ends and round corners instead of square ones.
QPen pen(const QColor& color, qreal width = 1.0) {
    QPen p(color, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

void shape(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& outline,
           qreal width = 1.0) {
    // An invalid QColor, the default QColor() that callers pass, means no outline or no fill, so
    // the one helper draws filled shapes, outlines, or both.
    p.setPen(outline.isValid() ? pen(outline, width) : QPen(Qt::NoPen));
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    p.drawPath(path);
}

void line(QPainter& p, QPointF a, QPointF b, const QColor& color, qreal width = 1.0) {
    p.setPen(pen(color, width));
    p.drawLine(a, b);
}

// Moves to the first point and closes back to it, so callers list each corner only once.
QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& point : points) {
        if (first)
            path.moveTo(point);
        else
            path.lineTo(point);
        first = false;
    }
    path.closeSubpath();
    return path;
}

QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath rect(qreal x, qreal y, qreal w, qreal h, qreal radius = 0) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return path;
}

// A teardrop with its tip at (cx, top), 2.6 radii tall. Two curves run down to a half circle of
// the given radius that sweeps through the bottom. Example: radius 2 and top 10.5 put the bottom
// at 15.7 and the circle's centre at 13.7, where both curves meet it.
QPainterPath drop(qreal cx, qreal top, qreal radius) {
    QPainterPath path;
    const qreal bottom = top + radius * 2.6;
    path.moveTo(cx, top);
    path.cubicTo(cx + radius * 0.4, top + radius * 0.9, cx + radius, bottom - radius * 1.3,
                 cx + radius, bottom - radius);
    path.arcTo(QRectF(cx - radius, bottom - radius * 2, radius * 2, radius * 2), 0, -180);
    path.cubicTo(cx - radius, bottom - radius * 1.3, cx - radius * 0.4, top + radius * 0.9, cx,
                 top);
    return path;
}

// The head is a triangle with its point at the origin and its base size units behind it. It is
// turned by angleDegrees (0 points right and 90 down, since y grows downward) and then moved to
// the tip.
void arrowHead(QPainter& p, QPointF tip, qreal angleDegrees, const QColor& color, qreal size = 3) {
    QPainterPath head = polygon({{0, 0}, {-size, -size * 0.75}, {-size, size * 0.75}});
    QTransform t;
    t.translate(tip.x(), tip.y());
    t.rotate(angleDegrees);
    shape(p, t.map(head), color, QColor());
}

// A sheet of paper with a folded corner.
void sheet(QPainter& p, qreal x, qreal y, qreal w, qreal h) {
    shape(p, polygon({{x, y}, {x + w - 3, y}, {x + w, y + 3}, {x + w, y + h}, {x, y + h}}), White,
          Grey);
    // Ruled lines every 2.5 units, starting 4 below the top and stopping before 1.5 above the
    // bottom. A sheet 13 high at y 1.5 gets lines at 5.5, 8 and 10.5; 13 fails the strict test.
    for (qreal ly = y + 4; ly < y + h - 1.5; ly += 2.5)
        line(p, {x + 2, ly}, {x + w - 2.5, ly}, LightBlue, 1);
}

void calculator(QPainter& p, qreal x, qreal y, qreal w, qreal h) {
    shape(p, rect(x, y, w, h, 1.5), QColor(0x4b, 0x55, 0x63), Ink);
    shape(p, rect(x + 1.5, y + 1.5, w - 3, 3.5, 0.5), QColor(0xc8, 0xf0, 0xd0), QColor());
    // The three key columns share the width inside the 1.5-unit borders. Each key is inset 0.3 and
    // made 0.8 narrower so that gaps show, and the bottom-right key is orange. Example: width 10
    // puts the keys 2.33 apart, each 1.53 wide.
    const qreal keyW = (w - 3) / 3;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            shape(p, rect(x + 1.5 + c * keyW + 0.3, y + 6.2 + r * 2.6, keyW - 0.8, 1.8, 0.3),
                  r == 2 && c == 2 ? Orange : LightGrey, QColor());
}

void drawCategory(QPainter& p, int category) {
    // An index that matches no case falls to default and leaves the picture empty.
    switch (static_cast<Category>(category)) {
    case Category::Acceleration: { // a rocket climbing to the right
        // The rocket is drawn upright about the origin, then turned 45 degrees around the grid's
        // centre (8, 8). save and restore keep this transform out of any later drawing with the
        // same painter.
        p.save();
        p.translate(8, 8);
        p.rotate(45);
        shape(p, ellipse(0, -0.8, 3.2, 6.6), White, Ink, 0.9);
        shape(p, ellipse(0, -2.5, 1.1, 1.1), LightBlue, Blue, 0.8);
        shape(p, polygon({{-2.6, 2}, {-4.4, 5.2}, {-1.6, 4.4}}), Red, QColor());
        shape(p, polygon({{2.6, 2}, {4.4, 5.2}, {1.6, 4.4}}), Red, QColor());
        shape(p, polygon({{-1.4, 5.4}, {0, 8.6}, {1.4, 5.4}}), Orange, QColor());
        p.restore();
        break;
    }
    case Category::Angles: // two rays with an arc between them
        line(p, {2, 14}, {15, 14}, Ink, 1.4);
        line(p, {2, 14}, {11.5, 2.5}, Ink, 1.4);
        p.setPen(pen(Blue, 1.4));
        p.setBrush(Qt::NoBrush);
        // drawArc takes angles in sixteenths of a degree. The rectangle centres the arc on the
        // rays' meeting point (2, 14) with radius 7, and 50 degrees counterclockwise from the
        // lower ray reaches the upper one, which rises at about 50.4 degrees.
        p.drawArc(QRectF(-5, 7, 14, 14), 0, 50 * 16);
        break;
    case Category::Area: // a shaded square with a grid
        shape(p, rect(2.5, 2.5, 11, 11), LightGreen, Green, 1.2);
        line(p, {8, 2.5}, {8, 13.5}, Green, 0.8);
        line(p, {2.5, 8}, {13.5, 8}, Green, 0.8);
        break;
    case Category::CircularMeasure: // a circle with its radius
        shape(p, ellipse(8, 8, 6, 6), QColor(0xc9, 0xee, 0xee), Teal, 1.3);
        line(p, {8, 8}, {14, 8}, Teal, 1.2);
        shape(p, ellipse(8, 8, 1.1, 1.1), Teal, QColor());
        break;
    case Category::Density: { // a solid block, heavy with dots
        // A box in oblique view: top, right side, then front, so the front's edges lie over
        // theirs.
        shape(p, polygon({{2, 5}, {6, 2}, {14, 2}, {10, 5}}), QColor(0xb0, 0x8a, 0x60), Brown);
        shape(p, polygon({{10, 5}, {14, 2}, {14, 10}, {10, 14}}), QColor(0x7a, 0x50, 0x28), Brown);
        shape(p, rect(2, 5, 8, 9), QColor(0x9a, 0x6a, 0x3a), Brown);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf3, 0xe0, 0xc4));
        for (QPointF d : {QPointF(4, 7.5), QPointF(7.5, 7.5), QPointF(5.8, 10), QPointF(4, 12),
                          QPointF(7.8, 12)})
            p.drawEllipse(d, 0.8, 0.8);
        break;
    }
    case Category::Energy: // a lightning bolt
        shape(p, polygon({{9.5, 1}, {3, 9}, {7.5, 9}, {5.5, 15}, {13, 6.5}, {8.5, 6.5}, {10.5, 1}}),
              Yellow, Amber, 1);
        break;
    case Category::FlowRateVolume: { // a tap with a falling drop
        shape(p, rect(1, 3, 9, 3.5, 1), Grey, Ink, 0.8);
        shape(p, rect(7, 3, 4, 7, 1), Grey, Ink, 0.8);
        shape(p, rect(4, 1, 3, 2, 0.5), Ink, QColor());
        // The drop hangs at x 9, the middle of the spout (7 to 11), with its tip at 10.5, just
        // under the spout's lower end at 10.
        shape(p, drop(9, 10.5, 2), Blue, QColor());
        break;
    }
    case Category::FlowRateMass: { // a hopper pouring grains
        shape(p, polygon({{1.5, 1.5}, {14.5, 1.5}, {9.5, 8}, {6.5, 8}}), QColor(0xc9, 0xa2, 0x6b),
              Brown);
        shape(p, rect(6.5, 8, 3, 2), Brown, QColor());
        p.setPen(Qt::NoPen);
        p.setBrush(Brown);
        for (QPointF d :
             {QPointF(7.2, 11.5), QPointF(8.8, 12.8), QPointF(7.6, 14.4), QPointF(9.2, 15)})
            p.drawEllipse(d, 0.8, 0.8);
        break;
    }
    case Category::Force: // an arrow pushing a block
        shape(p, rect(10, 3, 5, 10, 0.8), Grey, Ink, 0.8);
        line(p, {1.5, 8}, {7, 8}, Red, 2.2);
        arrowHead(p, {10, 8}, 0, Red, 3.6);
        break;
    case Category::Frequency: { // a wave
        QPainterPath wave;
        wave.moveTo(1, 8);
        // Each cubic is a half wave between crossings of the axis at y 8: up, down, up. A cubic's
        // midpoint weights each control point by 3/8, so controls at y 1 put the peak at 0.25 × 8
        // + 0.75 × 1 = 2.75.
        wave.cubicTo(3, 1, 5, 1, 6, 8);
        wave.cubicTo(7, 15, 9, 15, 10.5, 8);
        wave.cubicTo(12, 1, 14, 1, 15, 8);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(Green, 1.6));
        p.drawPath(wave);
        line(p, {1, 8}, {15, 8}, Grey, 0.6);
        break;
    }
    case Category::FuelConsumption: // a fuel pump
        shape(p, rect(2, 2, 8, 13, 1), Red, QColor(0x8a, 0x1f, 0x18), 0.8);
        shape(p, rect(3.5, 3.5, 5, 4, 0.5), White, QColor());
        shape(p, rect(1, 14, 10, 1.5), Ink, QColor());
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(Ink, 1.2));
        {
            QPainterPath hose;
            hose.moveTo(10, 5);
            hose.lineTo(13, 6.5);
            hose.lineTo(13, 12);
            hose.quadTo(13, 13.5, 11.8, 12.5);
            p.drawPath(hose);
        }
        break;
    case Category::Length: // a ruler
        shape(p, rect(0.5, 5, 15, 6, 0.8), Yellow, Amber, 0.8);
        // Ticks every 2 units from x 2.5 to 14.5; even ones reach y 8.5 and odd ones 7, so long
        // and short ticks alternate.
        for (int i = 0; i < 7; ++i) {
            const qreal x = 2.5 + i * 2;
            line(p, {x, 5.5}, {x, i % 2 == 0 ? 8.5 : 7}, Ink, 0.8);
        }
        break;
    case Category::Lighting: // a light bulb
        shape(p, ellipse(8, 6, 4.8, 4.8), QColor(0xff, 0xe5, 0x6a), Amber, 1);
        shape(p, rect(5.8, 10.5, 4.4, 3.5, 0.8), Grey, Ink, 0.6);
        line(p, {6, 12.2}, {10, 12.2}, LightGrey, 0.6);
        shape(p, rect(7, 14, 2, 1.5, 0.5), Ink, QColor());
        line(p, {8, 8.5}, {8, 10.5}, Amber, 0.8);
        break;
    case Category::LiquidMeasure: // a measuring jug
        shape(p, polygon({{3, 2}, {12, 2}, {11.5, 15}, {3.5, 15}}), QColor(0xf2, 0xf7, 0xfc), Grey,
              0.9);
        // The water fills from y 8 down. At that height the tapering walls lie at about x 3.23 and
        // 11.77, hence 3.25 and 11.75.
        shape(p, polygon({{3.25, 8}, {11.75, 8}, {11.5, 15}, {3.5, 15}}), LightBlue, QColor());
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(Grey, 1.2));
        // The handle is the right half of an ellipse, from -90 to +90 degrees, against the jug's
        // right wall.
        p.drawArc(QRectF(10, 4.5, 5, 6), -90 * 16, 180 * 16);
        for (qreal y : {5.0, 8.0, 11.0})
            line(p, {3.8, y}, {6.3, y}, Blue, 0.8);
        break;
    case Category::MassWeight: // a weight with a handle
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(Ink, 1.4));
        p.drawEllipse(QPointF(8, 4), 2.2, 2.2);
        shape(p, polygon({{4, 6.5}, {12, 6.5}, {15, 15}, {1, 15}}), QColor(0x4b, 0x55, 0x63), Ink,
              0.8);
        line(p, {5.5, 11}, {10.5, 11}, LightGrey, 1.2);
        break;
    case Category::Power: // an electric plug
        shape(p, rect(3.5, 5, 9, 6, 2), QColor(0x3a, 0x46, 0x55), Ink, 0.8);
        shape(p, rect(5, 1, 1.8, 4.2, 0.4), Grey, QColor());
        shape(p, rect(9.2, 1, 1.8, 4.2, 0.4), Grey, QColor());
        line(p, {8, 11}, {8, 15}, Ink, 1.8);
        line(p, {6, 8}, {10, 8}, Yellow, 1.2);
        break;
    case Category::Pressure: // a pressure gauge on its stem
        shape(p, rect(6.8, 12, 2.4, 4, 0.4), Grey, QColor());
        shape(p, ellipse(8, 7, 6.2, 6.2), White, Ink, 1.1);
        // Five dashes 45 degrees apart, each from 3.6 to 4.8 out from the centre (8, 7). The point
        // straight up is turned clockwise on screen, so -135 lands at lower left, 0 at the top and
        // 45 at upper right.
        for (int a : {-135, -90, -45, 0, 45}) {
            QTransform t;
            t.translate(8, 7);
            t.rotate(a);
            line(p, t.map(QPointF(0, -4.8)), t.map(QPointF(0, -3.6)), Grey, 0.8);
        }
        line(p, {8, 7}, {11.3, 4.3}, Red, 1.3);
        shape(p, ellipse(8, 7, 1.1, 1.1), Ink, QColor());
        break;
    case Category::Torque: { // a nut with a turning arrow
        QPainterPath nut;
        // Corners every 60 degrees, starting at 30, with radius 3.4 around (8, 8). The corners at
        // 90 and 270 point straight down and up, which leaves the left and right sides flat.
        for (int i = 0; i < 6; ++i) {
            QTransform t;
            t.rotate(60 * i + 30);
            const QPointF point = t.map(QPointF(3.4, 0)) + QPointF(8, 8);
            if (i == 0)
                nut.moveTo(point);
            else
                nut.lineTo(point);
        }
        nut.closeSubpath();
        shape(p, nut, LightGrey, Ink, 0.9);
        shape(p, ellipse(8, 8, 1.3, 1.3), White, Ink, 0.7);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(Purple, 1.5));
        // The arc starts at 200 degrees and sweeps 250 degrees clockwise, to 310. On this
        // radius-6.5 circle around (8, 8) it starts near (1.9, 10.2), where the arrowhead is
        // placed.
        p.drawArc(QRectF(1.5, 1.5, 13, 13), 200 * 16, -250 * 16);
        arrowHead(p, {1.4, 10.3}, 110, Purple, 3);
        break;
    }
    case Category::Temperature: // a thermometer
        shape(p, rect(6, 1, 4, 11, 2), White, Ink, 0.9);
        shape(p, ellipse(8, 12.5, 3, 3), Red, Ink, 0.9);
        shape(p, rect(7.1, 5, 1.8, 7.5, 0.9), Red, QColor());
        for (qreal y : {3.5, 5.5, 7.5})
            line(p, {10.8, y}, {12.5, y}, Grey, 0.7);
        break;
    case Category::Time: // a clock
        shape(p, ellipse(8, 8, 6.5, 6.5), White, Blue, 1.3);
        line(p, {8, 8}, {8, 3.8}, Ink, 1.3);
        line(p, {8, 8}, {11, 9.6}, Ink, 1.3);
        shape(p, ellipse(8, 8, 0.9, 0.9), Red, QColor());
        break;
    case Category::Velocity: { // a speedometer
        QPainterPath dial;
        dial.moveTo(1, 12);
        // An upper half disc of radius 7 around (8, 12). It starts at the left end, arcs clockwise
        // over the top to the right end, and closes along the baseline.
        dial.arcTo(QRectF(1, 5, 14, 14), 180, -180);
        dial.closeSubpath();
        shape(p, dial, White, Ink, 1);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(Green, 1.6));
        // The inner arc, radius 5.4, is split into three 60-degree bands from the left: green 180
        // to 120, orange 120 to 60, red 60 to 0.
        p.drawArc(QRectF(2.6, 6.6, 10.8, 10.8), 180 * 16, -60 * 16);
        p.setPen(pen(Orange, 1.6));
        p.drawArc(QRectF(2.6, 6.6, 10.8, 10.8), 120 * 16, -60 * 16);
        p.setPen(pen(Red, 1.6));
        p.drawArc(QRectF(2.6, 6.6, 10.8, 10.8), 60 * 16, -60 * 16);
        // The needle to (12, 7.8) rises at about 46 degrees, inside the red band.
        line(p, {8, 12}, {12, 7.8}, Ink, 1.3);
        shape(p, ellipse(8, 12, 1.2, 1.2), Ink, QColor());
        line(p, {1, 12.5}, {15, 12.5}, Ink, 1);
        break;
    }
    case Category::ViscosityDynamic: // a thick drop between two sliding layers
        line(p, {1.5, 2}, {14.5, 2}, Grey, 1.2);
        arrowHead(p, {15, 2}, 0, Grey, 2.2);
        shape(p, drop(8, 3.5, 4.2), Amber, QColor(0x9a, 0x5b, 0x05), 0.8);
        shape(p, ellipse(6.6, 11, 1, 1.4), QColor(0xf7, 0xd0, 0x84), QColor());
        break;
    case Category::ViscosityKinematic: // a drop running down
        shape(p, drop(6.5, 1.5, 4), Amber, QColor(0x9a, 0x5b, 0x05), 0.8);
        shape(p, ellipse(5.2, 8.7, 0.9, 1.3), QColor(0xf7, 0xd0, 0x84), QColor());
        line(p, {13, 3}, {13, 12}, Blue, 1.4);
        arrowHead(p, {13, 15}, 90, Blue, 3);
        break;
    case Category::VolumeCapacity: { // a drum
        shape(p, rect(3, 3, 10, 11), QColor(0x4f, 0x8f, 0xd8), QColor());
        shape(p, ellipse(8, 14, 5, 1.6), QColor(0x2f, 0x6f, 0xb8), QColor());
        p.setPen(pen(QColor(0x1d, 0x4f, 0x8c), 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(3, 3), QPointF(3, 14));
        p.drawLine(QPointF(13, 3), QPointF(13, 14));
        // The lower halves (180 to 360 degrees) of the bottom rim and of a hoop at y 9. The top
        // follows as a full ellipse, drawn over the body's upper edge.
        p.drawArc(QRectF(3, 12.4, 10, 3.2), 180 * 16, 180 * 16);
        p.drawArc(QRectF(3, 7.4, 10, 3.2), 180 * 16, 180 * 16);
        shape(p, ellipse(8, 3, 5, 1.6), QColor(0xa9, 0xcc, 0xf2), QColor(0x1d, 0x4f, 0x8c), 0.9);
        break;
    }
    default:
        break;
    }
}

void drawGlyph(QPainter& p, Glyph glyph) {
    switch (glyph) {
    case Glyph::Calculator:
        calculator(p, 3, 1, 10, 14);
        break;
    case Glyph::Convert: // two opposing arrows
        line(p, {2, 5}, {11, 5}, Green, 1.8);
        arrowHead(p, {14.5, 5}, 0, Green, 3.6);
        line(p, {14, 11}, {5, 11}, Blue, 1.8);
        arrowHead(p, {1.5, 11}, 180, Blue, 3.6);
        break;
    case Glyph::AddToLog:
        sheet(p, 1.5, 1.5, 10, 13);
        shape(p, ellipse(11.5, 11.5, 4, 4), Green, QColor());
        line(p, {11.5, 9.3}, {11.5, 13.7}, White, 1.5);
        line(p, {9.3, 11.5}, {13.7, 11.5}, White, 1.5);
        break;
    case Glyph::OpenFile:
        shape(p, polygon({{1, 3}, {6, 3}, {7.5, 4.5}, {13, 4.5}, {13, 13}, {1, 13}}),
              QColor(0xe0, 0xa8, 0x2e), QColor(0xa8, 0x74, 0x10), 0.8);
        shape(p, polygon({{3, 7}, {15.5, 7}, {13, 13}, {1, 13}}), Yellow, QColor(0xa8, 0x74, 0x10),
              0.8);
        break;
    case Glyph::SaveFile:
        shape(p, polygon({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}}), Blue,
              QColor(0x14, 0x4a, 0x86), 0.8);
        shape(p, rect(4, 1.5, 7, 4.5), White, QColor());
        shape(p, rect(8.5, 2.2, 1.6, 3), Blue, QColor());
        shape(p, rect(3.5, 8.5, 9, 6), QColor(0xe8, 0xee, 0xf5), QColor());
        break;
    case Glyph::Email:
        shape(p, rect(1, 3.5, 14, 9.5, 1), White, Grey, 0.9);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(Blue, 1.1));
        {
            QPainterPath flap;
            flap.moveTo(1.5, 4);
            flap.lineTo(8, 9);
            flap.lineTo(14.5, 4);
            p.drawPath(flap);
        }
        break;
    case Glyph::Print:
        shape(p, rect(4, 1.5, 8, 5), White, Grey, 0.8);
        shape(p, rect(1, 6, 14, 6, 1.2), QColor(0x5a, 0x64, 0x72), Ink, 0.8);
        shape(p, rect(4, 10, 8, 5), White, Grey, 0.8);
        line(p, {5.5, 12}, {10.5, 12}, LightBlue, 0.8);
        shape(p, ellipse(12.5, 8, 0.8, 0.8), LightGreen, QColor());
        break;
    case Glyph::ClearLog:
        sheet(p, 2, 1.5, 10, 13);
        shape(p, polygon({{8, 15}, {11, 8}, {15.5, 10}, {12.5, 17}}), QColor(0xf0, 0x8c, 0xa0),
              QColor(0xa8, 0x3a, 0x52), 0.8);
        break;
    case Glyph::Copy:
        sheet(p, 1.5, 1.5, 9, 11);
        sheet(p, 5.5, 4.5, 9, 11);
        break;
    case Glyph::DeleteText:
        line(p, {3, 3}, {13, 13}, Red, 2.4);
        line(p, {13, 3}, {3, 13}, Red, 2.4);
        break;
    case Glyph::CalculatorToLog:
        calculator(p, 1, 1, 8, 12);
        sheet(p, 9.5, 5, 6, 10);
        arrowHead(p, {12.5, 3.5}, 0, Green, 3);
        break;
    case Glyph::EditLog:
        sheet(p, 1.5, 1.5, 10, 13);
        p.save();
        p.translate(11, 8);
        p.rotate(45);
        shape(p, rect(-1.4, -6, 2.8, 9), Orange, QColor(0x9a, 0x50, 0x05), 0.6);
        shape(p, polygon({{-1.4, 3}, {1.4, 3}, {0, 6}}), QColor(0xf3, 0xd9, 0xb0), QColor());
        shape(p, rect(-1.4, -7.5, 2.8, 1.5, 0.5), QColor(0xf0, 0x8c, 0xa0), QColor());
        p.restore();
        break;
    case Glyph::Tick: {
        QPainterPath tick;
        tick.moveTo(2.5, 8.5);
        tick.lineTo(6.5, 12.5);
        tick.lineTo(13.5, 3.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(QColor(0x1e, 0x7b, 0x34), 2.6));
        p.drawPath(tick);
        break;
    }
    }
}

// An icon engine that draws its picture anew at each size, so that it stays sharp at any
// device pixel ratio.
class VectorIconEngine : public QIconEngine {
public:
    explicit VectorIconEngine(std::function<void(QPainter&)> draw) : draw_(std::move(draw)) {}

    // The 16-unit grid is scaled to the rectangle separately in x and y, so a rectangle that is
    // not square stretches the picture. Disabled icons are the same picture at 35 percent opacity,
    // and every state draws alike.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.35);
        draw_(*painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap result(size);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return result;
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // Draws at size × scale device pixels and sets that ratio. For example, 16×16 at scale 2
        // gives a 32×32 pixmap that lays out as 16×16 logical pixels.
        QPixmap result = pixmap(size * scale, mode, state);
        result.setDevicePixelRatio(scale);
        return result;
    }

    // Every size is available, since each one is drawn fresh.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QIconEngine* clone() const override { return new VectorIconEngine(draw_); }

private:
    std::function<void(QPainter&)> draw_;
};

// The same mapping as VectorIconEngine::paint, without the opacity for disabled icons.
void drawScaled(QPainter& painter, const QRectF& target, const std::function<void(QPainter&)>& f) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / 16.0, target.height() / 16.0);
    f(painter);
    painter.restore();
}

} // namespace

void DrawCategoryIcon(QPainter& painter, int category, const QRectF& target) {
    drawScaled(painter, target, [category](QPainter& p) { drawCategory(p, category); });
}

QIcon CategoryIcon(int category) {
    // The QIcon takes ownership of the engine. The lambda holds the category by value, so the icon
    // does not depend on the caller's variable.
    return QIcon(new VectorIconEngine([category](QPainter& p) { drawCategory(p, category); }));
}

void DrawGlyph(QPainter& painter, Glyph glyph, const QRectF& target) {
    drawScaled(painter, target, [glyph](QPainter& p) { drawGlyph(p, glyph); });
}

QIcon GlyphIcon(Glyph glyph) {
    return QIcon(new VectorIconEngine([glyph](QPainter& p) { drawGlyph(p, glyph); }));
}

} // namespace dravenholm
