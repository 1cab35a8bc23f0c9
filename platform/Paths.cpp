#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace dravenholm::platform {

namespace {

QString& overrideFolder() {
    static QString folder;
    return folder;
}

bool folderIsWritable(const QString& folder) {
    // Permission bits do not tell the whole story (read-only mounts, ACLs): try it.
    QTemporaryFile probe(folder + QStringLiteral("/.dravenholm-probe-XXXXXX"));
    return probe.open();
}

} // namespace

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

QString DataFolderFor(const QString& programFolder) {
    // A folder under /usr belongs to the package manager, even where root could write it.
    const bool systemInstall = programFolder.startsWith(QStringLiteral("/usr/"));
    if (!systemInstall && folderIsWritable(programFolder))
        return programFolder;
    QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config/Dravenholm");
    QDir().mkpath(config);
    return config;
}

QString DataFolder() {
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    static const QString folder = DataFolderFor(ProgramFolder());
    return folder;
}

QString DataFilePath(const QString& name) {
    return DataFolder() + QLatin1Char('/') + name;
}

QString& DataFolderSlot() {
    return overrideFolder();
}

} // namespace dravenholm::platform
