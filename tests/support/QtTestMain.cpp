// Entry point of the widget tests: a real application object on the offscreen platform
// (unless the environment chose another, such as xcb under Xvfb).
#include "ErrorReport.h"

#include <gtest/gtest.h>

#include <QLocale>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    dravenholm::platform::Application app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dravenholm"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
