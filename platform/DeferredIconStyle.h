#pragma once
// The application's style with its standard icons made when first drawn. The style reads
// them from picture files, and reading a picture file without a named format loads every
// picture-format plugin; the menu bar asks for its overflow arrow as it is made, though it is
// drawn only when the menus do not fit. Everything else is the style's own.

#include <QProxyStyle>

namespace dravenholm::platform {

class DeferredIconStyle : public QProxyStyle {
public:
    // Wraps a new copy of the application's current style (a style given on the command line
    // or in QT_STYLE_OVERRIDE included).
    DeferredIconStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Makes DeferredIconStyle the application's style; call once, before the first widget.
void UseDeferredIconStyle();

} // namespace dravenholm::platform
