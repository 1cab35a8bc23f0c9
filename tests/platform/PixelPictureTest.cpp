/*
 * Tests a raw pixel format. PixelPictureData writes a header of PixelPictureHeaderBytes followed
 * by four bytes per premultiplied ARGB pixel, ReadPixelPicture turns such data back into an image,
 * and IsPixelPicture checks the header. Round trips must keep the size and every pixel, and data
 * cut short, padded or mislabelled must read as a null image.
 */
#include "PixelPicture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

using namespace dravenholm::platform;

namespace {

// A picture with soft edges and every kind of pixel: opaque, half and fully transparent.
QImage Sample(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // Starting transparent leaves the corners outside the ellipse fully transparent, and
    // antialiasing and the 128-alpha fill give part-transparent pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(20, 120, 220));
    painter.drawEllipse(QRectF(0.5, 0.5, width - 1.5, height - 1.5));
    painter.fillRect(QRect(0, 0, width / 2, height / 3), QColor(250, 10, 10, 128));
    return image;
}

} // namespace

TEST(PixelPicture, KeepsEveryPixelAndItsSize) {
    for (const QSize size : {QSize(1, 1), QSize(578, 81), QSize(7, 300)}) {
        SCOPED_TRACE(size.width());
        const QImage picture = Sample(size.width(), size.height());
        const QByteArray data = PixelPictureData(picture);
        // For example, 578 × 81 pixels give the header plus 46818 × 4 = 187272 bytes.
        EXPECT_EQ(data.size(), PixelPictureHeaderBytes + size.width() * size.height() * 4);
        EXPECT_TRUE(IsPixelPicture(data));
        const QImage read = ReadPixelPicture(data);
        EXPECT_EQ(read.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(read, picture);
    }
    // Another format is written as its premultiplied pixels.
    QImage opaque(3, 2, QImage::Format_RGB32);
    opaque.fill(QColor(1, 2, 3));
    // RGB32 is premultiplied on write; an opaque colour comes back unchanged because its alpha is
    // full.
    EXPECT_EQ(ReadPixelPicture(PixelPictureData(opaque)).pixelColor(2, 1), QColor(1, 2, 3));
}

TEST(PixelPicture, RefusesWhatIsNotAWholePicture) {
    const QByteArray good = PixelPictureData(Sample(10, 4));
    QByteArray wrongMagic = good;
    // Changes one header byte, which IsPixelPicture then refuses.
    wrongMagic[7] = '2';
    QByteArray zeroWidth = good;
    zeroWidth[8] = zeroWidth[9] = zeroWidth[10] = zeroWidth[11] = 0;
    QByteArray huge = good; // 2^31 wide: would need far more bytes than there are
    huge[11] = char(0x80);
    const QByteArray cases[] = {
        QByteArray(),
        good.left(PixelPictureHeaderBytes - 1),
        good.left(good.size() - 1),
        good + QByteArray(1, '\0'),
        wrongMagic,
        zeroWidth,
        huge,
        QByteArray("\x89PNG\r\n\x1a\n", 8),
    };
    // Each case is refused: empty data, a short header, one pixel byte missing, one byte too many,
    // a wrong header, a zero or huge width, or another format's header.
    for (const QByteArray& data : cases) {
        SCOPED_TRACE(data.size());
        EXPECT_TRUE(ReadPixelPicture(data).isNull());
    }
    EXPECT_FALSE(IsPixelPicture(wrongMagic));
}
