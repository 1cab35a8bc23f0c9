/*
 * Reads a log file into one LF-joined string and writes log lines through a buffered writer, every
 * failure thrown as LogFileError by fail. Reading checks the path's kind and size before opening,
 * reads in chunks with progress, cuts the bytes at the text end, then decodes and joins the lines
 * inside the result string. Writing checks the target, gathers lines in a buffer, and commits only
 * at the end.
 */
#include "LogFiles.h"

#include "LogFileFormat.h"
#include "SafeFile.h"
#include "TextEncoding.h"
#include "TextFile.h"
#include "Utf16Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <string>

namespace dravenholm::resultslog {

namespace {

// 4 MiB: the size of each read step, and the buffered size at which the writer flushes.
constexpr qint64 ChunkSize = 4 << 20;

[[noreturn]] void fail(const QString& action, const QString& path, const QString& reason) {
    throw LogFileError(QStringLiteral("Cannot %1 the log file \"%2\": %3")
                           .arg(action, QDir::toNativeSeparators(path), reason));
}

void checkSaveTarget(const QString& path) {
    if (path.isEmpty())
        fail(QStringLiteral("save"), path, QStringLiteral("No file name was given."));
    if (QFileInfo(path).isDir())
        fail(QStringLiteral("save"), path, QStringLiteral("It is a folder."));
}

// Writes through a buffer, so that the file sees large writes.
class BufferedLogWriter {
public:
    explicit BufferedLogWriter(const QString& path)
        : path_(path), file_(path, platform::SpecialTarget::WriteThrough) {
        if (!file_.open())
            fail(QStringLiteral("save"), path_, file_.errorString());
        // Room for a full chunk plus the line that crosses it, so a short line seldom makes the
        // buffer grow.
        buffer_.reserve(size_t(ChunkSize) + 4096);
    }
    void line(const QString& text) {
        text::AppendTextLine(buffer_, platform::U16View(text));
        if (qint64(buffer_.size()) >= ChunkSize)
            flush();
    }
    // The rest of the buffer is written before the commit; without this flush the file would lose
    // its last lines.
    void commit() {
        flush();
        if (!file_.commit())
            fail(QStringLiteral("save"), path_, file_.errorString());
    }
    void cancel() { file_.cancel(); }

private:
    void flush() {
        if (!file_.write(buffer_))
            fail(QStringLiteral("save"), path_, file_.errorString());
        buffer_.clear();
    }
    QString path_;
    platform::SafeFileWriter file_;
    std::string buffer_;
};

} // namespace

std::optional<LogFileText> ReadLogFileText(const QString& path, const LogProgress& progress) {
    const QString action = QStringLiteral("open");
    if (path.isEmpty())
        fail(action, path, QStringLiteral("No file name was given."));
    // Decided before the file is opened: opening a pipe would wait for a writer, and a device
    // can have no end.
    const QFileInfo info(path);
    if (info.isDir())
        fail(action, path, QStringLiteral("It is a folder."));
    if (info.exists() && !info.isFile())
        fail(action, path,
             QStringLiteral("It is not a regular file (a pipe, a device or a socket)."));
    if (info.size() > MaxLogFileSize)
        fail(action, path,
             QStringLiteral("It is larger than %1 MB, the most a log file may have.")
                 .arg(MaxLogFileSize >> 20));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(action, path, file.errorString());

    // The size is taken from the open file; if the file shrinks meanwhile, the loop ends early and
    // truncate keeps only the bytes read.
    const qint64 size = file.size();
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const qint64 step = file.read(bytes.data() + done, std::min(ChunkSize, size - done));
        if (step < 0)
            fail(QStringLiteral("read"), path, file.errorString());
        if (step == 0)
            break; // the file became shorter meanwhile
        done += step;
        if (progress && !progress(done, size))
            return std::nullopt;
    }
    file.close();
    bytes.truncate(done);

    const std::string_view data =
        text::TextFileData(std::string_view(bytes.constData(), size_t(bytes.size())));
    LogFileText result;
    // Example: 100 bytes cut to 60 by a byte 26 at index 60 give 100 - 60 - 1 = 39 bytes not read.
    if (data.size() < size_t(bytes.size())) // the byte 26 itself is no data
        result.bytesNotRead = qint64(bytes.size()) - qint64(data.size()) - 1;
    // Room for one UTF-16 unit per data byte; DecodeTextInto writes straight into the string's
    // storage and returns the unit count, which JoinTextLines then shortens in place.
    result.joinedLines = QString(qsizetype(data.size()), Qt::Uninitialized);
    auto* units = reinterpret_cast<char16_t*>(result.joinedLines.data());
    size_t count = text::DecodeTextInto(data, units);
    bytes = QByteArray();
    size_t lineCount = 0;
    count = text::JoinTextLines(units, count, lineCount);
    result.joinedLines.truncate(qsizetype(count));
    result.joinedLines.squeeze();
    result.lineCount = qsizetype(lineCount);
    return result;
}

QStringList ReadLogFile(const QString& path) {
    // Without a progress callback the read cannot stop, so the optional always holds a value here.
    const LogFileText text = *ReadLogFileText(path);
    // No lines gives an empty list, because splitting an empty string would give one empty line
    // instead.
    if (text.lineCount == 0)
        return {};
    return text.joinedLines.split(QLatin1Char('\n'));
}

void WriteLogFile(const QString& path, const QStringList& lines) {
    checkSaveTarget(path);
    BufferedLogWriter writer(path);
    for (const QString& line : lines)
        writer.line(line);
    writer.commit();
}

bool SaveLogFile(const QString& path, const QPlainTextEdit* log, const LogProgress& progress) {
    checkSaveTarget(path);
    BufferedLogWriter writer(path);
    const bool completed = ForEachLogLine(
        log, [&](const QString& line) { writer.line(line); }, progress);
    if (!completed) {
        // On a stop the writer is cancelled rather than committed, so an earlier file stays as it
        // was.
        writer.cancel();
        return false;
    }
    writer.commit();
    return true;
}

} // namespace dravenholm::resultslog
