#pragma once
// Everything that differs between a supplier's editions of the program: the supplier's web
// address, the give-away switch and the two pictures (the supplier's logo and the product
// banner). A supplier rebrands by changing the two constants below and replacing the two
// picture files of resources/branding (branding.qrc names them); nothing else changes.

#include <QPixmap>
#include <QWidget>

namespace dravenholm {

namespace platform {
class Picture;
}

// The supplier's web address, a bare host name without scheme.
inline constexpr const char* SupplierWebAddress = "www.dravenholm.example";

// True shows the two give-away entries of the main window's menu bar.
inline constexpr bool ShowGiveAway = false;

// Logical sizes of the two pictures.
inline constexpr QSize SupplierLogoSize{350, 65};
inline constexpr QSize BannerSize{578, 81};

// A form that is never shown: it only carries the two branding pictures, each sized to its
// image.
class TFormDravenholmBranding : public QWidget {
    Q_OBJECT
public:
    explicit TFormDravenholmBranding(QWidget* parent = nullptr);

    platform::Picture* ImageSupplierBranding;
    platform::Picture* ImageDravenholmBanner;
};

// The one branding form, created on first use.
TFormDravenholmBranding* FormDravenholmBranding();
// Start-up creates it explicitly, as the last of the program's windows.
void CreateFormDravenholmBranding();

// Loads a branding picture from a file or resource path. A vector picture (SVG, told by its
// content) is drawn at the given logical size and device pixel ratio; a bitmap (PNG, JPEG,
// BMP, or the pixels of a picture the build drew, platform/PixelPicture.h) is used as it is, and at
// a ratio above 1 a bitmap named path + "@2x", where there is one, is used at half its pixel size.
// A missing or unreadable file gives a transparent picture of the logical size.
QPixmap LoadBrandingPicture(const QString& path, QSize logicalSize, qreal devicePixelRatio);

} // namespace dravenholm
