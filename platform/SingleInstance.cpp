#include "SingleInstance.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <memory>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace dravenholm::platform {

namespace {

// How long a later copy keeps trying to reach the running copy, which may still be starting.
constexpr int ReachTimeoutMs = 5000;
constexpr int RetryPauseMs = 50;
// A peer that has not sent the whole request by then is dropped.
constexpr int PeerTimeoutMs = 2000;
// Connections read at the same time. A further one takes the place of the oldest, so that
// connections left idle never keep a later copy's request out.
constexpr std::size_t MaxPeers = 8;
// Connections taken in at one turn of the event loop.
constexpr int MaxAcceptsPerTurn = 16;

QString userName() {
    QString name;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_name)
        name = QString::fromLocal8Bit(entry->pw_name);
    if (name.isEmpty())
        name = QString::number(::getuid());
    // Only characters that are safe in a file name.
    for (QChar& c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') &&
            c != QLatin1Char('_') && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    }
    return name.isEmpty() ? QStringLiteral("user") : name;
}

QString channelIn(const QString& folder, const QString& blockName) {
    return folder + QLatin1Char('/') + blockName + QLatin1Char('-') + userName();
}

QString lockPath(const QString& folder, const QString& blockName, int place) {
    return channelIn(folder, blockName) + QLatin1Char('-') + QString::number(place) +
           QStringLiteral(".lock");
}

bool fillAddress(sockaddr_un& address, const QString& channel) {
    const QByteArray path = QFile::encodeName(channel);
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The folders that may hold the lock and the channel, in the order they are tried: the
// user's runtime folder, then one of our own in the temporary folder (never the shared
// temporary folder itself, where another user could take the lock's name first).
QStringList candidateFolders() {
    QStringList folders;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        folders << runtime;
    QString temporary = QDir::tempPath();
    if (temporary.isEmpty()) // the temporary folder named in the environment does not exist
        temporary = QStringLiteral("/tmp");
    folders << temporary + QStringLiteral("/dravenholm-") + QString::number(::getuid());
    return folders;
}

// Why `folder` cannot hold the lock and the channel; empty when it can. Our own folder in the
// temporary folder is made here when it is missing.
QString folderProblem(const QString& folder, const QString& blockName) {
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700); // fails harmlessly where it exists
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0)
        return systemError(errno);
    if (!S_ISDIR(status.st_mode))
        return QStringLiteral("not a folder");
    if (status.st_uid != ::getuid() || (status.st_mode & 077) != 0)
        return QStringLiteral("not private to the user");
    if (::access(path.constData(), W_OK | X_OK) != 0)
        return systemError(errno);
    sockaddr_un address;
    if (!fillAddress(address, channelIn(folder, blockName)))
        return QStringLiteral("its path is too long for a local socket");
    return QString();
}

enum class PlaceResult { Taken, AllHeld, Unusable };

// The lock of this copy; held until the process ends (or crashes: the next start finds the
// lock stale, since its process no longer runs, and takes it over).
std::unique_ptr<QLockFile>& heldLock() {
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

// The block name given to AlreadyRunning, kept for the rest of the run.
QString& keptBlockName() {
    static QString name = QString::fromLatin1(InstanceBlockName);
    return name;
}

// The folder AlreadyRunning settled on.
QString& chosenFolder() {
    static QString folder;
    return folder;
}

QString& ruleFailure() {
    static QString text;
    return text;
}

PlaceResult takePlace(const QString& folder, const QString& blockName, int copiesAllowed) {
    bool anyHeld = false;
    for (int place = 0; place < copiesAllowed; ++place) {
        auto lock = std::make_unique<QLockFile>(lockPath(folder, blockName, place));
        // Only a lock whose process is gone counts as stale, never one that is merely old.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            heldLock() = std::move(lock);
            return PlaceResult::Taken;
        }
        if (lock->error() == QLockFile::LockFailedError)
            anyHeld = true;
    }
    return anyHeld ? PlaceResult::AllHeld : PlaceResult::Unusable;
}

// Sends the request to the running copy; false when it cannot be reached (yet). Plain
// sockets: this runs before the application object exists.
bool sendRequest(const QString& channel, const QByteArray& request) {
    sockaddr_un address;
    if (!fillAddress(address, channel))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    timeval timeout{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    bool sent = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        const ssize_t written =
            ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL);
        sent = written == ssize_t(request.size());
    }
    ::close(fd);
    return sent;
}

bool peerIsThisUser(int fd) {
#ifdef SO_PEERCRED
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == ::getuid();
#else
    // The channel lies in the user's private folder and is open to the user alone.
    Q_UNUSED(fd);
    return true;
#endif
}

// The running copy's end of the channel: a listening local socket, read without blocking.
class InstanceChannel : public QObject {
public:
    InstanceChannel(QWidget* window, QuickConvertHandler quickConvert, QObject* parent)
        : QObject(parent), window_(window), quickConvert_(std::move(quickConvert)) {}

    ~InstanceChannel() override {
        for (const auto& peer : peers_)
            ::close(peer->fd);
        if (listener_ >= 0) {
            ::close(listener_);
            ::unlink(QFile::encodeName(path_).constData());
        }
    }

    bool listen(const QString& path, bool mayReplace) {
        sockaddr_un address;
        if (!fillAddress(address, path))
            return false;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (mayReplace)
            ::unlink(address.sun_path); // left behind by a copy that crashed
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return false;
        }
        // Open to the user alone (the folder is private as well).
        if (::chmod(address.sun_path, 0600) != 0 || ::listen(fd, SOMAXCONN) != 0) {
            ::close(fd);
            ::unlink(address.sun_path);
            return false;
        }
        listener_ = fd;
        path_ = path;
        auto* notifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &InstanceChannel::accept);
        // One timer ends every peer that sent nothing whole in time, however many came.
        sweeper_ = new QTimer(this);
        sweeper_->setInterval(PeerTimeoutMs / 4);
        connect(sweeper_, &QTimer::timeout, this, &InstanceChannel::dropExpired);
        return true;
    }

private:
    struct Peer {
        quint64 id = 0;
        int fd = -1;
        QByteArray received;
        QSocketNotifier* notifier = nullptr;
        std::chrono::steady_clock::time_point deadline;
    };

    // A bounded number of connections a turn of the event loop: a flood of them leaves the
    // window answering, and the listener, still readable, brings the rest next turn.
    void accept() {
        for (int taken = 0; taken < MaxAcceptsPerTurn; ++taken) {
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR)
                    continue;
                return; // nothing more waiting (or a connection that went away meanwhile)
            }
            if (!peerIsThisUser(fd)) {
                ::close(fd);
                continue;
            }
            if (peers_.size() >= MaxPeers)
                drop(peers_.front()->id);
            auto peer = std::make_unique<Peer>();
            const quint64 id = peer->id = ++lastId_;
            peer->fd = fd;
            peer->notifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
            connect(peer->notifier, &QSocketNotifier::activated, this,
                    [this, id] { readFrom(id); });
            peer->deadline =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(PeerTimeoutMs);
            peers_.push_back(std::move(peer));
            if (!sweeper_->isActive())
                sweeper_->start();
            readFrom(id); // what it sent before it was taken in
        }
    }

    Peer* find(quint64 id) {
        const auto found = std::find_if(peers_.begin(), peers_.end(),
                                        [id](const auto& held) { return held->id == id; });
        return found == peers_.end() ? nullptr : found->get();
    }

    // What the peer sent so far: Whole, a request that may still grow (More), or None. Called
    // after each byte taken in, so only the last byte of a quick-convert text is new.
    enum class Received { Whole, More, None };
    static Received receivedSoFar(const QByteArray& received) {
        const QByteArrayView raise(BringForwardRequest);
        const QByteArrayView quick(QuickConvertRequest);
        if (raise.startsWith(received))
            return received == raise ? Received::Whole : Received::More;
        if (quick.startsWith(received))
            return Received::More;
        if (!received.startsWith(quick))
            return Received::None;
        if (received.back() == '\n')
            return Received::Whole;
        return received.size() - quick.size() <= MaxQuickConvertBytes ? Received::More
                                                                      : Received::None;
    }

    void readFrom(quint64 id) {
        Peer* peer = find(id);
        if (!peer)
            return;
        const qsizetype Longest =
            qsizetype(std::strlen(QuickConvertRequest)) + MaxQuickConvertBytes + 1;
        bool ended = false;
        Received state = receivedSoFar(peer->received);
        while (!ended && state == Received::More) {
            // Never take in more than one byte beyond the longest request.
            char buffer[512];
            const qsizetype wanted =
                std::min<qsizetype>(Longest + 1 - peer->received.size(), sizeof buffer);
            const ssize_t got = ::recv(peer->fd, buffer, size_t(wanted), MSG_DONTWAIT);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                break;
            if (got <= 0) { // the peer closed, or the connection broke
                ended = true;
                break;
            }
            // Byte by byte: a request must come whole, with nothing after it so far.
            for (ssize_t i = 0; i < got && state != Received::None; ++i) {
                peer->received.append(buffer[i]);
                state = state == Received::Whole ? Received::None : receivedSoFar(peer->received);
            }
        }
        if (state == Received::None) {
            drop(id);
            return;
        }
        if (state == Received::More && !ended)
            return; // more to come
        const QByteArray received = peer->received;
        drop(id);
        if (state != Received::Whole)
            return;
        // The whole request, and nothing after it so far.
        BringWindowForward(window_);
        const QByteArray quick(QuickConvertRequest);
        if (received.startsWith(quick) && quickConvert_)
            quickConvert_(
                QString::fromUtf8(received.mid(quick.size(), received.size() - quick.size() - 1)));
    }

    // The peers past their time, oldest first (they were taken in in that order).
    void dropExpired() {
        const auto now = std::chrono::steady_clock::now();
        while (!peers_.empty() && peers_.front()->deadline <= now)
            drop(peers_.front()->id);
        if (peers_.empty())
            sweeper_->stop();
    }

    void drop(quint64 id) {
        const auto found = std::find_if(peers_.begin(), peers_.end(),
                                        [id](const auto& held) { return held->id == id; });
        if (found == peers_.end())
            return;
        const std::unique_ptr<Peer> gone = std::move(*found);
        peers_.erase(found);
        // The notifier may be the one whose signal runs now: it goes once that has returned.
        gone->notifier->setEnabled(false);
        gone->notifier->deleteLater();
        ::close(gone->fd);
    }

    QPointer<QWidget> window_;
    QuickConvertHandler quickConvert_;
    QTimer* sweeper_ = nullptr;
    int listener_ = -1;
    QString path_;
    quint64 lastId_ = 0;
    std::deque<std::unique_ptr<Peer>> peers_; // oldest first
};

} // namespace

QString InstanceFolder() {
    if (!chosenFolder().isEmpty())
        return chosenFolder();
    for (const QString& folder : candidateFolders()) {
        if (folderProblem(folder, keptBlockName()).isEmpty())
            return folder;
    }
    return QString();
}

QString InstanceChannelName(const QString& blockName) {
    const QString folder = InstanceFolder();
    return folder.isEmpty() ? QString() : channelIn(folder, blockName);
}

QByteArray InstanceRequest(const QString& quickConvert) {
    if (quickConvert.isEmpty())
        return QByteArray(BringForwardRequest);
    QString text = quickConvert;
    for (QChar& c : text)
        if (c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029) ||
            c == QChar(0x85))
            c = u' ';
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > MaxQuickConvertBytes) {
        // Cut before a continuation byte never splits a character.
        qsizetype cut = MaxQuickConvertBytes;
        while (cut > 0 && (uchar(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        bytes.truncate(cut);
    }
    return QByteArray(QuickConvertRequest) + bytes + '\n';
}

bool AlreadyRunning(const QString& blockName, int copiesAllowed, const QString& quickConvert) {
    if (heldLock())
        return false;
    keptBlockName() = blockName;
    ruleFailure().clear();
    copiesAllowed = std::max(1, copiesAllowed);
    QStringList problems;
    for (const QString& folder : candidateFolders()) {
        if (const QString problem = folderProblem(folder, blockName); !problem.isEmpty()) {
            problems << folder + QStringLiteral(": ") + problem;
            continue;
        }
        const QString channel = channelIn(folder, blockName);
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            const PlaceResult result = takePlace(folder, blockName, copiesAllowed);
            if (result == PlaceResult::Unusable)
                break;
            if (result == PlaceResult::Taken) {
                chosenFolder() = folder;
                return false;
            }
            // The running copy may still be starting and not answer yet, or be ending and
            // free its place in a moment: try both again until it answers or time runs out.
            if (sendRequest(channel, InstanceRequest(quickConvert)) ||
                waited.elapsed() >= ReachTimeoutMs)
                return true;
            QThread::msleep(RetryPauseMs);
        }
        problems << folder + QStringLiteral(": the lock file cannot be made");
    }
    ruleFailure() = QStringLiteral("Dravenholm cannot make sure that only one copy of it runs, "
                                   "since no folder private to the user can take its lock (") +
                    problems.join(QStringLiteral("; ")) + QStringLiteral(").");
    return false;
}

QString InstanceRuleFailure() {
    return ruleFailure();
}

bool AnswerOtherCopies(QWidget* window, QuickConvertHandler quickConvert) {
    if (!qApp || !heldLock() || chosenFolder().isEmpty())
        return false;
    auto* channel = new InstanceChannel(window, std::move(quickConvert), qApp);
    // The copy that holds the lock may clear a channel left behind by one that crashed.
    if (channel->listen(channelIn(chosenFolder(), keptBlockName()), true))
        return true;
    delete channel;
    return false;
}

void BringWindowForward(QWidget* window) {
    if (!window)
        return;
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    // A modal dialog of the running copy stays in front of its window.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) {
        modal->raise();
        modal->activateWindow();
    }
}

} // namespace dravenholm::platform
