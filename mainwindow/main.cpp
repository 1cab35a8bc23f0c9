// Program entry: one running copy per user, then the program's windows in their order and the
// message loop.
#include "ApplicationIcon.h"
#include "CalculatorPopUp.h"
#include "Dravenholm_AddLogText.h"
#include "Dravenholm_Branding_001.h"
#include "Dravenholm_MainForm.h"
#include "Dravenholm_Splash.h"
#include "ErrorReport.h"
#include "SingleInstance.h"
#include "SystemLocale.h"

#include <QEvent>
#include <QTimer>

namespace {

// The program ends when the main window has closed, whatever other window is still up.
class EndWithWindow : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close)
            QTimer::singleShot(0, qApp, [window = static_cast<QWidget*>(watched)] {
                if (!window->isVisible())
                    QCoreApplication::quit();
            });
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    using namespace dravenholm;
    // Before anything else: a later copy brings the running one forward and ends here,
    // without a window and without touching the settings file.
    if (platform::AlreadyRunning(QString::fromLatin1(platform::InstanceBlockName), 1))
        return 0;

    platform::Application app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dravenholm"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.dravenholm.Dravenholm"));
    QGuiApplication::setWindowIcon(ApplicationIcon());
    platform::ApplySystemNumberFormat();

    TFormDravenholm window; // the main window; its creation runs FormCreate
    CreateFormDravenholmSplash(&window);
    CreateFormCalculatorPopUp(&window);
    CreateFormDravenholm_LogText(&window);
    CreateFormDravenholmBranding();

    platform::AnswerOtherCopies(&window);
    EndWithWindow ending;
    window.installEventFilter(&ending);
    window.show(); // its first show runs FormShow
    app.exec();
    return 0;
}
