#include "ApplicationIcon.h"

// The icon lives in a static library: register it before first use.
static void initDesktopResources() {
    Q_INIT_RESOURCE(desktop);
}

namespace dravenholm {

QIcon ApplicationIcon() {
    static const bool registered = (initDesktopResources(), true);
    Q_UNUSED(registered);
    return QIcon(QStringLiteral(":/icons/dravenholm.svg"));
}

} // namespace dravenholm
