// dravenholm-search: the desktop search service. The session bus starts it when GNOME Shell or
// KRunner first asks (its .service file names this executable); it answers typed conversions,
// opens them in the program beside it, and ends by itself after a while without calls. It
// needs Qt Core and Qt D-Bus only, no display.
//
//   dravenholm-search [--idle-exit-ms N]
//
// DRAVENHOLM_SEARCH_OPEN_WITH names a program to start in place of the dravenholm beside
// this executable (the tests' stand-in for the window).
#include "DravenholmNames.h"
#include "EnvironmentLocale.h"
#include "SearchService.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* ObjectPathGnome = DRAVENHOLM_SEARCH_GNOME_PATH;
constexpr const char* ObjectPathKRunner = DRAVENHOLM_SEARCH_KRUNNER_PATH;
constexpr const char* BusName = DRAVENHOLM_SEARCH_BUS_NAME;
constexpr const char* AppId = DRAVENHOLM_APP_ID;

int usage() {
    std::fputs("usage: dravenholm-search [--idle-exit-ms N]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using namespace dravenholm;
    using namespace dravenholm::search;
    QCoreApplication app(argc, argv);

    ServiceSettings settings;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        bool ok = false;
        if (arguments[i] == QLatin1String("--idle-exit-ms") && i + 1 < arguments.size())
            settings.idleExitMs = arguments[++i].toInt(&ok);
        if (!ok || settings.idleExitMs < 0)
            return usage();
    }
    // Numbers as the command line writes them, from the same environment.
    settings.options.spelling = cli::UseEnvironmentLocale(std::getenv);
    settings.iconName = QString::fromLatin1(AppId);
    const QString openWith = qEnvironmentVariable("DRAVENHOLM_SEARCH_OPEN_WITH");
    settings.openProgram =
        !openWith.isEmpty()
            ? openWith
            : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("dravenholm"));

    RegisterSearchTypes();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "dravenholm-search: no session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    SearchService service(settings);
    QObject::connect(&service, &SearchService::idle, &app, &QCoreApplication::quit);
    auto* gnome = new GnomeSearchProvider(&service);
    auto* krunner = new KRunnerRunner(&service);
    if (!bus.registerObject(QString::fromLatin1(ObjectPathGnome), gnome,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerObject(QString::fromLatin1(ObjectPathKRunner), krunner,
                            QDBusConnection::ExportAllSlots)) {
        std::fputs("dravenholm-search: cannot register the search objects\n", stderr);
        return 1;
    }
    // The name last, once the objects answer: a caller the bus queued gets an answer.
    if (!bus.registerService(QString::fromLatin1(BusName))) {
        std::fprintf(stderr, "dravenholm-search: the name %s is taken\n", BusName);
        return 1;
    }
    const int status = app.exec();
    bus.unregisterService(QString::fromLatin1(BusName));
    return status;
}
