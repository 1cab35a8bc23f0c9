// A small program that goes through the one-copy rule the way the real program does, for the
// tests to start several of at once. It prints what happened:
//   SECOND            another copy runs; this one ends at once with exit code 0
//   READY             this copy runs and answers later copies
//   RESTORED          a later copy brought this copy's minimised window back
//   QUICK <text>      a later copy asked for quick convert with the text (UTF-8)
//   NO RULE <why>     the one-copy rule could not be set up; this copy ends with exit code 3
// Usage: single_instance_probe run <milliseconds> [minimised]   run that long, then end
//        single_instance_probe run 0 quick <text>               as a later copy, ask for
//                                                               quick convert with the text
//        single_instance_probe crash                            run, then die by SIGKILL
#include "ErrorReport.h"
#include "SingleInstance.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

void say(const char* word) {
    std::printf("%s\n", word);
    std::fflush(stdout);
}

class RestoreWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = static_cast<QWidget*>(watched);
            const auto* change = static_cast<QWindowStateChangeEvent*>(event);
            if ((change->oldState() & Qt::WindowMinimized) && !window->isMinimized()) {
                say("RESTORED");
                QTimer::singleShot(100, qApp, &QCoreApplication::quit);
            }
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    const bool crash = argc >= 2 && std::strcmp(argv[1], "crash") == 0;
    const int holdMs = argc >= 3 ? std::atoi(argv[2]) : 0;
    const bool minimised = argc >= 4 && std::strcmp(argv[3], "minimised") == 0;
    const QString quick =
        argc >= 5 && std::strcmp(argv[3], "quick") == 0 ? QString::fromUtf8(argv[4]) : QString();

    using namespace dravenholm::platform;
    if (AlreadyRunning(QString::fromLatin1(InstanceBlockName), 1, quick)) {
        say("SECOND");
        return 0;
    }
    if (const QString failure = InstanceRuleFailure(); !failure.isEmpty()) {
        std::printf("NO RULE %s\n", failure.toLocal8Bit().constData());
        std::fflush(stdout);
        return 3;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("probe"));
    RestoreWatch watch;
    window.installEventFilter(&watch);
    if (minimised)
        window.showMinimized();
    else
        window.show();
    const auto quickConvert = [](const QString& text) {
        std::printf("QUICK %s\n", text.toUtf8().constData());
        std::fflush(stdout);
    };
    if (!AnswerOtherCopies(&window, quickConvert))
        return 2;
    say("READY");
    if (crash)
        ::kill(::getpid(), SIGKILL);
    QTimer::singleShot(holdMs, &app, &QCoreApplication::quit);
    app.exec();
    return 0;
}
