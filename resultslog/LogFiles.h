#pragma once
// Reading and writing results-log files. Every failure throws LogFileError with a text that
// names the file and the reason; the general error report shows it.

#include "LogControl.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

class QPlainTextEdit;

namespace dravenholm::resultslog {

class LogFileError : public std::runtime_error {
public:
    explicit LogFileError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// The largest file that opens into the log (512 MiB; its text takes several times that in
// the log). Anything larger is refused before it is read.
inline constexpr qint64 MaxLogFileSize = qint64(512) << 20;

// A log file's lines joined by LF; the count tells no lines from one empty line.
struct LogFileText {
    QString joinedLines;
    qsizetype lineCount = 0;
    // The bytes after a byte 26 (Ctrl+Z), where the text of the program's files ends: not read.
    qint64 bytesNotRead = 0;
};

// Reads the whole file; nothing is kept open afterwards. Only a regular file of at most
// MaxLogFileSize bytes is read: a folder, a pipe, a device or a larger file is refused.
// Nothing when the progress asked to stop.
std::optional<LogFileText> ReadLogFileText(const QString& path, const LogProgress& progress = {});
QStringList ReadLogFile(const QString& path);

// Writes the lines, each followed by CR LF. An existing file is replaced only once the new
// content is completely on disk, so a failed save leaves it as it was.
void WriteLogFile(const QString& path, const QStringList& lines);
// Writes the log's lines, the same way, without gathering them first: a long line whole,
// however wide the window shows it. False when the progress asked to stop; the earlier file is
// then as it was.
bool SaveLogFile(const QString& path, const QPlainTextEdit* log, const LogProgress& progress = {});

} // namespace dravenholm::resultslog
