#include "SingleInstance.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <memory>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace dravenholm::platform {

namespace {

// How long a later copy keeps trying to reach the running copy, which may still be starting.
constexpr int ReachTimeoutMs = 5000;
constexpr int RetryPauseMs = 50;
// A peer that has not sent the whole request by then is dropped.
constexpr int PeerTimeoutMs = 2000;
// Connections answered at the same time; further ones are closed at once.
constexpr int MaxPeers = 8;

QString userName() {
    QString name;
#ifdef Q_OS_UNIX
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_name)
        name = QString::fromLocal8Bit(entry->pw_name);
    if (name.isEmpty())
        name = QString::number(::getuid());
#else
    name = qEnvironmentVariable("USERNAME");
#endif
    // Only characters that are safe in a file name.
    for (QChar& c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') &&
            c != QLatin1Char('_') && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    }
    return name.isEmpty() ? QStringLiteral("user") : name;
}

QString lockPath(const QString& blockName, int place) {
    return InstanceFolder() + QLatin1Char('/') + blockName + QLatin1Char('-') + userName() +
           QLatin1Char('-') + QString::number(place) + QStringLiteral(".lock");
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

PlaceResult takePlace(const QString& blockName, int copiesAllowed) {
    if (InstanceFolder().isEmpty())
        return PlaceResult::Unusable;
    bool anyHeld = false;
    for (int place = 0; place < copiesAllowed; ++place) {
        auto lock = std::make_unique<QLockFile>(lockPath(blockName, place));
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

// Sends the request to the running copy; false when it cannot be reached (yet).
bool sendRequest(const QString& channel) {
    const QByteArray request(BringForwardRequest);
#ifdef Q_OS_UNIX
    // Plain sockets: this runs before the application object exists.
    const QByteArray path = QFile::encodeName(channel);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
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
#else
    QLocalSocket socket;
    socket.connectToServer(channel);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(request);
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return sent;
#endif
}

bool peerIsThisUser(QLocalSocket* socket) {
#ifdef Q_OS_LINUX
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials,
                     &length) != 0)
        return false;
    return credentials.uid == ::getuid();
#else
    // The channel lies in the user's private folder and is open to the user alone.
    Q_UNUSED(socket);
    return true;
#endif
}

// The running copy's end of the channel.
class InstanceChannel : public QObject {
public:
    InstanceChannel(QWidget* window, QObject* parent) : QObject(parent), window_(window) {
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        server_.setMaxPendingConnections(MaxPeers);
        connect(&server_, &QLocalServer::newConnection, this, &InstanceChannel::accept);
    }

    bool listen(const QString& name, bool mayReplace) {
        if (mayReplace)
            QLocalServer::removeServer(name); // left behind by a copy that crashed
        return server_.listen(name);
    }

private:
    void accept() {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (peers_ >= MaxPeers || !peerIsThisUser(socket)) {
                socket->abort();
                continue;
            }
            ++peers_;
            connect(socket, &QObject::destroyed, this, [this] { --peers_; });
            auto received = std::make_shared<QByteArray>();
            connect(socket, &QLocalSocket::readyRead, this,
                    [this, socket, received] { readFrom(socket, *received); });
            QTimer::singleShot(PeerTimeoutMs, socket, [socket] { socket->abort(); });
        }
    }

    void readFrom(QLocalSocket* socket, QByteArray& received) {
        const QByteArray request(BringForwardRequest);
        // Never take in more than one byte beyond the request.
        received += socket->read(request.size() + 1 - received.size());
        if (received == request) {
            socket->disconnectFromServer();
            BringWindowForward(window_);
        } else if (received.size() > request.size() || !request.startsWith(received)) {
            socket->abort();
        }
    }

    // Declared before the server, so that they outlive the sockets it deletes on its way out.
    QPointer<QWidget> window_;
    int peers_ = 0;
    QLocalServer server_;
};

} // namespace

QString InstanceFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!folder.isEmpty())
        return folder;
#ifdef Q_OS_UNIX
    // No usable runtime folder: a folder of our own in the temporary folder, private to the
    // user. In the shared temporary folder itself another user could take the lock's name.
    const QString own =
        QDir::tempPath() + QStringLiteral("/dravenholm-") + QString::number(::getuid());
    const QByteArray path = QFile::encodeName(own);
    ::mkdir(path.constData(), 0700);
    struct stat status {};
    if (::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
        status.st_uid == ::getuid() && (status.st_mode & 077) == 0)
        return own;
    return QString(); // no safe place for the lock: AlreadyRunning lets the program run
#else
    return QDir::tempPath();
#endif
}

QString InstanceChannelName(const QString& blockName) {
    return InstanceFolder() + QLatin1Char('/') + blockName + QLatin1Char('-') + userName();
}

bool AlreadyRunning(const QString& blockName, int copiesAllowed) {
    if (heldLock())
        return false;
    keptBlockName() = blockName;
    copiesAllowed = std::max(1, copiesAllowed);
    const QString channel = InstanceChannelName(blockName);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        switch (takePlace(blockName, copiesAllowed)) {
        case PlaceResult::Taken:
            return false;
        case PlaceResult::Unusable:
            // No lock can be taken at all (the folder cannot be written): run without the
            // one-copy rule rather than not at all.
            return false;
        case PlaceResult::AllHeld:
            break;
        }
        // The running copy may still be starting and not answer yet, or be ending and free
        // its place in a moment: try both again until it answers or time runs out.
        if (sendRequest(channel) || waited.elapsed() >= ReachTimeoutMs)
            return true;
        QThread::msleep(RetryPauseMs);
    }
}

bool AnswerOtherCopies(QWidget* window) {
    if (!qApp || InstanceFolder().isEmpty())
        return false;
    auto* channel = new InstanceChannel(window, qApp);
    // A copy that holds the lock may clear a channel left behind by one that crashed.
    if (channel->listen(InstanceChannelName(keptBlockName()), heldLock() != nullptr))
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
