#include "SendEmail.h"

#include "MailProgram.h"
#include "MessageBoxes.h"
#include "Utf16Text.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace dravenholm {

namespace {

// Disables the program's visible, enabled windows while it lives, then enables exactly those.
class DisabledWindows {
public:
    DisabledWindows() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->isEnabled()) {
                window->setEnabled(false);
                windows_.emplace_back(window);
            }
        }
    }
    ~DisabledWindows() {
        for (const auto& window : windows_)
            if (window)
                window->setEnabled(true);
    }
    DisabledWindows(const DisabledWindows&) = delete;
    DisabledWindows& operator=(const DisabledWindows&) = delete;

private:
    std::vector<QPointer<QWidget>> windows_;
};

} // namespace

std::uint32_t SendEmail(QWidget* /*parent*/, const MailParameters& parameters) {
    QStringList arguments;
    for (const auto& argument : MailHelperArguments(parameters))
        arguments.push_back(platform::ToQString(argument));
    platform::MailRunResult result;
    {
        DisabledWindows disabled;
        result = platform::RunMailProgram(arguments);
    }
    if (result.started && !result.crashed && result.exitCode == 0)
        return 0;
    platform::ShowError(QStringLiteral("Error while trying to send email"),
                        QStringLiteral("Error"));
    if (!result.started ||
        (!result.crashed && result.exitCode == platform::MailHelperFoundNoProgram))
        return 0;
    return result.crashed ? 1u : std::uint32_t(result.exitCode);
}

} // namespace dravenholm
