#include "LogFiles.h"

#include "LogControl.h"
#include "LogFileFormat.h"
#include "SafeFile.h"
#include "Utf16Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
        lines.push_back(platform::ToQString(line));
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
        text.push_back(platform::ToU16String(line));
    const std::string bytes = EncodeLogFile(text);

    // A device or pipe chosen as the target is written to directly; it cannot be replaced.
    platform::SafeFileWriter file(path, platform::SpecialTarget::WriteThrough);
    if (!file.open() || !file.write(bytes) || !file.commit())
        fail(QStringLiteral("save"), path, file.errorString());
}

} // namespace dravenholm::resultslog
