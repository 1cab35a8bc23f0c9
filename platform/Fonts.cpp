#include "Fonts.h"

#include <QStringList>

namespace dravenholm::platform {

QFont PlatformFont(FontRole role, int pixelSize) {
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

} // namespace dravenholm::platform
