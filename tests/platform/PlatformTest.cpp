/*
 * Tests the platform layer one piece at a time: message boxes, errors escaping event handlers, the
 * system locale, the data folder and its fallback, opening links, window placement and the click
 * filter. Dialogs never block here, because BoxGuard is told in order how many boxes will appear
 * and what each answers, and records what was shown.
 */
#include "ClickFilter.h"
#include "ErrorReport.h"
#include "MessageBoxes.h"
#include "NumberFormat.h"
#include "OpenExternal.h"
#include "Paths.h"
#include "QtTestSupport.h"
#include "SystemLocale.h"
#include "WindowPlacement.h"

#include "EngineErrors.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <unistd.h>

using namespace dravenholm;
using namespace dravenholm::platform;

TEST(MessageBoxes, CarryTheirTitlesAndAnswers) {
    testsupport::BoxGuard boxes;
    boxes.expect();
    // Answers are used in the order given: the first box gets no answer, the second answers Yes
    // and the third No.
    boxes.expect(BoxAnswer::Yes);
    boxes.expect(BoxAnswer::No);
    ShowInformation("note");
    EXPECT_TRUE(AskConfirmation("sure?"));
    EXPECT_FALSE(AskConfirmation("really?"));
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[0].title, "Information");
    EXPECT_EQ(boxes.shown()[0].kind, BoxKind::Information);
    EXPECT_EQ(boxes.shown()[1].title, "Confirm");
    EXPECT_EQ(boxes.shown()[2].text, "really?");
}

// Each click throws a different exception type; both are reported with their own text and the
// second click still runs, so a throwing handler does not stop event handling.
TEST(ErrorReport, ExceptionsEscapingAHandlerAreShownAndTheProgramGoesOn) {
    testsupport::BoxGuard boxes;
    boxes.expect();
    boxes.expect();
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        if (clicks == 1)
            throw DivisionByZeroError();
        throw EConversionsClass();
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes.shown()[0].text, "Floating point division by zero");
    EXPECT_EQ(boxes.shown()[1].text, "Conversions failed : routine does not exist");
    EXPECT_EQ(clicks, 2);
}

// The system locale is read from the environment once per process: the test runs itself again
// under each locale and reads what reached the engine.
TEST(SystemLocale, TheUsersSeparatorsAndLanguageReachTheProgram) {
    // In the child, the locale is applied and the separators are printed as four hex digits with
    // the en-US flag in brackets, e.g. "[002e 002c 1]", so the parent can find them among gtest's
    // output.
    if (qEnvironmentVariableIsSet("DRAVENHOLM_LOCALE_CHILD")) {
        ApplySystemNumberFormat();
        std::printf("[%04x %04x %d]\n", unsigned(NumberFormat().decimalSeparator),
                    unsigned(NumberFormat().thousandsSeparator), int(SystemLocaleIsEnglishUS()));
        return;
    }
    struct Case {
        const char* locale;
        char16_t decimal;
        char16_t thousands;
        bool englishUS;
    };
    const Case cases[] = {
        {"en_US.UTF-8", u'.', u',', true},
        {"de_DE.UTF-8", u',', u'.', false},
        {"en_GB.UTF-8", u'.', u',', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.locale));
        environment.insert(QStringLiteral("DRAVENHOLM_LOCALE_CHILD"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(environment);
        // The filter runs only this test in the child, where the environment variable takes the
        // child branch.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=SystemLocale.*")});
        // Gives the child up to 30 s to start gtest and finish.
        ASSERT_TRUE(child.waitForFinished(30000));
        const QString output = QString::fromLatin1(child.readAllStandardOutput());
        const QString expected = QString::asprintf("[%04x %04x %d]", unsigned(c.decimal),
                                                   unsigned(c.thousands), int(c.englishUS));
        EXPECT_TRUE(output.contains(expected)) << output.toStdString();
    }
}

TEST(Paths, DataFolderCanBeRedirected) {
    testsupport::TempDataFolder folder;
    EXPECT_EQ(DataFilePath("mem.dat"), folder.file("mem.dat"));
}

TEST(Paths, AProgramFolderThatCannotBeWrittenSendsTheFilesToTheUsersConfiguration) {
    QTemporaryDir config;
    // Points the user configuration at a temporary folder so the fallback lands there; the old
    // value is restored at the end.
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString userFolder = config.path() + QStringLiteral("/Dravenholm");

    QTemporaryDir program;
    // A writable program folder is used as it is.
    EXPECT_EQ(DataFolderFor(program.path()), program.path());
    EXPECT_FALSE(QFileInfo::exists(userFolder)) << "nothing is made where it is not needed";

    // A read-only file system (even for root), and a folder without write permission.
    QStringList unwritable{QStringLiteral("/proc")};
    QTemporaryDir locked;
    QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner);
    // root ignores permission bits, so the locked folder is only unwritable for other users; /proc
    // stays unwritable even for root.
    if (::geteuid() != 0)
        unwritable << locked.path();
    for (const QString& folder : unwritable) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(DataFolderFor(folder), userFolder);
        EXPECT_TRUE(QFileInfo(userFolder).isDir());
    }
    // Gives write permission back so QTemporaryDir can delete the folder.
    QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (savedConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfig);
}

TEST(OpenExternal, BareHostsGetHttpsAndTheSeamAnswers) {
    EXPECT_EQ(NormalizedTarget("www.example.com"), "https://www.example.com");
    EXPECT_EQ(NormalizedTarget("http://example.com/x"), "http://example.com/x");
    // An absolute path becomes a file URL with its space left as it is.
    EXPECT_EQ(NormalizedTarget("/tmp/a b.pdf"), "file:///tmp/a b.pdf");
    QString opened;
    // While in scope the handler replaces the real opener; it records the URL and its false return
    // passes through OpenDocumentOrAddress.
    ScopedOpenHandler seam([&](const QString& url) {
        opened = url;
        return false;
    });
    EXPECT_FALSE(OpenDocumentOrAddress("example.org"));
    EXPECT_EQ(opened, "https://example.org");
}

TEST(WindowPlacement, WindowsAreKeptInsideTheFreeArea) {
    // A screen whose free area leaves a 30-pixel panel at the top, as at 200 % on 1920 x 1200.
    const QRect area(0, 30, 960, 570);
    const QSize calculator(260, 250);
    struct Case {
        QPoint wanted;
        QSize frame;
        QPoint placed;
    };
    // (800, 500) with a 260 × 250 frame is pulled back to x = 960 − 260 = 700 and y = 600 − 250 =
    // 350. In the last case a frame 961 wide can't fit, so x goes to 0, and y goes to 600 − 100 =
    // 500.
    const Case cases[] = {
        {{100, 100}, calculator, {100, 100}},    // fits: where it was asked for
        {{800, 500}, calculator, {700, 350}},    // off the right and bottom edges
        {{-5, 10}, calculator, {0, 30}},         // above and left of the area
        {{100, 100}, QSize(1000, 800), {0, 30}}, // larger: the title bar stays in view
        {{960, 600}, QSize(961, 100), {0, 500}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeptInside(c.wanted, c.frame, area), c.placed)
            << c.wanted.x() << "," << c.wanted.y();
    }
    // x = (960 − 260) / 2 = 350 and y = 30 + (570 − 250) / 2 = 190; a frame larger than the area
    // goes to its top-left.
    EXPECT_EQ(CentredIn(calculator, area), QPoint(350, 190));
    EXPECT_EQ(CentredIn(QSize(2000, 2000), area), area.topLeft());
    // An empty area leaves the wanted point unchanged.
    EXPECT_EQ(KeptInside(QPoint(7, 8), calculator, QRect()), QPoint(7, 8)) << "no screen known";
}

// Only a left press and release both over the control count as a click. The second click's handler
// throws, which is reported as an error box, and the third click still reaches the handler.
TEST(ClickFilter, ALeftButtonReleasedOverTheControlIsAClick) {
    testsupport::BoxGuard boxes;
    QLabel link(QStringLiteral("www.example.com"));
    link.resize(120, 20);
    int clicks = 0;
    OnClick(&link, [&] {
        ++clicks;
        if (clicks == 2)
            throw EConversionsClass();
    });
    QTest::mouseClick(&link, Qt::RightButton);
    QTest::mouseClick(&link, Qt::MiddleButton);
    EXPECT_EQ(clicks, 0) << "only the left button clicks";
    // Pressed over the link, released away from it: the user changed their mind.
    QTest::mousePress(&link, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&link, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    // A failing handler is reported and the next click still works.
    boxes.expect();
    QTest::mouseClick(&link, Qt::LeftButton);
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_EQ(clicks, 3);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Conversions failed : routine does not exist");
}
