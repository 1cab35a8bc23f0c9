#include "Picture.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace dravenholm::platform {

QImage ReadImage(QIODevice* device, const char* format, QSize scaledSize) {
    QImageReader reader(device, format);
    reader.setAutoDetectImageFormat(false);
    if (scaledSize.isValid())
        reader.setScaledSize(scaledSize);
    return reader.read();
}

Picture::Picture(QWidget* parent) : QWidget(parent) {}

QSize Picture::logicalSize(const QPixmap& pixmap) {
    return pixmap.isNull() ? QSize() : pixmap.deviceIndependentSize().toSize();
}

void Picture::setPixmap(const QPixmap& pixmap) {
    pixmap_ = pixmap;
    if (autoSize_ && !pixmap_.isNull())
        resize(logicalSize(pixmap_));
    update();
}

void Picture::setAutoSize(bool on) {
    autoSize_ = on;
    if (autoSize_ && !pixmap_.isNull())
        resize(logicalSize(pixmap_));
}

void Picture::paintEvent(QPaintEvent*) {
    if (pixmap_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap_);
}

void Picture::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button(), event->modifiers(), event->position().toPoint());
    event->accept();
}

} // namespace dravenholm::platform
