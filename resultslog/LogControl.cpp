#include "LogControl.h"

#include "Fonts.h"

#include <QCryptographicHash>
#include <QFontMetricsF>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <array>

namespace dravenholm::resultslog {

namespace {

constexpr int OriginalCharacterProperty = QTextFormat::UserProperty + 0x4452; // "DR"

// The glyph shown in place of a character the control would take as a break; 0 for
// characters that need none.
char16_t standIn(char16_t c) {
    switch (c) {
    case u'\r':
        return u'\u240D'; // SYMBOL FOR CARRIAGE RETURN
    case u'\n':
        return u'\u240A'; // SYMBOL FOR LINE FEED
    case u'\u2028':
        return u'\u21B5'; // DOWNWARDS ARROW WITH CORNER LEFTWARDS
    case u'\u2029':
        return u'\u00B6'; // PILCROW SIGN
    case u'\uFDD0':
    case u'\uFDD1':
        return u'\uFFFD';
    default:
        return 0;
    }
}

} // namespace

QFont LogFont() {
    return platform::PlatformFont(platform::FontRole::Tahoma, 11);
}

void SetUpLogControl(QPlainTextEdit* log) {
    log->setReadOnly(true);
    log->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    log->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    log->setFont(LogFont());
    // Changes come only through the log commands; an undo history would hold a second copy
    // of every text opened into the log.
    log->document()->setUndoRedoEnabled(false);
}

namespace {

// Inserts the text at the cursor in one piece, with a stand-in glyph for each character the
// control would take as a break (line feeds too, unless `lineFeedsEndRows`), then marks each
// run of stand-ins with the character it stands for, in grey. One insertion and one mark per
// run, not an insertion per piece: the document splits its fragments far less often.
void insertWithStandIns(QTextCursor& cursor, const QString& text, bool lineFeedsEndRows) {
    QTextCharFormat plain = cursor.charFormat();
    plain.clearProperty(OriginalCharacterProperty);
    plain.clearForeground();
    QString shown = text;
    bool any = false;
    for (QChar& c : shown) {
        const char16_t original = c.unicode();
        if (lineFeedsEndRows && original == u'\n')
            continue;
        if (const char16_t glyph = standIn(original)) {
            c = QChar(glyph);
            any = true;
        }
    }
    const int start = cursor.position();
    cursor.insertText(shown, plain);
    if (any) {
        // One format for each kind of stand-in, made once.
        std::array<std::pair<char16_t, QTextCharFormat>, 8> formats{};
        std::size_t kinds = 0;
        const auto markFor = [&](char16_t original) -> const QTextCharFormat& {
            for (std::size_t k = 0; k < kinds; ++k)
                if (formats[k].first == original)
                    return formats[k].second;
            QTextCharFormat marked = plain;
            marked.setProperty(OriginalCharacterProperty, int(original));
            marked.setForeground(Qt::gray);
            formats[kinds] = {original, marked};
            return formats[kinds++].second;
        };
        QTextCursor mark(cursor.document());
        const qsizetype size = text.size();
        for (qsizetype i = 0; i < size;) {
            const char16_t original = text.at(i).unicode();
            if (shown.at(i) == text.at(i)) {
                ++i;
                continue;
            }
            qsizetype runEnd = i + 1;
            while (runEnd < size && text.at(runEnd).unicode() == original)
                ++runEnd;
            mark.setPosition(start + int(i));
            mark.setPosition(start + int(runEnd), QTextCursor::KeepAnchor);
            mark.setCharFormat(markFor(original));
            i = runEnd;
        }
    }
    // Text inserted next (or typed) must not take over the mark.
    cursor.setCharFormat(plain);
}

} // namespace

void InsertLineText(QTextCursor& cursor, const QString& line) {
    insertWithStandIns(cursor, line, false);
}

QString OriginalBlockText(const QTextBlock& block) {
    QString text;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        QString piece = fragment.text();
        const QVariant original = fragment.charFormat().property(OriginalCharacterProperty);
        if (original.isValid()) {
            const auto character = char16_t(original.toInt());
            const QChar glyph(standIn(character));
            // Text typed next to a stand-in can share its format; only the glyph turns back.
            for (QChar& c : piece)
                if (c == glyph)
                    c = QChar(character);
        }
        text += piece;
    }
    return text;
}

namespace {

// The blocks that hold log lines: all but a trailing empty one.
template <class F> void forEachLineBlock(const QTextDocument* document, F&& f) {
    QTextBlock last = document->lastBlock();
    const QTextBlock end = last.length() <= 1 ? last : QTextBlock();
    for (QTextBlock block = document->firstBlock(); block.isValid() && block != end;
         block = block.next())
        f(block);
}

// Each line's block in turn, the progress told every 4096 of them; false when the progress asked
// to stop.
template <class F>
bool forEachLineBlockWithProgress(const QTextDocument* document, const LogProgress& progress,
                                  F&& f) {
    const qint64 total = document->characterCount();
    int sinceProgress = 0;
    bool stopped = false;
    forEachLineBlock(document, [&](const QTextBlock& block) {
        if (stopped)
            return;
        f(block);
        if (progress && ++sinceProgress == 4096) {
            sinceProgress = 0;
            stopped = !progress(block.position(), total);
        }
    });
    return !stopped;
}

void moveCaretToEnd(QPlainTextEdit* log) {
    QTextCursor caret = log->textCursor();
    caret.movePosition(QTextCursor::End);
    log->setTextCursor(caret);
    log->ensureCursorVisible();
}

} // namespace

bool AppendLogText(QPlainTextEdit* log, const QString& joinedLines, qsizetype lineCount,
                   const LogProgress& progress) {
    if (lineCount <= 0)
        return true;
    QTextDocument* document = log->document();
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    const int start = cursor.position();
    // An empty last row takes the first line, and a new empty row follows the last; after a
    // last line without a break, the lines go on rows of their own. Either way each line keeps
    // a row, an empty last one too.
    const bool emptyLastRow = cursor.block().length() <= 1;
    const bool lastLineEmpty = joinedLines.isEmpty() || joinedLines.endsWith(QLatin1Char('\n'));
    QTextCharFormat plain = cursor.charFormat();
    plain.clearProperty(OriginalCharacterProperty);
    plain.clearForeground();

    // The text goes in as large pieces that end at a line end, each in one insertion (the
    // document lays its lines into rows itself), break characters inside lines as stand-ins.
    constexpr qsizetype PieceSize = 1 << 20;
    const qsizetype size = joinedLines.size();
    bool cancelled = false;
    if (!emptyLastRow)
        cursor.insertText(QStringLiteral("\n"), plain);
    qsizetype from = 0;
    while (from < size && !cancelled) {
        qsizetype end = std::min(size, from + PieceSize);
        if (end < size) {
            const qsizetype lineEnd = joinedLines.indexOf(QLatin1Char('\n'), end);
            end = lineEnd < 0 ? size : lineEnd + 1;
        }
        // One edit for the piece: the document lays its rows out once, not after every line
        // (or every stand-in) of it.
        cursor.beginEditBlock();
        insertWithStandIns(
            cursor, from == 0 && end == size ? joinedLines : joinedLines.mid(from, end - from),
            true);
        from = end;
        cursor.endEditBlock();
        if (progress && !progress(from, size))
            cancelled = true;
    }
    if (cancelled) {
        cursor.setPosition(start);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        return false;
    }
    if (emptyLastRow || lastLineEmpty)
        cursor.insertText(QStringLiteral("\n"), plain);
    cursor.setCharFormat(plain);
    moveCaretToEnd(log);
    return true;
}

void AppendLogLines(QPlainTextEdit* log, const QStringList& lines) {
    const bool breaksInLines = std::any_of(lines.begin(), lines.end(), [](const QString& line) {
        return line.contains(QLatin1Char('\n'));
    });
    if (!breaksInLines) {
        AppendLogText(log, lines.join(QLatin1Char('\n')), lines.size());
        return;
    }
    // Lines that hold an LF themselves cannot travel joined by LF: one line at a time, by the
    // same rule for the rows.
    if (lines.isEmpty())
        return;
    QTextCursor cursor(log->document());
    cursor.movePosition(QTextCursor::End);
    const bool emptyLastRow = cursor.block().length() <= 1;
    cursor.beginEditBlock();
    if (!emptyLastRow)
        cursor.insertBlock();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        InsertLineText(cursor, lines.at(i));
    }
    if (emptyLastRow || lines.last().isEmpty())
        cursor.insertBlock();
    cursor.endEditBlock();
    moveCaretToEnd(log);
}

void AppendLogLine(QPlainTextEdit* log, const QString& line) {
    AppendLogText(log, line, 1);
}

QStringList LogLines(const QPlainTextEdit* log) {
    QStringList lines;
    forEachLineBlock(log->document(),
                     [&](const QTextBlock& block) { lines.push_back(OriginalBlockText(block)); });
    return lines;
}

namespace {

// Tells lines that cannot wrap from those that may, from the width of their characters alone.
class WrapEstimate {
public:
    explicit WrapEstimate(const QPlainTextEdit* log) : metrics_(log->document()->defaultFont()) {
        const QTextDocument* document = log->document();
        // The control lays its text out in the width of its viewport.
        const qreal width = log->viewport()->width();
        noWrap_ = log->lineWrapMode() == QPlainTextEdit::NoWrap;
        // The layout's own margins, the room for a caret and a safety allowance for kerning.
        available_ = width - 2 * document->documentMargin() - 4;
        advances_.fill(-1);
    }

    bool cannotWrap(const QString& text) {
        if (noWrap_)
            return true;
        qreal total = 0;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            // Tabs, controls and scripts whose shaping may change widths are laid out.
            if (u < 0x20 || u >= advances_.size() || (u >= 0x7F && u < 0xA0))
                return false;
            qreal& advance = advances_[u];
            if (advance < 0)
                advance = metrics_.horizontalAdvance(c);
            total += advance;
            if (total * 1.1 >= available_)
                return false;
        }
        return true;
    }

private:
    QFontMetricsF metrics_;
    bool noWrap_ = false;
    qreal available_ = 0;
    std::array<qreal, 0x250> advances_{}; // Latin, Latin-1 and Latin Extended
};

} // namespace

bool ForEachLineAsDisplayed(const QPlainTextEdit* log,
                            const std::function<void(const QString& line)>& take,
                            const LogProgress& progress) {
    const QTextDocument* document = log->document();
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document->documentLayout());
    WrapEstimate estimate(log);
    return forEachLineBlockWithProgress(document, progress, [&](const QTextBlock& block) {
        const QString text = OriginalBlockText(block);
        if (!layout || !block.isVisible() || estimate.cannotWrap(text)) {
            take(text);
        } else {
            QTextLayout* blockLayout = block.layout();
            const bool madeHere = blockLayout->lineCount() == 0;
            layout->ensureBlockLayout(block);
            if (blockLayout->lineCount() <= 1) {
                take(text);
            } else {
                for (int i = 0; i < blockLayout->lineCount(); ++i) {
                    const QTextLine row = blockLayout->lineAt(i);
                    take(text.mid(row.textStart(), row.textLength()));
                }
            }
            if (madeHere)
                blockLayout->clearLayout();
        }
    });
}

QStringList LinesAsDisplayed(const QPlainTextEdit* log) {
    QStringList lines;
    ForEachLineAsDisplayed(log, [&](const QString& line) { lines.push_back(line); });
    return lines;
}

bool ForEachLogLine(const QPlainTextEdit* log, const std::function<void(const QString& line)>& take,
                    const LogProgress& progress) {
    return forEachLineBlockWithProgress(log->document(), progress, [&](const QTextBlock& block) {
        take(OriginalBlockText(block));
    });
}

QByteArray LogLinesDigest(const QPlainTextEdit* log) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 count = 0;
    ForEachLogLine(log, [&](const QString& line) {
        // Each line with its length in front, so that no two logs hash alike by their breaks.
        const qint64 length = line.size();
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&length), sizeof length));
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(line.constData()),
                                    line.size() * qsizetype(sizeof(QChar))));
        ++count;
    });
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&count), sizeof count));
    return hash.result();
}

QString LogText(const QPlainTextEdit* log) {
    QStringList blocks;
    for (QTextBlock block = log->document()->firstBlock(); block.isValid(); block = block.next())
        blocks.push_back(OriginalBlockText(block));
    return blocks.join(QStringLiteral("\r\n"));
}

void SetLogText(QPlainTextEdit* log, const QString& text) {
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList rows = unified.split(QLatin1Char('\n'));
    log->clear();
    QTextCursor cursor(log->document());
    cursor.beginEditBlock();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        InsertLineText(cursor, rows.at(i));
    }
    cursor.endEditBlock();
}

void ClearLog(QPlainTextEdit* log) {
    log->clear();
}

void DeleteLogSelection(QPlainTextEdit* log) {
    QTextCursor cursor = log->textCursor();
    if (!cursor.hasSelection())
        return;
    cursor.removeSelectedText();
    log->setTextCursor(cursor);
}

PieceWriter::PieceWriter(QTextCursor& cursor) : cursor_(cursor) {
    cursor_.beginEditBlock();
}

PieceWriter::~PieceWriter() {
    finish();
    cursor_.endEditBlock();
}

void PieceWriter::add(QStringView piece) {
    constexpr qsizetype RunSize = 1 << 20;
    if (!first_)
        run_ += QLatin1Char('\n');
    first_ = false;
    const bool plain =
        std::none_of(piece.begin(), piece.end(), [](QChar c) { return standIn(c.unicode()) != 0; });
    if (plain) {
        run_ += piece;
        if (run_.size() >= RunSize)
            finish();
        return;
    }
    finish();
    InsertLineText(cursor_, piece.toString());
}

void PieceWriter::finish() {
    if (run_.isEmpty())
        return;
    QTextCharFormat plain = cursor_.charFormat();
    plain.clearProperty(OriginalCharacterProperty);
    plain.clearForeground();
    cursor_.insertText(run_, plain);
    cursor_.setCharFormat(plain);
    run_.clear();
}

void FillDocument(QTextDocument& document, const QStringList& lines, const QFont& font) {
    document.clear();
    document.setDefaultFont(font);
    QTextCursor cursor(&document);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        InsertLineText(cursor, lines.at(i));
    }
}

} // namespace dravenholm::resultslog
