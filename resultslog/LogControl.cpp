#include "LogControl.h"

#include "Fonts.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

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
}

void InsertLineText(QTextCursor& cursor, const QString& line) {
    QTextCharFormat plain = cursor.charFormat();
    plain.clearProperty(OriginalCharacterProperty);
    plain.clearForeground();
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t original = line.at(i).unicode();
        const char16_t glyph = standIn(original);
        if (glyph == 0)
            continue;
        if (i > runStart)
            cursor.insertText(line.mid(runStart, i - runStart), plain);
        QTextCharFormat marked = plain;
        marked.setProperty(OriginalCharacterProperty, int(original));
        marked.setForeground(Qt::gray);
        cursor.insertText(QString(QChar(glyph)), marked);
        runStart = i + 1;
    }
    if (runStart < line.size())
        cursor.insertText(line.mid(runStart), plain);
    // Text inserted next (or typed) must not take over the mark.
    cursor.setCharFormat(plain);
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

void moveCaretToEnd(QPlainTextEdit* log) {
    QTextCursor caret = log->textCursor();
    caret.movePosition(QTextCursor::End);
    log->setTextCursor(caret);
    log->ensureCursorVisible();
}

} // namespace

void AppendLogLines(QPlainTextEdit* log, const QStringList& lines) {
    if (lines.isEmpty())
        return;
    QTextCursor cursor(log->document());
    cursor.beginEditBlock();
    for (const QString& line : lines) {
        cursor.movePosition(QTextCursor::End);
        // An empty last row takes the line and a new empty row follows; after a last line
        // without a break, the new line goes on a row of its own.
        if (cursor.block().length() <= 1) {
            InsertLineText(cursor, line);
            cursor.insertBlock();
        } else {
            cursor.insertBlock();
            InsertLineText(cursor, line);
        }
    }
    cursor.endEditBlock();
    moveCaretToEnd(log);
}

void AppendLogLine(QPlainTextEdit* log, const QString& line) {
    AppendLogLines(log, {line});
}

QStringList LogLines(const QPlainTextEdit* log) {
    QStringList lines;
    forEachLineBlock(log->document(),
                     [&](const QTextBlock& block) { lines.push_back(OriginalBlockText(block)); });
    return lines;
}

QStringList LinesAsDisplayed(const QPlainTextEdit* log) {
    const QTextDocument* document = log->document();
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document->documentLayout());
    QStringList lines;
    forEachLineBlock(document, [&](const QTextBlock& block) {
        const QString text = OriginalBlockText(block);
        if (layout)
            layout->ensureBlockLayout(block);
        const QTextLayout* blockLayout = block.layout();
        if (!blockLayout || blockLayout->lineCount() <= 1 || !block.isVisible()) {
            lines.push_back(text);
            return;
        }
        for (int i = 0; i < blockLayout->lineCount(); ++i) {
            const QTextLine row = blockLayout->lineAt(i);
            lines.push_back(text.mid(row.textStart(), row.textLength()));
        }
    });
    return lines;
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
