#include "Dravenholm_Branding_001.h"

#include "Picture.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

// The pictures live in a static library: register them before first use.
static void initBrandingResources() {
    Q_INIT_RESOURCE(branding);
}

namespace dravenholm {

namespace {

// The two picture files of this edition. A supplier replaces them (SVG, PNG or JPEG).
const char* const SupplierLogoFile = ":/branding/SupplierLogo.svg";
const char* const BannerFile = ":/branding/DravenholmBanner.svg";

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
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        QSvgRenderer renderer(path);
        QPixmap pixmap(logicalSize * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        if (renderer.isValid()) {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
        }
        return pixmap;
    }
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        QPixmap pixmap(logicalSize);
        pixmap.fill(Qt::transparent);
        return pixmap;
    }
    return QPixmap::fromImage(image);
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
