#pragma once
// Reading and writing results-log files. Every failure throws LogFileError with a text that
// names the file and the reason; the general error report shows it.

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace dravenholm::resultslog {

class LogFileError : public std::runtime_error {
public:
    explicit LogFileError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// Reads the whole file and gives its lines; nothing is kept open afterwards.
QStringList ReadLogFile(const QString& path);

// Writes the lines, each followed by CR LF. An existing file is replaced only once the new
// content is completely on disk, so a failed save leaves it as it was.
void WriteLogFile(const QString& path, const QStringList& lines);

} // namespace dravenholm::resultslog
