/*
 * Tests the splash window and the helpers around it: its layout, the application icon, how the
 * supplier logo is drawn, the rules of SetTimerInterval, modal opening and timed closing, and
 * links from the credit line, the supplier logo and the leaflet. OpenSplashForm returns only when
 * the splash has closed. Checks during the session therefore run from single-shot timers set up
 * before the call, and closeAfter ends a session that runs too long. OpenRecorder collects each
 * address handed to the desktop in opened, and its flag decides whether that open succeeds.
 * BoxGuard collects message boxes, and expect() marks one as wanted.
 */
#include "ApplicationIcon.h"
#include "DravenholmVersion.h"
#include "Dravenholm_Splash.h"
#include "HelpViewer.h"
#include "LinkAddresses.h"
#include "OpenExternal.h"
#include "QtTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <vector>

using namespace dravenholm;
using testsupport::OpenRecorder;

namespace {

// Watches a window for showing and hiding while a modal loop runs.
struct ShowWatch : QObject {
    // Started in the constructor. Both times are milliseconds since the watch was made, and -1
    // means the event was never seen.
    QElapsedTimer clock;
    qint64 shownAt = -1;
    qint64 hiddenAt = -1;
    explicit ShowWatch(QWidget* window) {
        clock.start();
        window->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            shownAt = clock.elapsed();
        } else if (event->type() == QEvent::Hide) {
            hiddenAt = clock.elapsed();
        }
        // Returning false passes every event on to the window, so watching does not change its
        // behaviour.
        return false;
    }
};

// Stops a modal session that should have ended by itself, so that a fault fails the test
// instead of hanging it.
void closeAfter(TFormDravenholmSplash* splash, int msec, bool* forced) {
    // The timer is tied to the splash, so it is dropped if the splash goes first. forced records
    // that the session had to be ended from outside.
    QTimer::singleShot(msec, splash, [splash, forced] {
        if (splash->isVisible()) {
            *forced = true;
            splash->close();
        }
    });
}

} // namespace

TEST(Splash, ShowsItsVersionAndCreditOnTheBorderlessPicture) {
    TFormDravenholmSplash splash;
    EXPECT_EQ(splash.size(), QSize(380, 200));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash.isModal());
    EXPECT_EQ(splash.ImageSplash->size(), QSize(380, 200));
    EXPECT_EQ(splash.LabellVersion->text(), QString::fromUtf8(VersionText));
    EXPECT_EQ(QString::fromUtf8(VersionText), QStringLiteral("Version ") + DRAVENHOLM_VERSION);
    EXPECT_EQ(splash.LabellVersion->geometry(), QRect(146, 70, 85, 11));
    EXPECT_TRUE(splash.LabelDesignedBy->text().contains(QString::fromUtf8(MakerWebAddress)));
    // The credit line fits on the picture and in its white band.
    EXPECT_TRUE(QRect(0, 162, 380, 38).contains(splash.LabelDesignedBy->geometry()));
    EXPECT_FALSE(splash.ImageSupplier_Splash->isVisibleTo(&splash));
    // The splash's own timer starts with a zero interval and is not running.
    EXPECT_EQ(splash.TimerSplashOff->interval(), 0);
    EXPECT_FALSE(splash.TimerSplashOff->isActive());
    for (const char* name : {"ImageSplash", "LabellVersion", "ImageSupplier_Splash",
                             "LabelDesignedBy", "TimerSplashOff"})
        EXPECT_NE(splash.findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST(Splash, TheApplicationIconDrawsAtEverySize) {
    const QIcon icon = ApplicationIcon();
    for (int size : {16, 48, 256}) {
        // The width is asserted first so that the pixel reads below stay inside the image.
        const QImage image = icon.pixmap(size, size).toImage();
        ASSERT_EQ(image.width(), size);
        // Opaque in the middle, clear in the corner.
        EXPECT_EQ(image.pixelColor(size / 2, size / 2).alpha(), 255) << size;
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << size;
    }
}

TEST(Splash, SupplierLogoIsDrawnOntoItsOwnBitmap) {
    TFormDravenholmSplash splash;
    QPixmap logo(350, 65);
    logo.fill(Qt::red);
    // The 350 x 65 logo fills the bitmap, so any inner pixel is red.
    splash.DrawSupplierLogo(logo);
    EXPECT_EQ(splash.ImageSupplier_Splash->size(), QSize(350, 65));
    EXPECT_EQ(splash.ImageSupplier_Splash->pixmap().toImage().pixelColor(10, 10), QColor(Qt::red));
    // A smaller logo leaves the rest of the 350 x 65 bitmap plain.
    QPixmap small(100, 20);
    small.fill(Qt::blue);
    splash.DrawSupplierLogo(small);
    EXPECT_EQ(splash.ImageSupplier_Splash->size(), QSize(350, 65));
    // Point (200, 50) lies outside the 100 x 20 logo, so it must stay white.
    EXPECT_EQ(splash.ImageSupplier_Splash->pixmap().toImage().pixelColor(200, 50),
              QColor(Qt::white));
}

TEST(SplashTimers, SettingAnIntervalFollowsTheTimerRules) {
    QTimer timer;
    SetTimerInterval(&timer, 1000);
    EXPECT_TRUE(timer.isActive());
    QTest::qWait(120);
    // After the 120 ms wait, roughly 880 ms are left.
    const int left = timer.remainingTime();
    // The same value changes nothing: the timer keeps counting from where it was.
    SetTimerInterval(&timer, 1000);
    EXPECT_LE(timer.remainingTime(), left);
    // Being under 950 shows that the repeated call did not restart the count.
    EXPECT_LT(timer.remainingTime(), 950);
    // A different value starts it afresh.
    SetTimerInterval(&timer, 5000);
    EXPECT_GT(timer.remainingTime(), 4000);
    // Zero stops it, and zero again is no start.
    SetTimerInterval(&timer, 0);
    EXPECT_FALSE(timer.isActive());
    SetTimerInterval(&timer, 0);
    EXPECT_FALSE(timer.isActive());
    // A timer stopped behind our back is not left stopped by its old interval.
    SetTimerInterval(&timer, 300);
    timer.stop();
    SetTimerInterval(&timer, 300);
    EXPECT_TRUE(timer.isActive());
}

TEST(SplashTimers, TheSplashOpensModallyAndClosesWhenItsTimerFires) {
    TFormDravenholmSplash splash;
    ShowWatch watch(&splash);
    bool forced = false;
    closeAfter(&splash, 5000, &forced);
    // The 250 ms close comes well before the 5000 ms limit, so a clean run never sets forced.
    SetTimerInterval(splash.TimerSplashOff, 250);
    bool modalWhileShown = false;
    // Runs inside the modal loop and checks that the splash is the active modal widget while
    // visible.
    QTimer::singleShot(50, &splash, [&] {
        modalWhileShown = QApplication::activeModalWidget() == &splash && splash.isVisible();
    });
    splash.OpenSplashForm(); // returns when the splash has closed
    EXPECT_FALSE(forced);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_GE(watch.shownAt, 0);
    EXPECT_GT(watch.hiddenAt, watch.shownAt);
    EXPECT_TRUE(modalWhileShown);
    // The handler stopped its own timer.
    EXPECT_EQ(splash.TimerSplashOff->interval(), 0);
    EXPECT_FALSE(splash.TimerSplashOff->isActive());
    EXPECT_EQ(splash.ImageSupplier_Splash->toolTip(), splash.SupplierLinkAddress);
}

TEST(SplashTimers, APressOnThePictureClosesItEarlyAndFurtherPressesChangeNothing) {
    TFormDravenholmSplash splash;
    bool forced = false;
    closeAfter(&splash, 8000, &forced);
    SetTimerInterval(splash.TimerSplashOff, 6000);
    int pressedInterval = -1;
    int remainingAfterSecondPress = -1;
    // Both presses run inside the modal loop. The first must cut the interval to 10 ms, and the
    // second, 5 ms later, must leave the countdown going.
    QTimer::singleShot(50, &splash, [&] {
        QTest::mousePress(splash.ImageSplash, Qt::LeftButton, {}, QPoint(100, 40));
        pressedInterval = splash.TimerSplashOff->interval();
        QTest::qSleep(5);
        QTest::mousePress(splash.ImageSplash, Qt::LeftButton, {}, QPoint(120, 40));
        remainingAfterSecondPress = splash.TimerSplashOff->remainingTime();
    });
    QElapsedTimer clock;
    clock.start();
    splash.OpenSplashForm();
    EXPECT_FALSE(forced);
    EXPECT_EQ(pressedInterval, 10);
    // The second press did not start the 10 ms afresh.
    EXPECT_LT(remainingAfterSecondPress, 10);
    // A close that came from the 6000 ms interval would take at least 6000 ms, so a shorter time
    // shows the press ended it.
    EXPECT_LT(clock.elapsed(), 6000);
    EXPECT_FALSE(splash.TimerSplashOff->isActive());
}

TEST(SplashLinks, TheCreditLineOpensTheMakersAddress) {
    TFormDravenholmSplash splash;
    splash.show();
    {
        OpenRecorder desktop(true);
        testsupport::BoxGuard boxes;
        QTest::mouseClick(splash.LabelDesignedBy, Qt::LeftButton);
        ASSERT_EQ(desktop.opened.size(), 1u);
        EXPECT_EQ(desktop.opened[0], QStringLiteral("https://") + MakerWebAddress);
        EXPECT_TRUE(boxes.shown().empty());
    }
    {
        OpenRecorder desktop(false);
        testsupport::BoxGuard boxes;
        boxes.expect();
        // The handler is called directly. With the open failing, it must show one information box
        // naming the address.
        splash.LabelDesignedByClick();
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].kind, platform::BoxKind::Information);
        EXPECT_EQ(boxes.shown()[0].text,
                  QStringLiteral("Cannot find web browser to view ") + MakerWebAddress);
    }
    // The splash stays until its timer ends it.
    EXPECT_TRUE(splash.isVisible());
}

TEST(SplashLinks, TheSupplierLogoOpensTheSupplierLinkAddress) {
    TFormDravenholmSplash splash;
    splash.SupplierLinkAddress = QStringLiteral("www.supplier.example");
    OpenRecorder desktop(false);
    testsupport::BoxGuard boxes;
    boxes.expect();
    QTest::mousePress(splash.ImageSupplier_Splash, Qt::LeftButton);
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0], QStringLiteral("https://www.supplier.example"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("Cannot find web browser to view www.supplier.example"));
}

TEST(Leaflet, OpensFromTheHelpFolderOrSaysWhyNot) {
    QTemporaryDir folder;
    ScopedHelpFolder help(folder.path());
    const QString message =
        QStringLiteral("Cannot find acrobat PDF reader to view DravenholmBrandedVersion.pdf");
    {
        // Missing file: nothing is handed to the desktop.
        OpenRecorder desktop(true);
        testsupport::BoxGuard boxes;
        boxes.expect();
        // With no PDF in the help folder, nothing reaches the desktop and the box still appears.
        OpenLeaflet();
        EXPECT_TRUE(desktop.opened.empty());
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, message);
    }
    QFile pdf(folder.filePath(QStringLiteral("DravenholmBrandedVersion.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n");
    pdf.close();
    {
        OpenRecorder desktop(true);
        testsupport::BoxGuard boxes;
        OpenLeaflet();
        ASSERT_EQ(desktop.opened.size(), 1u);
        // The leaflet is handed over as a file URL of its full path.
        EXPECT_EQ(desktop.opened[0], QUrl::fromLocalFile(pdf.fileName()).toString());
    }
    {
        OpenRecorder desktop(false);
        testsupport::BoxGuard boxes;
        boxes.expect();
        // The file exists but the open fails, which gives the same message as a missing file.
        OpenLeaflet();
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, message);
    }
}
