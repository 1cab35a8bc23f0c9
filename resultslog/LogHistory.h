#pragma once
// The results log's Undo and Redo history: one step for each command that changed the log,
// newest last, bounded in steps and in the bytes its steps keep. Plain C++: the log control
// side (LogUndo.h) takes text out of the log and puts it back; this side only keeps it.
//
// A step keeps as little as it can. A command that added lines keeps where they start and
// their length, and holds the lines themselves only while it is undone (for Redo). A command
// that took text out keeps that text, and one that replaced the whole log keeps the log as it
// was; either as packed lines (UTF-8, about a byte a character for the log's usual text).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace dravenholm::resultslog {

// Lines packed into one byte string: each line's UTF-16 units as UTF-8, a lone surrogate as
// the three bytes of its code (so that every unit comes back as it was), then a byte 0xFF,
// which UTF-8 never uses. No lines and one empty line are told apart.
class PackedLines {
public:
    void add(std::u16string_view line);
    void reserve(std::size_t bytes) { bytes_.reserve(bytes); }

    std::size_t count() const { return count_; }
    std::size_t bytes() const { return bytes_.size(); }
    bool empty() const { return count_ == 0; }
    void clear();

    // Gives each line in turn, its view valid for the call.
    template <class Take> void forEach(Take&& take) const {
        std::u16string line;
        std::size_t at = 0;
        while (at < bytes_.size()) {
            at = next(at, line);
            take(std::u16string_view(line));
        }
    }

    friend bool operator==(const PackedLines& a, const PackedLines& b) {
        return a.count_ == b.count_ && a.bytes_ == b.bytes_;
    }

private:
    // Decodes the line that starts at byte `at` into `line`; the byte after its end.
    std::size_t next(std::size_t at, std::u16string& line) const;

    std::string bytes_;
    std::size_t count_ = 0;
};

struct LogStep {
    enum class Kind {
        Inserted, // text went into the log at `at`, `length` positions long
        Removed,  // text of `length` positions came out of the log at `at`
        Replaced, // the whole log was replaced
    };
    Kind kind = Kind::Inserted;
    // The command's name as its menu item shows it ("Clear Results log").
    std::u16string name;
    // Positions of the log's text, each character and each line break one.
    std::int64_t at = 0;
    std::int64_t length = 0;
    // The text that is out of the log at present: for Inserted while undone, for Removed while
    // done; for Replaced, the log as it was before the command while done and after it while
    // undone. Its lines are the pieces the text breaks into at line ends.
    PackedLines kept;
};

class LogHistory {
public:
    static constexpr std::size_t DefaultStepLimit = 100;
    static constexpr std::size_t DefaultByteLimit = std::size_t(256) << 20;

    explicit LogHistory(std::size_t stepLimit = DefaultStepLimit,
                        std::size_t byteLimit = DefaultByteLimit);

    // A new step, done: the steps that Redo would have made are gone, and the oldest go while
    // there are more than the limits allow (the newest step is always kept).
    void record(LogStep step);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // The names Undo and Redo would show; empty when there is nothing.
    std::u16string_view undoName() const;
    std::u16string_view redoName() const;

    // The step Undo takes back (or Redo makes again), to be changed in place; nullptr when
    // there is none. Once the log has followed it, undone() (redone()) moves the history on;
    // a step that failed half-way is left where it was.
    LogStep* stepToUndo();
    LogStep* stepToRedo();
    void undone();
    void redone();

    void clear();
    std::size_t size() const { return steps_.size(); }
    // The bytes that the steps' kept text takes.
    std::size_t keptBytes() const;

private:
    void trim();

    std::deque<LogStep> steps_;
    std::size_t done_ = 0; // steps_[0, done_) are done, the rest undone
    std::size_t stepLimit_;
    std::size_t byteLimit_;
};

} // namespace dravenholm::resultslog
