#include "LogUndo.h"

#include "LogControl.h"
#include "Utf16Text.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace dravenholm::resultslog {

namespace {

LogStep makeStep(LogStep::Kind kind, const QString& name, int at, int length) {
    LogStep step;
    step.kind = kind;
    step.name = platform::ToU16String(name);
    step.at = at;
    step.length = length;
    return step;
}

void placeCaret(QPlainTextEdit* log, int position) {
    QTextCursor caret = log->textCursor();
    caret.setPosition(std::min(position, LogEnd(log)));
    log->setTextCursor(caret);
    log->ensureCursorVisible();
}

void removeRange(QPlainTextEdit* log, int from, int to) {
    QTextCursor cursor(log->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// Puts the pieces back at `at`; the position after them.
int putPieces(QPlainTextEdit* log, int at, const PackedLines& pieces) {
    QTextCursor cursor(log->document());
    cursor.setPosition(at);
    {
        PieceWriter writer(cursor);
        pieces.forEach([&](std::u16string_view piece) {
            writer.add(QStringView(piece.data(), qsizetype(piece.size())));
        });
    }
    return cursor.position();
}

// Takes the text of [at, at + length) out of the log into the step.
void takeOut(QPlainTextEdit* log, LogStep& step) {
    const int from = int(step.at);
    const int to = int(step.at + step.length);
    step.kept = PackLogRange(log, from, to);
    removeRange(log, from, to);
    placeCaret(log, from);
}

// Puts the step's text back at its place.
void putBack(QPlainTextEdit* log, LogStep& step) {
    const int end = putPieces(log, int(step.at), step.kept);
    step.kept.clear();
    placeCaret(log, end);
}

// Replaces the whole log with the step's text and keeps the log's text in the step instead.
void exchange(QPlainTextEdit* log, LogStep& step) {
    PackedLines now = PackLogRange(log, 0, LogEnd(log));
    ClearLog(log);
    const int end = putPieces(log, 0, step.kept);
    step.kept = std::move(now);
    placeCaret(log, end);
}

// A step taken back (undo) or again (redo): what it inserted comes out or goes back in, what it
// removed goes back in or comes out, and a replaced text is exchanged either way.
void replay(QPlainTextEdit* log, LogStep& step, bool again) {
    switch (step.kind) {
    case LogStep::Kind::Inserted:
        again ? putBack(log, step) : takeOut(log, step);
        break;
    case LogStep::Kind::Removed:
        again ? takeOut(log, step) : putBack(log, step);
        break;
    case LogStep::Kind::Replaced:
        exchange(log, step);
        break;
    }
}

} // namespace

int LogEnd(const QPlainTextEdit* log) {
    return log->document()->characterCount() - 1;
}

PackedLines PackLogRange(const QPlainTextEdit* log, int from, int to) {
    PackedLines packed;
    if (to < from)
        return packed;
    // Most of the log's text takes a byte a character; the room grows for the rest.
    packed.reserve(std::size_t(to - from) + 16);
    const QTextDocument* document = log->document();
    for (QTextBlock block = document->findBlock(from); block.isValid(); block = block.next()) {
        const int start = block.position();
        const int end = start + block.length() - 1; // the position of its break
        const QString text = OriginalBlockText(block);
        const int first = std::max(from, start) - start;
        const int last = std::min(to, end) - start;
        packed.add(platform::U16View(text).substr(std::size_t(first), std::size_t(last - first)));
        if (end >= to)
            break;
    }
    return packed;
}

bool AppendStep(LogHistory& history, QPlainTextEdit* log, const QString& name,
                const std::function<bool()>& append) {
    const int at = LogEnd(log);
    const bool result = append();
    const int end = LogEnd(log);
    if (end != at)
        history.record(makeStep(LogStep::Kind::Inserted, name, at, end - at));
    return result;
}

void RemoveStep(LogHistory& history, QPlainTextEdit* log, const QString& name, int from, int to) {
    if (to <= from)
        return;
    LogStep step = makeStep(LogStep::Kind::Removed, name, from, to - from);
    takeOut(log, step);
    history.record(std::move(step));
}

void ReplaceStep(LogHistory& history, QPlainTextEdit* log, const QString& name,
                 const std::function<void()>& replace) {
    LogStep step = makeStep(LogStep::Kind::Replaced, name, 0, 0);
    step.kept = PackLogRange(log, 0, LogEnd(log));
    replace();
    if (PackLogRange(log, 0, LogEnd(log)) == step.kept)
        return; // the same text: nothing to take back
    history.record(std::move(step));
}

bool UndoLogStep(LogHistory& history, QPlainTextEdit* log) {
    LogStep* step = history.stepToUndo();
    if (!step)
        return false;
    replay(log, *step, false);
    history.undone();
    return true;
}

bool RedoLogStep(LogHistory& history, QPlainTextEdit* log) {
    LogStep* step = history.stepToRedo();
    if (!step)
        return false;
    replay(log, *step, true);
    history.redone();
    return true;
}

} // namespace dravenholm::resultslog
