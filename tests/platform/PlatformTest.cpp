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
#include <QPushButton>
#include <QTest>

using namespace dravenholm;
using namespace dravenholm::platform;

TEST(MessageBoxes, CarryTheirTitlesAndAnswers) {
    testsupport::BoxGuard boxes;
    boxes.expect();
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

TEST(SystemLocale, SeparatorsReachTheEngine) {
    const auto saved = NumberFormat();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ApplySystemNumberFormat();
    // QLocale::system() follows the environment, not the default; only check consistency.
    const QLocale system = QLocale::system();
    EXPECT_EQ(NumberFormat().decimalSeparator, char16_t(system.decimalPoint().at(0).unicode()));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SetNumberFormat(saved);
}

TEST(Paths, DataFolderCanBeRedirected) {
    testsupport::TempDataFolder folder;
    EXPECT_EQ(DataFilePath("mem.dat"), folder.file("mem.dat"));
}

TEST(OpenExternal, BareHostsGetHttpsAndTheSeamAnswers) {
    EXPECT_EQ(NormalizedTarget("www.example.com"), "https://www.example.com");
    EXPECT_EQ(NormalizedTarget("http://example.com/x"), "http://example.com/x");
    EXPECT_EQ(NormalizedTarget("/tmp/a b.pdf"), "file:///tmp/a b.pdf");
    QString opened;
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
    EXPECT_EQ(CentredIn(calculator, area), QPoint(350, 190));
    EXPECT_EQ(CentredIn(QSize(2000, 2000), area), area.topLeft());
    EXPECT_EQ(KeptInside(QPoint(7, 8), calculator, QRect()), QPoint(7, 8)) << "no screen known";
}
