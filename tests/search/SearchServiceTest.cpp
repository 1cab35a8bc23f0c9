// The search service as the desktop meets it: a private session bus starts the built
// dravenholm-search from a .service file when the first call comes, with no display in its
// environment; the test calls GNOME Shell's and KRunner's interfaces over that bus. Opening a
// result starts a small script in place of the window program, which writes its arguments.
#include "SearchService.h"
#include "DisplayFreeEnvironment.h"
#include "DravenholmNames.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <signal.h>

#include <functional>

namespace {

using dravenholm::search::RemoteAction;
using dravenholm::search::RemoteMatch;

// The bus name and object paths come from build definitions, so the test calls whatever names the
// build gives the service. The two interface names are the ones GNOME Shell and KRunner call.
const QString BusName = QStringLiteral(DRAVENHOLM_SEARCH_BUS_NAME);
const QString GnomePath = QStringLiteral(DRAVENHOLM_SEARCH_GNOME_PATH);
const QString KRunnerPath = QStringLiteral(DRAVENHOLM_SEARCH_KRUNNER_PATH);
const QString GnomeInterface = QStringLiteral("org.gnome.Shell.SearchProvider2");
const QString KRunnerInterface = QStringLiteral("org.kde.krunner1");
const QString AppId = QStringLiteral(DRAVENHOLM_APP_ID);

// Waits, handling events, until the condition holds or ten seconds have gone.
bool waitFor(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

// Klipper as the service finds it on the bus: the clipboard text it is handed.
class ClipboardOwner : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.klipper.klipper")
public:
    // Each text handed over, in call order; the copy test expects exactly one.
    QStringList received;
public slots:
    // Exported with ExportAllSlots, so a D-Bus call to setClipboardContents on /klipper runs this
    // slot.
    void setClipboardContents(const QString& text) { received << text; }
};

// Each test gets its own temporary folder, bus daemon and connection. Members are destroyed in
// reverse order, so folder_ is removed only after daemon_ and bus_ are gone.
class SearchServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("services")));
        // Opening writes the arguments one a line, then moves the file into place whole.
        opener_ = folder_.filePath(QStringLiteral("open.sh"));
        // "$0" is the script's own path, so the part file and "opened" sit beside it in the
        // temporary folder. printf repeats its format for each argument, giving one argument per
        // line.
        writeFile(opener_, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.part\" && mv \"$0.part\" "
                           "\"$(dirname \"$0\")/opened\"\n");
        // Owner-only with execute, so the script can be started by its path.
        QFile::setPermissions(opener_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void TearDown() override {
        // Connected only once startBus has run. The PID is asked for before disconnecting, because
        // afterwards the bus can no longer be asked. The bus started the service, not this
        // process, so nothing else would end it.
        if (bus_.isConnected()) {
            // The service this bus started ends with the test.
            if (const QDBusReply<uint> pid = bus_.interface()->servicePid(BusName); pid.isValid())
                ::kill(pid_t(pid.value()), SIGTERM);
            QDBusConnection::disconnectFromBus(bus_.name());
        }
        // The daemon runs with --nofork, so it is this QProcess's own child and terminate reaches
        // it; the wait lasts up to 5 s.
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.terminate();
            daemon_.waitForFinished(5000);
        }
    }

    // WriteOnly truncates, so any earlier content of the file is replaced.
    static void writeFile(const QString& path, const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // The environment of the bus and so of the service it starts: no display of any kind.
    QProcessEnvironment environment(const QString& locale = QStringLiteral("en_GB.UTF-8")) const {
        // Reads address_, so the result is right only once startBus has set it.
        // DRAVENHOLM_SEARCH_OPEN_WITH points the service at the script whose output opened()
        // reads.
        QProcessEnvironment environment =
            dravenholm::testsupport::DisplayFreeEnvironment(locale, folder_.path());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        environment.insert(QStringLiteral("DRAVENHOLM_SEARCH_OPEN_WITH"), opener_);
        return environment;
    }

    // A private session bus whose services are in `serviceFolder`; by default one service file
    // there that starts the built program.
    void startBus(QString serviceFolder = {}) {
        // An empty folder means the built program. Its service file runs the program with
        // --idle-exit-ms 30000. The installed-files test passes the installed services folder
        // instead.
        if (serviceFolder.isEmpty()) {
            serviceFolder = folder_.filePath(QStringLiteral("services"));
            writeFile(QDir(serviceFolder).filePath(BusName + QStringLiteral(".service")),
                      "[D-BUS Service]\nName=" + BusName.toUtf8() +
                          "\nExec=" DRAVENHOLM_SEARCH_PROGRAM " --idle-exit-ms 30000\n");
        }
        // A socket in the temporary folder, so every test has a bus of its own. The same address
        // goes into the config's listen element and into the environment.
        address_ = QStringLiteral("unix:path=") + folder_.filePath(QStringLiteral("bus"));
        const QString config = folder_.filePath(QStringLiteral("bus.conf"));
        // servicedir is what lets the bus start the service on the first call to its name. The
        // open policy lets any connection own any name, which the copy test needs in order to take
        // org.kde.klipper.
        writeFile(config, QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>%1</listen>
  <servicedir>%2</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                              .arg(address_, serviceFolder)
                              .toUtf8());
        // Set after address_, since environment() reads it; the daemon's error output is forwarded
        // to the test's own.
        daemon_.setProcessEnvironment(environment());
        daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // --print-address writes the address once the bus listens, so waitForReadyRead holds back
        // the connection until the socket exists.
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                       QStringLiteral("--print-address")});
        ASSERT_TRUE(daemon_.waitForStarted(5000));
        ASSERT_TRUE(daemon_.waitForReadyRead(10000)) << "the bus printed no address";
        // A named connection, so TearDown can close it by this name.
        bus_ = QDBusConnection::connectToBus(address_, QStringLiteral("search-test"));
        ASSERT_TRUE(bus_.isConnected()) << qPrintable(bus_.lastError().message());
    }

    // False until the first call, since the bus starts the service only on demand.
    bool serviceRunning() const { return bus_.interface()->isServiceRegistered(BusName); }

    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments) {
        // The 20 s block also covers the first call, which waits for the bus to start the service.
        // EXPECT is used because this function returns a value; callers still get the error reply.
        QDBusMessage message = QDBusMessage::createMethodCall(BusName, path, interface, method);
        message.setArguments(arguments);
        const QDBusMessage reply = bus_.call(message, QDBus::Block, 20000);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
            << method.toStdString() << ": " << reply.errorMessage().toStdString();
        return reply;
    }

    QStringList resultSet(const QStringList& terms) {
        const QDBusMessage reply =
            call(GnomePath, GnomeInterface, QStringLiteral("GetInitialResultSet"), {terms});
        // The first reply argument is the list of result ids; a missing argument gives an empty
        // list.
        return reply.arguments().value(0).toStringList();
    }

    QList<QVariantMap> metas(const QStringList& ids) {
        const QDBusMessage reply =
            call(GnomePath, GnomeInterface, QStringLiteral("GetResultMetas"), {ids});
        // The aa{sv} reply is read into maps with qdbus_cast.
        return qdbus_cast<QList<QVariantMap>>(reply.arguments().value(0));
    }

    QList<RemoteMatch> match(const QString& query) {
        const QDBusMessage reply =
            call(KRunnerPath, KRunnerInterface, QStringLiteral("Match"), {query});
        // qdbus_cast to RemoteMatch works because main registers the search types before any test
        // runs.
        return qdbus_cast<QList<RemoteMatch>>(reply.arguments().value(0));
    }

    // The arguments of the program the service started, one a line; empty when none started.
    QString opened() {
        // Waits up to 10 s for the script's file and deletes it after reading, so the next case
        // sees only what it opened.
        const QString path = folder_.filePath(QStringLiteral("opened"));
        if (!waitFor([&] { return QFile::exists(path); }))
            return {};
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(file.readAll());
        file.remove();
        return text;
    }

    // Used to read the service's /proc entries and to tell a restarted service from the old one by
    // its PID.
    uint servicePid() const { return bus_.interface()->servicePid(BusName).value(); }

    // Holds the service folder, script, bus socket and config, and is removed when the fixture
    // ends.
    QTemporaryDir folder_;
    QString opener_;
    QString address_;
    QProcess daemon_;
    // Built unconnected from an empty name. startBus replaces it, and TearDown checks isConnected
    // before touching the bus.
    QDBusConnection bus_{QString()};
};

TEST_F(SearchServiceTest, TheFirstCallStartsTheServiceWithoutADisplayAndItAnswersGnome) {
    startBus();
    // Nothing is running yet. The GetInitialResultSet call below is what starts the service, and
    // its four terms come back joined by spaces as one id.
    EXPECT_FALSE(serviceRunning());
    EXPECT_EQ(resultSet({QStringLiteral("1"), QStringLiteral("in"), QStringLiteral("to"),
                         QStringLiteral("cm")}),
              QStringList{QStringLiteral("1 in to cm")});
    EXPECT_TRUE(serviceRunning());

    // It runs on Qt Core and D-Bus alone, in an environment without a display.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(servicePid()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_TRUE(mapped.contains("libQt6DBus"));
    EXPECT_FALSE(mapped.contains("libQt6Gui"));
    QFile environ(QStringLiteral("/proc/%1/environ").arg(servicePid()));
    ASSERT_TRUE(environ.open(QIODevice::ReadOnly));
    // The environment block holds NUL-separated name=value pairs.
    const QList<QByteArray> variables = environ.readAll().split('\0');
    for (const QByteArray& variable : variables)
        EXPECT_FALSE(variable.startsWith("DISPLAY=") || variable.startsWith("WAYLAND_DISPLAY="))
            << variable.constData();

    // GetSubsearchResultSet takes the earlier results and new terms. The answer follows the new
    // terms, with mm, not the old result.
    const QDBusMessage narrowed =
        call(GnomePath, GnomeInterface, QStringLiteral("GetSubsearchResultSet"),
             {QStringList{QStringLiteral("1 in to cm")},
              QStringList{QStringLiteral("1"), QStringLiteral("in"), QStringLiteral("to"),
                          QStringLiteral("mm")}});
    EXPECT_EQ(narrowed.arguments().value(0).toStringList(),
              QStringList{QStringLiteral("1 in to mm")});

    const QList<QVariantMap> found =
        metas({QStringLiteral("1 in to cm"), QStringLiteral("no such thing"),
               QStringLiteral("350 F to C")});
    // The id that does not convert is dropped, and the other two keep their order.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].value(QStringLiteral("id")).toString(), QStringLiteral("1 in to cm"));
    EXPECT_EQ(found[0].value(QStringLiteral("name")).toString(),
              QStringLiteral("1 inch = 2.540000 cm (centimetre)"));
    EXPECT_EQ(found[0].value(QStringLiteral("description")).toString(),
              QStringLiteral("1 inch = 2.54 cm (centimetre)"));
    EXPECT_EQ(found[0].value(QStringLiteral("gicon")).toString(), AppId);
    EXPECT_EQ(found[1].value(QStringLiteral("name")).toString(),
              QStringLiteral("350 °Fahrenheit = 176.666667 °Celsius"));
    EXPECT_EQ(found[1].value(QStringLiteral("description")).toString(),
              QStringLiteral("°C = (°F − 32) × 5/9"));
}

TEST_F(SearchServiceTest, TermsThatDoNotConvertGiveNoResult) {
    startBus();
    // In order: no terms, one empty term, a number alone, units of different kinds, a control
    // character, an over-long line, too many terms, a lone surrogate, a right-to-left override,
    // and units that no category holds together.
    const QStringList cases[] = {
        {},
        {QString()},
        {QStringLiteral("350")},
        {QStringLiteral("1"), QStringLiteral("kg"), QStringLiteral("to"), QStringLiteral("m")},
        {QStringLiteral("1 in\x01"), QStringLiteral("to cm")},
        {QStringLiteral("1 in to cm"), QString(2000, QLatin1Char('x'))},
        QStringList(5000, QStringLiteral("in")),
        {QString(QChar(0xD800)), QStringLiteral("in to cm")},
        {QStringLiteral("1 in to cm\u202E")},
        {QStringLiteral("1 l to barrel mm³")},
    };
    for (const QStringList& terms : cases) {
        SCOPED_TRACE(terms.join(QLatin1Char(' ')).left(80).toStdString());
        EXPECT_TRUE(resultSet(terms).isEmpty());
    }
    // GetResultMetas also drops ids that would not convert, here one with a control character and
    // a 2000-digit line.
    EXPECT_TRUE(
        metas({QStringLiteral("1 in\x01 to cm"), QString(2000, QLatin1Char('1'))}).isEmpty());
    EXPECT_TRUE(match(QStringLiteral("kg to m")).isEmpty());
    EXPECT_TRUE(match(QStringLiteral("1 l to barrel mm³")).isEmpty());
    // Still there after all of them.
    EXPECT_EQ(resultSet({QStringLiteral("1 in to cm")}).size(), 1);
}

TEST_F(SearchServiceTest, KRunnerMatchesAndOffersCopy) {
    startBus();
    const QDBusMessage actions = call(KRunnerPath, KRunnerInterface, QStringLiteral("Actions"), {});
    const auto offered = qdbus_cast<QList<RemoteAction>>(actions.arguments().value(0));
    // Actions takes no arguments and offers one action, the copy one.
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0].id, QStringLiteral("copy"));
    EXPECT_EQ(offered[0].text, QStringLiteral("Copy the result"));
    EXPECT_EQ(offered[0].iconName, QStringLiteral("edit-copy"));

    // Match gives the line as its id, the log line as its text and the factors as its subtext.
    const QList<RemoteMatch> found = match(QStringLiteral("5 ft 3 in to cm"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].id, QStringLiteral("5 ft 3 in to cm"));
    EXPECT_EQ(found[0].text, QStringLiteral("5 ft 3 in = 160.020000 cm"));
    EXPECT_EQ(found[0].iconName, AppId);
    EXPECT_EQ(found[0].type, 100);
    EXPECT_EQ(found[0].relevance, 1.0);
    EXPECT_EQ(found[0].properties.value(QStringLiteral("subtext")).toString(),
              QStringLiteral("1 ft (feet) = 30.48 cm (centimetre); 1 inch = 2.54 cm (centimetre)"));
}

TEST_F(SearchServiceTest, CopyHandsTheResultToKlipperAndIsHarmlessWithoutIt) {
    startBus();
    // Without Klipper on the bus nothing happens, and the service carries on.
    call(KRunnerPath, KRunnerInterface, QStringLiteral("Run"),
         {QStringLiteral("1 in to cm"), QStringLiteral("copy")});
    // Run with copy must return a reply even without Klipper, and this Match shows that the
    // service still answers.
    EXPECT_EQ(match(QStringLiteral("1 in to cm")).size(), 1);

    ClipboardOwner klipper;
    ASSERT_TRUE(
        bus_.registerObject(QStringLiteral("/klipper"), &klipper, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus_.registerService(QStringLiteral("org.kde.klipper")));
    call(KRunnerPath, KRunnerInterface, QStringLiteral("Run"),
         {QStringLiteral("350 F to C"), QStringLiteral("copy")});
    ASSERT_TRUE(waitFor([&] { return !klipper.received.isEmpty(); }));
    // Copy hands over the result field alone, not the log line.
    EXPECT_EQ(klipper.received, QStringList{QStringLiteral("176.666667")});
}

TEST_F(SearchServiceTest, OpeningStartsTheProgramWithTheLineAsOneArgument) {
    startBus();
    struct Case {
        const char* name;
        QString path, interface, method;
        QVariantList arguments;
        QString expected;
    };
    // LaunchSearch joins its terms with spaces, while ActivateResult and Run pass their id. The
    // other arguments are the terms and timestamp GNOME sends and KRunner's empty action id.
    const Case cases[] = {
        {"GNOME activates a result",
         GnomePath,
         GnomeInterface,
         QStringLiteral("ActivateResult"),
         {QStringLiteral("5 ft 3 in to cm"), QStringList{QStringLiteral("5")}, uint(0)},
         QStringLiteral("5 ft 3 in to cm")},
        {"GNOME hands over the search",
         GnomePath,
         GnomeInterface,
         QStringLiteral("LaunchSearch"),
         {QStringList{QStringLiteral("350"), QStringLiteral("°F")}, uint(0)},
         QStringLiteral("350 °F")},
        {"KRunner runs a match",
         KRunnerPath,
         KRunnerInterface,
         QStringLiteral("Run"),
         {QStringLiteral("1 MPa to psi"), QString()},
         QStringLiteral("1 MPa to psi")},
        // Never through a shell: its characters arrive as typed and run nothing.
        {"shell characters",
         GnomePath,
         GnomeInterface,
         QStringLiteral("LaunchSearch"),
         {QStringList{QStringLiteral("$(touch"), QStringLiteral("pwned);'\"*")}, uint(0)},
         QStringLiteral("$(touch pwned);'\"*")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        call(c.path, c.interface, c.method, c.arguments);
        // The script writes one argument per line, so exactly two lines mean two arguments: the
        // flag, and the whole line as one argument.
        EXPECT_EQ(opened(), QStringLiteral("--quick-convert\n") + c.expected + QLatin1Char('\n'));
    }
    // No file appeared for the shell-character case, so no shell read its terms.
    EXPECT_FALSE(QFile::exists(folder_.filePath(QStringLiteral("pwned"))));

    // A line that may not be handed on opens nothing: the next one is the next opened.
    call(GnomePath, GnomeInterface, QStringLiteral("ActivateResult"),
         {QStringLiteral("1 in\x1b to cm"), QStringList{}, uint(0)});
    // A 2000-digit line is not handed on either.
    call(KRunnerPath, KRunnerInterface, QStringLiteral("Run"),
         {QString(2000, QLatin1Char('1')), QString()});
    call(KRunnerPath, KRunnerInterface, QStringLiteral("Run"),
         {QStringLiteral("1 in to cm"), QString()});
    EXPECT_EQ(opened(), QStringLiteral("--quick-convert\n1 in to cm\n"));
}

TEST_F(SearchServiceTest, TheServiceEndsWhenIdleAndCallsKeepItUp) {
    startBus();
    // Started here, not by the bus, so the test can wait for its exit. It takes the bus name
    // through the environment's bus address and has an idle time of 1500 ms.
    QProcess service;
    service.setProcessEnvironment(environment());
    service.setProcessChannelMode(QProcess::ForwardedChannels);
    service.start(QStringLiteral(DRAVENHOLM_SEARCH_PROGRAM),
                  {QStringLiteral("--idle-exit-ms"), QStringLiteral("1500")});
    ASSERT_TRUE(waitFor([&] { return serviceRunning(); }));
    const uint pid = servicePid();
    // Calls well within the idle time keep the same process up past it.
    QDeadlineTimer kept(4000);
    // A call every 200 ms for 4 s, well past the 1500 ms idle time, while the PID stays the same
    // throughout.
    while (!kept.hasExpired()) {
        ASSERT_EQ(resultSet({QStringLiteral("1 in to cm")}).size(), 1);
        ASSERT_EQ(servicePid(), pid);
        QThread::msleep(200);
    }
    // Then, left alone, it ends by itself and gives up its name.
    ASSERT_TRUE(service.waitForFinished(15000));
    // An idle exit is a normal exit with code 0.
    EXPECT_EQ(service.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(service.exitCode(), 0);
    EXPECT_FALSE(serviceRunning());
    // The next call starts it again from its service file.
    EXPECT_EQ(resultSet({QStringLiteral("1 in to cm")}).size(), 1);
    // A different PID shows that a new process answered.
    EXPECT_NE(servicePid(), pid);
}

TEST_F(SearchServiceTest, NumbersAndSpellingFollowTheSessionsLocale) {
    startBus();
    struct Case {
        const char* locale;
        QString query, text;
    };
    // The German locale reads the comma as the decimal mark. The US locale gives meter and
    // centimeter, where the German case gives centimetre.
    const Case cases[] = {
        {"de_DE.UTF-8", QStringLiteral("2,5 ft in cm"),
         QStringLiteral("2,5 ft (feet) = 76,200000 cm (centimetre)")},
        {"en_US.UTF-8", QStringLiteral("2.5 m in cm"),
         QStringLiteral("2.5 m (meter) = 250.000000 cm (centimeter)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QProcess service;
        // Each case starts its own service under its locale instead of waiting for activation,
        // since the bus's environment holds en_GB.
        service.setProcessEnvironment(environment(QString::fromLatin1(c.locale)));
        service.setProcessChannelMode(QProcess::ForwardedChannels);
        service.start(QStringLiteral(DRAVENHOLM_SEARCH_PROGRAM));
        ASSERT_TRUE(waitFor([&] { return serviceRunning(); }));
        const QList<RemoteMatch> found = match(c.query);
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0].text, c.text);
        service.terminate();
        ASSERT_TRUE(service.waitForFinished(10000));
        // Waits for the name to be released, so the next case's service is the one registered.
        ASSERT_TRUE(waitFor([&] { return !serviceRunning(); }));
    }
}

TEST_F(SearchServiceTest, TheInstalledFilesStartTheInstalledService) {
    const QString prefix = folder_.filePath(QStringLiteral("prefix"));
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    // Runs cmake --install on the build folder into a prefix inside the temporary folder. It may
    // take up to 120 s, and its merged output is shown on failure.
    install.start(QStringLiteral(DRAVENHOLM_CMAKE),
                  {QStringLiteral("--install"), QStringLiteral(DRAVENHOLM_BUILD_DIR),
                   QStringLiteral("--prefix"), prefix});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().constData();

    // GNOME Shell and KRunner find the service by the name and paths it answers on.
    QFile ini(prefix + QStringLiteral("/share/gnome-shell/search-providers/") + AppId +
              QStringLiteral(".search-provider.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QString provider = QString::fromUtf8(ini.readAll());
    // Each expected line must appear whole, on a line of its own, in the search-provider file.
    for (const QString& line :
         {QStringLiteral("[Shell Search Provider]"),
          QStringLiteral("DesktopId=") + AppId + QStringLiteral(".desktop"),
          QStringLiteral("BusName=") + BusName, QStringLiteral("ObjectPath=") + GnomePath,
          QStringLiteral("Version=2")})
        EXPECT_TRUE(provider.split(QLatin1Char('\n')).contains(line)) << line.toStdString();
    EXPECT_TRUE(QFile::exists(prefix + QStringLiteral("/share/applications/") + AppId +
                              QStringLiteral(".desktop")));
    QFile plugin(prefix + QStringLiteral("/share/krunner/dbusplugins/") + AppId +
                 QStringLiteral(".desktop"));
    ASSERT_TRUE(plugin.open(QIODevice::ReadOnly));
    const QStringList pluginLines = QString::fromUtf8(plugin.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : {QStringLiteral("X-Plasma-API=DBus"),
                                QStringLiteral("X-Plasma-DBusRunner-Service=") + BusName,
                                QStringLiteral("X-Plasma-DBusRunner-Path=") + KRunnerPath,
                                QStringLiteral("X-KDE-ServiceTypes=Plasma/Runner")})
        EXPECT_TRUE(pluginLines.contains(line)) << line.toStdString();

    // The bus starts the installed program from the installed service file.
    startBus(prefix + QStringLiteral("/share/dbus-1/services"));
    // This first Match makes the bus start the service from the installed service file.
    EXPECT_EQ(match(QStringLiteral("1 in to cm")).size(), 1);
    // /proc/<pid>/exe links to the running binary, which shows it is the installed copy under the
    // prefix and not the build's.
    EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/exe").arg(servicePid())).symLinkTarget(),
              prefix + QStringLiteral("/lib/dravenholm/dravenholm-search"));
}

} // namespace

// QCoreApplication comes first, because the tests' D-Bus connections and event processing need it.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Registers the D-Bus types, so qdbus_cast can read RemoteMatch and RemoteAction replies.
    dravenholm::search::RegisterSearchTypes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "SearchServiceTest.moc"
