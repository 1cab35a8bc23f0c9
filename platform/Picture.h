#pragma once
// A picture control: paints its pixmap at the top-left corner and reports mouse presses.
// With auto-size on it takes the logical size of its pixmap.

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace dravenholm::platform {

// Reads a picture of the given format ("png", "jpeg", "svg"), drawn at `scaledSize` when one
// is given. The reader is told the format and not to guess it: guessing loads every picture
// format's plugin (the SVG one with its library) before the built-in PNG reader is tried.
QImage ReadImage(QIODevice* device, const char* format, QSize scaledSize = QSize());

class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr);

    const QPixmap& pixmap() const { return pixmap_; }
    void setPixmap(const QPixmap& pixmap);

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    // The logical size of a pixmap (its pixel size divided by its device pixel ratio).
    static QSize logicalSize(const QPixmap& pixmap);

signals:
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap pixmap_;
    bool autoSize_ = false;
};

} // namespace dravenholm::platform
