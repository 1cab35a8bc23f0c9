// Numbers as text and the conversion's result text, over any double, unit pair, number of
// decimals, format and pair of separators. Every text has the form its format promises, reads
// back as the value rounded to 15 significant digits (and the decimals asked for), shows no
// minus sign on a zero, and the only failures are the engine's documented ones.

#include "Dravenholm_Units.h"
#include "FuzzSupport.h"
#include "NumberFormat.h"
#include "NumberText.h"

#include <climits>
#include <cmath>
#include <cstdlib>

using namespace dravenholm;
using dravenholm::fuzz::FuzzInput;
using dravenholm::fuzz::Show;

namespace {

// Decimal and thousands separators of real locales, and a locale without thousands separator.
constexpr NumberFormatSettings Formats[] = {{u'.', u','},  {u',', u'.'},      {u',', u'\u00A0'},
                                            {u'.', u'\''}, {u',', u'\u202F'}, {u'.', 0}};

std::string utf8(char16_t c) {
    std::string out;
    AppendSeparator(out, c);
    return out;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number text taken apart: sign, integer digits, fraction digits, exponent.
struct NumberParts {
    bool negative = false;
    std::string integer;
    std::string fraction;
    bool hasSeparator = false;
    bool hasExponent = false;
    bool exponentSign = false; // an explicit sign
    std::string exponent;      // with its sign
    std::string exponentDigits;

    // The significant digits, without leading and trailing zeros.
    std::string significant() const {
        std::string all = integer + fraction;
        const auto first = all.find_first_not_of('0');
        if (first == std::string::npos)
            return {};
        const auto last = all.find_last_not_of('0');
        return all.substr(first, last - first + 1);
    }
    long double value() const {
        std::string plain = (negative ? "-" : "") + integer + "." + fraction + "0";
        if (hasExponent)
            plain += "e" + exponent;
        return std::strtold(plain.c_str(), nullptr);
    }
};

// Reads "-ddd<sep>ddd" optionally followed by "E[+-]ddd"; with `thousands` the integer digits
// may be grouped (checked: groups of three, the first of one to three digits).
bool parseNumber(const std::string& text, const NumberFormatSettings& format, bool thousands,
                 NumberParts& parts) {
    const std::string decimal = utf8(format.decimalSeparator);
    const std::string group = utf8(format.thousandsSeparator);
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        parts.negative = true;
        ++i;
    }
    std::size_t groupLength = 0;
    bool grouped = false;
    while (i < text.size()) {
        if (isDigit(text[i])) {
            parts.integer.push_back(text[i++]);
            ++groupLength;
        } else if (thousands && !group.empty() && text.compare(i, group.size(), group) == 0 &&
                   !parts.integer.empty()) {
            if ((grouped && groupLength != 3) || groupLength > 3)
                return false;
            grouped = true;
            groupLength = 0;
            i += group.size();
        } else {
            break;
        }
    }
    if (parts.integer.empty() || (grouped && groupLength != 3) || (groupLength > 3 && grouped))
        return false;
    if (i < text.size() && text.compare(i, decimal.size(), decimal) == 0) {
        parts.hasSeparator = true;
        i += decimal.size();
        while (i < text.size() && isDigit(text[i]))
            parts.fraction.push_back(text[i++]);
        if (parts.fraction.empty())
            return false;
    }
    if (i < text.size() && text[i] == 'E') {
        parts.hasExponent = true;
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            parts.exponentSign = true;
            parts.exponent.push_back(text[i++]);
        }
        while (i < text.size() && isDigit(text[i])) {
            parts.exponent.push_back(text[i]);
            parts.exponentDigits.push_back(text[i++]);
        }
        if (parts.exponentDigits.empty())
            return false;
    }
    return i == text.size();
}

std::string context(double value, int decimals, const char* form, const std::string& text) {
    return std::string(form) + " of " + Show(value) + " at " + std::to_string(decimals) +
           " decimals gave " + Show(text);
}

// Reads back as the value: off by at most half a unit in the last decimal or in the 15th
// significant digit (and what reading the text back may add).
void checkClose(double value, const NumberParts& parts, int decimals, const std::string& what) {
    // In extended precision: the rounded text may lie beyond the largest double.
    const long double read = parts.value();
    const long double magnitude = std::fabs(static_cast<long double>(value));
    // Half a unit in the 15th digit, and what reading the text in extended precision may add.
    long double bound = (5e-15L + 1e-18L) * magnitude + 1e-300L;
    if (decimals >= 0)
        bound += 0.5L * std::pow(10.0L, -decimals);
    bound *= 1 + 1e-9L;
    FUZZ_CHECK(std::fabs(read - value) <= bound, what);
}

void checkResultText(double value, int decimals, ResultFormat resultFormat,
                     const NumberFormatSettings& format, const std::string& text) {
    const char* names[] = {"Fixed", "Number", "Scientific"};
    const std::string what = context(value, decimals, names[int(resultFormat)], text);
    NumberParts parts;
    const bool grouped = resultFormat == ResultFormat::Number;
    FUZZ_CHECK(parseNumber(text, format, grouped, parts), what);
    const std::string significant = parts.significant();
    FUZZ_CHECK(significant.size() <= 15, what);
    FUZZ_CHECK(!(parts.negative && significant.empty()), what); // no "-0"
    FUZZ_CHECK(!parts.negative || value < 0, what);

    if (resultFormat == ResultFormat::Scientific) {
        FUZZ_CHECK(parts.integer.size() == 1 && parts.fraction.size() == 14, what);
        FUZZ_CHECK(parts.hasExponent && parts.exponentSign && parts.exponentDigits.size() >= 4,
                   what);
        FUZZ_CHECK(significant.empty() == (value == 0), what);
        if (value != 0)
            FUZZ_CHECK(parts.integer != "0", what);
        checkClose(value, parts, -1, what);
        return;
    }
    if (parts.hasExponent) {
        // The short scientific form, for more than 15 integer digits.
        FUZZ_CHECK(std::fabs(value) >= 999999999999999.5, what);
        FUZZ_CHECK(parts.integer.size() == 1 && parts.integer != "0", what);
        FUZZ_CHECK(!parts.hasSeparator || parts.fraction.back() != '0', what);
        FUZZ_CHECK(!parts.exponentSign || parts.exponent[0] == '-', what);
        FUZZ_CHECK(std::stoi(parts.exponent) >= 15, what);
        // Padded to as many digits as decimals up to 4, never padded beyond.
        std::string exponent = std::to_string(std::abs(std::stoi(parts.exponent)));
        if (decimals <= 4 && int(exponent.size()) < decimals)
            exponent.insert(0, std::size_t(decimals) - exponent.size(), '0');
        FUZZ_CHECK(parts.exponentDigits == exponent, what);
        checkClose(value, parts, -1, what);
        return;
    }
    FUZZ_CHECK(parts.integer.size() <= 15, what);
    FUZZ_CHECK(parts.integer.size() == 1 || parts.integer[0] != '0', what);
    FUZZ_CHECK(int(parts.fraction.size()) == decimals, what);
    checkClose(value, parts, decimals, what);
    if (grouped) {
        // Without its thousands separators it is the Fixed text.
        const std::string fixed = FormatResult(value, decimals, ResultFormat::Fixed);
        const std::string group = utf8(format.thousandsSeparator);
        std::string plain = text;
        if (!group.empty())
            for (auto at = plain.find(group); at != std::string::npos; at = plain.find(group))
                plain.erase(at, group.size());
        FUZZ_CHECK(plain == fixed, what + " but Fixed gave " + Show(fixed));
    }
}

void checkGeneral(double value, const NumberFormatSettings& format) {
    const std::string text = FormatGeneral(value);
    const std::string what = context(value, -1, "General", text);
    NumberParts parts;
    FUZZ_CHECK(parseNumber(text, format, false, parts), what);
    FUZZ_CHECK(parts.significant().size() <= 15, what);
    FUZZ_CHECK(!parts.hasSeparator || parts.fraction.back() != '0', what);
    FUZZ_CHECK(!(parts.negative && parts.significant().empty()), what);
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e-4 * (1 + 1e-12) && magnitude < 1e15 * (1 - 1e-12))
        FUZZ_CHECK(!parts.hasExponent, what);
    if ((magnitude < 1e-4 * (1 - 1e-12) && value != 0) || magnitude >= 1e15)
        FUZZ_CHECK(parts.hasExponent, what);
    if (parts.hasExponent)
        FUZZ_CHECK(parts.integer.size() == 1 && parts.integer != "0" &&
                       (!parts.exponentSign || parts.exponent[0] == '-'),
                   what);
    checkClose(value, parts, -1, what);
}

void checkTrimmed(double value, int decimals, const NumberFormatSettings& format) {
    const std::string text = FormatTrimmed(value, decimals);
    const std::string what = context(value, decimals, "Trimmed", text);
    NumberParts parts;
    FUZZ_CHECK(parseNumber(text, format, false, parts), what);
    if (parts.hasExponent) {
        FUZZ_CHECK(text == FormatGeneral(value), what);
        return;
    }
    FUZZ_CHECK(!parts.hasSeparator || parts.fraction.back() != '0', what);
    FUZZ_CHECK(int(parts.fraction.size()) <= decimals, what);
    FUZZ_CHECK(!(parts.negative && parts.significant().empty()), what);
    checkClose(value, parts, decimals, what);
}

// Decimals as a caller might pass them: mostly 0 to 16, sometimes far outside.
int anyDecimals(FuzzInput& input) {
    const std::uint8_t b = input.byte();
    if (b < 0xF0)
        return int(b % 21) - 2;
    constexpr int Extremes[] = {INT_MIN, INT_MIN + 1, -1000, 17, 1000, INT_MAX - 1, INT_MAX};
    return Extremes[b % std::size(Extremes)];
}

bool finiteInRange(double value, int decimals) {
    return std::isfinite(value) && decimals >= 0 && decimals <= 16;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const NumberFormatSettings format = Formats[input.byte() % std::size(Formats)];
    const ScopedNumberFormat scoped(format);
    const auto resultFormat = ResultFormat(input.byte() % 3);
    const int decimals = anyDecimals(input);
    const double value = input.f64();

    // The number writers on their own.
    try {
        checkResultText(value, decimals, resultFormat, format,
                        FormatResult(value, decimals, resultFormat));
        FUZZ_CHECK(finiteInRange(value, decimals), Show(value));
    } catch (const EngineArgumentError&) {
        FUZZ_CHECK(!finiteInRange(value, decimals), Show(value));
    }
    try {
        checkGeneral(value, format);
        FUZZ_CHECK(std::isfinite(value), Show(value));
    } catch (const EngineArgumentError&) {
        FUZZ_CHECK(!std::isfinite(value), Show(value));
    }
    try {
        checkTrimmed(value, decimals, format);
        FUZZ_CHECK(finiteInRange(value, decimals), Show(value));
    } catch (const EngineArgumentError&) {
        FUZZ_CHECK(!finiteInRange(value, decimals), Show(value));
    }

    // A conversion: units anywhere in the 16-bit range, mostly within the catalogue.
    const auto unit = [&input] {
        const std::uint16_t u = input.u16();
        return UnitIndex(u < 0xF000 ? u % (UnitCount + 3) : u);
    };
    const UnitIndex from = unit();
    const UnitIndex to = unit();
    const std::string conversion =
        "conversion " + std::to_string(from) + " -> " + std::to_string(to) + " of " + Show(value);
    try {
        const std::string text = ConvertToText(from, to, decimals, value, resultFormat);
        FUZZ_CHECK(finiteInRange(value, decimals), conversion);
        double converted = ConvertValue(from, to, value);
        FUZZ_CHECK(std::isfinite(converted), conversion);
        if (std::fabs(converted) < ResultZeroLimit)
            converted = 0;
        checkResultText(converted, decimals, resultFormat, format, text);
        FUZZ_CHECK(from < UnitCount, conversion);
    } catch (const EConversionsClass& error) {
        FUZZ_CHECK(std::string_view(error.what()) == "Conversions failed : routine does not exist",
                   conversion + ": " + error.what());
    } catch (const ArithmeticError& error) {
        FUZZ_CHECK(dynamic_cast<const InvalidOperationError*>(&error) ||
                       dynamic_cast<const DivisionByZeroError*>(&error) ||
                       dynamic_cast<const OverflowError*>(&error),
                   conversion + ": " + error.what());
    } catch (const EngineArgumentError&) {
        FUZZ_CHECK(!finiteInRange(value, decimals), conversion);
    }
    return 0;
}
