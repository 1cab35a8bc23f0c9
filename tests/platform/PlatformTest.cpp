#include "ClickFilter.h"
#include "ErrorReport.h"
#include "MessageBoxes.h"
#include "NumberFormat.h"
#include "OpenExternal.h"
#include "Paths.h"
#include "QtTestSupport.h"
#include "SystemLocale.h"

#include "EngineErrors.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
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
