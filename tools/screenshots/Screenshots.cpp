// Writes pictures of the main window, its question at closing with a log not saved, the
// quick-convert and conversion-table windows, the splash and the help window into a folder, for
// review and for the help and the README: branding_screenshots <folder> [--dark] (a dark scheme).
// Run under a real window system (Xvfb) for true fonts; QT_SCALE_FACTOR=2 shows the high-resolution
// drawing.
#include "ConversionTableDialog.h"
#include "Dravenholm_Branding_001.h"
#include "Dravenholm_MainForm.h"
#include "Dravenholm_Splash.h"
#include "ErrorReport.h"
#include "HelpViewer.h"
#include "Paths.h"
#include "QuickConvert.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

using namespace dravenholm;

namespace {

void convert(TFormDravenholm& window, int category, int fromRow, int toRow, const char* value) {
    TFormDravenholm::SelectRow(window.ListBoxConvertCategory, category);
    window.ListBoxConvertCategoryClick();
    TFormDravenholm::SelectRow(window.ListBoxConvertFromUnit, fromRow);
    TFormDravenholm::SelectRow(window.ListBoxConvertToUnit, toRow);
    window.UpdateFromUnitLabel();
    window.UpdateToUnitLabel();
    window.EditFromValue->setText(QString::fromLatin1(value));
    window.CalculateResult();
}

} // namespace

int main(int argc, char** argv) {
    platform::Application app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dravenholm"));
    const bool dark = argc > 2 && std::strcmp(argv[2], "--dark") == 0;
    if (argc < 2 || (argc > 2 && !dark)) {
        std::fprintf(stderr, "usage: branding_screenshots <folder> [--dark]\n");
        return 2;
    }
    if (dark) {
        // A dark scheme as a desktop hands it to the program.
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, QColor(45, 45, 48));
        palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
        palette.setColor(QPalette::Base, QColor(30, 30, 30));
        palette.setColor(QPalette::AlternateBase, QColor(40, 40, 44));
        palette.setColor(QPalette::Text, QColor(230, 230, 230));
        palette.setColor(QPalette::Button, QColor(55, 55, 60));
        palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        palette.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
        QApplication::setPalette(palette);
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    // The program's own files go to a scratch folder, never beside this tool.
    QTemporaryDir scratch;
    platform::ScopedDataFolder data(scratch.path());
    ScopedSplashSession noSplash(
        [](TFormDravenholmSplash& splash) { SetTimerInterval(splash.TimerSplashOff, 0); });

    {
        TFormDravenholm window;
        CreateFormDravenholmSplash();
        CreateFormDravenholmBranding();
        window.show();
        QTest::qWait(300);
        convert(window, 13, 1, 6, "2");
        window.BitBtnAddToResultsLogClick();
        convert(window, 11, 1, 13, "1.5");
        window.BitBtnAddToResultsLogClick();
        convert(window, 18, 0, 1, "37");
        window.BitBtnAddToResultsLogClick();
        convert(window, 15, 0, 2, "75");
        window.BitBtnAddToResultsLogClick();
        QTest::qWait(200);
        window.grab().save(out.filePath(QStringLiteral("main-window.png")));

        // The question at closing with those lines not saved, alone and with the window
        // manager's frame as the screen shows it; Cancel (Esc) keeps the window.
        QTimer::singleShot(500, &window, [&out] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            box->grab().save(out.filePath(QStringLiteral("close-question.png")));
            const QRect frame = box->frameGeometry().adjusted(-8, -8, 8, 8);
            box->screen()
                ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                .save(out.filePath(QStringLiteral("close-question-on-screen.png")));
            box->close();
        });
        window.close();

        // The conversion table dialog over a temperature pair.
        convert(window, 18, 0, 1, "0");
        const std::unique_ptr<ConversionTableDialog> table(window.MakeConversionTableDialog());
        table->EditStep->setText(QStringLiteral("10"));
        table->RadioButtonEnd->setChecked(true);
        table->EditEnd->setText(QStringLiteral("100"));
        table->show();
        QTest::qWait(300);
        table->grab().save(out.filePath(QStringLiteral("conversion-table.png")));
        table->hide();

        // The quick-convert window: a reading, then suggestions for an unfinished name; Enter
        // converts in the main window, which shows the factor under the result.
        window.Quickconvert1->trigger();
        TFormQuickConvert* popUp = window.FormQuickConvert;
        QTest::keyClicks(popUp->EditQuery, QStringLiteral("350 °F to °C"));
        QTest::qWait(200);
        popUp->grab().save(out.filePath(QStringLiteral("quick-convert.png")));
        popUp->EditQuery->clear();
        QTest::keyClicks(popUp->EditQuery, QStringLiteral("75 W fahr"));
        QTest::qWait(200);
        popUp->grab().save(out.filePath(QStringLiteral("quick-convert-suggestions.png")));
        popUp->EditQuery->setText(QStringLiteral("75 W MW"));
        QTest::keyClick(popUp->EditQuery, Qt::Key_Return);
        QTest::qWait(200);
        window.grab().save(out.filePath(QStringLiteral("main-window-explained.png")));
        // A factor on a convention, and one that is approximate.
        convert(window, 8, 1, 0, "1");
        QTest::qWait(100);
        window.grab().save(out.filePath(QStringLiteral("main-window-by-convention.png")));
        convert(window, 20, 22, 11, "1");
        QTest::qWait(100);
        window.grab().save(out.filePath(QStringLiteral("main-window-approximate.png")));
        // "Why?" in quick convert.
        window.Quickconvert1->trigger();
        popUp->EditQuery->setText(QStringLiteral("1 gallon UK to litre"));
        popUp->ButtonWhyClick();
        QTest::qWait(200);
        popUp->grab().save(out.filePath(QStringLiteral("quick-convert-why.png")));
        popUp->EditQuery->setText(QStringLiteral("Mach (sea level) to km/h"));
        QTest::qWait(200);
        popUp->grab().save(out.filePath(QStringLiteral("quick-convert-why-mach.png")));
        popUp->ButtonWhyClick();
        popUp->hide();
        window.hide();
    }

    TFormDravenholmSplash* splash = FormDravenholmSplash();
    splash->show();
    QTest::qWait(200);
    splash->grab().save(out.filePath(QStringLiteral("splash.png")));
    splash->hide();

    ScopedHelpFolder help(QStringLiteral(DRAVENHOLM_HELP_BUILD_DIR));
    const char* pages[][2] = {{"contents.html", "help-contents.png"},
                              {"keyword-index.html", "help-index.png"},
                              {"converting.html", "help-converting.png"},
                              {"units.html", "help-units.png"},
                              {"definitions.html#liquidmeasure", "help-definitions.png"},
                              {"results-log.html#table", "help-conversion-table.png"}};
    if (!ShowHelpContents())
        return 1;
    for (const auto& page : pages) {
        HelpWindow()->showPage(QString::fromLatin1(page[0]));
        QTest::qWait(200);
        HelpWindow()->grab().save(out.filePath(QString::fromLatin1(page[1])));
    }
    delete HelpWindow();
    return 0;
}
