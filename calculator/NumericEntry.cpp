/*
 * Decides, key by key, whether a character may enter a numeric field, using the field's text, its
 * caret and the decimal separator from NumberFormat. A refusal is either silent or names the digit
 * limit that was reached, and the two messages above go with those limits. Pasting runs the same
 * filter over each pasted character on a working copy of the field, so pasted text is taken whole
 * or not at all.
 */
#include "NumericEntry.h"

#include "NumberFormat.h"

#include <algorithm>
#include <string>

namespace dravenholm {

const std::u16string_view PreDecimalLimitMessage =
    u"Maximum number of pre-decimal digits reached.\r\r"
    u"Delete some pre-decimal digits and then update the value as required.";
const std::u16string_view PostDecimalLimitMessage =
    u"Maximum number of post-decimal digits reached.\r\r"
    u"Delete some post-decimal digits and then update the value as required.";

namespace {

constexpr char16_t Backspace = 0x08;
constexpr char16_t Tab = 0x09;
constexpr char16_t CarriageReturn = 0x0D;

// Both character classes end at U+00FF: a separator above it never counts as one.
constexpr char16_t LastClassCharacter = 0xFF;

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

char16_t decimalSeparator() {
    return NumberFormat().decimalSeparator;
}

// The class is made up of the editing keys, the digits, the separator and, when allowed, the minus
// sign; anything else is refused silently.
bool inKeyClass(char16_t c, bool allowMinus, char16_t separator) {
    if (c > LastClassCharacter)
        return false;
    return c == Backspace || c == Tab || c == CarriageReturn || isDigit(c) ||
           IsDecimalSeparatorCharacter(c, separator) || (allowMinus && c == u'-');
}

} // namespace

KeyRefusal FilterNumericKey(const EntryField& field, char16_t& key, bool allowMinus,
                            int preDecimalLimit, int postDecimalLimit) {
    const char16_t separator = decimalSeparator();
    const std::u16string& text = field.text;

    if (!inKeyClass(key, allowMinus, separator)) {
        key = 0;
        return KeyRefusal::Silent;
    }
    // A second minus or separator is refused whenever the text already holds one, wherever the
    // caret stands.
    if ((key == u'-' || key == separator) && text.find(key) != std::u16string::npos) {
        key = 0;
        return KeyRefusal::Silent;
    }
    if (!isDigit(key))
        return KeyRefusal::None;

    // separatorPosition is one-based, and it is length+1 when there is no separator. For "123.45":
    // found is 3, the position is 4, and the post-decimal count is 6-4=2. For "123": the position
    // is 4 and the count is -1, so the post-decimal limit cannot trigger.
    const size_t found = IsDecimalSeparatorCharacter(separator, separator) ? text.find(separator)
                                                                           : std::u16string::npos;
    const int length = static_cast<int>(text.size());
    const int separatorPosition =
        found == std::u16string::npos ? length + 1 : static_cast<int>(found) + 1;
    const int postDecimalCount = length - separatorPosition;

    // With a limit of 3 and the text "123.4", the position is 4 > 3, so a digit at caret 0 to 3
    // (before the separator) is refused; digits after the separator still pass this test.
    if (separatorPosition > preDecimalLimit && field.caret <= preDecimalLimit) {
        key = 0;
        return KeyRefusal::PreDecimalLimit;
    }
    if (postDecimalCount >= postDecimalLimit && field.caret >= separatorPosition) {
        key = 0;
        return KeyRefusal::PostDecimalLimit;
    }
    return KeyRefusal::None;
}

PasteOutcome PasteNumericText(const EntryField& field, int selectionLength,
                              std::u16string_view pasted, bool allowMinus, int preDecimalLimit,
                              int postDecimalLimit) {
    // Only leading and trailing blanks are trimmed; a blank inside, as in "1 2", fails the key
    // class and refuses the whole paste.
    auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    while (!pasted.empty() && blank(pasted.front()))
        pasted.remove_prefix(1);
    while (!pasted.empty() && blank(pasted.back()))
        pasted.remove_suffix(1);

    EntryField typed = field;
    // The caret is clamped into the text and the selection to what follows the caret; the first
    // character replaces the selection, and later ones are inserted at the advancing caret.
    typed.caret = std::clamp(typed.caret, 0, static_cast<int>(typed.text.size()));
    int selected =
        std::clamp(selectionLength, 0, static_cast<int>(typed.text.size()) - typed.caret);
    for (char16_t c : pasted) {
        char16_t key = c;
        // Backspace, tab and carriage return pass the key filter as editing keys; in pasted
        // text they are characters the field cannot hold.
        const KeyRefusal refusal = key < 0x20 ? KeyRefusal::Silent
                                              : FilterNumericKey(typed, key, allowMinus,
                                                                 preDecimalLimit, postDecimalLimit);
        // Any refusal returns the untouched original field with the reason, so nothing is
        // half-pasted.
        if (refusal != KeyRefusal::None)
            return {refusal, field};
        typed.text.replace(static_cast<std::size_t>(typed.caret),
                           static_cast<std::size_t>(selected), 1, key);
        selected = 0;
        ++typed.caret;
    }
    return {KeyRefusal::None, typed};
}

} // namespace dravenholm
