// Program entry.
#include "ErrorReport.h"
#include "SystemLocale.h"

#include <QLabel>

int main(int argc, char** argv) {
    dravenholm::platform::Application app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dravenholm"));
    dravenholm::platform::ApplySystemNumberFormat();
    QLabel window(QStringLiteral("Dravenholm"));
    window.setWindowTitle(QStringLiteral("Dravenholm"));
    window.resize(574, 572);
    window.show();
    return app.exec();
}
