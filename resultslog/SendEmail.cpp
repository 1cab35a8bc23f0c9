/*
 * Runs the desktop mail helper as a child process with the parameters turned into options, and
 * waits for it in a local event loop while the program's windows are disabled. When a runner
 * function is set in the slot, it is called instead of RunMailHelper. The helper's outcome is then
 * turned into a result code, with an error box for every failure.
 */
#include "SendEmail.h"

#include "LogControl.h"
#include "MessageBoxes.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProcess>
#include <QWidget>

#include <vector>

namespace dravenholm {

namespace {

// xdg-email's code for "no program found that could do it".
constexpr int HelperFoundNoMailProgram = 3;

MailRunner& currentRunner() {
    static MailRunner runner;
    return runner;
}

// Disables the program's visible, enabled windows while it lives, then enables exactly those.
class DisabledWindows {
public:
    DisabledWindows() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->isEnabled()) {
                window->setEnabled(false);
                // QPointer turns null if a window is destroyed while disabled, so the destructor
                // skips it.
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

MailRunResult RunMailHelper(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The helper reads nothing and its output is dropped, while its error output goes to the
    // program's own.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    // Finishing quits the loop. The NotRunning check below keeps the loop from waiting on a helper
    // that ended before it started.
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.start();
    // A helper that cannot be started returns a default result, never marked as started.
    if (!process.waitForStarted())
        return {};
    // Wait without freezing the windows' painting; they take no input meanwhile.
    if (process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    MailRunResult result;
    result.started = true;
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = process.exitCode();
    return result;
}

MailRunner& MailRunnerSlot() {
    return currentRunner();
}

std::uint32_t SendEmail(QWidget* /*parent*/, const MailParameters& parameters) {
    QStringList arguments;
    for (const auto& argument : MailHelperArguments(parameters))
        arguments.push_back(resultslog::ToQString(argument));
    const QString program = QString::fromLatin1(MailHelperProgram);

    MailRunResult result;
    {
        DisabledWindows disabled;
        // The inner scope re-enables the windows before the error box below is shown.
        result = currentRunner() ? currentRunner()(program, arguments)
                                 : RunMailHelper(program, arguments);
    }
    if (result.started && !result.crashed && result.exitCode == 0)
        return 0;
    platform::ShowError(QStringLiteral("Error while trying to send email"),
                        QStringLiteral("Error"));
    // Examples: a helper that never started gives 0, exit code 3 gives 0, exit code 2 gives 2, and
    // a crash gives 1. The error box is shown in all four cases.
    if (!result.started || (!result.crashed && result.exitCode == HelperFoundNoMailProgram))
        return 0;
    return result.crashed ? 1u : std::uint32_t(result.exitCode);
}

} // namespace dravenholm
