#include "OpenExternal.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace dravenholm::platform {

namespace {

OpenHandler& currentHandler() {
    static OpenHandler handler;
    return handler;
}

// How often the end of an opener is looked for where the system cannot report it.
constexpr int PollIntervalMs = 250;

// Waits, without blocking, for a started opener to end; reports a failure it ends with.
class OpenerWatch : public QObject {
public:
    OpenerWatch(pid_t pid, std::function<void()> failed)
        : QObject(QCoreApplication::instance()), pid_(pid), failed_(std::move(failed)) {
#ifdef SYS_pidfd_open
        pidfd_ = int(::syscall(SYS_pidfd_open, pid, 0));
#endif
        if (pidfd_ >= 0) {
            notifier_ = new QSocketNotifier(qintptr(pidfd_), QSocketNotifier::Read, this);
            connect(notifier_, &QSocketNotifier::activated, this, &OpenerWatch::check);
        } else {
            timer_ = new QTimer(this);
            connect(timer_, &QTimer::timeout, this, &OpenerWatch::check);
            timer_->start(PollIntervalMs);
        }
    }
    ~OpenerWatch() override {
        if (pidfd_ >= 0)
            ::close(pidfd_);
    }

private:
    void check() {
        int status = 0;
        const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
        if (ended == 0 || (ended < 0 && errno == EINTR))
            return;    // still running
        if (notifier_) // no further checks
            notifier_->setEnabled(false);
        if (timer_)
            timer_->stop();
        const bool failed = ended == pid_ && (!WIFEXITED(status) || WEXITSTATUS(status) != 0);
        deleteLater();
        if (failed && failed_)
            failed_();
    }

    pid_t pid_;
    int pidfd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* timer_ = nullptr;
    std::function<void()> failed_;
};

// Starts the desktop's opener for `url` without waiting for it; false when it cannot start.
bool startOpener(const QString& url, std::function<void()> failedLater) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty() || !QCoreApplication::instance())
        return QDesktopServices::openUrl(QUrl(url));
    const QUrl parsed(url);
    const QByteArray program = QFile::encodeName(opener);
    // The opener is given a local file by its path, everything else as the URL. It is run
    // directly with its argument, never through a shell.
    const QByteArray argument =
        parsed.isLocalFile() ? QFile::encodeName(parsed.toLocalFile()) : url.toUtf8();
    char* arguments[] = {const_cast<char*>("xdg-open"), const_cast<char*>(argument.constData()),
                         nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.constData(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    new OpenerWatch(pid, std::move(failedLater));
    return true;
}

} // namespace

QString NormalizedTarget(const QString& target) {
    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    if (QFileInfo(trimmed).isAbsolute())
        return QUrl::fromLocalFile(trimmed).toString();
    const QUrl url(trimmed);
    if (url.isValid() && !url.scheme().isEmpty() && trimmed.contains(QStringLiteral("://")))
        return trimmed;
    if (trimmed.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        return trimmed;
    return QStringLiteral("https://") + trimmed;
}

bool OpenDocumentOrAddress(const QString& target, std::function<void()> failedLater) {
    const QString url = NormalizedTarget(target);
    if (url.isEmpty())
        return false;
    if (const auto& handler = currentHandler())
        return handler(url);
    return startOpener(url, std::move(failedLater));
}

OpenHandler& OpenHandlerSlot() {
    return currentHandler();
}

} // namespace dravenholm::platform
