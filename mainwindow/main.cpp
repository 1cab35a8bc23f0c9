// The window program (the program started as dravenholm becomes it): one running copy per
// user, then the program's windows in their order and the message loop. Called directly with
// command-line options, it runs the command line as well.
#include "ApplicationIcon.h"
#include "CalculatorPopUp.h"
#include "CommandLine.h"
#include "DeferredIconStyle.h"
#include "DravenholmNames.h"
#include "Dravenholm_AddLogText.h"
#include "Dravenholm_Branding_001.h"
#include "Dravenholm_MainForm.h"
#include "Dravenholm_Splash.h"
#include "ErrorReport.h"
#include "Fonts.h"
#include "MessageBoxes.h"
#include "SingleInstance.h"
#include "SystemLocale.h"

#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// The command line with the user's number format; unit names in the spelling the program
// chooses for the locale.
int runCommandLine(int argc, char** argv) {
    using namespace dravenholm;
    platform::ApplySystemNumberFormat();
    const Spelling spelling =
        platform::SystemLocaleIsEnglishUS() ? Spelling::USA : Spelling::Europe;
    return cli::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), spelling, stdin,
                               stdout, stderr);
}

// Runs its work once, right after the window's first frame: what the user does not see at
// start is made then, so that the window comes up sooner.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWidget* window, std::function<void()> work) : work_(std::move(work)) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && work_) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, std::exchange(work_, nullptr));
        }
        return false;
    }

private:
    std::function<void()> work_;
};

} // namespace

int main(int argc, char** argv) {
    using namespace dravenholm;
    // The command line converts without a window: decided before the one-copy rule, the
    // application object or any widget exists.
    if (cli::IsCommandLine(argc, argv))
        return runCommandLine(argc, argv);
    // The window needs a display: without one, say so in one line rather than abort in the
    // platform layer.
    if (!cli::DisplayIsGiven(argc, argv)) {
        std::fwrite(cli::NoDisplayMessage.data(), 1, cli::NoDisplayMessage.size(), stderr);
        return cli::ExitNoDisplay;
    }
    // Started for quick convert (by the desktop's search): the query, shown once the window is up.
    const QString quickConvert =
        cli::IsWindowQuery(argc, argv) ? QString::fromLocal8Bit(argv[2]) : QString();
    // Before anything else: a later copy brings the running one forward and ends here,
    // without a window and without touching the settings file.
    if (platform::AlreadyRunning(QString::fromLatin1(platform::InstanceBlockName), 1, quickConvert))
        return 0;

    // The font configuration is read beside the application object's making.
    platform::FontConfigurationWarmUp fontConfiguration;
    // The query is the user's text, not options for Qt: "-reverse" typed into the desktop's
    // search must not turn the window right to left.
    int toolkitArgc = cli::IsWindowQuery(argc, argv) ? 1 : argc;
    platform::Application app(toolkitArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dravenholm"));
    QGuiApplication::setDesktopFileName(QStringLiteral(DRAVENHOLM_APP_ID));
    platform::ApplySystemNumberFormat();
    platform::UseDeferredIconStyle();
    // Without the one-copy rule two copies would overwrite each other's settings and memory
    // file: say why and end, before any window or file of the program exists.
    if (const QString failure = platform::InstanceRuleFailure(); !failure.isEmpty()) {
        QGuiApplication::setWindowIcon(ApplicationIcon());
        platform::ShowError(failure);
        return 1;
    }

    fontConfiguration.Wait();
    TFormDravenholm window; // the main window; its creation runs FormCreate
    CreateFormDravenholmSplash(&window);
    // The window icon, the calculator and the amend dialog are not part of the first frame:
    // they are made, in this order, right after it (the dialogs are also made on first use;
    // a window manager shows an icon given after the window came up). The branding form's
    // pictures are drawn in at the first show, which makes it if need be.
    AfterFirstFrame hiddenWindows(&window, [&window] {
        QGuiApplication::setWindowIcon(ApplicationIcon());
        CreateFormCalculatorPopUp(&window);
        CreateFormDravenholm_LogText(&window);
        CreateFormDravenholmBranding();
    });

    platform::AnswerOtherCopies(&window,
                                [&window](const QString& text) { window.QuickConvertWith(text); });
    if (!quickConvert.isEmpty())
        QTimer::singleShot(0, &window,
                           [&window, quickConvert] { window.QuickConvertWith(quickConvert); });
    EndWithWindow ending;
    window.installEventFilter(&ending);
    window.show(); // its first show runs FormShow
    app.exec();
    return 0;
}
