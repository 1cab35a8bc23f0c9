// Writes pictures of the splash and the help window into a folder, for review and for the
// README: branding_screenshots <folder>. Run under a real window system (Xvfb) for true
// fonts; QT_SCALE_FACTOR=2 shows the high-resolution drawing.
#include "Dravenholm_Splash.h"
#include "HelpViewer.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>

using namespace dravenholm;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: branding_screenshots <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());

    TFormDravenholmSplash splash;
    splash.show();
    QTest::qWait(200);
    splash.grab().save(out.filePath(QStringLiteral("splash.png")));
    splash.hide();

    ScopedHelpFolder help(QStringLiteral(DRAVENHOLM_HELP_BUILD_DIR));
    const char* pages[][2] = {{"contents.html", "help-contents.png"},
                              {"keyword-index.html", "help-index.png"},
                              {"converting.html", "help-converting.png"},
                              {"units.html", "help-units.png"}};
    if (!ShowHelpContents())
        return 1;
    for (const auto& page : pages) {
        HelpWindow()->showPage(QString::fromLatin1(page[0]));
        QTest::qWait(200);
        HelpWindow()->grab().save(out.filePath(QString::fromLatin1(page[1])));
    }
    return 0;
}
