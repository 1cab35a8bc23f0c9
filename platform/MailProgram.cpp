/*
 * Runs the mail helper as a child process and reports whether it started, whether it crashed and
 * its exit code. RunMailProgram passes the call to the runner in MailRunnerSlot when one is set,
 * and otherwise to runHelper.
 */
#include "MailProgram.h"

#include <QEventLoop>
#include <QProcess>

namespace dravenholm::platform {

namespace {

MailRunResult runHelper(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // Standard input and output go to the null device, so only the helper's error output reaches
    // the program's own.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.start();
    // If the helper cannot be started, the default result is returned, with started false.
    if (!process.waitForStarted())
        return {};
    // The finished signal quits the loop. If the helper has already ended, that signal has already
    // fired, so starting the loop now would never return.
    if (process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    MailRunResult result;
    result.started = true;
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = process.exitCode();
    return result;
}

} // namespace

MailRunner& MailRunnerSlot() {
    static MailRunner runner;
    return runner;
}

MailRunResult RunMailProgram(const QStringList& arguments) {
    const QString program = QString::fromLatin1(MailHelperProgram);
    if (const auto& runner = MailRunnerSlot())
        return runner(program, arguments);
    return runHelper(program, arguments);
}

} // namespace dravenholm::platform
