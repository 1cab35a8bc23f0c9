#include "ApplicationIcon.h"

#include "Picture.h"

#include <QFile>

namespace dravenholm {

// Drawn at build time at the sizes a window icon takes, so that no SVG is drawn at start.
QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QFile file(QStringLiteral(":/icons/dravenholm-%1.png").arg(size));
        if (file.open(QIODevice::ReadOnly))
            icon.addPixmap(QPixmap::fromImage(platform::ReadImage(&file, "png")));
    }
    return icon;
}

} // namespace dravenholm
