#include "CalculatorMemoryFile.h"

#include "MemoryFile.h"
#include "Paths.h"
#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dravenholm {

namespace {
[[noreturn]] void fail(const char* what, const QString& path) {
    throw InOutError(std::string(what) + ": " + QDir::toNativeSeparators(path).toStdString());
}
} // namespace

QString CalculatorMemoryFilePath() {
    return platform::DataFilePath(QStringLiteral("mem.dat"));
}

double LoadCalculatorMemory(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return 0;
    // A folder, a pipe or a device is refused unopened: a pipe's read would wait for a writer.
    if (info.isDir())
        fail("File access denied (a folder stands in the place of the memory file)", path);
    if (!info.isFile())
        fail("File access denied (not a regular file)", path);
    // Opened only to read: a read-only file still gives its value; the write at closing
    // reports what keeps it from being kept up to date.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("File access denied", path);
    const QByteArray bytes = file.read(MemoryFileSize);
    return MemoryFromBytes(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                           QDir::toNativeSeparators(path).toStdString());
}

void SaveCalculatorMemory(const QString& path, double value) {
    const QFileInfo info(path);
    if (info.isDir())
        fail("File access denied (a folder stands in the place of the memory file)", path);
    if (info.exists() && !info.isFile())
        fail("File access denied (not a regular file)", path);
    if (info.exists() && !info.isWritable())
        fail("File access denied (the file is read-only)", path);
    platform::SafeFileWriter file(path);
    if (!file.open())
        fail("File access denied", path);
    const auto bytes = MemoryToBytes(value);
    if (!file.write(std::string_view(bytes.data(), bytes.size())) || !file.commit())
        fail("Disk write error", path);
}

} // namespace dravenholm
