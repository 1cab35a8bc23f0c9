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
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <memory>
#include <vector>

using namespace dravenholm;
using testsupport::OpenRecorder;

namespace {

class Links : public ::testing::Test {
protected:
    void SetUp() override {
        splashes = 0;
        form = std::make_unique<TFormDravenholm>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ASSERT_TRUE(QTest::qWaitFor([] { return splashes > 0; }, 2000))
            << "the splash did not come up after the first show";
    }
    void TearDown() override {
        if (TFormDravenholmHelp* help = HelpWindow())
            delete help;
        form.reset();
    }

    testsupport::TempDataFolder data;
    testsupport::BoxGuard boxes;
    static inline int splashes = 0;
    // Counts the splash sessions and checks what the splash carries when it comes up.
    ScopedSplashSession session{[](TFormDravenholmSplash& splash) {
        ++splashes;
        EXPECT_EQ(splash.ImageSupplier_Splash->toolTip(), SupplierLinkAddress);
        EXPECT_TRUE(splash.TimerSplashOff->isActive());
        SetTimerInterval(splash.TimerSplashOff, 0);
    }};
    std::unique_ptr<TFormDravenholm> form;
};

} // namespace

TEST_F(Links, SupplierLogoAndAddressOpenTheSupplierAddress) {
    EXPECT_EQ(SupplierLinkAddress, QString::fromUtf8(SupplierWebAddress));
    EXPECT_EQ(form->ImageSupplier_MainForm->toolTip(), SupplierLinkAddress);
    {
        OpenRecorder desktop(true);
        QTest::mousePress(form->ImageSupplier_MainForm, Qt::LeftButton);
        QTest::mousePress(form->LabelProvidedByWebAddress, Qt::LeftButton);
        ASSERT_EQ(desktop.opened.size(), 2u);
        EXPECT_EQ(desktop.opened[0], QStringLiteral("https://") + SupplierWebAddress);
        EXPECT_EQ(desktop.opened[1], desktop.opened[0]);
    }
    OpenRecorder desktop(false);
    boxes.expect();
    form->LabelProvidedByWebAddressMouseDown();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("Cannot find web browser to view ") + SupplierWebAddress);
}

TEST_F(Links, TheGiveAwayEntryOpensTheLeafletOnlyWhereItIsShown) {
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

TEST_F(Links, WithoutHelpFolderTheHelpCommandsDoNothing) {
    QTemporaryDir folder;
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
    ScopedSplashSession about([&](TFormDravenholmSplash& splash) {
        ++splashes;
        offInterval = splash.TimerSplashOff->interval();
        SetTimerInterval(splash.TimerSplashOff, 0);
    });
    form->About1->trigger();
    EXPECT_EQ(form->TimerSplashShow->interval(), 10);
    EXPECT_EQ(FormDravenholmSplash()->TimerSplashOff->interval(), 6000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return splashes > before; }, 2000));
    EXPECT_EQ(offInterval, 6000);
    EXPECT_FALSE(form->TimerSplashShow->isActive());
    EXPECT_EQ(FormDravenholmSplash()->LabellVersion->text(), QString::fromUtf8(VersionText));
}

// The real modal splash over the real window: it comes up on About and a press ends it.
TEST_F(Links, APressEndsTheModalSplashThatAboutOpened) {
    ScopedSplashSession modal(nullptr);
    TFormDravenholmSplash* splash = FormDravenholmSplash();
    bool wasModal = false;
    bool forced = false;
    form->About1Click();
    QTimer::singleShot(150, splash, [&] {
        wasModal = splash->isVisible() && QApplication::activeModalWidget() == splash;
        QTest::mousePress(splash->ImageSplash, Qt::LeftButton);
    });
    QTimer::singleShot(3000, splash, [&] {
        forced = splash->isVisible();
        splash->close();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return wasModal && !splash->isVisible(); }, 4000));
    EXPECT_FALSE(forced);
    EXPECT_FALSE(splash->TimerSplashOff->isActive());
}
