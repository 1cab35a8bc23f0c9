#include "CalculatorMemoryFile.h"

#include "MemoryFile.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    QFile file(path);
    if (!file.exists())
        return 0;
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
    QSaveFile file(path);
    // Unbuffered, so that a failed write is seen by write() and commit() keeps the old file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail("File access denied", path);
    const auto bytes = MemoryToBytes(value);
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit())
        fail("Disk write error", path);
}

} // namespace dravenholm
