// Loading the branding pictures: the delivered vector pictures, a supplier's bitmap, and files
// that are missing or broken.
#include "Dravenholm_Branding_001.h"

#include "Picture.h"
#include "PixelPicture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <string>
#include <utility>

using namespace dravenholm;

namespace {

// Builds a 10 by 5 vector picture filled with one colour. It is always loaded at a 40 by 20
// target, so its expected logical size of 40 x 20 comes from the request and not from the file.
QByteArray svg(const char* fill) {
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"5\">"
                      "<rect width=\"10\" height=\"5\" fill=\"") +
           fill + "\"/></svg>";
}

// Encodes an image with platform::PixelPictureData, the format used for pictures the build draws.
// The cut-short case truncates this output by four bytes to check that a damaged copy is refused.
QByteArray pixels(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return platform::PixelPictureData(image);
}

// Writes a real PNG into memory through QBuffer. The loader must then recognise a bitmap by its
// bytes, even when the file name ends in .svg.
QByteArray png(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(BrandingPictures, LoadByContentAtTheirSizeAndPixelRatio) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* file;
        QByteArray content;
        qreal ratio;
        QSize logical; // expected logical size
        QColor centre; // expected colour in the middle; transparent when nothing loads
    };
    // Bitmaps keep their own 30 x 12 size. Vector pictures and every failure report the requested
    // 40 x 20.
    const Case cases[] = {
        {"vector.svg", svg("#0000ff"), 1, {40, 20}, Qt::blue},
        {"vector-sharp.svg", svg("#ff0000"), 2, {40, 20}, Qt::red},
        {"named-without-suffix", svg("#00ff00"), 1, {40, 20}, Qt::green},
        {"supplier.png", png({30, 12}, Qt::yellow), 2, {30, 12}, Qt::yellow},
        {"bitmap-named.svg", png({30, 12}, Qt::cyan), 1, {30, 12}, Qt::cyan},
        {"drawn-by-the-build", pixels({30, 12}, Qt::magenta), 1, {30, 12}, Qt::magenta},
        {"drawn-cut-short", pixels({30, 12}, Qt::magenta).chopped(4), 1, {40, 20}, Qt::transparent},
        {"broken.png", QByteArray("not a picture"), 1, {40, 20}, Qt::transparent},
        {"broken.svg", QByteArray("<svg broken"), 1, {40, 20}, Qt::transparent},
        {"missing.svg", QByteArray(), 2, {40, 20}, Qt::transparent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(QLatin1String(c.file));
        // Empty content writes no file at all, which is how the missing.svg case arises.
        if (!c.content.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        // Every case asks for the same 40 x 20 logical size; only the pixel ratio differs.
        const QPixmap pixmap = LoadBrandingPicture(path, QSize(40, 20), c.ratio);
        EXPECT_EQ(platform::Picture::logicalSize(pixmap), c.logical);
        const QImage image = pixmap.toImage();
        const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
        // A failed load is checked only for a fully transparent centre, because its colour
        // channels carry no meaning. A loaded picture is compared on RGB alone, ignoring alpha.
        if (c.centre.alpha() == 0)
            EXPECT_EQ(centre.alpha(), 0);
        else
            EXPECT_EQ(centre.rgb(), c.centre.rgb());
    }
}

// FormDravenholmBranding hands back the same form on each call. Its pictures must match the design
// sizes both as pixmaps and as the widgets holding them, and the form itself stays hidden.
TEST(BrandingPictures, TheDeliveredPicturesHaveTheirDesignSizes) {
    const TFormDravenholmBranding* branding = FormDravenholmBranding();
    EXPECT_EQ(platform::Picture::logicalSize(branding->ImageDravenholmBanner->pixmap()),
              QSize(578, 81));
    EXPECT_EQ(platform::Picture::logicalSize(branding->ImageSupplierBranding->pixmap()),
              QSize(350, 65));
    EXPECT_EQ(branding->ImageDravenholmBanner->size(), QSize(578, 81));
    EXPECT_EQ(branding->ImageSupplierBranding->size(), QSize(350, 65));
    EXPECT_FALSE(branding->isVisible());
    EXPECT_EQ(FormDravenholmBranding(), branding) << "one branding form for the whole run";
}

// The pictures the build drew are read from the program itself, sharp at 2x, and are drawn
// pictures, not the transparent stand-in of a picture that could not be read.
TEST(BrandingPictures, TheDeliveredPicturesAreReadAtBothRatios) {
    for (const qreal ratio : {1.0, 2.0}) {
        for (const auto& [path, size] : {std::pair(":/branding/DravenholmBanner", QSize(578, 81)),
                                         std::pair(":/branding/SupplierLogo", QSize(350, 65))}) {
            SCOPED_TRACE(std::string(path) + " at " + std::to_string(ratio));
            const QPixmap pixmap = LoadBrandingPicture(QLatin1String(path), size, ratio);
            // At ratio 2 the pixmap holds twice the pixels each way while recording that ratio.
            // For example, the 578 x 81 banner becomes 1156 x 162 device pixels and still lays out
            // at 578 x 81.
            EXPECT_EQ(pixmap.size(), size * ratio);
            EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
            const QImage image = pixmap.toImage();
            int opaque = 0;
            // Samples every third pixel in both directions, about one ninth of the image, and
            // counts the fully opaque samples.
            for (int y = 0; y < image.height(); y += 3)
                for (int x = 0; x < image.width(); x += 3)
                    opaque += qAlpha(image.pixel(x, y)) == 255;
            // At least a quarter of the samples must be opaque. For the banner at 1x that is 578 *
            // 81 / 9 / 4 = 1300, so a picture that is mostly transparent fails.
            EXPECT_GT(opaque, image.width() * image.height() / 9 / 4);
        }
    }
}

} // namespace
