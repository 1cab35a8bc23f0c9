/*
 * Tests printing and copying of the results log: PrintHeader's title line, PrintLog through a
 * dialog answered by printing to a PDF file, the errors for a missing printer and for a job that
 * cannot start, and the plain and HTML forms that CopyLinesToClipboard produces. The Printing
 * fixture reads each printed result back with the pdftotext and pdfinfo tools, so these tests need
 * both.
 */
#include "LogPrinting.h"
#include "LogTestSupport.h"

#include "SystemLocale.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

using namespace dravenholm::resultslog;

namespace {

// Runs program to the end and returns its standard output. A timeout or a non-zero exit is
// recorded as a non-fatal failure, and the output is then whatever was read.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished()) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Prints through the real print command, with the dialog answered by printing to a PDF file.
class Printing : public ::testing::Test {
protected:
    bool print(const QStringList& lines, bool accept = true) {
        // While dialog lives, this function answers the print dialog: it counts the call, points
        // the printer at the PDF file and returns accept as the user's answer.
        ScopedPrintDialogRunner dialog([&](QPrinter& printer, QWidget*) {
            ++dialogsShown;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return accept;
        });
        QPrintDialog* none = nullptr;
        return PrintLog(copy, lines, nullptr, none);
    }
    QString pdfText() { return run("pdftotext", {"-layout", pdf, "-"}); }
    int pdfPages() {
        // Takes the page count from pdfinfo's Pages line, or -1 when there is none, so a missing
        // PDF fails any page check.
        const auto match = QRegularExpression("Pages:\\s+(\\d+)").match(run("pdfinfo", {pdf}));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    QTemporaryDir dir;
    // Initialised after dir, since members are set up in declaration order and the path needs the
    // folder.
    QString pdf = dir.filePath("log.pdf");
    QTextDocument copy;
    int dialogsShown = 0;
};

} // namespace

TEST(PrintHeader, TitleTwentyFiveSpacesAndTheShortDate) {
    const QDate date(2026, 3, 7);
    // The date text comes from the system locale's short format, so the expected line is built the
    // same way rather than written out.
    const QString dateText =
        QLocale::system().toString(date, dravenholm::platform::ShortDateFormat());
    EXPECT_EQ(PrintHeader(date),
              QStringList({"", "DRAVENHOLM Results Log" + QString(25, ' ') + dateText, ""}));
}

TEST_F(Printing, PrintsTheHeaderAndEveryLineAsOneTitledJob) {
    const QStringList lines = {"1 litre = 0.26 gallon USA", "", "  42  ", "last line"};
    ASSERT_TRUE(print(lines));
    EXPECT_EQ(dialogsShown, 1);

    // The hidden copy holds the header and the lines, one paragraph each.
    QStringList blocks;
    for (QTextBlock b = copy.firstBlock(); b.isValid(); b = b.next())
        blocks.push_back(b.text());
    // The document handed to PrintLog ends up holding the header's three lines, then each log line
    // as a block of its own.
    EXPECT_EQ(blocks, PrintHeader(QDate::currentDate()) + lines);

    const QString text = pdfText();
    const QString date =
        QLocale::system().toString(QDate::currentDate(), dravenholm::platform::ShortDateFormat());
    EXPECT_TRUE(text.contains(
        QRegularExpression("DRAVENHOLM Results Log\\s+" + QRegularExpression::escape(date))))
        << text.toStdString();
    // pdftotext keeps the text in page order, so these offsets show that the header comes first
    // and the lines follow in their order.
    EXPECT_LT(text.indexOf("DRAVENHOLM"), text.indexOf("1 litre = 0.26 gallon USA"));
    EXPECT_LT(text.indexOf("1 litre"), text.indexOf("42"));
    EXPECT_LT(text.indexOf("42"), text.indexOf("last line"));
    EXPECT_EQ(pdfPages(), 1);
    EXPECT_TRUE(
        run("pdfinfo", {pdf}).contains(QRegularExpression("Title:\\s+DRAVENHOLM Results Log\\n")));
}

TEST_F(Printing, ALongLogGoesOnAsManyPagesAsNeeded) {
    QStringList lines;
    for (int i = 1; i <= 250; ++i)
        lines.push_back(QString("line %1 of the log").arg(i));
    ASSERT_TRUE(print(lines));
    const QString text = pdfText();
    EXPECT_GE(pdfPages(), 2);
    // Exactly one header across two or more pages: it is printed once at the start, not on every
    // page.
    EXPECT_EQ(text.count("DRAVENHOLM Results Log"), 1); // the header stands once
    for (const int i : {1, 125, 250})
        EXPECT_TRUE(text.contains(QString("line %1 of the log").arg(i))) << i;
}

TEST_F(Printing, AnEmptyLogOrACancelledDialogPrintsNothing) {
    // An empty log returns false before any dialog is shown. A cancelled dialog also returns false
    // and leaves no PDF file.
    EXPECT_FALSE(print({}));
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_FALSE(print({"x"}, false));
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(Printing, NoPrinterIsAClearError) {
    ScopedPrintDialogRunner dialog([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat); // what a machine without printers has
        printer.setOutputFileName(QString());
        return true;
    });
    QPrintDialog* none = nullptr;
    try {
        PrintLog(copy, {"x"}, nullptr, none);
        ADD_FAILURE() << "no error";
    } catch (const PrintError& error) {
        EXPECT_NE(std::string(error.what()).find("No printer is available"), std::string::npos);
    }
}

TEST_F(Printing, APrinterThatCannotStartTheJobIsAnError) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A PDF in a missing folder cannot be opened, so PrintDocument must throw PrintError when the
    // job starts.
    printer.setOutputFileName(dir.filePath("no/such/folder/log.pdf"));
    BuildPrintDocument(copy, {"x"}, QDate::currentDate());
    EXPECT_THROW(PrintDocument(copy, printer), PrintError);
}

TEST(Clipboard, CopiesTheLinesAsTextAndAsRichTextInTheLogFont) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("before");
    QTextDocument copy;
    // An empty list returns false and leaves the clipboard as it was.
    EXPECT_FALSE(CopyLinesToClipboard(copy, {}));
    EXPECT_EQ(clipboard->text(), "before"); // an empty log puts nothing there

    const QStringList lines = {"1 foot = 0.3048 metre", "", "  a <b> & c  "};
    ASSERT_TRUE(CopyLinesToClipboard(copy, lines));
    const QMimeData* data = clipboard->mimeData();
    ASSERT_NE(data, nullptr);
    // The text form ends every line with LF, the last line too. The HTML form escapes markup
    // characters and carries the log's 8-point size.
    EXPECT_EQ(data->text(), "1 foot = 0.3048 metre\n\n  a <b> & c  \n");
    ASSERT_TRUE(data->hasHtml());
    const QString html = data->html();
    EXPECT_TRUE(html.contains("font-size:8pt")) << html.toStdString();
    EXPECT_TRUE(html.contains("a &lt;b&gt; &amp; c")) << html.toStdString();
    QTextDocument pasted;
    pasted.setHtml(html);
    // Pasting the HTML back gives one paragraph per line, the empty line included.
    EXPECT_EQ(pasted.blockCount(), 3);
    EXPECT_EQ(pasted.firstBlock().text(), lines.first());
}
