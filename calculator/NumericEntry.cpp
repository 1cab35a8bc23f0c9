#include "NumericEntry.h"

#include "NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

bool isSeparator(char16_t c, char16_t separator) {
    return c == separator && c != 0 && c <= LastClassCharacter;
}

bool inKeyClass(char16_t c, bool allowMinus, char16_t separator) {
    if (c > LastClassCharacter)
        return false;
    return c == Backspace || c == Tab || c == CarriageReturn || isDigit(c) ||
           isSeparator(c, separator) || (allowMinus && c == u'-');
}

// The whole text must be: optional "-", digits, optionally one separator and digits, with at
// least a digit or the separator after the "-". Returns the text in the form from_chars reads.
bool toPlainNumber(std::u16string_view text, char16_t separator, std::string& plain) {
    plain.clear();
    size_t i = 0;
    if (i < text.size() && text[i] == u'-') {
        plain.push_back('-');
        ++i;
    }
    bool any = false;
    bool seenSeparator = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (isDigit(c)) {
            plain.push_back(static_cast<char>(c));
            any = true;
        } else if (isSeparator(c, separator) && !seenSeparator) {
            plain.push_back('.');
            seenSeparator = true;
            any = true;
        } else {
            return false;
        }
    }
    return any;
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
    if ((key == u'-' || key == separator) && text.find(key) != std::u16string::npos) {
        key = 0;
        return KeyRefusal::Silent;
    }
    if (!isDigit(key))
        return KeyRefusal::None;

    const size_t found =
        isSeparator(separator, separator) ? text.find(separator) : std::u16string::npos;
    const int length = static_cast<int>(text.size());
    const int separatorPosition =
        found == std::u16string::npos ? length + 1 : static_cast<int>(found) + 1;
    const int postDecimalCount = length - separatorPosition;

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

void NormalizeDecimalSeparator(std::u16string& text) {
    const char16_t separator = decimalSeparator();
    char16_t other = 0;
    if (separator == u'.')
        other = u',';
    else if (separator == u',')
        other = u'.';
    else
        return;
    const size_t at = text.find(other);
    if (at != std::u16string::npos)
        text[at] = separator;
}

bool IsNumericText(std::u16string_view text) {
    const char16_t separator = decimalSeparator();
    for (const char16_t c : text)
        if (!(c == u'-' || isDigit(c) || isSeparator(c, separator)))
            return false;
    return true;
}

double ReadNumericEntry(std::u16string_view text, bool& valid, bool allowZero, bool allowNegative) {
    valid = false;
    std::u16string copy(text);
    NormalizeDecimalSeparator(copy);
    if (copy.empty() || !IsNumericText(copy))
        return -1;

    std::string plain;
    if (!toPlainNumber(copy, decimalSeparator(), plain))
        return -1;
    const bool negative = plain.front() == '-';
    std::string_view digits(plain);
    if (negative)
        digits.remove_prefix(1);
    double value = 0;
    if (digits != ".") { // a lone separator reads as 0
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                            std::chars_format::fixed);
        if (result.ec == std::errc::result_out_of_range) {
            // Too large is no number; too small to hold is zero.
            if (digits.find_first_not_of("0.") < digits.find('.'))
                return -1;
            value = 0;
        } else if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
            return -1;
        }
    }
    if (!std::isfinite(value))
        return -1;
    if (negative)
        value = -value;

    valid = true;
    if (!allowZero && value == 0)
        valid = false;
    if (!allowNegative && value < 0)
        valid = false;
    return value;
}

PasteOutcome PasteNumericText(const EntryField& field, int selectionLength,
                              std::u16string_view pasted, bool allowMinus, int preDecimalLimit,
                              int postDecimalLimit) {
    auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    while (!pasted.empty() && blank(pasted.front()))
        pasted.remove_prefix(1);
    while (!pasted.empty() && blank(pasted.back()))
        pasted.remove_suffix(1);

    EntryField typed = field;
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
