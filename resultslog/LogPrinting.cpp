/*
 * Fills a hidden text document from the log's lines and either prints it or puts it on the
 * clipboard. PrintLog builds the copy with a dated header, shows the print dialog, checks that the
 * chosen printer has a target, then has PrintDocument lay a clone out in printer units and draw it
 * page by page. Two function-local statics are shared across calls: the dialog runner slot, which
 * replaces the real dialog whenever it holds a function, and the one QPrinter that keeps the
 * user's settings between print jobs.
 */
#include "LogPrinting.h"

#include "Clipboard.h"
#include "LogControl.h"
#include "SystemLocale.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

namespace dravenholm::resultslog {

namespace {

PrintDialogRunner& currentPrintDialogRunner() {
    // Empty until something is put in it; PrintDialogRunnerSlot hands out this same object, so a
    // runner set there is what RunPrintDialog finds.
    static PrintDialogRunner runner;
    return runner;
}

} // namespace

QFont LogPrintFont() {
    QFont font = LogFont();
    // The size is fixed at 8 points whatever size LogFont gives, so paper and the clipboard's rich
    // text share one size.
    font.setPointSize(8);
    return font;
}

QStringList PrintHeader(const QDate& date) {
    const QString dateText = QLocale::system().toString(date, platform::ShortDateFormat());
    // For example, the middle line is the title, then 25 spaces, then the date as the system
    // locale's short format writes it.
    return {QString(),
            QString::fromLatin1(PrintJobTitle) + QString(25, QLatin1Char(' ')) + dateText,
            QString()};
}

void BuildPrintDocument(QTextDocument& copy, const QStringList& displayedLines, const QDate& date) {
    FillDocument(copy, PrintHeader(date) + displayedLines, LogPrintFont());
}

bool PrintDocument(const QTextDocument& document, QPrinter& printer, const LogProgress& progress) {
    printer.setDocName(QString::fromLatin1(PrintJobTitle));
    printer.setFullPage(false); // the painter's origin is the printable area's corner
    QPainter painter;
    if (!painter.begin(&printer))
        throw PrintError(QStringLiteral("The printer could not start the print job. Check that "
                                        "a printer is installed and ready."));

    // Lay a copy of the text out in printer units, one page the size of the printable area.
    std::unique_ptr<QTextDocument> pages(document.clone());
    // Measuring fonts on the printer makes line heights and page breaks come out in printer pixels
    // rather than screen pixels.
    pages->documentLayout()->setPaintDevice(&printer);
    // No margin is added here because the paint rect below already excludes the page margins.
    pages->setDocumentMargin(0);
    const QSizeF pageSize = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    pages->setPageSize(pageSize);

    const int pageCount = pages->pageCount();
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0 && !printer.newPage())
            throw PrintError(QStringLiteral("The printer could not start a new page."));
        painter.save();
        // Page n is the band of the laid-out text from n × height down. With a height of 9000, the
        // second page draws area top 9000, shifted up by 9000 so that it lands at the painter's
        // origin.
        const QRectF area(0, page * pageSize.height(), pageSize.width(), pageSize.height());
        painter.translate(0, -area.top());
        pages->drawContents(&painter, area);
        painter.restore();
        // Progress is reported after each page, as pages done of pages in all, for example 3 of
        // 10. A false answer discards the job before the remaining pages.
        if (progress && !progress(page + 1, pageCount)) {
            printer.abort();
            painter.end();
            return false;
        }
    }
    if (!painter.end())
        throw PrintError(QStringLiteral("The printer could not finish the print job."));
    return true;
}

QPrinter& LogPrinter() {
    // Made once and kept for the run (never destroyed after the application object).
    static QPrinter* printer = [] {
        auto* made = new QPrinter(QPrinter::HighResolution);
        made->setDocName(QString::fromLatin1(PrintJobTitle));
        return made;
    }();
    return *printer;
}

bool RunPrintDialog(QPrinter& printer, QWidget* parent, QPrintDialog*& dialog) {
    // When a runner is set, no QPrintDialog is made and the dialog pointer is left as it is.
    if (const auto& runner = currentPrintDialogRunner())
        return runner(printer, parent);
    // A dialog is reused only if it edits this printer. A new one is parented to parent, which
    // owns it.
    if (!dialog || dialog->printer() != &printer) {
        dialog = new QPrintDialog(&printer, parent);
        dialog->setObjectName(QStringLiteral("PrintDialog1"));
        // With selection, page range and current page all turned off, the dialog offers only the
        // whole document, which is what PrintDocument prints.
        dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    }
    return dialog->exec() == QDialog::Accepted;
}

PrintDialogRunner& PrintDialogRunnerSlot() {
    return currentPrintDialogRunner();
}

bool PrintLog(QTextDocument& copy, const QStringList& displayedLines, QWidget* parent,
              QPrintDialog*& dialog, const LogProgress& progress) {
    // The copy is filled before the empty check, so even an empty log leaves the header in it.
    BuildPrintDocument(copy, displayedLines, QDate::currentDate());
    if (displayedLines.isEmpty())
        return false;
    QPrinter& printer = LogPrinter();
    if (!RunPrintDialog(printer, parent, dialog))
        return false;
    // Without any printer the printer object falls back to a file that has no name.
    const bool noTarget =
        printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
    if (!printer.isValid() || noTarget)
        throw PrintError(QStringLiteral("No printer is available. Install a printer, or choose "
                                        "to print to a file."));
    return PrintDocument(copy, printer, progress);
}

bool CopyLinesToClipboard(QTextDocument& copy, const QStringList& lines) {
    // Unlike printing, no header is put before the lines.
    FillDocument(copy, lines, LogPrintFont());
    if (lines.isEmpty())
        return false;
    QString text;
    // Each line gets its own line break, the last one included: "a" and "b" become "a\nb\n".
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    // The plain text and the copy's HTML are passed together, so a paste target can take either
    // form.
    platform::SetClipboardText(text, copy.toHtml());
    return true;
}

} // namespace dravenholm::resultslog
