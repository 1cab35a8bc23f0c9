#include "WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace dravenholm::platform {

QPoint KeptInside(QPoint wanted, QSize frame, const QRect& area) {
    if (area.isEmpty())
        return wanted;
    // The right and bottom edges first, then the left and top ones, so that a frame larger
    // than the area keeps its top-left corner in view.
    int x = std::min(wanted.x(), area.x() + area.width() - frame.width());
    int y = std::min(wanted.y(), area.y() + area.height() - frame.height());
    x = std::max(x, area.x());
    y = std::max(y, area.y());
    return {x, y};
}

QPoint CentredIn(QSize frame, const QRect& area) {
    const QPoint centred(area.x() + (area.width() - frame.width()) / 2,
                         area.y() + (area.height() - frame.height()) / 2);
    return KeptInside(centred, frame, area);
}

QRect AvailableAreaAt(QPoint point) {
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize FrameSize(const QWidget* window) {
    const QSize frame = window->frameGeometry().size();
    const QSize own = window->size();
    return frame.width() < own.width() || frame.height() < own.height() ? own : frame;
}

namespace {

const char* const WantedPlaceProperty = "dravenholmWantedPlace";

void placeNow(QWidget* window, QPoint wanted) {
    const QSize frame = FrameSize(window);
    if (wanted.x() < 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        window->move(CentredIn(frame, screen ? screen->availableGeometry() : QRect()));
        return;
    }
    window->move(KeptInside(wanted, frame, AvailableAreaAt(wanted)));
}

// Before a window's first show the desktop may not yet have told the size of its title bar,
// so the window lands lower than asked; once shown, the place is taken again with the frame
// known.
class PlaceAgainAtShow : public QObject {
public:
    explicit PlaceAgainAtShow(QWidget* window) : QObject(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            QPointer<QWidget> window = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, window, [window] {
                if (!window)
                    return;
                const QVariant wanted = window->property(WantedPlaceProperty);
                if (wanted.isValid())
                    placeNow(window, wanted.toPoint());
            });
        }
        return false;
    }
};

} // namespace

void PlaceOnScreen(QWidget* window, QPoint wanted) {
    // The first placement sets up the second one at show; later ones only change the place.
    if (!window->property(WantedPlaceProperty).isValid())
        new PlaceAgainAtShow(window);
    window->setProperty(WantedPlaceProperty, wanted);
    placeNow(window, wanted);
}

} // namespace dravenholm::platform
