#pragma once
// Everything that differs between a supplier's editions of the program: the supplier's web
// address, the give-away switch and the two pictures (the supplier's logo and the product
// banner). A supplier rebrands by changing the two constants below and replacing the two
// picture files named in Dravenholm_Branding_001.cpp; nothing else in the program changes.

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

// Loads a branding picture from a file or resource path at the given logical size, sharp at
// the device pixel ratio given. Vector pictures (SVG) are drawn at that ratio; bitmaps are
// used as they are. A missing or unreadable file gives a transparent picture of that size.
QPixmap LoadBrandingPicture(const QString& path, QSize logicalSize, qreal devicePixelRatio);

} // namespace dravenholm
