#include "DeferredIconStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStyleFactory>

using namespace dravenholm::platform;

namespace {

// Whether any picture-format plugin has been loaded into this process.
bool PictureFormatPluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/imageformats/");
}

// Puts the deferring style in place for one test and the previous style back after it.
class DeferredIconStyleTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousName_ = QApplication::style()->name();
        UseDeferredIconStyle();
    }
    void TearDown() override { QApplication::setStyle(previousName_); }

    QString previousName_;
};

QImage Picture(const QIcon& icon, int size) {
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Runs in a process of its own (each test does): the menu bar asks for its overflow arrow as it
// is made, and that must not read a picture file.
TEST_F(DeferredIconStyleTest, AMenuBarIsMadeWithoutLoadingPictureFormats) {
    ASSERT_FALSE(PictureFormatPluginLoaded());
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(PictureFormatPluginLoaded());
}

TEST_F(DeferredIconStyleTest, IconsLookAsTheStyleDrawsThem) {
    const QStyle* style = QApplication::style();
    ASSERT_NE(style, nullptr);
    std::unique_ptr<QStyle> own(QStyleFactory::create(previousName_));
    ASSERT_NE(own, nullptr);
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_DialogOkButton, QStyle::SP_ArrowRight}) {
        SCOPED_TRACE(int(which));
        const QIcon deferred = style->standardIcon(which);
        const QIcon direct = own->standardIcon(which);
        EXPECT_EQ(deferred.isNull(), direct.isNull());
        EXPECT_EQ(deferred.availableSizes(), direct.availableSizes());
        for (const int size : {8, 16, 32})
            EXPECT_EQ(Picture(deferred, size), Picture(direct, size)) << size;
        // A copy of the icon, made before it was first drawn, draws the same.
        const QIcon copy = style->standardIcon(which);
        QIcon second = copy;
        EXPECT_EQ(Picture(second, 16), Picture(direct, 16));
    }
}

TEST_F(DeferredIconStyleTest, AnIconOutlivesTheStyleThatMadeIt) {
    const QIcon icon =
        QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QApplication::setStyle(QStringLiteral("Fusion")); // the deferring style is deleted
    EXPECT_FALSE(icon.pixmap(QSize(16, 16)).isNull());
}
