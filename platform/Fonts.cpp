/*
 * Maps the design's font roles to lists of fallback families, converts between points and 96-dpi
 * pixels, and picks text colours by whether the ground is light or dark. It also loads the font
 * configuration on a thread that the warm-up object joins in Wait or at destruction.
 */
#include "Fonts.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <system_error>

#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace dravenholm::platform {

QFont PlatformFont(FontRole role, int pixelSize) {
    // Families are tried in order, so a system without the design's font takes the next one
    // installed; the sans-serif hint covers a system with none of them.
    QStringList families;
    switch (role) {
    case FontRole::Tahoma:
        families = {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("Liberation Sans")};
        break;
    case FontRole::MsSansSerif:
        families = {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("DejaVu Sans")};
        break;
    case FontRole::ArialNarrow:
        families = {QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"),
                    QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans")};
        break;
    case FontRole::SmallFonts:
        families = {QStringLiteral("Small Fonts"), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("Liberation Sans")};
        break;
    }
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

bool IsDarkGround(const QPalette& palette, QPalette::ColorRole ground) {
    // QColor lightness runs from 0 to 255, so 128 splits it in half: a ground of lightness 127
    // counts as dark.
    return palette.color(ground).lightness() < 128;
}

QColor SecondaryTextColour(const QPalette& palette) {
    return IsDarkGround(palette) ? QColor(0xb8, 0xb8, 0xb8) : QColor(0x50, 0x50, 0x50);
}

QColor ProblemTextColour(const QPalette& palette) {
    return IsDarkGround(palette) ? QColor(0xff, 0x8a, 0x8a) : QColor(0xa0, 0x00, 0x00);
}

FontConfigurationWarmUp::FontConfigurationWarmUp() {
    try {
        thread_ = std::thread([] {
            // The configuration Qt's font database reads on first use (the files parsed, the
            // font caches mapped); once loaded it is the process's current one, so Qt only
            // takes it.
            FcInit();
        });
    } catch (const std::system_error&) {
        // No thread to spare: the font database reads the configuration itself.
    }
}

FontConfigurationWarmUp::~FontConfigurationWarmUp() {
    // Joining here keeps a thread that is still running from being destroyed while joinable, which
    // would call std::terminate.
    Wait();
}

void FontConfigurationWarmUp::Wait() {
    if (thread_.joinable())
        thread_.join();
}

int PixelsOfPoints(int points) {
    // 9 points give 9 × 96 / 72 = 12 pixels; 10 points give 13.33, rounded to 13.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

int PointsOf(const QFont& font) {
    // A font set in pixels has no point size (pointSizeF is -1), so the size is converted back: 11
    // pixels give 8.25, rounded to 8 points.
    if (font.pointSizeF() > 0)
        return static_cast<int>(std::lround(font.pointSizeF()));
    return static_cast<int>(std::lround(font.pixelSize() * 72.0 / 96.0));
}

} // namespace dravenholm::platform
