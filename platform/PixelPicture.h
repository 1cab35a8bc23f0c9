#pragma once
// Pictures drawn at build time are kept as their pixels: a 16-byte header ("DRVHPIX1", then the
// width and the height as little-endian 32-bit numbers) and the rows of premultiplied ARGB
// pixels, each a little-endian 32-bit number. Reading one is a copy of its rows; a PNG of the
// same picture takes libpng's filters and conversions on every row, on the main thread, before
// the main window can come up. Header-only, so that the build-time tool that writes them needs
// no more of the platform layer.

#include <QByteArrayView>
#include <QImage>
#include <QtEndian>

#include <cstring>

namespace dravenholm::platform {

inline constexpr char PixelPictureMagic[8] = {'D', 'R', 'V', 'H', 'P', 'I', 'X', '1'};
inline constexpr qsizetype PixelPictureHeaderBytes = 16;
inline constexpr quint32 MaxPixelPictureSide = 8192;

inline bool IsPixelPicture(QByteArrayView data) {
    return data.startsWith(QByteArrayView(PixelPictureMagic, sizeof PixelPictureMagic));
}

inline QByteArray PixelPictureData(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    QByteArray data(PixelPictureHeaderBytes + rowBytes * image.height(), '\0');
    char* out = data.data();
    std::memcpy(out, PixelPictureMagic, sizeof PixelPictureMagic);
    qToLittleEndian<quint32>(quint32(image.width()), out + 8);
    qToLittleEndian<quint32>(quint32(image.height()), out + 12);
    out += PixelPictureHeaderBytes;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, out += 4)
            qToLittleEndian<quint32>(row[x], out);
    }
    return data;
}

// The picture, or a null image when the data is not a whole pixel picture.
inline QImage ReadPixelPicture(QByteArrayView data) {
    if (data.size() < PixelPictureHeaderBytes || !IsPixelPicture(data))
        return {};
    const quint32 width = qFromLittleEndian<quint32>(data.data() + 8);
    const quint32 height = qFromLittleEndian<quint32>(data.data() + 12);
    if (width == 0 || height == 0 || width > MaxPixelPictureSide || height > MaxPixelPictureSide)
        return {};
    const qsizetype rowBytes = qsizetype(width) * 4;
    if (data.size() != PixelPictureHeaderBytes + rowBytes * qsizetype(height))
        return {};
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    const char* in = data.data() + PixelPictureHeaderBytes;
    for (int y = 0; y < int(height); ++y, in += rowBytes) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
            std::memcpy(row, in, std::size_t(rowBytes));
        } else {
            for (quint32 x = 0; x < width; ++x)
                row[x] = qFromLittleEndian<quint32>(in + x * 4);
        }
    }
    return image;
}

} // namespace dravenholm::platform
