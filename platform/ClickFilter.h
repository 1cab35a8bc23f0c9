#pragma once
// Clicks on a control that has no click of its own (a label that acts as a link): the left
// mouse button released over the control runs the handler, as on a button. An exception the
// handler raises goes to the general error report.

#include <functional>

class QWidget;

namespace dravenholm::platform {

// The filter is a child of `control` and goes with it; the click does not travel on.
void OnClick(QWidget* control, std::function<void()> clicked);

} // namespace dravenholm::platform
