/*
 * Keeps an undo history of log steps, and packs lines as UTF-8 bytes with each line ended by 0xFF.
 * done_ counts the steps already done. record drops the steps after it, and undone and redone move
 * it. trim then removes the oldest done steps while the number of steps or the bytes they keep
 * pass their limits.
 */
#include "LogHistory.h"

#include "TextEncoding.h"

#include <utility>

namespace dravenholm::resultslog {

namespace {

// 0xFF never occurs in UTF-8, so it cannot be mistaken for a byte of a line.
constexpr unsigned char LineEnd = 0xFF;

} // namespace

void PackedLines::add(std::u16string_view line) {
    // Lone surrogates are kept, so a line holding one reads back the same.
    text::AppendUtf8(bytes_, line, text::LoneSurrogate::Keep);
    bytes_ += char(LineEnd);
    ++count_;
}

void PackedLines::clear() {
    // The room goes too: a kept text is let go to give its memory back.
    std::string().swap(bytes_);
    count_ = 0;
}

std::size_t PackedLines::next(std::size_t at, std::u16string& line) const {
    line.clear();
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes_[i]); };
    while (at < bytes_.size()) {
        const unsigned char b = byte(at);
        if (b == LineEnd)
            return at + 1;
        // The lead byte gives the length: below 0x80 one byte, below 0xE0 two, below 0xF0 three,
        // otherwise four, which become a surrogate pair; for example, U+1F600 gives 0xD83D 0xDE00.
        if (b < 0x80) {
            line += char16_t(b);
            at += 1;
        } else if (b < 0xE0) {
            line += char16_t(((b & 0x1F) << 6) | (byte(at + 1) & 0x3F));
            at += 2;
        } else if (b < 0xF0) {
            line +=
                char16_t(((b & 0x0F) << 12) | ((byte(at + 1) & 0x3F) << 6) | (byte(at + 2) & 0x3F));
            at += 3;
        } else {
            const char32_t c = (char32_t(b & 0x07) << 18) | (char32_t(byte(at + 1) & 0x3F) << 12) |
                               (char32_t(byte(at + 2) & 0x3F) << 6) | (byte(at + 3) & 0x3F);
            line += char16_t(0xD800 + ((c - 0x10000) >> 10));
            line += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
            at += 4;
        }
    }
    return at;
}

LogHistory::LogHistory(std::size_t stepLimit, std::size_t byteLimit)
    : stepLimit_(stepLimit < 1 ? 1 : stepLimit), byteLimit_(byteLimit) {}

void LogHistory::record(LogStep step) {
    steps_.erase(steps_.begin() + std::ptrdiff_t(done_), steps_.end());
    steps_.push_back(std::move(step));
    done_ = steps_.size();
    trim();
}

std::u16string_view LogHistory::undoName() const {
    return canUndo() ? std::u16string_view(steps_[done_ - 1].name) : std::u16string_view();
}

std::u16string_view LogHistory::redoName() const {
    return canRedo() ? std::u16string_view(steps_[done_].name) : std::u16string_view();
}

LogStep* LogHistory::stepToUndo() {
    return canUndo() ? &steps_[done_ - 1] : nullptr;
}

LogStep* LogHistory::stepToRedo() {
    return canRedo() ? &steps_[done_] : nullptr;
}

void LogHistory::undone() {
    if (canUndo())
        --done_;
    trim();
}

void LogHistory::redone() {
    if (canRedo())
        ++done_;
    trim();
}

void LogHistory::clear() {
    steps_.clear();
    done_ = 0;
}

std::size_t LogHistory::keptBytes() const {
    std::size_t total = 0;
    for (const LogStep& step : steps_)
        total += step.kept.bytes();
    return total;
}

void LogHistory::trim() {
    // The oldest done steps go first; a step that Redo can still make stays.
    while (steps_.size() > 1 && done_ > 0 &&
           (steps_.size() > stepLimit_ || keptBytes() > byteLimit_)) {
        steps_.pop_front();
        --done_;
    }
}

} // namespace dravenholm::resultslog
