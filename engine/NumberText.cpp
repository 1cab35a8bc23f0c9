#include "NumberText.h"

#include "EngineErrors.h"
#include "NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace dravenholm {

namespace {

// A decimal number: value = 0.d1d2d3... * 10^(pointPos), i.e. the first digit stands for
// 10^(pointPos - 1). No digits is zero. Digits carry no trailing zeros. Kept in place, so that
// writing a number allocates nothing but its text.
struct Decimal {
    bool negative = false;
    std::array<char, 20> buffer{};
    int count = 0;
    int pointPos = 0;

    std::string_view digits() const { return {buffer.data(), static_cast<size_t>(count)}; }
    bool isZero() const { return count == 0; }
    int firstDigitExponent() const { return pointPos - 1; }
    // Digit standing for 10^e, '0' outside the stored digits.
    char digitAt(int e) const {
        const int i = pointPos - 1 - e;
        return (i >= 0 && i < count) ? buffer[static_cast<size_t>(i)] : '0';
    }
};

// The significant digits of |v| (v finite, not zero), correctly rounded to precision + 1
// digits, written to `out` (room for precision + 1 characters); gives their number and the
// exponent of the first digit.
int scientificDigits(double v, int precision, char* out, int& exponent) {
    char text[800];
    const auto res = std::to_chars(text, text + sizeof text, std::fabs(v),
                                   std::chars_format::scientific, precision);
    const char* e = std::find(text, res.ptr, 'e');
    // "d.ddd...e-05": the first digit, then those after the point.
    int count = 0;
    out[count++] = text[0];
    for (const char* p = text + 2; p < e; ++p)
        out[count++] = *p;
    const char* exponentText = e + 1;
    if (*exponentText == '+')
        ++exponentText;
    std::from_chars(exponentText, res.ptr, exponent);
    return count;
}

// Whether the digits dropped behind the first `keep` digits make the kept part round up
// (half away from zero), judged on the exact value of v.
bool roundsUp(double v, std::string_view digits, int keep) {
    const std::string_view tail = digits.substr(static_cast<size_t>(keep));
    if (tail.empty())
        return false;
    const bool nearHalf =
        (tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string_view::npos) ||
        (tail[0] == '4' && tail.find_first_not_of('9', 1) == std::string_view::npos);
    if (!nearHalf)
        return tail[0] >= '5';
    // The short expansion was itself rounded; decide on the exact digits.
    char exact[780];
    int exponent = 0;
    scientificDigits(v, 767, exact, exponent); // every double is exact within 767 digits
    return exact[keep] >= '5';
}

// Rounds v half away from zero to at most `maxSignificant` significant digits and, when
// decimals >= 0, to that many decimal places.
Decimal roundDecimal(double v, int maxSignificant, int decimals) {
    Decimal d;
    if (v == 0)
        return d;
    int exponent = 0;
    // 17 significant digits, correctly rounded from the exact value: enough to decide the
    // rounding at 15 digits except near a tie, where roundsUp looks at the exact digits.
    const int count = scientificDigits(v, 16, d.buffer.data(), exponent);
    int keep = maxSignificant;
    if (decimals >= 0)
        keep = std::min(keep, exponent + 1 + decimals);
    if (keep < 0)
        return Decimal{};
    d.negative = v < 0;
    d.pointPos = exponent + 1;
    const bool up = roundsUp(v, std::string_view(d.buffer.data(), static_cast<size_t>(count)), keep);
    char* digits = d.buffer.data();
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            // All nines (or nothing kept): the number becomes a single 1 one place higher.
            digits[0] = '1';
            keep = 1;
            ++d.pointPos;
        }
    }
    while (keep > 0 && digits[keep - 1] == '0')
        --keep;
    if (keep == 0)
        return Decimal{};
    d.count = keep;
    return d;
}

void checkFinite(double v) {
    if (!std::isfinite(v))
        throw EngineArgumentError("A number to be written is not a finite value.");
}

void checkDecimals(int decimals) {
    if (decimals < 0 || decimals > 16)
        throw EngineArgumentError("The number of decimals must lie between 0 and 16.");
}

// Appends the exponent: "-" when negative ("+" too when asked), at least minDigits digits.
void appendExponent(std::string& text, int exponent, int minDigits, bool plusSign) {
    if (exponent < 0)
        text.push_back('-');
    else if (plusSign)
        text.push_back('+');
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, std::abs(exponent)).ptr;
    const int count = static_cast<int>(end - digits);
    if (count < minDigits)
        text.append(static_cast<size_t>(minDigits - count), '0');
    text.append(digits, end);
}

// "1.5E20": the first digit, the further digits if any, "E" and the exponent.
std::string shortScientific(const Decimal& d, int minExponentDigits) {
    std::string text;
    text.reserve(24);
    if (d.negative)
        text.push_back('-');
    text.push_back(d.digits()[0]);
    if (d.count > 1) {
        AppendSeparator(text, NumberFormat().decimalSeparator);
        text.append(d.digits().substr(1));
    }
    text.push_back('E');
    appendExponent(text, d.firstDigitExponent(), minExponentDigits, false);
    return text;
}

// Fixed notation of an already rounded decimal with exactly `decimals` places.
std::string fixedText(const Decimal& d, int decimals, bool groupThousands) {
    const auto& format = NumberFormat();
    std::string text;
    text.reserve(static_cast<size_t>(std::max(d.pointPos, 1) * 2 + decimals + 4));
    if (d.negative && !d.isZero())
        text.push_back('-');
    const int integerDigits = std::max(d.pointPos, 1);
    for (int e = integerDigits - 1; e >= 0; --e) {
        text.push_back(d.digitAt(e));
        if (groupThousands && e > 0 && e % 3 == 0)
            AppendSeparator(text, format.thousandsSeparator);
    }
    if (decimals > 0) {
        AppendSeparator(text, format.decimalSeparator);
        for (int e = -1; e >= -decimals; --e)
            text.push_back(d.digitAt(e));
    }
    return text;
}

constexpr int kSignificant = 15;

} // namespace

void AppendSeparator(std::string& text, char16_t c) {
    if (c == 0)
        return;
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string FormatResult(double value, int decimals, ResultFormat format) {
    checkFinite(value);
    checkDecimals(decimals);

    if (format == ResultFormat::Scientific) {
        const Decimal d = roundDecimal(value, kSignificant, -1);
        std::string text;
        text.reserve(26);
        if (d.negative)
            text.push_back('-');
        text.push_back(d.isZero() ? '0' : d.digits()[0]);
        AppendSeparator(text, NumberFormat().decimalSeparator);
        if (!d.isZero())
            text.append(d.digits().substr(1));
        text.append(static_cast<size_t>(kSignificant - std::max(d.count, 1)), '0');
        text.push_back('E');
        appendExponent(text, d.isZero() ? 0 : d.firstDigitExponent(), 4, true);
        return text;
    }

    const Decimal d = roundDecimal(value, kSignificant, decimals);
    if (d.pointPos > kSignificant)
        return shortScientific(d, decimals <= 4 ? decimals : 0);
    return fixedText(d, decimals, format == ResultFormat::Number);
}

std::string FormatGeneral(double value) {
    checkFinite(value);
    const Decimal d = roundDecimal(value, kSignificant, -1);
    if (d.isZero())
        return "0";
    const int e = d.firstDigitExponent();
    if (e < -4 || e >= kSignificant)
        return shortScientific(d, 0);
    const int decimals = std::max(0, d.count - d.pointPos);
    return fixedText(d, decimals, false);
}

std::string FormatTrimmed(double value, int decimals) {
    checkFinite(value);
    checkDecimals(decimals);
    const Decimal d = roundDecimal(value, kSignificant, decimals);
    if (d.pointPos > kSignificant)
        return FormatGeneral(value);
    // The rounded digits carry no trailing zeros, so writing only the places they
    // occupy is the fixed text with its trailing zeros removed.
    const int places = std::clamp(d.count - d.pointPos, 0, decimals);
    return fixedText(d, places, false);
}

} // namespace dravenholm
