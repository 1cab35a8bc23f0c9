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
    if (!info.isFile())
        fail("File access denied", path);
    QFile file(path);
    // Opened for both, like the write at closing: a file that cannot be kept up to date is
    // reported at once.
    if (!file.open(QIODevice::ReadWrite))
        fail("File access denied", path);
    const QByteArray bytes = file.read(MemoryFileSize);
    return MemoryFromBytes(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                           QDir::toNativeSeparators(path).toStdString());
}

void SaveCalculatorMemory(const QString& path, double value) {
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        fail("File access denied", path);
    platform::SafeFileWriter file(path);
    if (!file.open())
        fail("File access denied", path);
    const auto bytes = MemoryToBytes(value);
    if (!file.write(std::string_view(bytes.data(), bytes.size())) || !file.commit())
        fail("Disk write error", path);
}

} // namespace dravenholm
