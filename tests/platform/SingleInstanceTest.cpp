// The one-copy rule with real processes: a small probe program goes through it exactly as the
// program does, each test in its own runtime folder.
#include "SingleInstance.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <vector>

#include <pwd.h>
#include <unistd.h>

using namespace dravenholm::platform;

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    // Starts the probe; its runtime folder is the test's own unless the test has set the
    // environment's folders itself.
    std::unique_ptr<QProcess> start(const QStringList& arguments, bool ownRuntimeFolder = true) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = environment_;
        if (ownRuntimeFolder)
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory(runtime_.path());
        process->start(QStringLiteral(SINGLE_INSTANCE_PROBE), arguments);
        EXPECT_TRUE(process->waitForStarted(5000));
        return process;
    }

    bool waitForLine(QProcess& process, const QByteArray& line, int timeoutMs = 10000) {
        QElapsedTimer timer;
        timer.start();
        while (!output(process).contains(line + '\n')) {
            if (timer.elapsed() > timeoutMs || process.state() == QProcess::NotRunning)
                return output(process).contains(line + '\n');
            process.waitForReadyRead(50);
        }
        return true;
    }

    QByteArray output(QProcess& process) {
        QByteArray& text = seen_[&process];
        text += process.readAllStandardOutput();
        return text;
    }

    // The probes' runtime folder is this test's, here too while the test runs.
    void SetUp() override {
        previousRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", previousRuntime_); }

    static QString channelName() {
        return InstanceChannelName(QString::fromLatin1(InstanceBlockName));
    }

    // Connects to the running copy, sends the bytes as they are and goes.
    static void sendRaw(const QByteArray& bytes) {
        QLocalSocket socket;
        socket.connectToServer(channelName());
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(bytes);
        socket.waitForBytesWritten(500);
        socket.disconnectFromServer();
        if (socket.state() != QLocalSocket::UnconnectedState)
            socket.waitForDisconnected(2000);
    }

    QTemporaryDir runtime_;
    QByteArray previousRuntime_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    // What each process of this test has printed so far.
    std::map<QProcess*, QByteArray> seen_;
};

} // namespace

TEST_F(SingleInstanceTest, TenCopiesStartedAtOnceLeaveExactlyOne) {
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < 10; ++i)
        copies.push_back(start({QStringLiteral("run"), QStringLiteral("3000")}));
    int running = 0;
    int ended = 0;
    for (auto& copy : copies) {
        ASSERT_TRUE(copy->waitForFinished(20000));
        EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copy->exitCode(), 0);
        const QByteArray text = output(*copy);
        running += text.contains("READY\n");
        ended += text.contains("SECOND\n");
    }
    EXPECT_EQ(running, 1);
    EXPECT_EQ(ended, 9);
}

TEST_F(SingleInstanceTest, ASecondCopyRestoresTheMinimisedFirstAndEndsWithoutAWindow) {
    auto first =
        start({QStringLiteral("run"), QStringLiteral("20000"), QStringLiteral("minimised")});
    ASSERT_TRUE(waitForLine(*first, "READY"));

    QElapsedTimer timer;
    timer.start();
    auto second = start({QStringLiteral("run"), QStringLiteral("20000")});
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(output(*second), "SECOND\n");
    EXPECT_TRUE(waitForLine(*first, "RESTORED"));
    // The first copy ends after its window came back; then the next start runs normally.
    ASSERT_TRUE(first->waitForFinished(10000));
    auto third = start({QStringLiteral("run"), QStringLiteral("0")});
    ASSERT_TRUE(third->waitForFinished(10000));
    EXPECT_EQ(output(*third), "READY\n");
}

TEST_F(SingleInstanceTest, ACopyThatCrashedDoesNotStopTheNextStart) {
    auto crashed = start({QStringLiteral("crash")});
    ASSERT_TRUE(crashed->waitForFinished(10000));
    EXPECT_EQ(crashed->exitStatus(), QProcess::CrashExit);
    EXPECT_FALSE(QDir(runtime_.path()).entryList(QDir::System | QDir::Files).isEmpty())
        << "the crashed copy left its lock and channel behind";

    auto next =
        start({QStringLiteral("run"), QStringLiteral("20000"), QStringLiteral("minimised")});
    ASSERT_TRUE(waitForLine(*next, "READY"));
    // Its channel works: a later copy reaches it.
    auto later = start({QStringLiteral("run"), QStringLiteral("0")});
    ASSERT_TRUE(later->waitForFinished(10000));
    EXPECT_EQ(output(*later), "SECOND\n");
    EXPECT_TRUE(waitForLine(*next, "RESTORED"));
    next->waitForFinished(10000);
}

TEST_F(SingleInstanceTest, TheRunningCopyIgnoresEverythingButTheOneRequest) {
    auto first =
        start({QStringLiteral("run"), QStringLiteral("30000"), QStringLiteral("minimised")});
    ASSERT_TRUE(waitForLine(*first, "READY"));

    const QByteArray request(BringForwardRequest);
    const std::vector<std::pair<const char*, QByteArray>> garbage = {
        {"nothing", QByteArray()},
        {"a word", QByteArray("hello\n")},
        {"the request in other case", request.toLower()},
        {"the request cut short", request.left(request.size() - 1)},
        {"the request with more after it", request + "x"},
        {"binary", QByteArray("\x00\xFF\x01\xFE", 4)},
        {"a megabyte", QByteArray(1 << 20, 'A')},
    };
    for (const auto& [name, bytes] : garbage) {
        SCOPED_TRACE(name);
        sendRaw(bytes);
    }
    // Peers that connect and then say nothing, or stop half-way, block nothing.
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int i = 0; i < 20; ++i) {
        silent.push_back(std::make_unique<QLocalSocket>());
        silent.back()->connectToServer(channelName());
        silent.back()->waitForConnected(2000);
        silent.back()->write(request.left(5));
        silent.back()->flush();
    }
    QTest::qWait(300);
    EXPECT_FALSE(output(*first).contains("RESTORED")) << output(*first).constData();
    EXPECT_EQ(first->state(), QProcess::Running);

    // Once the silent peers have been dropped, a real later copy still gets through.
    QTest::qWait(2200);
    auto second = start({QStringLiteral("run"), QStringLiteral("0")});
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(output(*second), "SECOND\n");
    EXPECT_TRUE(waitForLine(*first, "RESTORED"));
    first->waitForFinished(10000);
}

TEST_F(SingleInstanceTest, ALaterCopyHandsItsQuickConvertTextToTheRunningOne) {
    auto first = start({QStringLiteral("run"), QStringLiteral("30000")});
    ASSERT_TRUE(waitForLine(*first, "READY"));
    // Line breaks become spaces; a text beyond the limit is cut on a character boundary.
    const QString longText =
        QString(MaxQuickConvertBytes / 2 - 1, QChar(0xE9)) + QStringLiteral("12345");
    const std::vector<std::pair<QString, QByteArray>> cases = {
        {QStringLiteral("350 °F to °C"), "QUICK 350 °F to °C"},
        {QStringLiteral("1 m\nto\r\ncm"), "QUICK 1 m to  cm"},
        {longText, "QUICK " + QString(MaxQuickConvertBytes / 2 - 1, QChar(0xE9)).toUtf8() + "12"},
    };
    for (const auto& [text, line] : cases) {
        auto later =
            start({QStringLiteral("run"), QStringLiteral("0"), QStringLiteral("quick"), text});
        ASSERT_TRUE(later->waitForFinished(10000));
        EXPECT_EQ(output(*later), "SECOND\n");
        EXPECT_TRUE(waitForLine(*first, line)) << output(*first).constData();
    }
    // A quick-convert request that runs past the limit, or has more after its line feed, is
    // ignored; the running copy still answers the next one.
    const QByteArray prefix(QuickConvertRequest);
    for (const QByteArray& bytes :
         {prefix + QByteArray(MaxQuickConvertBytes + 1, 'x') + "\n", prefix + "1 m to cm\nmore"}) {
        sendRaw(bytes);
    }
    auto last = start({QStringLiteral("run"), QStringLiteral("0"), QStringLiteral("quick"),
                       QStringLiteral("2 ft to cm")});
    ASSERT_TRUE(last->waitForFinished(10000));
    EXPECT_TRUE(waitForLine(*first, "QUICK 2 ft to cm")) << output(*first).constData();
    EXPECT_FALSE(output(*first).contains("more"));
    EXPECT_FALSE(output(*first).contains("xxxx"));
    first->kill();
    first->waitForFinished(5000);
}

TEST_F(SingleInstanceTest, WithoutAUsableRuntimeFolderAPrivateOneStandsIn) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs to hand a folder to another user";
    // No runtime folder is set, and the one the system would fall back to belongs to another
    // user, as if that user had taken its name first.
    environment_.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment_.insert(QStringLiteral("TMPDIR"), runtime_.path());
    const QString taken = runtime_.filePath(QStringLiteral("runtime-") +
                                            QString::fromLocal8Bit(::getpwuid(0)->pw_name));
    ASSERT_TRUE(QDir().mkdir(taken));
    ASSERT_EQ(::chown(QFile::encodeName(taken).constData(), 65534, 65534), 0);

    const auto startWithout = [this](const QStringList& arguments) {
        return start(arguments, false);
    };
    auto first =
        startWithout({QStringLiteral("run"), QStringLiteral("20000"), QStringLiteral("minimised")});
    ASSERT_TRUE(waitForLine(*first, "READY"));
    auto second = startWithout({QStringLiteral("run"), QStringLiteral("0")});
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(output(*second), "SECOND\n");
    EXPECT_TRUE(waitForLine(*first, "RESTORED"));
    first->waitForFinished(10000);

    const QFileInfo own(runtime_.filePath(QStringLiteral("dravenholm-0")));
    EXPECT_TRUE(own.isDir());
    EXPECT_EQ(own.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_TRUE(QDir(taken).isEmpty()) << "nothing was put in the other user's folder";
}

TEST_F(SingleInstanceTest, IdleConnectionsHeldOpenDoNotKeepALaterCopyOut) {
    auto first =
        start({QStringLiteral("run"), QStringLiteral("30000"), QStringLiteral("minimised")});
    ASSERT_TRUE(waitForLine(*first, "READY"));
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 8; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(channelName());
        ASSERT_TRUE(idle.back()->waitForConnected(2000));
    }
    QTest::qWait(200); // the running copy has taken them in

    auto second = start({QStringLiteral("run"), QStringLiteral("0")});
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(output(*second), "SECOND\n");
    EXPECT_TRUE(waitForLine(*first, "RESTORED")) << "the later copy's request was lost";
    first->waitForFinished(10000);
}

// A flood of connections that close at once (any process of the user can make one) leaves the
// running copy answering: a later copy's request is still heard, during the flood and after.
TEST_F(SingleInstanceTest, AFloodOfConnectionsDoesNotDrownALaterCopy) {
    auto first =
        start({QStringLiteral("run"), QStringLiteral("30000"), QStringLiteral("minimised")});
    ASSERT_TRUE(waitForLine(*first, "READY"));
    for (int i = 0; i < 3000; ++i) {
        QLocalSocket socket;
        socket.connectToServer(channelName());
        socket.abort();
    }
    auto second = start({QStringLiteral("run"), QStringLiteral("0")});
    for (int i = 0; i < 3000; ++i) {
        QLocalSocket socket;
        socket.connectToServer(channelName());
        socket.abort();
    }
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(output(*second), "SECOND\n");
    EXPECT_TRUE(waitForLine(*first, "RESTORED")) << "the later copy's request was lost";
    first->waitForFinished(10000);
}

// Where the runtime folder cannot hold the channel (here its path is too long for a socket's
// name), a private folder of our own in the temporary folder stands in; where that cannot be
// had either, no copy runs without the rule.
TEST_F(SingleInstanceTest, AFolderThatCannotHoldTheChannelGivesWayToAPrivateOne) {
    QString deep = runtime_.filePath(QStringLiteral("deep"));
    while (QFile::encodeName(deep).size() < 120)
        deep += QStringLiteral("/folder");
    ASSERT_TRUE(QDir().mkpath(deep));
    ASSERT_TRUE(
        QFile::setPermissions(deep, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), deep);
    const QString temporary = runtime_.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkdir(temporary));
    environment_.insert(QStringLiteral("TMPDIR"), temporary);

    const auto startIn = [this](const QStringList& arguments) { return start(arguments, false); };
    auto first =
        startIn({QStringLiteral("run"), QStringLiteral("20000"), QStringLiteral("minimised")});
    ASSERT_TRUE(waitForLine(*first, "READY")) << output(*first).constData();
    auto second = startIn({QStringLiteral("run"), QStringLiteral("0")});
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(output(*second), "SECOND\n");
    EXPECT_TRUE(waitForLine(*first, "RESTORED"));
    first->waitForFinished(10000);
    const QFileInfo own(QDir(temporary).filePath(QStringLiteral("dravenholm-%1").arg(::getuid())));
    EXPECT_TRUE(own.isDir());
    EXPECT_EQ(own.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_TRUE(QDir(deep).isEmpty());

    // The temporary folder named is a plain file: no private folder can be made in it.
    QFile blocker(runtime_.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    environment_.insert(QStringLiteral("TMPDIR"), blocker.fileName());
    for (int copy = 0; copy < 2; ++copy) {
        auto refused = startIn({QStringLiteral("run"), QStringLiteral("5000")});
        ASSERT_TRUE(refused->waitForFinished(10000));
        EXPECT_EQ(refused->exitCode(), 3);
        const QByteArray text = output(*refused);
        EXPECT_TRUE(text.startsWith("NO RULE Dravenholm cannot make sure that only one copy"))
            << text.constData();
        EXPECT_TRUE(text.contains(QFile::encodeName(deep))) << text.constData();
    }
}
