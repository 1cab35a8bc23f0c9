/*
 * Turns a left-button release inside a control into a call of a handler: OnClick installs a
 * ClickFilter, owned by the control, as the control's event filter.
 */
#include "ClickFilter.h"

#include "ErrorReport.h"

#include <QMouseEvent>
#include <QWidget>

namespace dravenholm::platform {

namespace {

class ClickFilter : public QObject {
public:
    ClickFilter(QWidget* control, std::function<void()> clicked)
        : QObject(control), control_(control), clicked_(std::move(clicked)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != control_ || event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A release outside the control's rectangle is no click, so pressing, dragging off the
        // control and letting go cancels it, as on a button.
        if (mouse->button() != Qt::LeftButton ||
            !control_->rect().contains(mouse->position().toPoint()))
            return false;
        RunReported(clicked_);
        return true;
    }

private:
    QWidget* control_;
    std::function<void()> clicked_;
};

} // namespace

void OnClick(QWidget* control, std::function<void()> clicked) {
    control->installEventFilter(new ClickFilter(control, std::move(clicked)));
}

} // namespace dravenholm::platform
