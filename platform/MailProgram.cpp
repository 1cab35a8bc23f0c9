#include "MailProgram.h"

#include <QEventLoop>
#include <QProcess>

namespace dravenholm::platform {

namespace {

MailRunner& currentRunner() {
    static MailRunner runner;
    return runner;
}

MailRunResult runHelper(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.start();
    if (!process.waitForStarted())
        return {};
    if (process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    MailRunResult result;
    result.started = true;
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = process.exitCode();
    return result;
}

} // namespace

MailRunResult RunMailProgram(const QStringList& arguments) {
    const QString program = QString::fromLatin1(MailHelperProgram);
    if (const auto& runner = currentRunner())
        return runner(program, arguments);
    return runHelper(program, arguments);
}

ScopedMailRunner::ScopedMailRunner(MailRunner runner) : previous_(currentRunner()) {
    currentRunner() = std::move(runner);
}

ScopedMailRunner::~ScopedMailRunner() {
    currentRunner() = std::move(previous_);
}

} // namespace dravenholm::platform
