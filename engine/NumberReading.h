#pragma once
// Reading typed numbers, with the separators of the process-wide number format, read anew at
// each call. Two readers: ReadNumericEntry is the entry field's and the calculator display's
// (plain decimal numbers, as their keys let them be typed); ReadTypedNumber is the one reader of
// every typed surface (quick convert, the command line, pasted values, the table dialog), which
// also takes thousands separators.

#include <optional>
#include <string>
#include <string_view>

namespace dravenholm {

// A number read from typed text: its value, how many digits follow its decimal point, and the
// number as it was read, without grouping and with "." as its point ("-1234.5").
struct TypedNumber {
    double value = 0;
    int decimals = 0;
    std::string plain;
};

// Reads a typed number by one rule in every locale:
// - the locale's decimal separator is the decimal point;
// - the other of "." and "," (and the locale's thousands separator, e.g. the narrow no-break
//   space) is a thousands separator where it splits the whole part into a first group of one to
//   three digits that does not start with 0 and further groups of exactly three digits
//   ("1,000" and "1,234,567.5" where "." is the decimal point; "1.000" and "1.234,5" where ","
//   is), one kind of separator in one number;
// - otherwise a single "." or "," is a decimal point ("2,5" and "0,500" where "." is);
// - anything else is no number ("1,2,3", "1.000,000.5", a lone separator or sign, an exponent,
//   a space, "+", a value beyond the range of a double).
// An optional "-" leads. A value too small to hold reads as 0.
std::optional<TypedNumber> ReadTypedNumber(std::u16string_view text);

// A number as read (TypedNumber::plain), written as the entry field holds it: the locale's
// decimal separator as its point. "1234.5" -> "1234,5" where "," is the separator.
std::u16string EntryTextOfReading(std::string_view plain);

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
