#pragma once
// What the main window shows of its conversion: the category, the two units, the entry as typed
// and the value read from it, and the result with its check. The window's controls show this
// and report the user's changes to it; nothing is read back from their texts. Plain C++.

#include "Dravenholm_Units.h"
#include "EntryChecks.h"

#include <optional>
#include <string>
#include <string_view>

namespace dravenholm {

class ConversionModel {
public:
    // The category on show, -1 before one is chosen. Choosing one makes its first two units
    // the pair.
    int category() const { return category_; }
    void SetCategory(int category);

    // The pair; NoUnit where a list has no unit chosen.
    UnitIndex from() const { return from_; }
    UnitIndex to() const { return to_; }
    void SetFrom(UnitIndex unit) { from_ = unit; }
    void SetTo(UnitIndex unit) { to_ = unit; }
    // The units' names in `spelling`, as the lists and the log show them; empty for NoUnit.
    std::string_view fromName(Spelling spelling) const;
    std::string_view toName(Spelling spelling) const;

    // The entry as typed (UTF-8). A new entry leaves no result: what was shown belonged to the
    // text before.
    const std::string& entry() const { return entry_; }
    void SetEntry(std::string text);

    // The conversion step for `value` with the pair; the model is left alone.
    EntryConversion ConvertValue(double value, int decimals, ResultFormat format) const;
    // The same, kept as the result on show with the value it was read as.
    void Convert(double value, int decimals, ResultFormat format);
    // A conversion made elsewhere of `value` with the pair, kept as the result on show.
    void SetResult(double value, EntryConversion conversion);
    // No result on show (an unreadable entry, or an engine fault on the way).
    void ClearResult();

    // Whether a result on show stands for the entry and the pair (a refusal that shows a text,
    // "Input range -1.0 to +1.0", is on show but not converted).
    bool converted() const { return result_ && result_->converted(); }
    // The value the result on show was converted from, and its check (Valid with none on show).
    double value() const { return value_; }
    EntryCheck check() const { return result_ ? result_->check : EntryCheck::Valid; }
    // The result field's text: the result, a refusal's text, or empty.
    std::string_view resultText() const;

private:
    int category_ = -1;
    UnitIndex from_ = NoUnit;
    UnitIndex to_ = NoUnit;
    std::string entry_;
    double value_ = 0;
    std::optional<EntryConversion> result_; // none on show: the field is empty
};

} // namespace dravenholm
