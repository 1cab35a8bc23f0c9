#pragma once
// The desktop search service over D-Bus: GNOME Shell's search provider and KRunner's runner on
// one connection, a thin layer over the answers (SearchAnswers.h). An answer is opened in the
// program's quick convert by starting `dravenholm --quick-convert LINE` beside this executable
// (the running copy takes it over); "copy" puts the result on the clipboard through Klipper.
// The service ends by itself after a while without calls; the bus starts it again.

#include "SearchAnswers.h"

#include <QDBusArgument>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <optional>

namespace dravenholm::search {

// KRunner's match, a(sssida{sv}): id, text, icon name, type, relevance, properties.
struct RemoteMatch {
    QString id;
    QString text;
    QString iconName;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};
// KRunner's action, a(sss): id, text, icon name.
struct RemoteAction {
    QString id;
    QString text;
    QString iconName;
};

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action);

// Registers the D-Bus types above (and aa{sv}) with Qt; once before any call.
void RegisterSearchTypes();

inline constexpr int DefaultIdleExitMs = 60000;
// KRunner's match types: an exact match stands first.
inline constexpr int ExactMatch = 100;
inline constexpr const char* CopyActionId = "copy";

struct ServiceSettings {
    QueryResultOptions options;
    QString iconName;    // the program's icon, as the desktop entry names it
    QString openProgram; // the program started with --quick-convert
    int idleExitMs = DefaultIdleExitMs;
};

// What both interfaces share: the answers, opening and copying, and the idle timer that every
// call restarts.
class SearchService : public QObject {
    Q_OBJECT
public:
    explicit SearchService(ServiceSettings settings, QObject* parent = nullptr);

    // Every call of either interface starts here: the service stays while it is used.
    void touch();
    std::optional<Answer> answer(const QString& line) const;
    // Starts the program with the line in quick convert; nothing for a line it may not take.
    void open(const QString& line) const;
    // Hands the text to Klipper; nothing happens where Klipper is not running.
    void copyToClipboard(const QString& text) const;
    const QString& iconName() const { return settings_.iconName; }

signals:
    void idle();

private:
    ServiceSettings settings_;
    QTimer idleTimer_;
};

// org.gnome.Shell.SearchProvider2
class GnomeSearchProvider : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
public:
    explicit GnomeSearchProvider(SearchService* service) : QObject(service), service_(service) {}

public slots:
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    QStringList resultSet(const QStringList& terms);
    SearchService* service_;
};

// org.kde.krunner1
class KRunnerRunner : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    explicit KRunnerRunner(SearchService* service) : QObject(service), service_(service) {}

public slots:
    QList<dravenholm::search::RemoteAction> Actions();
    QList<dravenholm::search::RemoteMatch> Match(const QString& query);
    void Run(const QString& matchId, const QString& actionId);

private:
    SearchService* service_;
};

} // namespace dravenholm::search

Q_DECLARE_METATYPE(dravenholm::search::RemoteMatch)
Q_DECLARE_METATYPE(dravenholm::search::RemoteAction)
