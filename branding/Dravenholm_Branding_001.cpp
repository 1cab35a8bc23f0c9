#include "Dravenholm_Branding_001.h"

#include "Picture.h"
#include "PixelPicture.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QResource>

#include <algorithm>

namespace dravenholm {

namespace {

// The two pictures of this edition, named in resources/branding/branding.qrc. A supplier
// points these two entries at its own files (SVG, PNG or JPEG). The build draws an SVG among
// them as bitmaps at 1x and, under the same name with "@2x", at 2x.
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
    // Made only when nothing could be read.
    const auto empty = [&] {
        QPixmap picture(logicalSize * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        return picture;
    };

    // On a sharper screen the picture drawn at twice the size, where there is one.
    QString chosen = path;
    qreal bitmapRatio = 1.0;
    if (ratio > 1 && QFile::exists(path + QStringLiteral("@2x"))) {
        chosen = path + QStringLiteral("@2x");
        bitmapRatio = 2.0;
    }
    // The bytes of a picture kept uncompressed among the program's resources (the build keeps
    // its pictures so) are taken where they lie; a file is read.
    QByteArray data;
    if (const QResource resource(chosen);
        resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        data = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       std::min(resource.size(), MaxBrandingPictureBytes));
    } else {
        QFile file(chosen);
        if (!file.open(QIODevice::ReadOnly))
            return empty();
        // Read at the file's size where it has one: a read of the largest size sets that much
        // memory aside first.
        const qint64 size = file.size();
        data =
            file.read(size > 0 ? std::min(size, MaxBrandingPictureBytes) : MaxBrandingPictureBytes);
    }
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);

    // A vector picture is drawn at the screen's pixel ratio, so it stays sharp. The SVG reader
    // is loaded only here, for a picture that was not drawn at build time.
    if (data.left(4096).contains("<svg")) {
        QImage image = platform::ReadImage(&buffer, "svg", logicalSize * ratio);
        if (image.isNull())
            return empty();
        image.setDevicePixelRatio(ratio);
        return QPixmap::fromImage(std::move(image));
    }
    // A bitmap is used as it is, one pixel per pixel of the window's design.
    QImage image;
    if (platform::IsPixelPicture(data))
        image = platform::ReadPixelPicture(data); // drawn by the build
    else if (data.startsWith("\x89PNG"))
        image = platform::ReadImage(&buffer, "png");
    else if (data.startsWith("\xFF\xD8\xFF"))
        image = platform::ReadImage(&buffer, "jpeg");
    else
        image = QImage::fromData(data); // any other format the reader knows
    if (image.isNull())
        return empty();
    image.setDevicePixelRatio(bitmapRatio);
    return QPixmap::fromImage(std::move(image));
}

TFormDravenholmBranding::TFormDravenholmBranding(QWidget* parent)
    : QWidget(parent), ImageSupplierBranding(new platform::Picture(this)),
      ImageDravenholmBanner(new platform::Picture(this)) {
    setObjectName(QStringLiteral("FormDravenholmBranding"));
    ImageSupplierBranding->setObjectName(QStringLiteral("ImageSupplierBranding"));
    ImageDravenholmBanner->setObjectName(QStringLiteral("ImageDravenholmBanner"));
    ImageSupplierBranding->setAutoSize(true);
    ImageDravenholmBanner->setAutoSize(true);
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
