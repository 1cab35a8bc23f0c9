#pragma once
// The program's links: the two web addresses they open, stored as bare host names, and
// opening a web address or the supplier leaflet.

#include <QString>

namespace dravenholm {

// The maker's web address (the splash's credit line opens it).
inline constexpr const char* MakerWebAddress = "www.dravenholm.example";

// Opens a web address (as stored, a bare host name is fine); on failure shows
// "Cannot find web browser to view " followed by the address.
void OpenWebAddress(const QString& address);

// The supplier leaflet in Help/ beside the executable.
QString LeafletPath();
// Opens the leaflet; when it is missing or nothing can show it, says so.
void OpenLeaflet();

} // namespace dravenholm
