#pragma once
// The fonts the windows are designed with, mapped to families installed with the program's
// dependencies. Sizes are in pixels, as the window layouts are.

#include <QColor>
#include <QFont>
#include <QPalette>

#include <thread>

class QWidget;

namespace dravenholm::platform {

enum class FontRole {
    Tahoma,      // the main window's controls
    MsSansSerif, // the calculator and dialogs
    ArialNarrow, // the calculator's memory field
    SmallFonts,  // tiny legends
};

QFont PlatformFont(FontRole role, int pixelSize);

// Font sizes are kept in points; the windows' fonts are set in pixels, designed at 96 dots per
// inch (8 points: 11 pixels).
int PixelsOfPoints(int points);
// A font's size in whole points, whether it was set in points or in pixels.
int PointsOf(const QFont& font);

// Gives a control's text a fixed colour; the rest of its palette still follows its window's.
void SetTextColour(QWidget* widget, const QColor& colour);

// Whether the palette's ground (the window's, or a text field's: QPalette::Base) is dark, as in
// a dark colour scheme.
bool IsDarkGround(const QPalette& palette, QPalette::ColorRole ground = QPalette::Window);

// Colours for texts beside the ordinary ones, readable (at least 4.5:1) on a light and on a
// dark window: a grey for secondary text, a red for a problem.
QColor SecondaryTextColour(const QPalette& palette);
QColor ProblemTextColour(const QPalette& palette);

// Reads the system's font configuration on a second thread while the application object is
// made: the configuration files are parsed and the font caches mapped before the first window
// asks for a font. Wait() returns once that is done; it must come before the first font is
// loaded, so that the work is never done twice.
class FontConfigurationWarmUp {
public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp();
    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

    void Wait();

private:
    std::thread thread_;
};

} // namespace dravenholm::platform
