// The desktop search's answer latency: the answers core in the process for a few queries, and
// the round trip over a private session bus to the built dravenholm-search once it has
// answered its first query (GNOME Shell's result set and metas, KRunner's match).
#include "DravenholmNames.h"
#include "SearchAnswers.h"
#include "SearchService.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <signal.h>

#include <cstdio>
#include <memory>

namespace {

// Indexed by range(0): BM_Answer runs all six, while the bus benchmarks use only 1 ("350 F to C")
// and 3 ("5 ft 3 in to cm").
const char* const Queries[] = {"1 in to cm",      "350 F to C",         "1 MPa to psi",
                               "5 ft 3 in to cm", "160.02 cm to ft in", "not a query"};

// The answers core alone, in the process with default options, with no bus, daemon or service
// started.
void BM_Answer(benchmark::State& state) {
    const char* query = Queries[state.range(0)];
    state.SetLabel(query);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            dravenholm::search::AnswerLine(query, dravenholm::QueryResultOptions{}));
}
// The range is derived from the array, so its six entries give runs 0 to 5, and adding a query
// adds a run.
BENCHMARK(BM_Answer)->DenseRange(0, std::size(Queries) - 1)->Unit(benchmark::kMicrosecond);

// A private bus with the service on it, made once for the bus benchmarks.
class PrivateBus {
public:
    // The order matters: the service file and config are written before the daemon reads them, the
    // daemon is started and awaited before the service and this connection use its address, and
    // the name must be registered before any call.
    PrivateBus() {
        const QString address = QStringLiteral("unix:path=") + folder_.filePath("bus");
        // The service file for the first-query benchmark, which lets the bus start the service.
        QDir(folder_.path()).mkdir(QStringLiteral("services"));
        // dbus-daemon finds an activatable service in its servicedir by a file named after the bus
        // name with ".service", whose Exec line is the program it starts.
        QFile service(folder_.filePath("services/" DRAVENHOLM_SEARCH_BUS_NAME ".service"));
        service.open(QIODevice::WriteOnly);
        service.write("[D-BUS Service]\nName=" DRAVENHOLM_SEARCH_BUS_NAME
                      "\nExec=" DRAVENHOLM_SEARCH_PROGRAM "\n");
        service.close();
        QFile config(folder_.filePath("bus.conf"));
        config.open(QIODevice::WriteOnly);
        // A session bus listening on a socket in the temporary folder, with a policy that lets any
        // connection send to and own any name, so the service can claim its name.
        config.write(QStringLiteral("<busconfig><type>session</type><listen>%1</listen>"
                                    "<servicedir>%2</servicedir>"
                                    "<policy context=\"default\"><allow send_destination=\"*\" "
                                    "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                    "<allow own=\"*\"/></policy></busconfig>")
                         .arg(address, folder_.filePath("services"))
                         .toUtf8());
        config.close();
        daemon_.setStandardErrorFile(QProcess::nullDevice());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        daemon_.setProcessEnvironment(environment);
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=") + config.fileName(),
                       QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        // With --print-address the daemon writes its address once it listens, so this returns when
        // the socket is ready, or after 10 s; the result is not checked.
        daemon_.waitForReadyRead(10000);
        // The service gets the same environment, so it finds this private bus through
        // DBUS_SESSION_BUS_ADDRESS rather than the user's session bus.
        service_.setProcessEnvironment(environment);
        service_.start(QStringLiteral(DRAVENHOLM_SEARCH_PROGRAM),
                       {QStringLiteral("--idle-exit-ms"), QStringLiteral("600000")});
        bus_ = QDBusConnection::connectToBus(address, QStringLiteral("search-bench"));
        if (!bus_.isConnected())
            std::fprintf(stderr, "no bus at %s: %s\n", qPrintable(address),
                         qPrintable(bus_.lastError().message()));
        // Polls every 5 ms for up to 10 s until the name is owned; on timeout the loop just ends.
        QDeadlineTimer deadline(10000);
        while (!bus_.interface()->isServiceRegistered(QStringLiteral(DRAVENHOLM_SEARCH_BUS_NAME)) &&
               !deadline.hasExpired())
            QThread::msleep(5);
    }
    ~PrivateBus() {
        // The service is stopped first, because stopService still needs the bus connection to find
        // the answering process.
        stopService();
        QDBusConnection::disconnectFromBus(bus_.name());
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }

    // A blocking call to the service's name; the returned message is the reply or an error
    // message, which callers tell apart by its type.
    QDBusMessage call(const char* path, const char* interface, const char* method,
                      const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            QStringLiteral(DRAVENHOLM_SEARCH_BUS_NAME), QString::fromLatin1(path),
            QString::fromLatin1(interface), QString::fromLatin1(method));
        message.setArguments(arguments);
        return bus_.call(message);
    }

    // The service that answers now, stopped; the next call has the bus start it again.
    void stopService() {
        // Terminating service_ stops only the process started in the constructor; a process the
        // bus later started itself is found by the pid the bus reports and sent SIGTERM.
        service_.terminate();
        service_.waitForFinished(5000);
        const QDBusReply<uint> pid =
            bus_.interface()->servicePid(QStringLiteral(DRAVENHOLM_SEARCH_BUS_NAME));
        if (pid.isValid())
            ::kill(pid_t(pid.value()), SIGTERM);
        // Waits up to 10 s for the name to be released, so the next call goes through bus
        // activation.
        QDeadlineTimer deadline(10000);
        while (bus_.interface()->isServiceRegistered(QStringLiteral(DRAVENHOLM_SEARCH_BUS_NAME)) &&
               !deadline.hasExpired())
            QThread::msleep(1);
    }

private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QProcess service_;
    // A connection with an empty name, not connected until the constructor assigns the real one.
    QDBusConnection bus_{QString()};
};

// Made on first use and ended in main(), while the application object still stands.
std::unique_ptr<PrivateBus> sharedBus;
// Only the bus benchmarks create the bus, so running BM_Answer alone starts no daemon.
PrivateBus& privateBus() {
    if (!sharedBus)
        sharedBus = std::make_unique<PrivateBus>();
    return *sharedBus;
}

// GNOME Shell's way: the result set for the words, then the metas of the result.
void BM_GnomeRoundTrip(benchmark::State& state) {
    PrivateBus& bus = privateBus();
    // Split on single spaces: "350 F to C" becomes the four terms "350", "F", "to", "C".
    const QStringList terms = QString::fromUtf8(Queries[state.range(0)]).split(QLatin1Char(' '));
    state.SetLabel(Queries[state.range(0)]);
    bus.call(DRAVENHOLM_SEARCH_GNOME_PATH, "org.gnome.Shell.SearchProvider2", "GetInitialResultSet",
             {terms}); // the first query, not measured
    for (auto _ : state) {
        const QDBusMessage ids =
            bus.call(DRAVENHOLM_SEARCH_GNOME_PATH, "org.gnome.Shell.SearchProvider2",
                     "GetInitialResultSet", {terms});
        const QDBusMessage metas =
            bus.call(DRAVENHOLM_SEARCH_GNOME_PATH, "org.gnome.Shell.SearchProvider2",
                     "GetResultMetas", {ids.arguments().value(0)});
        if (metas.type() != QDBusMessage::ReplyMessage)
            state.SkipWithError("no reply");
    }
}
// Arguments 1 and 3 select "350 F to C" and "5 ft 3 in to cm".
BENCHMARK(BM_GnomeRoundTrip)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_KRunnerMatch(benchmark::State& state) {
    PrivateBus& bus = privateBus();
    const QString query = QString::fromUtf8(Queries[state.range(0)]);
    state.SetLabel(Queries[state.range(0)]);
    // An untimed warm-up call, as in the GNOME benchmark.
    bus.call(DRAVENHOLM_SEARCH_KRUNNER_PATH, "org.kde.krunner1", "Match", {query});
    for (auto _ : state) {
        const QDBusMessage reply =
            bus.call(DRAVENHOLM_SEARCH_KRUNNER_PATH, "org.kde.krunner1", "Match", {query});
        if (reply.type() != QDBusMessage::ReplyMessage)
            state.SkipWithError("no reply");
    }
}
BENCHMARK(BM_KRunnerMatch)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The first query of a search: the bus starts the service, which answers (KRunner's match).
void BM_FirstQuery(benchmark::State& state) {
    PrivateBus& bus = privateBus();
    for (auto _ : state) {
        // Stopping and waiting for the name to go is excluded, so each timed call covers the bus
        // starting the service and its answer.
        state.PauseTiming();
        bus.stopService();
        state.ResumeTiming();
        const QDBusMessage reply = bus.call(DRAVENHOLM_SEARCH_KRUNNER_PATH, "org.kde.krunner1",
                                            "Match", {QStringLiteral("350 F to C")});
        if (reply.type() != QDBusMessage::ReplyMessage)
            state.SkipWithError("no reply");
    }
}
// Twenty iterations, since each one starts a new process.
BENCHMARK(BM_FirstQuery)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The application object must exist before the bus is used and must outlive sharedBus.
    QCoreApplication app(argc, argv);
    dravenholm::search::RegisterSearchTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Ends the service and the daemon before the application object is destroyed.
    sharedBus.reset();
    return 0;
}
