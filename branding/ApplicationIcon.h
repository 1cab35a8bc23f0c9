#pragma once
// The program's icon.

#include <QIcon>

namespace dravenholm {

// The application's icon, for the windows' title bars: pictures drawn at build time at each size.
QIcon ApplicationIcon();

} // namespace dravenholm
