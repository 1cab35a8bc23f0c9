/*
 * Reads images in one given format and shows either a caller's paint function or a pixmap in a
 * widget. The widget's mouse presses and releases are passed on as signals. A widget built with a
 * paint function has a fixed size and always draws through that function, so its pixmap is never
 * drawn. Otherwise setPixmap and setAutoSize size the widget to the pixmap's logical size while
 * auto-size is on.
 */
#include "Picture.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace dravenholm::platform {

QImage ReadImage(QIODevice* device, const char* format, QSize scaledSize) {
    QImageReader reader(device, format);
    // With detection off, only `format` is tried; the content is not inspected to pick another
    // format.
    reader.setAutoDetectImageFormat(false);
    // An invalid size, such as the default QSize(), reads the image at its full size.
    if (scaledSize.isValid())
        reader.setScaledSize(scaledSize);
    return reader.read();
}

Picture::Picture(QWidget* parent) : QWidget(parent) {}

Picture::Picture(QWidget* parent, const QSize& size, PaintFunction paint)
    : QWidget(parent), paint_(std::move(paint)) {
    setFixedSize(size);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

QSize Picture::logicalSize(const QPixmap& pixmap) {
    // The pixel size is divided by the device pixel ratio: a 64 x 64 pixmap with ratio 2 gives 32
    // x 32.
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
    if (paint_) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paint_(painter);
        return;
    }
    if (pixmap_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap_);
}

void Picture::mousePressEvent(QMouseEvent* event) {
    // The event is accepted so that the press does not travel on to the parent widget.
    event->accept();
    emit mousePressed(event->button(), event->modifiers(), event->position().toPoint());
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit mouseReleased(event->button());
}

} // namespace dravenholm::platform
