// Program entry.
#include "Dravenholm_Branding_001.h"
#include "Dravenholm_MainForm.h"
#include "ErrorReport.h"
#include "SystemLocale.h"

int main(int argc, char** argv) {
    dravenholm::platform::Application app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dravenholm"));
    dravenholm::platform::ApplySystemNumberFormat();
    dravenholm::TFormDravenholm window;
    dravenholm::CreateFormDravenholmBranding();
    window.show();
    return app.exec();
}
