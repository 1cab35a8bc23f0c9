#include "Dravenholm_Branding_001.h"

#include "Picture.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// The pictures live in a static library: register them before first use.
static void initBrandingResources() {
    Q_INIT_RESOURCE(branding);
}

namespace dravenholm {

namespace {

// The two pictures of this edition, named in resources/branding/branding.qrc. A supplier
// points these two entries at its own files (SVG, PNG or JPEG).
const char* const SupplierLogoFile = ":/branding/SupplierLogo";
const char* const BannerFile = ":/branding/DravenholmBanner";

// Larger files are not pictures of these sizes.
constexpr qint64 MaxBrandingPictureBytes = 8 * 1024 * 1024;

// The form lives until the program ends, like the application's other windows.
TFormDravenholmBranding*& brandingForm() {
    static TFormDravenholmBranding* form = nullptr;
    return form;
}

qreal screenRatio() {
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

} // namespace

QPixmap LoadBrandingPicture(const QString& path, QSize logicalSize, qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap pixmap(logicalSize * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return pixmap;
    const QByteArray data = file.read(MaxBrandingPictureBytes);

    // A vector picture is drawn at the screen's pixel ratio, so it stays sharp.
    if (data.left(4096).contains("<svg")) {
        QSvgRenderer renderer(data);
        if (renderer.isValid()) {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
        }
        return pixmap;
    }
    // A bitmap is used as it is, one pixel per pixel of the window's design.
    const QImage image = QImage::fromData(data);
    return image.isNull() ? pixmap : QPixmap::fromImage(image);
}

TFormDravenholmBranding::TFormDravenholmBranding(QWidget* parent)
    : QWidget(parent), ImageSupplierBranding(new platform::Picture(this)),
      ImageDravenholmBanner(new platform::Picture(this)) {
    setObjectName(QStringLiteral("FormDravenholmBranding"));
    ImageSupplierBranding->setObjectName(QStringLiteral("ImageSupplierBranding"));
    ImageDravenholmBanner->setObjectName(QStringLiteral("ImageDravenholmBanner"));
    ImageSupplierBranding->setAutoSize(true);
    ImageDravenholmBanner->setAutoSize(true);
    initBrandingResources();
    const qreal ratio = screenRatio();
    ImageSupplierBranding->setPixmap(
        LoadBrandingPicture(QString::fromLatin1(SupplierLogoFile), SupplierLogoSize, ratio));
    ImageDravenholmBanner->setPixmap(
        LoadBrandingPicture(QString::fromLatin1(BannerFile), BannerSize, ratio));
    ImageDravenholmBanner->move(0, 0);
    ImageSupplierBranding->move(0, BannerSize.height());
}

TFormDravenholmBranding* FormDravenholmBranding() {
    if (!brandingForm())
        CreateFormDravenholmBranding();
    return brandingForm();
}

void CreateFormDravenholmBranding() {
    if (!brandingForm())
        brandingForm() = new TFormDravenholmBranding();
}

} // namespace dravenholm
