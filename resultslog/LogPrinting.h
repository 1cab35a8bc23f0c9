#pragma once
// Printing the results log and copying it to the clipboard. Both build a hidden copy of the
// log's lines (as displayed for printing, whole for copying) in a text document and act on that
// copy, so the visible log, its selection and its caret are never touched.

#include "LogControl.h"
#include "ScopedSeam.h"

#include <QDate>
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

class QPrintDialog;
class QPrinter;
class QTextDocument;
class QWidget;

namespace dravenholm::resultslog {

inline constexpr const char* PrintJobTitle = "DRAVENHOLM Results Log";

class PrintError : public std::runtime_error {
public:
    explicit PrintError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// The log's font in points, for paper and for rich text on the clipboard.
QFont LogPrintFont();

// The three lines put before the log when it is printed: an empty line, the title, exactly
// 25 spaces and the date in the user's short date format, an empty line.
QStringList PrintHeader(const QDate& date);

// Fills the hidden copy with the header and the lines.
void BuildPrintDocument(QTextDocument& copy, const QStringList& displayedLines, const QDate& date);

// Prints the document on the printer as one job titled "DRAVENHOLM Results Log", laid out in
// the printable area of each page and continued on as many pages as needed. Throws
// PrintError when the printer cannot take the job. When the progress asks to stop, the job is
// aborted after the page in hand and the result is false.
bool PrintDocument(const QTextDocument& document, QPrinter& printer,
                   const LogProgress& progress = {});

// The printer the log is printed on; it keeps the user's choices for the whole run.
QPrinter& LogPrinter();

// The print dialog, behind a seam: true when the user asked to print. The dialog edits the
// printer it was made for; made on first use when dialog is null.
using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* parent)>;
bool RunPrintDialog(QPrinter& printer, QWidget* parent, QPrintDialog*& dialog);

PrintDialogRunner& PrintDialogRunnerSlot();
using ScopedPrintDialogRunner = platform::ScopedSeam<PrintDialogRunner, PrintDialogRunnerSlot>;

// The print command: builds the copy with the date of today, and for a log with lines shows
// the print dialog (made on first use, owned by parent) and prints on LogPrinter(). True when
// a job was printed.
bool PrintLog(QTextDocument& copy, const QStringList& displayedLines, QWidget* parent,
              QPrintDialog*& dialog, const LogProgress& progress = {});

// The copy command: the lines as plain text and as rich text in the log's font, one paragraph
// per line. Without lines the clipboard is left alone. True when something was copied.
bool CopyLinesToClipboard(QTextDocument& copy, const QStringList& lines);

} // namespace dravenholm::resultslog
