/*
 * Turns exceptions into error boxes. ReportCurrentException rethrows the exception in flight so
 * that standard exceptions show their own text and anything else shows a fixed message;
 * Application::notify sends every escaped exception there.
 */
#include "ErrorReport.h"

#include "MessageBoxes.h"

namespace dravenholm::platform {

void ReportException(const std::exception& error) {
    ShowError(QString::fromUtf8(error.what()));
}

void ReportCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        ReportException(error);
    } catch (...) {
        ShowError(QStringLiteral("An unexpected error occurred."));
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
        return true;
    }
}

} // namespace dravenholm::platform
