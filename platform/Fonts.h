#pragma once
// The fonts the windows are designed with, mapped to families installed with the program's
// dependencies. Sizes are in pixels, as the window layouts are.

#include <QFont>

namespace dravenholm::platform {

enum class FontRole {
    Tahoma,      // the main window's controls
    MsSansSerif, // the calculator and dialogs
    ArialNarrow, // the calculator's memory field
    SmallFonts,  // tiny legends
};

QFont PlatformFont(FontRole role, int pixelSize);

} // namespace dravenholm::platform
