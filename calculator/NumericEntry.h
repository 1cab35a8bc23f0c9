#pragma once
// The rules for typing and reading plain decimal numbers, shared by every field in which the
// user types a number (the value entry field and the calculator display). Pure logic over a
// text-and-caret model; the Qt side lives in NumericEntryQt.h.
//
// The decimal separator is the engine's number-format setting, read anew at every call; the
// reading of a field's text (ReadNumericEntry) is the engine's number reader.

#include "NumberReading.h"

#include <string>
#include <string_view>

namespace dravenholm {

// The text of an edit field and its caret (the selection start when text is selected).
struct EntryField {
    std::u16string text;
    int caret = 0;
};

enum class KeyRefusal {
    None,             // the key passes
    Silent,           // refused without a message
    PreDecimalLimit,  // refused; PreDecimalLimitMessage is due
    PostDecimalLimit, // refused; PostDecimalLimitMessage is due
};

// Filters one typed character before the field inserts it. Lets through backspace, tab,
// carriage return, the digits, the decimal separator and (when allowed) "-"; refuses a
// second separator or minus sign, and digits beyond the pre- or post-decimal limit. A refused
// key is set to 0.
KeyRefusal FilterNumericKey(const EntryField& field, char16_t& key, bool allowMinus,
                            int preDecimalLimit, int postDecimalLimit);

// Text pasted into a field, taken as if its characters were typed one by one at the caret
// (the first replacing the selection): all of it or, when typing would refuse a character,
// none of it. Surrounding blanks and line ends are dropped first; a control character inside
// is refused like a typed one. On a refusal the field comes back unchanged with the refusal
// that character's key would have given.
struct PasteOutcome {
    KeyRefusal refusal = KeyRefusal::None;
    EntryField field;
};
PasteOutcome PasteNumericText(const EntryField& field, int selectionLength,
                              std::u16string_view pasted, bool allowMinus, int preDecimalLimit,
                              int postDecimalLimit);

extern const std::u16string_view PreDecimalLimitMessage;
extern const std::u16string_view PostDecimalLimitMessage;

} // namespace dravenholm
