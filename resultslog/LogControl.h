#pragma once
// The results log held by a text control: its lines, its whole text and "the lines as
// displayed" (a line the control shows wrapped counts as the pieces it is shown in).
//
// The log keeps every character of a line as it is. Characters that the text control would
// take as a paragraph or line break (CR, LF, U+2028, U+2029 and the two frame markers) are
// stored as a visible stand-in glyph marked with the original character, and every reader
// below gives back the original.
//
// Lines follow the classic multi-line edit: a line appended to the log ends with a line
// break, so the text ends with one and the control shows an empty last row where the next
// line will go. That trailing empty row is not a line of the log.

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

class QPlainTextEdit;
class QTextBlock;
class QTextCursor;
class QTextDocument;

namespace dravenholm::resultslog {

// The log's own font (Tahoma 8 point, whatever the window's font-size setting).
QFont LogFont();

// Read-only for the keyboard (the caret can still be placed and text selected), word wrap,
// vertical scroll bar only, the log font.
void SetUpLogControl(QPlainTextEdit* log);

// Told how far long work has come (done of total); false asks to stop.
using LogProgress = std::function<bool(qint64 done, qint64 total)>;

// Appends a line at the end of the log; the caret goes to the end and is scrolled into view.
void AppendLogLine(QPlainTextEdit* log, const QString& line);
void AppendLogLines(QPlainTextEdit* log, const QStringList& lines);
// The same for lines given joined by LF (the count tells no lines from one empty line). When
// the progress asks to stop, the log is put back as it was and the result is false.
bool AppendLogText(QPlainTextEdit* log, const QString& joinedLines, qsizetype lineCount,
                   const LogProgress& progress = {});

// The log's lines, without the trailing empty row.
QStringList LogLines(const QPlainTextEdit* log);
// The lines as the control shows them, wrapped lines in their shown pieces. Printing takes the
// log through this function; saving, copying and mail take its lines whole.
QStringList LinesAsDisplayed(const QPlainTextEdit* log);
// The same, one line at a time. A line that cannot wrap in the control's width (even drawn in
// its widest characters) is taken without laying it out, and layouts made here are dropped
// again. False when the progress asked to stop.
bool ForEachLineAsDisplayed(const QPlainTextEdit* log,
                            const std::function<void(const QString& line)>& take,
                            const LogProgress& progress = {});

// The log's lines one at a time, as they are (a long line whole, however it is shown). False
// when the progress asked to stop.
bool ForEachLogLine(const QPlainTextEdit* log, const std::function<void(const QString& line)>& take,
                    const LogProgress& progress = {});
// A fingerprint of the log's lines: equal for two logs with the same lines, and in practice
// only for those.
QByteArray LogLinesDigest(const QPlainTextEdit* log);

// The whole text, lines joined by CR LF (ending in CR LF after an appended line).
QString LogText(const QPlainTextEdit* log);
// Replaces the whole text; CR LF and a lone LF separate lines.
void SetLogText(QPlainTextEdit* log, const QString& text);

void ClearLog(QPlainTextEdit* log);
// Removes exactly the current selection; nothing without one.
void DeleteLogSelection(QPlainTextEdit* log);

// Lower level, shared with the hidden copies used by print and copy.
// Inserts the text of one line at the cursor, with stand-ins for break characters.
void InsertLineText(QTextCursor& cursor, const QString& line);
// The text of a block with stand-ins turned back into their characters.
QString OriginalBlockText(const QTextBlock& block);
// Writes pieces of text at a cursor, a line break between each two, every piece's break
// characters as stand-ins. Runs of pieces without them go in as one insertion, so that many
// short pieces cost about what appending them costs.
class PieceWriter {
public:
    explicit PieceWriter(QTextCursor& cursor);
    ~PieceWriter();
    PieceWriter(const PieceWriter&) = delete;
    PieceWriter& operator=(const PieceWriter&) = delete;

    void add(QStringView piece);
    // Writes what is still held (also done when the writer goes).
    void finish();

private:
    QTextCursor& cursor_;
    QString run_;
    bool first_ = true;
};

// Fills a document with lines, one paragraph each, in the given font.
void FillDocument(QTextDocument& document, const QStringList& lines, const QFont& font);

} // namespace dravenholm::resultslog
