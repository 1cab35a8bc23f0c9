#pragma once
// Reading a typed number: the one reader behind the entry field, the calculator display and
// typed queries. Plain decimal numbers only (no thousands separator, exponent, plus sign or
// space), with the decimal separator of the process-wide number format, read anew at each call.

#include <string>
#include <string_view>

namespace dravenholm {

// Reads a text as a number. Not a number (or out of the double range): -1 and valid false.
// Zero with allowZero false, or a negative value with allowNegative false: the value itself and
// valid false. The text may use "." or "," in place of the locale separator.
double ReadNumericEntry(std::u16string_view text, bool& valid, bool allowZero, bool allowNegative);

// Replaces the first "," by "." when the locale separator is ".", the first "." by "," when
// it is ","; any other separator leaves the text alone.
void NormalizeDecimalSeparator(std::u16string& text);

// True when every character is "-", a digit or the locale separator (an empty text too).
bool IsNumericText(std::u16string_view text);

// True when c is the given locale separator and can stand as one (separators above U+00FF
// never count).
bool IsDecimalSeparatorCharacter(char16_t c, char16_t separator);

} // namespace dravenholm
