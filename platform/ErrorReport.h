#pragma once
// The application's general error report: every exception that escapes an event handler is
// shown in an error box with its text, and the program carries on.

#include <QApplication>

#include <exception>

namespace dravenholm::platform {

// Shows the text of the exception in an error box (through the message-box seam).
void ReportException(const std::exception& error);
void ReportCurrentException(); // inside a catch block

// Runs f; an exception it raises is reported instead of travelling on.
template <class F> void RunReported(F&& f) {
    try {
        f();
    } catch (...) {
        ReportCurrentException();
    }
}

// The application object: its notify() catches what event handlers let escape.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace dravenholm::platform
