#include "NumberReading.h"

#include "NumberFormat.h"

#include <charconv>
#include <cmath>
#include <string>

namespace dravenholm {

namespace {

// The separator class ends at U+00FF: a separator above it never counts as one.
constexpr char16_t LastClassCharacter = 0xFF;

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

char16_t decimalSeparator() {
    return NumberFormat().decimalSeparator;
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
        } else if (IsDecimalSeparatorCharacter(c, separator) && !seenSeparator) {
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

bool IsDecimalSeparatorCharacter(char16_t c, char16_t separator) {
    return c == separator && c != 0 && c <= LastClassCharacter;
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
        if (!(c == u'-' || isDigit(c) || IsDecimalSeparatorCharacter(c, separator)))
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

} // namespace dravenholm
