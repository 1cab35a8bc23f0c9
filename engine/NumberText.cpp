#include "NumberText.h"

#include "EngineErrors.h"
#include "NumberFormat.h"
#include "TextEncoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace dravenholm {

namespace {

// A decimal number: value = 0.d1d2d3... * 10^(pointPos), i.e. the first digit stands for
// 10^(pointPos - 1). No digits is zero. Digits carry no trailing zeros. Kept in place, so that
// writing a number allocates nothing but its text.
struct Decimal {
    bool negative = false;
    std::array<char, 48> buffer{}; // 17 digits, and room to copy them in fixed-size pieces
    int count = 0;
    int pointPos = 0;

    std::string_view digits() const { return {buffer.data(), static_cast<size_t>(count)}; }
    bool isZero() const { return count == 0; }
    int firstDigitExponent() const { return pointPos - 1; }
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

// Powers of ten up to 10^27, each exact in extended precision (5^27 < 2^64).
constexpr int kExactPowers = 28;
constexpr std::array<long double, kExactPowers> kPowersOfTen = [] {
    std::array<long double, kExactPowers> powers{};
    long double p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// "00" to "99".
constexpr std::array<char, 200> kTwoDigits = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Exactly eight digits of v (below 10^8), leading zeros included.
void eightDigits(std::uint32_t v, char* out) {
    for (int i = 6; i >= 0; i -= 2) {
        const std::uint32_t rest = v / 100;
        std::memcpy(out + i, &kTwoDigits[2 * (v - rest * 100)], 2);
        v = rest;
    }
}

// The 17 significant digits of |v| correctly rounded, as scientificDigits(v, 16, ...) gives
// them, for the usual magnitudes (1E-11 to 1E44): |v| is scaled by an exact power of ten in
// extended precision, one rounding, whose error stays below 0.006 of the last digit. Gives
// false where the scaled value lies too near a half to round it safely, or |v| is out of
// range; the caller then takes the long way.
bool seventeenDigits(double v, char* out, int& exponent) {
    const double a = std::fabs(v);
    const int binaryExponent = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7FF);
    if (binaryExponent == 0 || binaryExponent == 0x7FF)
        return false;
    // 2^(b-1) <= a < 2^b gives floor((b-1) log10 2) as the decimal exponent or one below it.
    int e = ((binaryExponent - 1023) * 78913) >> 18;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int k = 16 - e;
        if (k >= kExactPowers || -k >= kExactPowers)
            return false;
        const long double scaled = k >= 0 ? a * kPowersOfTen[static_cast<size_t>(k)]
                                          : a / kPowersOfTen[static_cast<size_t>(-k)];
        if (scaled >= 1e17L) {
            ++e;
            continue;
        }
        if (scaled < 1e16L) {
            --e;
            continue;
        }
        // Rounded in the current (nearest) mode, which needs no change of the FPU's control word.
        const long long nearest = std::llrint(scaled);
        if (std::fabs(scaled - static_cast<long double>(nearest)) > 0.484375L)
            return false;
        auto n = static_cast<std::uint64_t>(nearest);
        if (n == 100000000000000000ULL) {
            n /= 10;
            ++e;
        }
        const std::uint64_t high = n / 100000000;
        out[0] = static_cast<char>('0' + high / 100000000);
        eightDigits(static_cast<std::uint32_t>(high % 100000000), out + 1);
        eightDigits(static_cast<std::uint32_t>(n % 100000000), out + 9);
        exponent = e;
        return true;
    }
    return false;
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
    const int count = seventeenDigits(v, d.buffer.data(), exponent)
                          ? 17
                          : scientificDigits(v, 16, d.buffer.data(), exponent);
    int keep = maxSignificant;
    if (decimals >= 0)
        keep = std::min(keep, exponent + 1 + decimals);
    if (keep < 0)
        return Decimal{};
    d.negative = v < 0;
    d.pointPos = exponent + 1;
    const bool up =
        roundsUp(v, std::string_view(d.buffer.data(), static_cast<size_t>(count)), keep);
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

// Short pieces are copied and filled in one fixed size, which needs no library call; what lies
// beyond a piece is overwritten by the next or left in the buffer's spare room.
constexpr int kPiece = 24;
// The longest text: a sign, 15 digits with 4 thousands separators, a decimal separator and 16
// decimals, separators of up to 3 bytes.
constexpr std::size_t kLongestText = 1 + 15 + 4 * 3 + 3 + 16;
static_assert(kLongestText + kPiece <= NumberTextCapacity);
static_assert(sizeof(Decimal::buffer) >= 17 + kPiece);

// Writes a text into a NumberTextBuffer (single characters into any buffer).
struct TextOut {
    char* p;

    void put(char c) { *p++ = c; }
    void put(std::string_view text) {
        std::memcpy(p, text.data(), text.size());
        p += text.size();
    }
    // Stored digits of a Decimal, whose buffer has room behind them.
    void putDigits(const Decimal& d, int from, int count) {
        const char* digits = d.buffer.data() + from;
        if (count <= kPiece)
            std::memcpy(p, digits, kPiece);
        else
            std::memcpy(p, digits, static_cast<size_t>(count));
        p += count;
    }
    void fill(int count, char c) {
        if (count <= 0)
            return;
        if (count <= kPiece)
            std::memset(p, c, kPiece);
        else
            std::memset(p, c, static_cast<size_t>(count));
        p += count;
    }
    // A UTF-16 code unit (a separator) as UTF-8; 0 writes nothing.
    void separator(char16_t c) {
        if (c != 0)
            p = text::PutUtf8(c, p);
    }
};

std::string_view textBetween(const char* begin, const TextOut& out) {
    return {begin, static_cast<size_t>(out.p - begin)};
}

// The exponent: "-" when negative ("+" too when asked), at least minDigits digits.
void putExponent(TextOut& out, int exponent, int minDigits, bool plusSign) {
    if (exponent < 0)
        out.put('-');
    else if (plusSign)
        out.put('+');
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, std::abs(exponent)).ptr;
    const int count = static_cast<int>(end - digits);
    out.fill(minDigits - count, '0');
    out.put(std::string_view(digits, static_cast<size_t>(count)));
}

// "1.5E20": the first digit, the further digits if any, "E" and the exponent.
void putShortScientific(TextOut& out, const Decimal& d, int minExponentDigits) {
    if (d.negative)
        out.put('-');
    out.put(d.digits()[0]);
    if (d.count > 1) {
        out.separator(NumberFormat().decimalSeparator);
        out.putDigits(d, 1, d.count - 1);
    }
    out.put('E');
    putExponent(out, d.firstDigitExponent(), minExponentDigits, false);
}

// The digits standing for 10^hi down to 10^lo: the stored ones in one piece, zeros around them.
void putDigits(TextOut& out, const Decimal& d, int hi, int lo) {
    const int top = d.pointPos - 1;          // exponent of the first stored digit
    const int bottom = d.pointPos - d.count; // exponent of the last stored digit
    out.fill(hi - std::max(top, lo - 1), '0');
    const int first = std::min(hi, top);
    const int last = std::max(lo, bottom);
    if (first >= last)
        out.putDigits(d, top - first, first - last + 1);
    out.fill(std::min(hi, bottom - 1) - lo + 1, '0');
}

// Fixed notation of an already rounded decimal with exactly `decimals` places.
void putFixed(TextOut& out, const Decimal& d, int decimals, bool groupThousands) {
    const auto& format = NumberFormat();
    if (d.negative && !d.isZero())
        out.put('-');
    const int integerDigits = std::max(d.pointPos, 1);
    if (groupThousands) {
        // Groups of three counted from the decimal separator.
        for (int hi = integerDigits - 1;;) {
            const int lo = hi - hi % 3;
            putDigits(out, d, hi, lo);
            if (lo == 0)
                break;
            out.separator(format.thousandsSeparator);
            hi = lo - 1;
        }
    } else {
        putDigits(out, d, integerDigits - 1, 0);
    }
    if (decimals > 0) {
        out.separator(format.decimalSeparator);
        putDigits(out, d, -1, -decimals);
    }
}

constexpr int kSignificant = 15;

// 15 significant digits without trailing zeros: fixed notation from 10^smallestFixedExponent
// below 1E15, the short scientific form outside.
void putGeneral(TextOut& out, double value, int smallestFixedExponent) {
    checkFinite(value);
    const Decimal d = roundDecimal(value, kSignificant, -1);
    if (d.isZero()) {
        out.put('0');
        return;
    }
    const int e = d.firstDigitExponent();
    if (e < smallestFixedExponent || e >= kSignificant)
        putShortScientific(out, d, 0);
    else
        putFixed(out, d, std::max(0, d.count - d.pointPos), false);
}

template <typename Write> std::string textOf(Write write) {
    NumberTextBuffer buffer;
    TextOut out{buffer.data()};
    write(out);
    return std::string(textBetween(buffer.data(), out));
}

} // namespace

void AppendSeparator(std::string& text, char16_t c) {
    char bytes[3];
    TextOut out{bytes};
    out.separator(c);
    text.append(bytes, out.p);
}

std::string_view FormatResult(double value, int decimals, ResultFormat format,
                              NumberTextBuffer& buffer) {
    checkFinite(value);
    checkDecimals(decimals);
    TextOut out{buffer.data()};

    if (format == ResultFormat::Scientific) {
        const Decimal d = roundDecimal(value, kSignificant, -1);
        if (d.negative)
            out.put('-');
        out.put(d.isZero() ? '0' : d.digits()[0]);
        out.separator(NumberFormat().decimalSeparator);
        if (!d.isZero())
            out.putDigits(d, 1, d.count - 1);
        out.fill(kSignificant - std::max(d.count, 1), '0');
        out.put('E');
        putExponent(out, d.isZero() ? 0 : d.firstDigitExponent(), 4, true);
        return textBetween(buffer.data(), out);
    }

    const Decimal d = roundDecimal(value, kSignificant, decimals);
    if (d.pointPos > kSignificant)
        putShortScientific(out, d, decimals <= 4 ? decimals : 0);
    else
        putFixed(out, d, decimals, format == ResultFormat::Number);
    return textBetween(buffer.data(), out);
}

std::string FormatResult(double value, int decimals, ResultFormat format) {
    NumberTextBuffer buffer;
    return std::string(FormatResult(value, decimals, format, buffer));
}

std::string FormatGeneral(double value) {
    return textOf([&](TextOut& out) { putGeneral(out, value, -4); });
}

std::string FormatFactor(double value) {
    return textOf([&](TextOut& out) { putGeneral(out, value, -6); });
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
    return textOf([&](TextOut& out) { putFixed(out, d, places, false); });
}

} // namespace dravenholm
