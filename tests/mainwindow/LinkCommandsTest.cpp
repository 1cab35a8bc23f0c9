// The main window's links, Help menu and About, and the splash at start-up.
#include "Dravenholm_Branding_001.h"
#include "Dravenholm_MainForm.h"
#include "Dravenholm_Splash.h"
#include "HelpViewer.h"
#include "LinkAddresses.h"
#include "OpenExternal.h"
#include "Picture.h"
#include "QtTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

using namespace dravenholm;
using testsupport::OpenRecorder;

namespace {

// Each test starts with the main window shown and active and with at least one splash seen; the
// fixture's callback counts splash sessions and cuts each splash's off timer to zero so the splash
// ends at once instead of holding the test.
class Links : public ::testing::Test {
protected:
    void SetUp() override {
        // splashes is static, so without this reset it would carry the count of the previous test
        // into this one.
        splashes = 0;
        form = std::make_unique<TFormDravenholm>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // The first show brings the splash up through the event loop, which qWaitFor runs for up
        // to 2000 ms; its lambda captures nothing, which is why the counter has to be a static
        // member.
        ASSERT_TRUE(QTest::qWaitFor([] { return splashes > 0; }, 2000))
            << "the splash did not come up after the first show";
    }
    void TearDown() override {
        // Any help window a test opened is deleted while its parent form still exists, so no test
        // leaves one behind for the next.
        if (TFormDravenholmHelp* help = HelpWindow())
            delete help;
        form.reset();
    }

    testsupport::TempDataFolder data;
    testsupport::BoxGuard boxes;
    static inline int splashes = 0;
    // Counts the splash sessions and checks what the splash carries when it comes up.
    ScopedSplashSession session{[this](TFormDravenholmSplash& splash) {
        ++splashes;
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(splash.ImageSupplier_Splash->toolTip(), form->SupplierLinkAddress);
        EXPECT_TRUE(splash.TimerSplashOff->isActive());
        // With a zero interval the running off timer fires on the next turn of the event loop,
        // ending the splash without its usual wait.
        SetTimerInterval(splash.TimerSplashOff, 0);
    }};
    std::unique_ptr<TFormDravenholm> form;
};

} // namespace

TEST_F(Links, SupplierLogoAndAddressOpenTheSupplierAddress) {
    EXPECT_EQ(form->SupplierLinkAddress, QString::fromUtf8(SupplierWebAddress));
    EXPECT_EQ(form->ImageSupplier_MainForm->toolTip(), form->SupplierLinkAddress);
    {
        // The recorder keeps each address handed to the desktop; true makes each open report
        // success, so no message box is expected.
        OpenRecorder desktop(true);
        QTest::mousePress(form->ImageSupplier_MainForm, Qt::LeftButton);
        QTest::mousePress(form->LabelProvidedByWebAddress, Qt::LeftButton);
        ASSERT_EQ(desktop.opened.size(), 2u);
        EXPECT_EQ(desktop.opened[0], QStringLiteral("https://") + SupplierWebAddress);
        EXPECT_EQ(desktop.opened[1], desktop.opened[0]);
    }
    // With false each open reports failure, which the window answers with one box naming the
    // address.
    OpenRecorder desktop(false);
    boxes.expect();
    form->LabelProvidedByWebAddressMouseDown();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("Cannot find web browser to view ") + SupplierWebAddress);
}

TEST_F(Links, TheGiveAwayEntryOpensTheLeafletOnlyWhereItIsShown) {
    // Whether the menu entry and its spacer show follows the branding constant ShowGiveAway, while
    // the label form of the offer stays hidden either way.
    EXPECT_EQ(form->GiveAwayYourOwnBrandedVersion1->isVisible(), ShowGiveAway);
    EXPECT_EQ(form->GiveAwaySpacing->isVisible(), ShowGiveAway);
    EXPECT_FALSE(form->LabelGiveAwayYourOwn->isVisible());
    QTemporaryDir folder;
    ScopedHelpFolder help(folder.path());
    QFile pdf(folder.filePath(QStringLiteral("DravenholmBrandedVersion.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    OpenRecorder desktop(false);
    boxes.expect();
    form->GiveAwayYourOwnBrandedVersion1->trigger();
    ASSERT_EQ(desktop.opened.size(), 1u);
    // The leaflet goes to the opener as a file URL built from its full path, not as a plain path.
    EXPECT_EQ(desktop.opened[0], QUrl::fromLocalFile(pdf.fileName()).toString());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(
        boxes.shown()[0].text,
        QStringLiteral("Cannot find acrobat PDF reader to view DravenholmBrandedVersion.pdf"));
}

TEST_F(Links, F1AndTheHelpMenuOpenTheHelpAtContentsAndIndex) {
    ScopedHelpFolder help(QStringLiteral(DRAVENHOLM_HELP_BUILD_DIR));
    QTest::keyClick(form.get(), Qt::Key_F1);
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(HelpWindow()->TextBrowserHelp->source().fileName(), QStringLiteral("contents.html"));
    EXPECT_EQ(HelpWindow()->parentWidget(), form.get());
    form->Index1->trigger();
    EXPECT_EQ(HelpWindow()->TextBrowserHelp->source().fileName(),
              QStringLiteral("keyword-index.html"));
}

// The factor line's link opens the page of definitions at the unit on show.
TEST_F(Links, TheFactorLineLeadsToTheUnitsDefinition) {
    ScopedHelpFolder help(QStringLiteral(DRAVENHOLM_HELP_BUILD_DIR));
    // Selecting from code raises no click, so the click handler and the conversion are called by
    // hand to fill the factor line.
    TFormDravenholm::SelectRow(form->ListBoxConvertCategory, CategoryRow(Category::LiquidMeasure));
    form->ListBoxConvertCategoryClick();
    form->CalculateResult();
    const QString text = form->LabelExplanation->text();
    const qsizetype at = text.indexOf(QStringLiteral("href=\""));
    ASSERT_GE(at, 0) << text.toStdString();
    // Takes the text between href=" and the next quote: with href=" found at 10, the link starts
    // at 16 and its length is the closing quote's index minus 16.
    const QString link = text.mid(at + 6, text.indexOf(QLatin1Char('"'), at + 6) - at - 6);
    EXPECT_EQ(link, QStringLiteral("definitions.html#u183")); // the from-unit, millilitre
    // Emitting the signal acts as a click on the link without finding its place on screen.
    emit form->LabelExplanation->linkActivated(link);
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(HelpWindow()->TextBrowserHelp->source().fileName(),
              QStringLiteral("definitions.html"));
    EXPECT_EQ(HelpWindow()->TextBrowserHelp->source().fragment(), QStringLiteral("u183"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(Links, WithoutHelpFolderTheHelpCommandsDoNothing) {
    QTemporaryDir folder;
    // The Help subfolder is never made, so both commands find no help folder, open no window and
    // show no box.
    ScopedHelpFolder help(folder.filePath(QStringLiteral("Help")));
    form->Contents1->trigger();
    form->Index1->trigger();
    EXPECT_EQ(HelpWindow(), nullptr);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(Links, AboutShowsTheSplashAgainForSixSeconds) {
    const int before = splashes;
    EXPECT_FALSE(form->TimerSplashShow->isActive()) << "the start-up timer stopped itself";
    int offInterval = -1;
    // This callback records the off timer's interval the splash came up with before cutting it to
    // zero, so the 6000 ms can still be checked after the splash has gone.
    ScopedSplashSession about([&](TFormDravenholmSplash& splash) {
        ++splashes;
        offInterval = splash.TimerSplashOff->interval();
        SetTimerInterval(splash.TimerSplashOff, 0);
    });
    form->About1->trigger();
    // About rearms the start-up timer at 10 ms and gives the splash 6000 ms before it closes
    // itself.
    EXPECT_EQ(form->TimerSplashShow->interval(), 10);
    EXPECT_EQ(FormDravenholmSplash()->TimerSplashOff->interval(), 6000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return splashes > before; }, 2000));
    EXPECT_EQ(offInterval, 6000);
    EXPECT_FALSE(form->TimerSplashShow->isActive());
    EXPECT_EQ(FormDravenholmSplash()->LabellVersion->text(), QString::fromUtf8(VersionText));
}

// The real modal splash over the real window: it comes up on About and a press ends it.
TEST_F(Links, APressEndsTheModalSplashThatAboutOpened) {
    // With no callback the off timer keeps its own interval, so only the press can end the splash
    // before the forced close below.
    ScopedSplashSession modal(nullptr);
    TFormDravenholmSplash* splash = FormDravenholmSplash();
    bool wasModal = false;
    bool forced = false;
    form->About1Click();
    // Runs inside the splash's modal loop after 150 ms: notes whether the splash is the active
    // modal widget, then presses its picture.
    QTimer::singleShot(150, splash, [&] {
        wasModal = splash->isVisible() && QApplication::activeModalWidget() == splash;
        QTest::mousePress(splash->ImageSplash, Qt::LeftButton);
    });
    // After 3000 ms a splash still up is closed by force so the test cannot hang; forced tells
    // which way it ended.
    QTimer::singleShot(3000, splash, [&] {
        forced = splash->isVisible();
        splash->close();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return wasModal && !splash->isVisible(); }, 4000));
    EXPECT_FALSE(forced);
    EXPECT_FALSE(splash->TimerSplashOff->isActive());
}

// The desktop's real opener, here a stand-in script first on the PATH that waits for the test's
// word and then ends with the status it was given: the window does not wait for it, and a
// failure it ends with is reported when it comes.
TEST_F(Links, AnOpenerThatEndsInFailureIsReportedWithoutTheWindowWaiting) {
    // The script is named xdg-open and its folder goes first on PATH, joined with ':', so the
    // window's opener runs it.
    QTemporaryDir bin;
    const QString opener = bin.filePath(QStringLiteral("xdg-open"));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    QTemporaryDir helpFolder;
    ScopedHelpFolder help(helpFolder.path());
    QFile pdf(helpFolder.filePath(QStringLiteral("DravenholmBrandedVersion.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.close();

    struct Case {
        const char* name;
        std::function<void(TFormDravenholm&)> click;
        int status;
        QString argument;
        QString box; // empty: none
    };
    const QString supplier = QString::fromUtf8(SupplierWebAddress);
    const std::vector<Case> cases = {
        {"supplier address, no browser", [](auto& f) { f.LabelProvidedByWebAddressMouseDown(); }, 3,
         QStringLiteral("https://") + supplier,
         QStringLiteral("Cannot find web browser to view ") + supplier},
        {"supplier logo, opened",
         [](auto& f) { QTest::mousePress(f.ImageSupplier_MainForm, Qt::LeftButton); }, 0,
         QStringLiteral("https://") + supplier, QString()},
        {"leaflet, no reader", [](auto& f) { f.GiveAwayYourOwnBrandedVersion1Click(); }, 4,
         pdf.fileName(),
         QStringLiteral("Cannot find acrobat PDF reader to view DravenholmBrandedVersion.pdf")},
    };
    // The script writes its first argument to xdg-open.arg, polls for xdg-open.go every 0.05 s for
    // at most 400 rounds (20 s), removes both files and exits with the case's status; the test
    // decides when it ends by creating the .go file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "printf '%s' \"$1\" > \"$0.arg\"\n"
                                    "i=0\n"
                                    "while [ ! -e \"$0.go\" ] && [ $i -lt 400 ]; do\n"
                                    "  sleep 0.05; i=$((i+1))\n"
                                    "done\n"
                                    "rm -f \"$0.go\" \"$0.arg\"\n"
                                    "exit %1\n")
                         .arg(c.status)
                         .toUtf8());
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        boxes.clear();
        if (!c.box.isEmpty())
            boxes.expect();

        c.click(*form);
        // The script cannot exit before the .go file exists, so a box at this point could only
        // come from a window that blocked on it.
        EXPECT_TRUE(boxes.shown().empty()) << "the window waited for the opener";
        QFile argument(opener + QStringLiteral(".arg"));
        // The shell's redirection creates the file before printf writes into it, so the test waits
        // first for the file and then for content before reading.
        ASSERT_TRUE(QTest::qWaitFor([&] { return argument.exists(); }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return argument.size() > 0; }, 2000));
        ASSERT_TRUE(argument.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(argument.readAll()), c.argument);
        argument.close();
        EXPECT_TRUE(boxes.shown().empty());

        QFile go(opener + QStringLiteral(".go"));
        ASSERT_TRUE(go.open(QIODevice::WriteOnly));
        go.close();
        if (c.box.isEmpty()) {
            // The script deleting the .go file shows it ran to its exit; the further 300 ms give a
            // late report time to arrive, and none may.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !go.exists(); }, 5000));
            QTest::qWait(300);
            EXPECT_TRUE(boxes.shown().empty());
        } else {
            // A failed exit is reported later through the event loop, which qWaitFor keeps running
            // while it waits.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown().empty(); }, 5000));
            EXPECT_EQ(boxes.shown()[0].text, c.box);
        }
    }
    qputenv("PATH", path);
}
