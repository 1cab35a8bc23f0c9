#pragma once
// A picture control: paints its pixmap at the top-left corner, or draws itself through a paint
// function (the program-drawn pictures), and reports mouse presses and releases in its own
// coordinates. With auto-size on it takes the logical size of its pixmap.

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QPainter;

namespace dravenholm::platform {

// Reads a picture of the given format ("png", "jpeg", "svg"), drawn at `scaledSize` when one
// is given. The reader is told the format and not to guess it: guessing loads every picture
// format's plugin (the SVG one with its library) before the built-in PNG reader is tried.
QImage ReadImage(QIODevice* device, const char* format, QSize scaledSize = QSize());

class Picture : public QWidget {
    Q_OBJECT
public:
    using PaintFunction = std::function<void(QPainter&)>;

    explicit Picture(QWidget* parent = nullptr);
    // A picture drawn by `paint` (antialiased) at a fixed size. Nothing is filled behind the
    // drawing, and it takes no focus.
    Picture(QWidget* parent, const QSize& size, PaintFunction paint);

    const QPixmap& pixmap() const { return pixmap_; }
    void setPixmap(const QPixmap& pixmap);

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    // The logical size of a pixmap (its pixel size divided by its device pixel ratio).
    static QSize logicalSize(const QPixmap& pixmap);

signals:
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseReleased(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap pixmap_;
    PaintFunction paint_;
    bool autoSize_ = false;
};

} // namespace dravenholm::platform
