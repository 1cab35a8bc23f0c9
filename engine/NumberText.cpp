#include "NumberText.h"

#include "EngineErrors.h"
#include "NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace dravenholm {

namespace {

// A decimal number: value = 0.d1d2d3... * 10^(pointPos), i.e. the first digit stands for
// 10^(pointPos - 1). An empty digit string is zero. Digits carry no trailing zeros.
struct Decimal {
    bool negative = false;
    std::string digits;
    int pointPos = 0;

    bool isZero() const { return digits.empty(); }
    int firstDigitExponent() const { return pointPos - 1; }
    // Digit standing for 10^e, '0' outside the stored digits.
    char digitAt(int e) const {
        const int i = pointPos - 1 - e;
        return (i >= 0 && i < static_cast<int>(digits.size())) ? digits[static_cast<size_t>(i)]
                                                                : '0';
    }
};

// Exact significant digits of |v| (v finite, not zero) written in scientific form with the
// given precision, split into digits and the exponent of the first digit.
void scientificDigits(double v, int precision, std::string& digits, int& exponent) {
    char buf[1100];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v),
                                   std::chars_format::scientific, precision);
    const std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = text.find('e');
    // "d.ddd...e-05": the first digit, then those after the point.
    digits.assign(1, text[0]);
    if (e > 2)
        digits.append(text.data() + 2, e - 2);
    const char* exponentText = text.data() + e + 1;
    if (*exponentText == '+')
        ++exponentText;
    std::from_chars(exponentText, text.data() + text.size(), exponent);
}

// Whether the digits dropped behind the first `keep` digits make the kept part round up
// (half away from zero), judged on the exact value of v.
bool roundsUp(double v, const std::string& digits, int keep) {
    const std::string_view tail = std::string_view(digits).substr(static_cast<size_t>(keep));
    if (tail.empty())
        return false;
    const bool nearHalf =
        (tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string_view::npos) ||
        (tail[0] == '4' && tail.find_first_not_of('9', 1) == std::string_view::npos);
    if (!nearHalf)
        return tail[0] >= '5';
    // The short expansion was itself rounded; decide on the exact digits.
    std::string exact;
    int exponent = 0;
    scientificDigits(v, 767, exact, exponent); // every double is exact within 767 digits
    return exact[static_cast<size_t>(keep)] >= '5';
}

// Rounds v half away from zero to at most `maxSignificant` significant digits and, when
// decimals >= 0, to that many decimal places.
Decimal roundDecimal(double v, int maxSignificant, int decimals) {
    Decimal d;
    if (v == 0)
        return d;
    std::string digits;
    int exponent = 0;
    // 17 significant digits, correctly rounded from the exact value: enough to decide the
    // rounding at 15 digits except near a tie, where roundsUp looks at the exact digits.
    scientificDigits(v, 16, digits, exponent);
    int keep = maxSignificant;
    if (decimals >= 0)
        keep = std::min(keep, exponent + 1 + decimals);
    d.negative = v < 0;
    d.pointPos = exponent + 1;
    if (keep < 0)
        return Decimal{};
    const bool up = roundsUp(v, digits, keep);
    digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9') {
            digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[static_cast<size_t>(i)];
        } else {
            digits.insert(digits.begin(), '1');
            ++d.pointPos;
        }
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty())
        return Decimal{};
    d.digits = std::move(digits);
    return d;
}

void checkFinite(double v) {
    if (!std::isfinite(v))
        throw EngineArgumentError("A number to be written is not a finite value.");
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
    text.push_back(d.digits[0]);
    if (d.digits.size() > 1) {
        AppendSeparator(text, NumberFormat().decimalSeparator);
        text.append(d.digits, 1);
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
    if (decimals < 0 || decimals > 16)
        throw EngineArgumentError("The number of decimals must lie between 0 and 16.");

    if (format == ResultFormat::Scientific) {
        const Decimal d = roundDecimal(value, kSignificant, -1);
        std::string text;
        text.reserve(26);
        if (d.negative)
            text.push_back('-');
        text.push_back(d.isZero() ? '0' : d.digits[0]);
        AppendSeparator(text, NumberFormat().decimalSeparator);
        if (!d.isZero())
            text.append(d.digits, 1);
        text.append(static_cast<size_t>(kSignificant) - std::max<size_t>(d.digits.size(), 1), '0');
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
    const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.pointPos);
    return fixedText(d, decimals, false);
}

std::string FormatTrimmed(double value, int decimals) {
    checkFinite(value);
    const Decimal d = roundDecimal(value, kSignificant, decimals);
    if (d.pointPos > kSignificant)
        return FormatGeneral(value);
    // The rounded digits carry no trailing zeros, so writing only the places they
    // occupy is the fixed text with its trailing zeros removed.
    const int places = std::clamp(static_cast<int>(d.digits.size()) - d.pointPos, 0, decimals);
    return fixedText(d, places, false);
}

} // namespace dravenholm
