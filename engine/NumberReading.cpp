/*
 * Turns typed UTF-16 text into doubles by two routes that share fromPlainDigits. ReadTypedNumber
 * first asks exponentOf for a trailing power of ten; when there is one, it reads the text before
 * it recursively and keeps the exact digits through shiftedPlain. Otherwise it sorts each
 * non-digit into the point or one kind of group character, and isGrouped decides whether a lone
 * "." or "," groups or is the point. ReadNumericEntry swaps the first stray "." or "," via
 * NormalizeDecimalSeparator, filters with IsNumericText and rebuilds ASCII with toPlainNumber.
 * Separators come from NumberFormat at each call.
 */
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

// Read at each call, not cached, so a SetNumberFormat takes effect on the next reading; 0 stands
// for no separator.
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
            // The locale separator becomes the "." that from_chars expects; a second one falls to
            // the branch below, so "1.2.3" is no number.
            plain.push_back('.');
            seenSeparator = true;
            any = true;
        } else {
            return false;
        }
    }
    // False for an empty text or a lone "-"; "-." passes as plain "-.", which fromPlainDigits
    // reads as 0.
    return any;
}

// The digits of a plain "digits[.digits]" text as a double: false when too large to hold; too
// small to hold is zero.
bool fromPlainDigits(std::string_view digits, double& value) {
    value = 0;
    if (digits == ".")
        return true;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                        std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range is overflow when a nonzero digit stands before the point (with no point,
        // find gives npos, so any nonzero digit counts); otherwise it is underflow and reads as 0.
        if (digits.find_first_not_of("0.") < digits.find('.'))
            return false;
        value = 0;
        return true;
    }
    return result.ec == std::errc() && result.ptr == digits.data() + digits.size() &&
           std::isfinite(value);
}

// The no-break and narrow no-break spaces, which stand in for each other as group characters.
bool isSpaceSeparator(char16_t c) {
    return c == u'\u00A0' || c == u'\u202F';
}

// The whole part split by one kind of separator into groups of three: "1,234,567".
bool isGrouped(std::u16string_view whole, char16_t separator) {
    std::size_t groups = 0, digits = 0;
    // Runs one past the end so that the last group is checked too: "1,234,567" passes with groups
    // of 1, 3 and 3, while "12,34", "0,500" and "1234" fail.
    for (std::size_t i = 0; i <= whole.size(); ++i) {
        if (i < whole.size() && isDigit(whole[i])) {
            if (digits == 0 && groups == 0 && whole[i] == u'0')
                return false;
            ++digits;
            continue;
        }
        if (i < whole.size() && whole[i] != separator)
            return false;
        if (groups == 0 ? (digits < 1 || digits > 3) : digits != 3)
            return false;
        ++groups;
        digits = 0;
    }
    return groups > 1;
}

// The power of ten that ends a number: "e3", "E-3", "e+6", "×10^3", "·10³", " × 10⁻³". Its
// start in the text and its value; nothing where the text ends in none.
struct ExponentPart {
    std::size_t start;
    int power;
};

int superscriptDigit(char16_t c) {
    switch (c) {
    case u'\u2070':
        return 0;
    case u'\u00B9':
        return 1;
    case u'\u00B2':
        return 2;
    case u'\u00B3':
        return 3;
    default:
        // ⁴ to ⁹ run on from U+2074, so U+2076 gives 6; any other character gives -1.
        return c >= u'\u2074' && c <= u'\u2079' ? 4 + (c - u'\u2074') : -1;
    }
}

std::optional<ExponentPart> exponentOf(std::u16string_view text) {
    // The digits of the power, read backwards from the end.
    std::size_t i = text.size();
    int power = 0, scale = 1, digits = 0;
    bool superscripts = false;
    // Reading a fourth digit rejects powers of more than three digits, so "1e1000" is no number.
    while (i > 0 && digits < 4) {
        const char16_t c = text[i - 1];
        int d = isDigit(c) ? c - u'0' : superscriptDigit(c);
        if (d < 0)
            break;
        // Plain and superscript digits do not mix: in "10³" the ³ is read and the "0" before it
        // ends the loop.
        if (digits > 0 && superscripts != (superscriptDigit(c) >= 0))
            break; // the "10" before superscripts
        superscripts = superscriptDigit(c) >= 0;
        power += d * scale;
        scale *= 10;
        ++digits;
        --i;
    }
    if (digits == 0 || digits > 3 || i == 0)
        return std::nullopt;
    // Superscript powers take only superscript signs; plain ones take "-", "+" or U+2212, each but
    // "+" negating, so "1e−3" gives -3.
    if (superscripts) {
        if (text[i - 1] == u'\u207B' || text[i - 1] == u'\u207A') {
            power = text[i - 1] == u'\u207B' ? -power : power;
            --i;
        }
    } else if (text[i - 1] == u'-' || text[i - 1] == u'+' || text[i - 1] == u'\u2212') {
        power = text[i - 1] == u'+' ? power : -power;
        --i;
    }
    if (i == 0)
        return std::nullopt;
    // "e" or "E" right after the digits: 1e3, 1.5E-3.
    if (!superscripts && (text[i - 1] == u'e' || text[i - 1] == u'E'))
        return ExponentPart{i - 1, power};
    // "10^" or "10" before superscripts, after a multiplication sign: 1.5×10^3, 1.5 · 10³.
    if (!superscripts) {
        if (text[i - 1] != u'^')
            return std::nullopt;
        --i;
    }
    // The base must be exactly "10": "1.5×2^3" gives no power, and its "×" then makes no number.
    if (i < 2 || text.substr(i - 2, 2) != u"10")
        return std::nullopt;
    i -= 2;
    // Spaces may flank the sign: "1.5 × 10³" gives start 3, so the mantissa is "1.5".
    while (i > 0 && text[i - 1] == u' ')
        --i;
    if (i == 0)
        return std::nullopt;
    const char16_t sign = text[i - 1];
    if (sign != u'\u00D7' && sign != u'\u00B7' && sign != u'\u22C5' && sign != u'x' && sign != u'*')
        return std::nullopt;
    --i;
    while (i > 0 && text[i - 1] == u' ')
        --i;
    return ExponentPart{i, power};
}

// The digits of a plain number moved by a power of ten, exactly: ("1.5", -3) is "0.0015";
// empty where the result would be very long.
std::string shiftedPlain(const std::string& plain, int power) {
    std::string digits = plain;
    std::size_t point = digits.find('.');
    if (point == std::string::npos)
        point = digits.size();
    else
        digits.erase(point, 1);
    // position is where the point lands: ("1.5", -3) gives "15" at -2, so two zeros go in front,
    // "0.0015"; ("2.5", 3) gives 4, padded to "2500".
    long position = static_cast<long>(point) + power;
    // A point more than 40 places away gives an empty text, on which the caller keeps a scientific
    // form.
    if (position > 40 || position < -40)
        return {};
    if (position < 0) {
        digits.insert(0, static_cast<std::size_t>(-position), '0');
        position = 0;
    }
    if (static_cast<std::size_t>(position) > digits.size())
        digits.append(static_cast<std::size_t>(position) - digits.size(), '0');
    std::string whole = digits.substr(0, static_cast<std::size_t>(position));
    std::string fraction = digits.substr(static_cast<std::size_t>(position));
    const std::size_t firstDigit = whole.find_first_not_of('0');
    whole = firstDigit == std::string::npos ? std::string("0") : whole.substr(firstDigit);
    // For an all-zero fraction find_last_not_of gives npos, and npos + 1 wraps to 0, emptying it.
    fraction.resize(fraction.find_last_not_of('0') + 1);
    if (!fraction.empty())
        whole.append(1, '.').append(fraction);
    return whole;
}

} // namespace

std::optional<TypedNumber> ReadTypedNumber(std::u16string_view text) {
    if (const std::optional<ExponentPart> exponent = exponentOf(text)) {
        // The mantissa is read by this same function; a second power inside it is refused, so
        // "1e2e3" is no number.
        std::optional<TypedNumber> mantissa = ReadTypedNumber(text.substr(0, exponent->start));
        if (!mantissa || exponentOf(text.substr(0, exponent->start)))
            return std::nullopt;
        const bool negative = mantissa->plain.starts_with('-');
        const std::string digits = negative ? mantissa->plain.substr(1) : mantissa->plain;
        // The mantissa's plain text already uses "." and no grouping, so "1.5" and -3 give
        // "1.5e-3" for from_chars.
        const std::string scientific = digits + "e" + std::to_string(exponent->power);
        double value = 0;
        const auto result =
            std::from_chars(scientific.data(), scientific.data() + scientific.size(), value);
        if (result.ec == std::errc::result_out_of_range) {
            if (exponent->power > 0)
                return std::nullopt;
            value = 0; // too small to hold reads as 0
        } else if (result.ec != std::errc() || !std::isfinite(value)) {
            return std::nullopt;
        }
        TypedNumber number;
        number.value = negative ? -value : value;
        // plain keeps the typed digits exactly, not the rounded double: "1.5e-3" gives "0.0015"
        // and decimals 4.
        std::string plain = shiftedPlain(digits, exponent->power);
        if (plain.empty())
            plain = digits + "E" + std::to_string(exponent->power);
        const std::size_t point = plain.find('.');
        number.decimals =
            point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
        number.plain = negative ? "-" + plain : plain;
        return number;
    }
    const NumberFormatSettings& format = NumberFormat();
    // The decimal point: the locale's (the Arabic one, U+066B, too: a typed line reads back
    // what the program writes), else ".".
    const char16_t point = format.decimalSeparator != 0 && !isDigit(format.decimalSeparator) &&
                                   format.decimalSeparator != u' '
                               ? format.decimalSeparator
                               : u'.';
    // The other of "." and "," is always a group candidate; with any other point, "," is.
    const char16_t other = point == u',' ? u'.' : u',';
    const char16_t thousands = format.thousandsSeparator;
    auto isGroupCharacter = [&](char16_t c) {
        if (c == point)
            return false;
        if (c == other || (thousands != 0 && c == thousands))
            return true;
        // Under a locale that groups with either no-break space, both are accepted.
        return isSpaceSeparator(c) && isSpaceSeparator(thousands);
    };

    std::u16string_view body = text;
    const bool negative = !body.empty() && body.front() == u'-';
    if (negative)
        body.remove_prefix(1);
    std::size_t points = 0, pointAt = body.size();
    char16_t group = 0;
    std::size_t groupCount = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char16_t c = body[i];
        if (isDigit(c))
            continue;
        if (c == point) {
            ++points;
            pointAt = i;
        } else if (isGroupCharacter(c)) {
            if (group != 0 && c != group)
                return std::nullopt; // two kinds of separator besides the point
            group = c;
            ++groupCount;
        } else {
            return std::nullopt;
        }
    }
    if (points > 1)
        return std::nullopt;

    std::u16string_view whole = body.substr(0, pointAt);
    std::u16string_view fraction =
        pointAt < body.size() ? body.substr(pointAt + 1) : std::u16string_view();
    bool grouped = false;
    if (group != 0) {
        // A group character after the point is no number: "1,000.000,5" fails where "." is the
        // point.
        if (fraction.find(group) != std::u16string_view::npos)
            return std::nullopt;
        grouped = isGrouped(whole, group);
        // A non-grouping separator is the point only as the text's one "." or ",": "2,5" and
        // "0,500" read 2.5 and 0.5 where "." is the point, while "1,2,3" fails.
        if (!grouped) {
            // Not a grouping: a single "." or "," without a decimal point is one.
            if (points > 0 || groupCount > 1 || (group != u'.' && group != u','))
                return std::nullopt;
            pointAt = body.find(group);
            whole = body.substr(0, pointAt);
            fraction = body.substr(pointAt + 1);
            points = 1;
        }
    }

    std::string plain;
    plain.reserve(body.size());
    for (char16_t c : whole)
        if (isDigit(c))
            plain.push_back(static_cast<char>(c));
    // A digit on either side of the point is needed, so "-", "." and "," alone are no numbers.
    const bool anyDigit = !plain.empty() || !fraction.empty();
    if (!anyDigit)
        return std::nullopt;
    if (points > 0) {
        plain.push_back('.');
        for (char16_t c : fraction)
            plain.push_back(static_cast<char>(c));
    }
    TypedNumber number;
    if (!fromPlainDigits(plain, number.value))
        return std::nullopt;
    if (negative)
        number.value = -number.value;
    // decimals counts the typed fraction digits with trailing zeros, so "0,500" gives 3.
    number.decimals = static_cast<int>(fraction.size());
    number.plain = negative ? "-" + plain : std::move(plain);
    return number;
}

std::u16string EntryTextOfReading(std::string_view plain) {
    std::u16string text;
    text.reserve(plain.size());
    for (const char c : plain)
        text.push_back(c == '.' ? decimalSeparator() : static_cast<char16_t>(c));
    return text;
}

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
    // Only the first is swapped: under "." "1,5" becomes "1.5", but "1,2,3" becomes "1.2,3", which
    // IsNumericText rejects.
    const size_t at = text.find(other);
    if (at != std::u16string::npos)
        text[at] = separator;
}

bool IsNumericText(std::u16string_view text) {
    const char16_t separator = decimalSeparator();
    // "-" passes anywhere here; toPlainNumber later takes it only in front, so "1-2" still fails.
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
    if (!fromPlainDigits(digits, value)) // a lone separator reads as 0
        return -1;
    if (negative)
        value = -value;

    // The range checks come after valid is set and keep the value: "0" with allowZero false
    // returns 0 with valid false.
    valid = true;
    if (!allowZero && value == 0)
        valid = false;
    if (!allowNegative && value < 0)
        valid = false;
    return value;
}

} // namespace dravenholm
