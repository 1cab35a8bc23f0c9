#include "LogFiles.h"

#include "LogControl.h"
#include "LogFileFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace dravenholm::resultslog {

namespace {

[[noreturn]] void fail(const QString& action, const QString& path, const QString& reason) {
    throw LogFileError(QStringLiteral("Cannot %1 the log file \"%2\": %3")
                           .arg(action, QDir::toNativeSeparators(path), reason));
}

} // namespace

QStringList ReadLogFile(const QString& path) {
    if (path.isEmpty())
        fail(QStringLiteral("open"), path, QStringLiteral("No file name was given."));
    if (QFileInfo(path).isDir())
        fail(QStringLiteral("open"), path, QStringLiteral("It is a folder."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("open"), path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        fail(QStringLiteral("read"), path, file.errorString());
    file.close();

    QStringList lines;
    for (const auto& line : DecodeLogFile(std::string_view(bytes.constData(), bytes.size())))
        lines.push_back(ToQString(line));
    return lines;
}

void WriteLogFile(const QString& path, const QStringList& lines) {
    if (path.isEmpty())
        fail(QStringLiteral("save"), path, QStringLiteral("No file name was given."));
    const QFileInfo target(path);
    if (target.isDir())
        fail(QStringLiteral("save"), path, QStringLiteral("It is a folder."));

    std::vector<std::u16string> text;
    text.reserve(size_t(lines.size()));
    for (const QString& line : lines)
        text.push_back(line.toStdU16String());
    const std::string bytes = EncodeLogFile(text);

    // A device or pipe chosen as the target is written to directly; it cannot be replaced.
    std::unique_ptr<QFileDevice> file;
    if (target.exists() && !target.isFile())
        file = std::make_unique<QFile>(path);
    else
        file = std::make_unique<QSaveFile>(path);
    // Unbuffered: a write that fails part-way (a full disk) is seen at once, and the old file
    // stays in place.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(QStringLiteral("save"), path, file->errorString());
    if (file->write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        fail(QStringLiteral("save"), path, file->errorString());
    if (auto* saveFile = dynamic_cast<QSaveFile*>(file.get())) {
        if (!saveFile->commit())
            fail(QStringLiteral("save"), path, saveFile->errorString());
    } else {
        if (!file->flush())
            fail(QStringLiteral("save"), path, file->errorString());
        file->close();
        if (file->error() != QFileDevice::NoError)
            fail(QStringLiteral("save"), path, file->errorString());
    }
}

} // namespace dravenholm::resultslog
