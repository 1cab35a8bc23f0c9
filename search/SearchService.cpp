/*
 * Implements the D-Bus side of the search service: the marshalling of KRunner's match and action
 * structs, the shared SearchService, and the two interface objects that call into it. Each slot of
 * GnomeSearchProvider and KRunnerRunner first calls touch() to restart the idle countdown, then
 * works from a line through answer(), which hands it to AnswerLine. The identifier handed to the
 * desktop is the answer's id. GetResultMetas, ActivateResult and Run take that id back and compute
 * the answer again, so no state is kept between calls. RegisterSearchTypes must run before the
 * objects are exported, so that Qt can marshal their return types.
 */
#include "SearchService.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QProcess>

#include <string>
#include <vector>

namespace dravenholm::search {

// The field order is the wire order of a(sssida{sv}): id, text, icon name, type, relevance,
// properties. The reader below must follow the same order, or values land in the wrong members.
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match) {
    argument.beginStructure();
    argument << match.id << match.text << match.iconName << match.type << match.relevance
             << match.properties;
    argument.endStructure();
    return argument;
}

// Mirror of the writer above. Reading in any other order would shift every field after the first
// mismatch.
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match) {
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >>
        match.properties;
    argument.endStructure();
    return argument;
}

// The a(sss) struct KRunner reads for an action: id, text, icon name, in that order.
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action) {
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action) {
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

// Without these registrations QtDBus cannot marshal the slots' return types QList<RemoteMatch>,
// QList<RemoteAction> and QList<QVariantMap>, the aa{sv} that GetResultMetas returns.
void RegisterSearchTypes() {
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<QList<RemoteMatch>>();
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<QList<RemoteAction>>();
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

namespace {

// toStdString gives UTF-8, so JoinTerms sees the bytes AnswerLine will check. An empty result,
// meaning the words together were too long, then goes on like any other line.
std::string joined(const QStringList& terms) {
    std::vector<std::string> words;
    words.reserve(std::size_t(terms.size()));
    for (const QString& term : terms)
        words.push_back(term.toStdString());
    return JoinTerms(words);
}

} // namespace

// The single-shot timer starts in the constructor, so a service that never gets a call still emits
// idle after idleExitMs (60000 by default) and main quits.
SearchService::SearchService(ServiceSettings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)) {
    idleTimer_.setSingleShot(true);
    idleTimer_.setInterval(settings_.idleExitMs);
    connect(&idleTimer_, &QTimer::timeout, this, &SearchService::idle);
    idleTimer_.start();
}

// start() on a running QTimer restarts it, so the full interval counts again from each call.
void SearchService::touch() {
    idleTimer_.start();
}

// Length, UTF-8 and control-character checks all happen inside AnswerLine; nothing is filtered
// here.
std::optional<Answer> SearchService::answer(const QString& line) const {
    return AnswerLine(line.toStdString(), settings_.options);
}

// open takes identifiers and terms straight from the bus, so the line is checked here before
// anything is started.
void SearchService::open(const QString& line) const {
    if (!IsAcceptableLine(line.toStdString()))
        return;
    // An argument list, never a shell: the line reaches the program as one argument.
    QProcess::startDetached(settings_.openProgram, {QStringLiteral("--quick-convert"), line});
}

// Sent without waiting for a reply, so a copy never blocks the service's event loop.
void SearchService::copyToClipboard(const QString& text) const {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.klipper"), QStringLiteral("/klipper"),
        QStringLiteral("org.kde.klipper.klipper"), QStringLiteral("setClipboardContents"));
    call << text;
    // Klipper is part of a running Plasma session; nothing is started for it, and no reply
    // is awaited.
    call.setAutoStartService(false);
    QDBusConnection::sessionBus().send(call);
}

// At most one identifier: the answer's id, or an empty list when the line does not convert.
QStringList GnomeSearchProvider::resultSet(const QStringList& terms) {
    service_->touch();
    const QString line = QString::fromStdString(joined(terms));
    if (const std::optional<Answer> found = service_->answer(line))
        return {QString::fromStdString(found->id)};
    return {};
}

QStringList GnomeSearchProvider::GetInitialResultSet(const QStringList& terms) {
    return resultSet(terms);
}

QStringList GnomeSearchProvider::GetSubsearchResultSet(const QStringList&,
                                                       const QStringList& terms) {
    // One answer at most, made from the whole line: the earlier results narrow nothing.
    return resultSet(terms);
}

// Identifiers whose line no longer converts are skipped, so the list can be shorter than the
// request.
QList<QVariantMap> GnomeSearchProvider::GetResultMetas(const QStringList& identifiers) {
    service_->touch();
    QList<QVariantMap> metas;
    for (const QString& identifier : identifiers) {
        const std::optional<Answer> found = service_->answer(identifier);
        if (!found)
            continue;
        metas.append({{QStringLiteral("id"), identifier},
                      {QStringLiteral("name"), QString::fromStdString(found->name)},
                      {QStringLiteral("description"), QString::fromStdString(found->description)},
                      {QStringLiteral("gicon"), service_->iconName()}});
    }
    return metas;
}

// The identifier is the line itself. The terms and timestamp are not used.
void GnomeSearchProvider::ActivateResult(const QString& identifier, const QStringList&, uint) {
    service_->touch();
    service_->open(identifier);
}

// Opens the joined terms even when they gave no answer; open drops only lines that
// IsAcceptableLine refuses.
void GnomeSearchProvider::LaunchSearch(const QStringList& terms, uint) {
    service_->touch();
    service_->open(QString::fromStdString(joined(terms)));
}

// The one action, "copy", is offered for every match; Run checks its id.
QList<RemoteAction> KRunnerRunner::Actions() {
    service_->touch();
    return {{QString::fromLatin1(CopyActionId), QStringLiteral("Copy the result"),
             QStringLiteral("edit-copy")}};
}

// Each answer is reported as an exact match at full relevance, with the factor or formula as
// subtext.
QList<RemoteMatch> KRunnerRunner::Match(const QString& query) {
    service_->touch();
    const std::optional<Answer> found = service_->answer(query);
    if (!found)
        return {};
    RemoteMatch match;
    match.id = QString::fromStdString(found->id);
    match.text = QString::fromStdString(found->name);
    match.iconName = service_->iconName();
    match.type = ExactMatch;
    match.relevance = 1.0;
    match.properties.insert(QStringLiteral("subtext"), QString::fromStdString(found->description));
    return {match};
}

// An empty actionId means the match itself was chosen. For "copy" the answer is recomputed from
// matchId and only its bare result goes to the clipboard. Any other action id does nothing.
void KRunnerRunner::Run(const QString& matchId, const QString& actionId) {
    service_->touch();
    if (actionId.isEmpty()) {
        service_->open(matchId);
    } else if (actionId == QLatin1String(CopyActionId)) {
        if (const std::optional<Answer> found = service_->answer(matchId))
            service_->copyToClipboard(QString::fromStdString(found->result));
    }
}

} // namespace dravenholm::search
