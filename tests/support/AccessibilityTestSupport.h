#pragma once
// Helpers for checking what assistive tools see of a window, in the process, through
// QAccessible. (Accessibility events reach no one here: without a platform bridge Qt drops
// them, so they are checked from outside, over AT-SPI.)

#include <QAccessible>
#include <QString>

#include <functional>

namespace dravenholm::testsupport {

// Calls `visit` for the interface and every descendant, depth first.
void forEachAccessible(QAccessibleInterface* root,
                       const std::function<void(QAccessibleInterface*)>& visit);

// "role 'name'" for failure messages.
QString describeAccessible(QAccessibleInterface* iface);

} // namespace dravenholm::testsupport
