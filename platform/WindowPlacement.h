#pragma once
// Where top-level windows go: centred on the screen, or at a wanted place, and always inside
// the screen's available area (the desktop's panels left free), whatever the screen's scale.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace dravenholm::platform {

// The top-left corner for a window frame of the given size wanted at `wanted`, moved as
// little as needed to lie inside `area`. A frame larger than the area keeps its top-left
// corner (title bar) inside it.
QPoint KeptInside(QPoint wanted, QSize frame, const QRect& area);

// The top-left corner that centres a frame of the given size in `area`, kept inside it.
QPoint CentredIn(QSize frame, const QRect& area);

// The available area of the screen that holds `point`, else of the primary screen.
QRect AvailableAreaAt(QPoint point);

// The size of the window's frame (title bar and borders included) where the platform knows
// it, else the window's own size.
QSize FrameSize(const QWidget* window);

// Moves a window so that its frame stands at `wanted`, kept inside the available area of the
// screen there; a negative x centres it on the primary screen instead.
void PlaceOnScreen(QWidget* window, QPoint wanted);

} // namespace dravenholm::platform
