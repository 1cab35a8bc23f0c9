#pragma once
// The program's icon.

#include <QIcon>

namespace dravenholm {

// The application's icon (drawn as SVG, sharp at every size), for the windows' title bars.
QIcon ApplicationIcon();

} // namespace dravenholm
