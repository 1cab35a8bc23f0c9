// Writes pictures of the quick-convert window and of the main window with a result and its
// explanation, for the help and the README: mainwindow_screenshots <folder>. Run under a real
// window system (Xvfb) for true fonts.
#include "Dravenholm_Branding_001.h"
#include "Dravenholm_MainForm.h"
#include "Dravenholm_Splash.h"
#include "ErrorReport.h"
#include "Paths.h"
#include "QuickConvert.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace dravenholm;

int main(int argc, char** argv) {
    platform::Application app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: mainwindow_screenshots <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    QTemporaryDir scratch;
    platform::ScopedDataFolder data(scratch.path());
    ScopedSplashSession noSplash(
        [](TFormDravenholmSplash& splash) { SetTimerInterval(splash.TimerSplashOff, 0); });

    TFormDravenholm window;
    CreateFormDravenholmSplash();
    CreateFormDravenholmBranding();
    window.show();
    QTest::qWait(300);
    window.Quickconvert1->trigger();
    TFormQuickConvert* popUp = window.FormQuickConvert;
    QTest::keyClicks(popUp->EditQuery, QStringLiteral("350 °F to °C"));
    QTest::qWait(200);
    popUp->grab().save(out.filePath(QStringLiteral("quick-convert.png")));
    QTest::keyClicks(popUp->EditQuery, QString());
    popUp->EditQuery->clear();
    QTest::keyClicks(popUp->EditQuery, QStringLiteral("75 W fahr"));
    QTest::qWait(200);
    popUp->grab().save(out.filePath(QStringLiteral("quick-convert-suggestions.png")));
    popUp->EditQuery->setText(QStringLiteral("75 W MW"));
    QTest::keyClick(popUp->EditQuery, Qt::Key_Return);
    QTest::qWait(200);
    window.grab().save(out.filePath(QStringLiteral("main-window-explained.png")));
    return 0;
}
