/*
 * Reads a typed unit expression such as "kg·m/s²", "l/100 km" or "sq ft" into a dimension and a
 * size in SI units, and relates two such expressions. The text is split into tokens, and a
 * recursive-descent Parser turns them into a tree of nodes whose leaves are atoms. Each atom's
 * name can have several readings: catalogue units, scaled catalogue units, or the prefixed SI
 * units of kSiUnits. ReadUnitExpression evaluates the tree once for each combination of readings,
 * keeps each distinct dimension and size, and refuses the text when more than one remains. Sizes
 * are UnitSize ratios times a power of π, which fall back to long double when a 128-bit product
 * overflows.
 */
#include "UnitExpression.h"

#include "NumberText.h"
#include "UnitAliases.h"
#include "UnitDefinition.h"
#include "UnitIndices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dravenholm {

// ---- Dimensions -----------------------------------------------------------------------------

namespace {

// Powers beyond any quantity's stop there, so that they never wrap round into one.
std::int8_t saturated(int power) {
    // Clamps to ±100, inside the range of std::int8_t, so a sum or product of powers cannot wrap
    // round: raising a power of 20 to the 9th gives 180, which is stored as 100.
    return static_cast<std::int8_t>(std::clamp(power, -100, 100));
}

} // namespace

// Multiplying quantities adds their exponents base by base, and each sum goes through saturated.
Dimension Dimension::operator*(const Dimension& other) const {
    Dimension d;
    for (std::size_t i = 0; i < Count; ++i)
        d.power[i] = saturated(power[i] + other.power[i]);
    return d;
}

Dimension Dimension::operator/(const Dimension& other) const {
    // Division is multiplication by the inverse, whose exponents raised(-1) negates.
    return *this * other.raised(-1);
}

// Multiplies every exponent by n, clamped as in multiplication; n = -1 gives the inverse
// dimension.
Dimension Dimension::raised(int n) const {
    Dimension d;
    for (std::size_t i = 0; i < Count; ++i)
        d.power[i] = saturated(power[i] * n);
    return d;
}

namespace {

// A dimension written as exponents in the order L, M, T, Θ, angle, J, I, N.
constexpr Dimension dim(int l, int m = 0, int t = 0, int theta = 0, int angle = 0, int j = 0,
                        int i = 0, int n = 0) {
    // The values are cast without clamping; the tables below pass only small exponents.
    Dimension d;
    d.power = {static_cast<std::int8_t>(l),     static_cast<std::int8_t>(m),
               static_cast<std::int8_t>(t),     static_cast<std::int8_t>(theta),
               static_cast<std::int8_t>(angle), static_cast<std::int8_t>(j),
               static_cast<std::int8_t>(i),     static_cast<std::int8_t>(n)};
    return d;
}

// UTF-8 superscript digits, indexed by digit value; the tokenizer also uses them to recognise
// typed powers.
const char* const kSuperscriptDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

// Writes an integer in superscript, with a leading "⁻" when it is negative: -12 gives "⁻¹²".
std::string superscript(int n) {
    std::string text = n < 0 ? "⁻" : "";
    const std::string digits = std::to_string(n < 0 ? -n : n);
    for (char c : digits)
        text += kSuperscriptDigits[c - '0'];
    return text;
}

// The quantities people name, by dimension.
struct Quantity {
    Dimension dimension;
    std::string_view name;
};
// QuantityName searches these in order, and the first entry whose dimension matches gives the
// name.
const Quantity kQuantities[] = {
    {dim(1), "length"},
    {dim(2), "area"},
    {dim(3), "volume"},
    {dim(0, 1), "mass"},
    {dim(0, 0, 1), "time"},
    {dim(0, 0, 0, 1), "temperature"},
    {dim(0, 0, 0, 0, 1), "angle"},
    {dim(0, 0, 0, 0, 2), "solid angle"},
    {dim(0, 0, 0, 0, 0, 1), "luminous intensity"},
    {dim(0, 0, 0, 0, 0, 0, 1), "electric current"},
    {dim(0, 0, 0, 0, 0, 0, 0, 1), "amount of substance"},
    {dim(1, 0, -1), "velocity"},
    {dim(1, 0, -2), "acceleration"},
    {dim(-3, 1), "density"},
    {dim(2, 1, -2), "energy"},
    {dim(3, 0, -1), "volume flow rate"},
    {dim(0, 1, -1), "mass flow rate"},
    {dim(1, 1, -2), "force"},
    {dim(0, 0, -1, 0, 1), "frequency"},
    {dim(0, 0, -1), "rate per time"},
    {dim(-2), "distance per volume"},
    {dim(-2, 0, 0, 0, 2, 1), "illuminance"},
    {dim(0, 0, 0, 0, 2, 1), "luminous flux"},
    {dim(-2, 0, 0, 0, 0, 1), "luminance"},
    {dim(2, 1, -3), "power"},
    {dim(-1, 1, -2), "pressure"},
    {dim(-1, 1, -1), "dynamic viscosity"},
    {dim(2, 0, -1), "kinematic viscosity"},
    {dim(1, 1, -3, -1), "thermal conductivity"},
    {dim(0, 1, -3, -1), "heat transfer coefficient"},
    {dim(0, 1, -3), "heat flux"},
    {dim(2, 0, -2, -1), "specific heat capacity"},
    {dim(2, 1, -2, -1), "heat capacity"},
    {dim(2, 0, -2), "specific energy"},
    {dim(-1, 1, -2, 0, 0), "energy density"},
    {dim(2, 1, -2, 0, -1), "energy per angle"},
    {dim(0, 0, 1, 0, 0, 0, 1), "electric charge"},
    {dim(2, 1, -3, 0, 0, 0, -1), "voltage"},
    {dim(2, 1, -3, 0, 0, 0, -2), "resistance"},
    {dim(-2, -1, 4, 0, 0, 0, 2), "capacitance"},
    {dim(2, 1, -2, 0, 0, 0, -2), "inductance"},
    {dim(-2, -1, 3, 0, 0, 0, 2), "conductance"},
    {dim(2, 1, -2, 0, 0, 0, -1), "magnetic flux"},
    {dim(0, 1, -2, 0, 0, 0, -1), "magnetic flux density"},
    {dim(0, 0, -1, 0, 0, 0, 0, 1), "catalytic activity"},
};

// Each category's base unit: its dimension and its size in SI units. The categories whose
// units are shapes (circles) compose nothing.
struct CategoryBase {
    Dimension dimension;
    // The base unit's size in SI units is numerator/denominator × π^pi. The litre is 1/1000 m³,
    // the bar 100000 Pa and the degree 1/180 × π¹ rad.
    std::int64_t numerator, denominator;
    int pi;
    // False where the units are sizes of a circle; catalogueReading then gives no reading for any
    // unit of the category.
    bool composes = true;
};
// CategoryOfUnit returns the index into this table, so the rows must stay in the order of the
// categories. Frequency's base counts a turn a second, which gives it the angle dimension and the
// size 2π. Fuel consumption's km/litre is a length over a volume, L⁻², of size 10⁶ m⁻².
constexpr CategoryBase kCategoryBases[CategoryCount] = {
    {dim(1, 0, -2), 1, 1, 0},          // Acceleration: m/s²
    {dim(0, 0, 0, 0, 1), 1, 180, 1},   // Angles: the degree, π/180 rad
    {dim(2), 1, 1, 0},                 // Area: m²
    {dim(2), 1, 1, 0, false},          // Circular measure: sizes of a circle
    {dim(-3, 1), 1, 1, 0},             // Density: kg/m³
    {dim(2, 1, -2), 1, 1, 0},          // Energy: J
    {dim(3, 0, -1), 1, 1, 0},          // Flow rate (volume): m³/s
    {dim(0, 1, -1), 1, 1, 0},          // Flow rate (mass): kg/s
    {dim(1, 1, -2), 1, 1, 0},          // Force: N
    {dim(0, 0, -1, 0, 1), 2, 1, 1},    // Frequency: Hz, a full turn a second, 2π rad/s
    {dim(-2), 1000000, 1, 0},          // Fuel consumption: km/litre, 10⁶ m/m³
    {dim(1), 1, 1, 0},                 // Length: m
    {dim(-2, 0, 0, 0, 2, 1), 1, 1, 0}, // Lighting: lux, cd·sr/m²
    {dim(3), 1, 1000, 0},              // Liquid measure: litre
    {dim(0, 1), 1, 1, 0},              // Mass: kg
    {dim(2, 1, -3), 1, 1, 0},          // Power: W
    {dim(-1, 1, -2), 100000, 1, 0},    // Pressure: bar
    {dim(2, 1, -2), 1, 1, 0},          // Torque: N·m
    {dim(0, 0, 0, 1), 1, 1, 0},        // Temperature: K
    {dim(0, 0, 1), 1, 1, 0},           // Time: s
    {dim(1, 0, -1), 1, 1, 0},          // Velocity: m/s
    {dim(-1, 1, -1), 1, 1000, 0},      // Viscosity dynamic: centipoise, mPa·s
    {dim(2, 0, -1), 1, 1000000, 0},    // Viscosity kinematic: centistokes, mm²/s
    {dim(3), 1, 1, 0},                 // Volume: m³
};

// The SI units the catalogue lacks, read in typed queries with their prefixes.
struct SiUnit {
    std::string_view symbol;
    std::string_view name;
    Dimension dimension;
    bool prefixOnly = false; // the bare symbol means a unit of the lists ("C", "F")
};
// Each entry is a coherent SI unit of size one, so a reading's size is only the power of ten of
// its prefix. The entries are tried in order, and the first that matches a name gives its reading.
const SiUnit kSiUnits[] = {
    {"A", "ampere", dim(0, 0, 0, 0, 0, 0, 1)},
    {"mol", "mole", dim(0, 0, 0, 0, 0, 0, 0, 1)},
    {"cd", "candela", dim(0, 0, 0, 0, 0, 1)},
    {"V", "volt", dim(2, 1, -3, 0, 0, 0, -1)},
    {"Ω", "ohm", dim(2, 1, -3, 0, 0, 0, -2)},
    {"C", "coulomb", dim(0, 0, 1, 0, 0, 0, 1), true},
    {"F", "farad", dim(-2, -1, 4, 0, 0, 0, 2), true},
    {"H", "henry", dim(2, 1, -2, 0, 0, 0, -2)},
    {"S", "siemens", dim(-2, -1, 3, 0, 0, 0, 2)},
    {"Wb", "weber", dim(2, 1, -2, 0, 0, 0, -1)},
    {"T", "tesla", dim(0, 1, -2, 0, 0, 0, -1)},
    {"sr", "steradian", dim(0, 0, 0, 0, 2)},
    {"lm", "lumen", dim(0, 0, 0, 0, 2, 1)},
    {"Gy", "gray", dim(2, 0, -2)},
    {"Sv", "sievert", dim(2, 0, -2)},
    {"kat", "katal", dim(0, 0, -1, 0, 0, 0, 0, 1)},
    {"Bq", "becquerel", dim(0, 0, -1)},
};

// The SI symbol of each base dimension, in the order of Dimension's exponents; angle is written
// rad.
const char* const kBaseSymbols[Dimension::Count] = {"m", "kg", "s", "K", "rad", "cd", "A", "mol"};

} // namespace

// Writes the dimension as SI base symbols with superscript exponents, negative ones included,
// never as a quotient. Energy, L²·M·T⁻², comes out as "kg·m²·s⁻²", and a dimensionless one as "1".
std::string DimensionText(const Dimension& dimension) {
    // SI base symbols, mass first as people write kg·m²/s².
    static constexpr int order[] = {1, 0, 2, 3, 4, 5, 6, 7};
    std::string text;
    for (int i : order) {
        const int p = dimension.power[static_cast<std::size_t>(i)];
        if (p == 0)
            continue;
        if (!text.empty())
            text += "·";
        text += kBaseSymbols[i];
        if (p != 1)
            text += superscript(p);
    }
    return text.empty() ? "1" : text;
}

// Names the dimension with its article, "an energy" or "a velocity", choosing the article by
// whether the first letter is a vowel. It returns an empty string when kQuantities has no entry
// for the dimension, and callers test for that.
std::string QuantityName(const Dimension& dimension) {
    for (const Quantity& q : kQuantities)
        if (q.dimension == dimension) {
            const char first = q.name.front();
            const bool vowel =
                first == 'a' || first == 'e' || first == 'i' || first == 'o' || first == 'u';
            return std::string(vowel ? "an " : "a ") + std::string(q.name);
        }
    return {};
}

// ---- Sizes ----------------------------------------------------------------------------------

namespace {

using Wide = UnitSize::Wide;

// Greatest common divisor of the absolute values, with 1 in place of 0 when both are 0, so callers
// can divide by the result. gcdOf(0, 5) is 5, which reduces 0/5 to 0/1.
Wide gcdOf(Wide a, Wide b) {
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a == 0 ? 1 : a;
}

// True with the product in out when it fits in Wide, false when it overflows.
bool multiplied(Wide a, Wide b, Wide& out) {
    return !__builtin_mul_overflow(a, b, &out);
}

long double wideValue(Wide n) {
    return static_cast<long double>(n);
}

} // namespace

// Reduces to lowest terms and moves the sign to the numerator: Of(-6, -4) gives 3/2. The power of
// π is carried separately in pi.
UnitSize UnitSize::Of(std::int64_t numerator, std::int64_t denominator, int pi) {
    UnitSize s;
    const Wide g = gcdOf(numerator, denominator);
    s.numerator = numerator / g;
    s.denominator = denominator / g;
    if (s.denominator < 0) {
        s.numerator = -s.numerator;
        s.denominator = -s.denominator;
    }
    s.pi = pi;
    return s;
}

// The ratio without its power of π: the exact numerator over the denominator, or the long double
// kept once the size lost exactness.
long double UnitSize::ratioValue() const {
    return exact ? wideValue(numerator) / wideValue(denominator) : approximate;
}

// Applies the power of π by repeated multiplication or division, |pi| times; a pi of -1 divides
// once.
long double UnitSize::value() const {
    long double v = ratioValue();
    for (int i = 0; i < pi; ++i)
        v *= std::numbers::pi_v<long double>;
    for (int i = 0; i > pi; --i)
        v /= std::numbers::pi_v<long double>;
    return v;
}

// Powers of π add. Two exact sizes multiply exactly after cross-cancelling: for 5/18 × 18/5 the
// two gcds are 5 and 18, which gives 1/1 with no intermediate product larger than the result. If
// either size is inexact, or a 128-bit product overflows, the result is approximate: the product
// of the two ratio values, still with the summed power of π.
UnitSize UnitSize::operator*(const UnitSize& other) const {
    UnitSize s;
    s.pi = pi + other.pi;
    if (exact && other.exact) {
        // Cross-cancelled first, so that the products stay as small as the result.
        const Wide g1 = gcdOf(numerator, other.denominator);
        const Wide g2 = gcdOf(other.numerator, denominator);
        Wide n = 0, d = 0;
        if (multiplied(numerator / g1, other.numerator / g2, n) &&
            multiplied(denominator / g2, other.denominator / g1, d)) {
            s.numerator = n;
            s.denominator = d;
            return s;
        }
    }
    s.exact = false;
    s.approximate = ratioValue() * other.ratioValue();
    return s;
}

// Multiplies by the inverse, built by swapping the numerator and denominator, moving the sign to
// the numerator, inverting the approximate value and negating the power of π. operator* then keeps
// exactness where it can.
UnitSize UnitSize::operator/(const UnitSize& other) const {
    UnitSize inverse = other;
    std::swap(inverse.numerator, inverse.denominator);
    if (inverse.denominator < 0) {
        inverse.numerator = -inverse.numerator;
        inverse.denominator = -inverse.denominator;
    }
    inverse.approximate = 1 / other.approximate;
    inverse.pi = -other.pi;
    return *this * inverse;
}

// Multiplies repeatedly, starting from a default UnitSize, which this code uses as exactly one. A
// negative n inverts the result, so tenTo(-3) is 1/1000, and n = 0 returns the default.
UnitSize UnitSize::raised(int n) const {
    UnitSize s;
    for (int i = 0; i < (n < 0 ? -n : n); ++i)
        s = s * *this;
    return n < 0 ? UnitSize() / s : s;
}

// Exact text of the ratio with its power of π: a decimal where the digits end, otherwise a
// fraction such as "5/18" or "180/π". It is empty for an approximate size, which tells callers
// that no exact factor exists.
std::string UnitSize::exactText() const {
    bool decimal = false;
    return exact ? ExactRatioText(numerator, denominator, pi, decimal) : std::string();
}

// ---- Reading --------------------------------------------------------------------------------

namespace {

// Limits on what is read: the bytes of the whole trimmed text and of one name, the largest
// absolute power, the number of reading combinations tried, and the names a single stretch may
// join (doubled in name() to count the separators between them).
constexpr std::size_t MaxExpressionBytes = 512;
constexpr std::size_t MaxNameBytes = 256;
constexpr int MaxPower = 9;
constexpr std::size_t MaxReadings = 64;
constexpr std::size_t MaxWholeNameTokens = 6;

// One reading of a unit name: its dimension and size, and what it is.
struct AtomReading {
    Dimension dimension;
    UnitSize size;
    ExpressionUnit unit;
    // Set for a catalogue unit measured as the inverse of its category's quantity, such as fuel
    // consumption as volume per distance.
    bool reciprocal = false;
};

// Compares the bytes of what at the offset; a match cut short by the end of the text does not
// count.
bool startsWith(std::string_view text, std::size_t at, std::string_view what) {
    return text.substr(at, what.size()) == what;
}

// A superscript digit or sign at `at`: its length, and the digit (-1 for the minus sign, -2 for
// the plus sign).
std::size_t superscriptAt(std::string_view text, std::size_t at, int& digit) {
    for (int d = 0; d < 10; ++d)
        if (startsWith(text, at, kSuperscriptDigits[d])) {
            digit = d;
            return std::string_view(kSuperscriptDigits[d]).size();
        }
    // Each superscript sign is three bytes in UTF-8.
    if (startsWith(text, at, "⁻")) {
        digit = -1;
        return 3;
    }
    if (startsWith(text, at, "⁺")) {
        digit = -2;
        return 3;
    }
    return 0;
}

// The length of a product operator at `at` that is no space: "·", "⋅", "×" between units.
std::size_t dotAt(std::string_view text, std::size_t at) {
    // The product marks are multi-byte UTF-8 sequences; zero means that none starts here.
    for (std::string_view dot : {"·", "⋅", "•"})
        if (startsWith(text, at, dot))
            return dot.size();
    return 0;
}

// Space, Dot and Hyphen are kept as tokens because the parser reads them as tight products; Power
// carries its exponent already read.
enum class TokenKind { Name, Number, Space, Dot, Hyphen, Star, Slash, Power, Open, Close };

struct Token {
    TokenKind kind;
    // The token's bytes in the trimmed text, used for names and for the offsets of problems.
    std::size_t offset, length;
    int power = 0; // for Power
};

// Only spaces and tabs separate tokens; other blank bytes become part of a name or are refused as
// control characters.
bool isSpaceChar(char c) {
    return c == ' ' || c == '\t';
}

bool isDigitChar(char c) {
    return c >= '0' && c <= '9';
}

// Splits an expression into tokens; false with the problem set where a character cannot stand.
bool tokenize(std::string_view text, std::vector<Token>& tokens, ExpressionProblem& problem) {
    std::size_t i = 0;
    // Records the problem at the offending bytes and returns false, so that each failure is a
    // single statement.
    auto fail = [&problem](std::string message, std::size_t at, std::size_t length) {
        problem = {std::move(message), at, length};
        return false;
    };
    while (i < text.size()) {
        const char c = text[i];
        // A run of blanks becomes one Space token, so the parser never sees two Space tokens in a
        // row.
        if (isSpaceChar(c)) {
            std::size_t end = i;
            while (end < text.size() && isSpaceChar(text[end]))
                ++end;
            tokens.push_back({TokenKind::Space, i, end - i});
            i = end;
            continue;
        }
        if (const std::size_t dot = dotAt(text, i)) {
            tokens.push_back({TokenKind::Dot, i, dot});
            i += dot;
            continue;
        }
        // The ASCII minus is a Hyphen here, a tight product as in "lb-ft"; it is read as a sign
        // only right after "^".
        if (c == '*' || c == '/' || c == '(' || c == ')' || c == '-') {
            const TokenKind kind = c == '*'   ? TokenKind::Star
                                   : c == '/' ? TokenKind::Slash
                                   : c == '(' ? TokenKind::Open
                                   : c == ')' ? TokenKind::Close
                                              : TokenKind::Hyphen;
            tokens.push_back({kind, i, 1});
            ++i;
            continue;
        }
        int digit = 0;
        if (c == '^' || superscriptAt(text, i, digit) > 0) {
            // A power: "^2", "^-1", "^(-1)", "²", "⁻¹".
            const std::size_t start = i;
            bool negative = false;
            std::string digits;
            // The caret form takes an optional parenthesis, one sign (ASCII "+" or "-", or the
            // three-byte "−") and then the digits. "^(-1)" gives -1, and it must close its
            // parenthesis.
            if (c == '^') {
                ++i;
                const bool paren = i < text.size() && text[i] == '(';
                if (paren)
                    ++i;
                if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
                    negative = text[i] == '-';
                    ++i;
                } else if (startsWith(text, i, "−")) {
                    negative = true;
                    i += 3;
                }
                while (i < text.size() && isDigitChar(text[i]))
                    digits += text[i++];
                if (paren) {
                    if (i >= text.size() || text[i] != ')')
                        return fail("a power needs a whole number, as in m^2 or s^-1", start,
                                    i - start);
                    ++i;
                }
            } else {
                // In the superscript form one sign may come first. A sign after a digit, or a
                // second sign, ends this power; that sign then starts a new power, which fails
                // because it has no digits, as in "⁻¹⁻".
                for (std::size_t n = superscriptAt(text, i, digit); n > 0;
                     n = superscriptAt(text, i, digit)) {
                    if (digit == -1 || digit == -2) {
                        if (!digits.empty() || negative)
                            break;
                        negative = digit == -1;
                    } else {
                        digits += static_cast<char>('0' + digit);
                    }
                    i += n;
                }
            }
            // Only one or two digits are accepted, which keeps std::stoi in range. The parser
            // checks the range -9 to 9, so its message can mark the whole power.
            if (digits.empty() || digits.size() > 2)
                return fail("a power needs a whole number, as in m^2 or s^-1", start,
                            std::max<std::size_t>(i - start, 1));
            const int power = std::stoi(digits);
            tokens.push_back({TokenKind::Power, start, i - start, negative ? -power : power});
            continue;
        }
        // A number is a run of digits and points, and a leading point is allowed only before a
        // digit (".5"). "1.2.3" becomes one token, which primary refuses later.
        if (isDigitChar(c) || (c == '.' && i + 1 < text.size() && isDigitChar(text[i + 1]))) {
            std::size_t end = i;
            while (end < text.size() && (isDigitChar(text[end]) || text[end] == '.'))
                ++end;
            tokens.push_back({TokenKind::Number, i, end - i});
            i = end;
            continue;
        }
        // A name: up to an operator, a space, a parenthesis or a power sign. Digits and "."
        // belong to it ("in.H20", "m2"); a trailing digit is read as a power where the name with
        // it is no unit.
        std::size_t end = i;
        // A name runs up to the next separator; a control byte inside it is refused at its own
        // offset.
        while (end < text.size()) {
            const char e = text[end];
            int d = 0;
            if (isSpaceChar(e) || e == '*' || e == '/' || e == '(' || e == ')' || e == '^' ||
                e == '-' || dotAt(text, end) > 0 || superscriptAt(text, end, d) > 0)
                break;
            const auto byte = static_cast<unsigned char>(e);
            if (byte < 0x20 || byte == 0x7F)
                return fail("a unit holds no control characters", end, 1);
            ++end;
        }
        tokens.push_back({TokenKind::Name, i, end - i});
        i = end;
    }
    return true;
}

// A long double that is a whole number of 10⁻⁸ as an exact size ("4.1868" the calorie, 3600 the
// watt-hour), else an inexact one.
UnitSize sizeOfFactor(long double value) {
    // Tries 10⁰ to 10⁸ as the denominator and takes the first that makes the value whole: 3600
    // gives 3600/1, and 0.5 gives 5/10, reduced to 1/2. The bound of 9e18 keeps the casts inside
    // std::int64_t. A value that no scale makes whole stays approximate.
    for (int places = 0; places <= 8; ++places) {
        const long double scale = std::pow(10.0L, places);
        const long double scaled = value * scale;
        if (scaled == std::round(scaled) && std::fabs(scaled) < 9e18L)
            return UnitSize::Of(static_cast<std::int64_t>(scaled),
                                static_cast<std::int64_t>(scale));
    }
    UnitSize s;
    s.exact = false;
    s.approximate = value;
    return s;
}

// An exact power of ten; 10⁰ is the default size, and a negative exponent gives 1/10ⁿ through
// raised.
UnitSize tenTo(int exponent) {
    UnitSize s;
    const UnitSize ten = UnitSize::Of(10);
    return exponent == 0 ? s : ten.raised(exponent);
}

// A catalogue unit's reading inside an expression, where it can stand in one.
std::optional<AtomReading> catalogueReading(UnitIndex unit, std::string_view name) {
    // There is no reading for a unit outside every category, for a unit of a circle-size category,
    // or for a shape other than proportional or reciprocal. readName then reports such a name as
    // no multiple of a unit.
    const int category = CategoryOfUnit(unit);
    if (category < 0)
        return std::nullopt;
    const CategoryBase& base = kCategoryBases[static_cast<std::size_t>(category)];
    if (!base.composes)
        return std::nullopt;
    const UnitMeasure& measure = DefinitionOf(unit).measure;
    const Ratio scale = measure.scale();
    AtomReading reading;
    reading.unit.name = std::string(name);
    reading.unit.unit = unit;
    // The unit's size in SI units is its scale in the base unit times the base unit's SI size. In
    // Angles a unit of scale 1 becomes 1/180 × π¹, and in Time a unit of scale 60 becomes 60.
    const UnitSize baseSize = UnitSize::Of(base.numerator, base.denominator, base.pi);
    const UnitSize own = UnitSize::Of(scale.numerator(), scale.denominator(), measure.piPower());
    switch (measure.shape()) {
    case MeasureShape::Proportional:
        // The measure's offset plays no part in the size. The interval flag is set for every
        // proportional unit of Temperature, whether or not it has an offset.
        reading.dimension = base.dimension;
        reading.size = own * baseSize;
        // A scale with an offset is an interval here: the size of its degree.
        reading.unit.interval = static_cast<Category>(category) == Category::Temperature;
        return reading;
    // In fuel consumption, a reciprocal unit of scale 100 gets dimension L² and size 1/(100 × 10⁶)
    // = 10⁻⁸ m², which is one litre per 100 km.
    case MeasureShape::Reciprocal:
        // base = scale / x: the unit measures the inverse quantity.
        reading.dimension = base.dimension.raised(-1);
        reading.size = UnitSize() / (own * baseSize);
        reading.reciprocal = true;
        return reading;
    default:
        return std::nullopt;
    }
}

// An SI unit the lists lack, with a prefix: "mA", "kV", "µF", "MΩ", "ohm".
std::optional<AtomReading> siReading(std::string_view name) {
    // The full name (or "ohms") is tried first. Next comes the symbol with a prefix that
    // SiPrefixPower reads, and last the bare symbol unless prefixOnly is set. When the name ends
    // with the symbol but SiPrefixPower rejects the prefix, this entry gives no reading and the
    // next entry is tried.
    for (const SiUnit& si : kSiUnits) {
        std::optional<int> power;
        if (name == si.name || (si.name == "ohm" && name == "ohms"))
            power = 0;
        else if (name.size() > si.symbol.size() && name.ends_with(si.symbol))
            power = SiPrefixPower(name.substr(0, name.size() - si.symbol.size()));
        else if (name == si.symbol && !si.prefixOnly)
            power = 0;
        if (!power)
            continue;
        AtomReading reading;
        reading.dimension = si.dimension;
        reading.size = tenTo(*power);
        reading.unit.name = std::string(name);
        reading.unit.siName = std::string(si.name);
        return reading;
    }
    return std::nullopt;
}

// The readings of one name, each dimension and size once; empty with the problem set where
// the name is no unit that can stand in an expression.
std::vector<AtomReading> readName(std::string_view name, bool alone, ExpressionProblem& problem,
                                  std::size_t offset) {
    std::vector<AtomReading> readings;
    // Keeps a reading only if no earlier one has the same dimension and value, so two catalogue
    // units of equal size count once and cause no ambiguity.
    auto add = [&readings](const AtomReading& r) {
        for (const AtomReading& known : readings)
            if (known.dimension == r.dimension && known.size.value() == r.size.value())
                return;
        readings.push_back(r);
    };
    if (name.size() > MaxNameBytes) {
        problem = {"too long a unit name", offset, name.size()};
        return {};
    }
    // Bare C and F are °C and °F in the lists; within an expression they could be either.
    if (!alone && (name == "C" || name == "F")) {
        problem = {"\"" + std::string(name) + "\" inside a unit could be " +
                       (name == "C" ? "°C or the coulomb: write °C or coulomb"
                                    : "°F or the farad: write °F or farad"),
                   offset, name.size()};
        return {};
    }
    // Every catalogue unit the name finds is tried; a unit that cannot compose sets shapeOnly,
    // which changes the message if nothing else reads.
    const UnitLookup lookup = FindUnit(name);
    bool shapeOnly = false;
    for (UnitIndex unit : lookup.units) {
        if (const std::optional<AtomReading> r = catalogueReading(unit, name))
            add(*r);
        else
            shapeOnly = true;
    }
    // Scaled units and then SI units are tried only when the catalogue knows no unit of that name
    // at all. A scaled reading multiplies the catalogue size by its factor and its power of ten,
    // and records the exponent as its prefix.
    if (readings.empty() && lookup.unknown()) {
        if (const std::optional<ScaledUnit> scaled = FindScaledUnit(name)) {
            if (std::optional<AtomReading> r = catalogueReading(scaled->unit, name)) {
                r->size = r->size * sizeOfFactor(scaled->size) * tenTo(scaled->exponent);
                r->unit.prefix = scaled->exponent;
                add(*r);
            }
        } else if (const std::optional<AtomReading> r = siReading(name)) {
            add(*r);
        }
    }
    // An empty result always leaves a problem set. name() reports it when the name, read again
    // with its last digit as a power, does not read either.
    if (readings.empty()) {
        if (shapeOnly)
            problem = {"\"" + std::string(name) +
                           "\" cannot stand in a product, quotient or power (it is no multiple "
                           "of a unit)",
                       offset, name.size()};
        else
            problem = {"no unit \"" + std::string(name) + "\"", offset, name.size()};
    }
    return readings;
}

// The parsed expression, as a small tree over the tokens.
struct Node {
    // Nodes refer to each other by index into Parser::nodes, and an Atom's readings live in
    // Parser::atoms, so these references stay valid as the vectors grow.
    enum Kind { Atom, Number, Multiply, Divide, Power } kind = Atom;
    int left = -1, right = -1; // children (Power: left only)
    int power = 0;
    std::size_t atom = 0; // index into the atoms for Atom
    UnitSize number;      // for Number
    // The number as it was typed, kept for the reading text.
    std::string numberText;
    bool tight = false; // a product written with a space, "·" or "-"
};

// A name with all of its readings, and its place in the trimmed text for messages.
struct Atom {
    std::vector<AtomReading> readings;
    std::size_t offset, length;
};

// Holds the parse state: the position in the tokens, the nodes and atoms built so far, and the
// problem to set. Each grammar function returns false with the problem set, after which the parse
// is abandoned; on success it leaves its node's index in result.
struct Parser {
    std::string_view text;
    const std::vector<Token>& tokens;
    std::vector<Node> nodes;
    std::vector<Atom> atoms;
    ExpressionProblem& problem;
    bool alone = false; // the whole text is one name
    std::size_t at = 0;
    // The nesting depth of expression(), capped at 32 so that nested parentheses cannot recurse
    // without bound.
    int depth = 0;

    bool fail(std::string message, std::size_t offset, std::size_t length) {
        // A length of zero becomes 1, so a problem always marks at least one byte.
        problem = {std::move(message), offset, std::max<std::size_t>(length, 1)};
        return false;
    }

    // The token at the given distance ahead, or null past the end; callers test for null.
    const Token* peek(std::size_t ahead = 0) const {
        return at + ahead < tokens.size() ? &tokens[at + ahead] : nullptr;
    }
    std::string_view textOf(const Token& t) const { return text.substr(t.offset, t.length); }

    // True only for a Name token spelled exactly as one of the words.
    bool isWord(const Token* t, std::initializer_list<std::string_view> words) const {
        if (!t || t->kind != TokenKind::Name)
            return false;
        for (std::string_view w : words)
            if (textOf(*t) == w)
                return true;
        return false;
    }

    // Spaces are skipped where they part nothing.
    void skipSpaces() {
        while (peek() && peek()->kind == TokenKind::Space)
            ++at;
    }

    // Appends the node and returns its index.
    int add(Node node) {
        nodes.push_back(std::move(node));
        return static_cast<int>(nodes.size()) - 1;
    }

    // The node raised to a power, in place.
    void raise(int& node, int power) {
        Node raised;
        raised.kind = Node::Power;
        raised.left = node;
        raised.power = power;
        node = add(raised);
    }

    // Whether a token can begin an operand.
    bool beginsOperand(const Token* t) const {
        // "per" is a Name token but acts as an operator, so it never begins an operand.
        return t &&
               (t->kind == TokenKind::Name || t->kind == TokenKind::Number ||
                t->kind == TokenKind::Open) &&
               !isWord(t, {"per"});
    }

    // expression := term (("/" | "*" | "per") term)*
    bool expression(int& result) {
        // Builds left-associatively: "m/s/s" becomes (m/s)/s. Depth is counted here because
        // parentheses re-enter through primary.
        if (++depth > 32)
            return fail("too deeply nested a unit", peek() ? peek()->offset : text.size(), 1);
        if (!term(result))
            return false;
        for (;;) {
            skipSpaces();
            const Token* t = peek();
            if (!t)
                break;
            Node::Kind kind;
            // Spaces before "/", "*" and "per" were skipped above, and those after are skipped
            // below, so "m / s" is m/s.
            if (t->kind == TokenKind::Slash || isWord(t, {"per"}))
                kind = Node::Divide;
            else if (t->kind == TokenKind::Star)
                kind = Node::Multiply;
            else
                break;
            ++at;
            skipSpaces();
            int right = -1;
            if (!term(right))
                return false;
            Node node;
            node.kind = kind;
            node.left = result;
            node.right = right;
            result = add(node);
        }
        --depth;
        return true;
    }

    // term := factor (tight-product factor)*, a tight product being a space, "·", "⋅" or "-"
    // between two operands, or nothing between a number and a name ("100km").
    bool term(int& result) {
        if (!factor(result))
            return false;
        for (;;) {
            const std::size_t save = at;
            const Token* t = peek();
            if (!t)
                break;
            // A separator is consumed together with any spaces after it, and a space followed by
            // "·" or "-" is consumed with that mark, so "N · m" and "N - m" are tight products. A
            // Name or "(" right after an operand, such as after a number or a power, is a tight
            // product with no separator.
            if (t->kind == TokenKind::Space || t->kind == TokenKind::Dot ||
                t->kind == TokenKind::Hyphen) {
                ++at;
                if (t->kind != TokenKind::Space)
                    skipSpaces();
                else if (peek() &&
                         (peek()->kind == TokenKind::Dot || peek()->kind == TokenKind::Hyphen)) {
                    ++at;
                    skipSpaces();
                }
            } else if (!(t->kind == TokenKind::Name || t->kind == TokenKind::Open)) {
                break;
            }
            // A number only begins a term ("l/100 km"): "ft 3" is no unit.
            if (!beginsOperand(peek()) || peek()->kind == TokenKind::Number) {
                at = save;
                break;
            }
            int right = -1;
            if (!factor(right))
                return false;
            Node node;
            node.kind = Node::Multiply;
            node.left = result;
            node.right = right;
            node.tight = true;
            result = add(node);
        }
        return true;
    }

    // factor := ("sq" | "square" | "cu" | "cubic")? primary power*
    bool factor(int& result) {
        skipSpaces();
        // sq, square, cu and cubic count only when a space and a name follow. Both tokens are then
        // skipped, and the power is applied after the name's own powers: "sq ft" is ft², and
        // "square" alone is read as a name.
        int prefixPower = 0;
        if (isWord(peek(), {"sq", "square"}))
            prefixPower = 2;
        else if (isWord(peek(), {"cu", "cubic"}))
            prefixPower = 3;
        if (prefixPower != 0) {
            // Only before a unit: "square" alone is no unit either.
            const Token* next = peek(1);
            if (next && next->kind == TokenKind::Space && peek(2) &&
                peek(2)->kind == TokenKind::Name) {
                at += 2;
            } else {
                prefixPower = 0;
            }
        }
        if (!primary(result))
            return false;
        // Successive powers nest, so "m^2^3" is (m²)³; each must lie within ±9 and not be 0.
        // Superscripts in a row form one token, so "m²³" is the power 23 and is refused.
        while (peek() && peek()->kind == TokenKind::Power) {
            const Token& t = *peek();
            ++at;
            if (t.power == 0 || t.power > MaxPower || t.power < -MaxPower)
                return fail("a power from -9 to 9, other than 0", t.offset, t.length);
            raise(result, t.power);
        }
        if (prefixPower != 0)
            raise(result, prefixPower);
        return true;
    }

    bool primary(int& result) {
        skipSpaces();
        const Token* t = peek();
        if (!t)
            return fail("a unit is missing at the end", text.size(), 1);
        // A parenthesised expression adds no node of its own; the error for a missing ")" points
        // at the "(" that lacks it.
        if (t->kind == TokenKind::Open) {
            ++at;
            if (!expression(result))
                return false;
            skipSpaces();
            if (!peek() || peek()->kind != TokenKind::Close)
                return fail("a \"(\" is not closed", t->offset, 1);
            ++at;
            return true;
        }
        if (t->kind == TokenKind::Number) {
            ++at;
            Node node;
            node.kind = Node::Number;
            node.numberText = std::string(textOf(*t));
            const std::string_view digits = textOf(*t);
            const std::size_t point = digits.find('.');
            // At most 15 characters keeps both the digits and 10 to the number of decimal places
            // within std::int64_t. At most one point is allowed, and it may not come last.
            if (digits.size() > 15 || std::count(digits.begin(), digits.end(), '.') > 1 ||
                (point != std::string_view::npos && point + 1 == digits.size()))
                return fail("\"" + node.numberText + "\" is no number a unit can hold", t->offset,
                            t->length);
            // The point is removed and the number of places becomes a power of ten: "2.5" is
            // 25/10, reduced to 5/2, and ".5" is 5/10.
            std::string whole(digits);
            int places = 0;
            if (point != std::string_view::npos) {
                places = static_cast<int>(digits.size() - point - 1);
                whole.erase(point, 1);
            }
            const std::int64_t n = std::stoll(whole);
            if (n == 0)
                return fail("a unit cannot hold 0", t->offset, t->length);
            node.number =
                UnitSize::Of(n, static_cast<std::int64_t>(std::llround(std::pow(10.0, places))));
            result = add(node);
            return true;
        }
        // Any other token where an operand is due, such as ")", "/", "*" or "per", is reported as
        // a missing unit before it.
        if (t->kind != TokenKind::Name || isWord(t, {"per"})) {
            return fail("a unit is missing before \"" + std::string(textOf(*t)) + "\"", t->offset,
                        t->length);
        }
        return name(result);
    }

    // A name, read whole where a longer stretch of the text names one catalogue unit ("lb-ft",
    // "gallon USA", "km/h"), else the name itself, else the name with its last digit a power.
    bool name(int& result) {
        const Token& first = *peek();
        // Longest first: stretches of names, numbers, powers and the marks between them.
        std::size_t best = 0;
        // Tries stretches of up to 12 tokens, down to 2, longest first, so the count includes the
        // separators between names; the first stretch that FindUnit knows wins. A stretch must end
        // on a name or a power and may hold no parenthesis, "*" or dot. One holding "/" or "per"
        // must also pass quotientMayStandWhole. The stretch is taken from the source text, so its
        // spaces stay as typed, as in "gallon USA".
        for (std::size_t count = std::min(MaxWholeNameTokens * 2, tokens.size() - at); count > 1;
             --count) {
            const Token& last = tokens[at + count - 1];
            if (last.kind != TokenKind::Name && last.kind != TokenKind::Power)
                continue;
            bool joined = true, slash = false;
            for (std::size_t k = at; k < at + count && joined; ++k) {
                const TokenKind kind = tokens[k].kind;
                // "·" and "*" multiply as written: "kg·m" is no kgf·m.
                joined = kind != TokenKind::Open && kind != TokenKind::Close &&
                         kind != TokenKind::Star && kind != TokenKind::Dot;
                slash = slash || kind == TokenKind::Slash || isWord(&tokens[k], {"per"});
            }
            if (!joined)
                continue;
            if (slash && !quotientMayStandWhole(at, at + count))
                continue;
            const std::string_view stretch =
                text.substr(first.offset, last.offset + last.length - first.offset);
            if (!FindUnit(stretch).unknown()) {
                best = count;
                break;
            }
        }
        // With no stretch found the name is the single token. readName also receives alone, which
        // is true only when the whole text is this name.
        const Token& last = tokens[at + (best > 0 ? best : 1) - 1];
        const std::size_t end = last.offset + last.length;
        std::string_view whole = text.substr(first.offset, end - first.offset);
        ExpressionProblem nameProblem;
        std::vector<AtomReading> readings = readName(whole, alone, nameProblem, first.offset);
        int power = 0;
        // Only a single token ending in one digit after a non-digit is retried as a name plus a
        // power: "m2" is m² and "ft3" is ft³, but "m12" stays unread. The problem reported is the
        // one for the full name.
        if (readings.empty() && best == 0 && whole.size() > 1 && isDigitChar(whole.back()) &&
            !isDigitChar(whole[whole.size() - 2])) {
            // "m2", "ft3": the name and a power.
            ExpressionProblem ignored;
            readings = readName(whole.substr(0, whole.size() - 1), alone, ignored, first.offset);
            power = whole.back() - '0';
        }
        if (readings.empty()) {
            problem = nameProblem;
            return false;
        }
        at += best > 0 ? best : 1;
        atoms.push_back({std::move(readings), first.offset, whole.size()});
        Node node;
        node.kind = Node::Atom;
        node.atom = atoms.size() - 1;
        result = add(node);
        // Only a digit above 1 adds a power node.
        if (power > 1)
            raise(result, power);
        return true;
    }

    // A quotient read as one name must mean what the grammar would make of it: nothing tighter
    // than "/" before or after it ("m/s²·kg" is m/(s²·kg), not the m/s² of the lists times kg).
    bool quotientMayStandWhole(std::size_t begin, std::size_t end) const {
        // A tight separator is "·", "-", or a space not followed by "/", "*" or "per". Spaces are
        // single tokens, so the token after a space is never another space.
        auto isTight = [this](std::size_t k) {
            const TokenKind kind = tokens[k].kind;
            return kind == TokenKind::Dot || kind == TokenKind::Hyphen ||
                   (kind == TokenKind::Space && k + 1 < tokens.size() &&
                    tokens[k + 1].kind != TokenKind::Slash &&
                    tokens[k + 1].kind != TokenKind::Star && !isWord(&tokens[k + 1], {"per"}));
        };
        // Under the grammar, a power after the stretch would raise only its last unit, and a tight
        // product would join only that unit, so either one rules out reading the stretch whole.
        if (end < tokens.size() && (isTight(end) || tokens[end].kind == TokenKind::Power))
            return false;
        // Also refused when the nearest token before the stretch, past any spaces, is "/" or
        // "per". In "kg/m/s", taking the stretch "m/s" whole would make kg/(m/s), while the
        // grammar gives (kg/m)/s.
        if (begin > 0) {
            std::size_t k = begin - 1;
            while (k > 0 && tokens[k].kind == TokenKind::Space)
                --k;
            if (tokens[k].kind == TokenKind::Slash || isWord(&tokens[k], {"per"}))
                return false;
        }
        return true;
    }
};

// One evaluation of the tree with one reading per atom.
struct Evaluated {
    Dimension dimension;
    UnitSize size;
};

// Evaluates recursively, with choice[a] the reading picked for atom a. A Number is dimensionless
// and contributes only its size, and a power raises the dimension and the size together.
Evaluated evaluate(const Parser& p, int node, const std::vector<std::size_t>& choice) {
    const Node& n = p.nodes[static_cast<std::size_t>(node)];
    switch (n.kind) {
    case Node::Atom: {
        const AtomReading& r = p.atoms[n.atom].readings[choice[n.atom]];
        return {r.dimension, r.size};
    }
    case Node::Number:
        return {Dimension{}, n.number};
    case Node::Multiply:
    case Node::Divide: {
        const Evaluated a = evaluate(p, n.left, choice);
        const Evaluated b = evaluate(p, n.right, choice);
        if (n.kind == Node::Multiply)
            return {a.dimension * b.dimension, a.size * b.size};
        return {a.dimension / b.dimension, a.size / b.size};
    }
    case Node::Power: {
        const Evaluated a = evaluate(p, n.left, choice);
        return {a.dimension.raised(n.power), a.size.raised(n.power)};
    }
    }
    return {};
}

// The reading with parentheses where they matter: "W/(m·K)", "kg·m/s²".
std::string readingText(const Parser& p, int node, const std::vector<std::size_t>& choice) {
    // Writes the tree as text with the names as typed. A compound right operand of "·" or "/" is
    // parenthesised, and so is a compound base of a power; left operands never are. "W per m K"
    // becomes "W/(m·K)", and "(m/s)^2" becomes "(m/s)²".
    const Node& n = p.nodes[static_cast<std::size_t>(node)];
    auto grouped = [&](int child) {
        const Node& c = p.nodes[static_cast<std::size_t>(child)];
        const std::string inner = readingText(p, child, choice);
        return c.kind == Node::Multiply || c.kind == Node::Divide ? "(" + inner + ")" : inner;
    };
    switch (n.kind) {
    case Node::Atom: {
        const AtomReading& r = p.atoms[n.atom].readings[choice[n.atom]];
        return r.unit.name;
    }
    case Node::Number:
        return n.numberText;
    case Node::Multiply: {
        const Node& right = p.nodes[static_cast<std::size_t>(n.right)];
        const std::string rightText = right.kind == Node::Divide || right.kind == Node::Multiply
                                          ? grouped(n.right)
                                          : readingText(p, n.right, choice);
        return readingText(p, n.left, choice) + "·" + rightText;
    }
    case Node::Divide:
        return readingText(p, n.left, choice) + "/" + grouped(n.right);
    case Node::Power: {
        const Node& base = p.nodes[static_cast<std::size_t>(n.left)];
        const std::string inner = base.kind == Node::Atom || base.kind == Node::Number
                                      ? readingText(p, n.left, choice)
                                      : "(" + readingText(p, n.left, choice) + ")";
        return inner + superscript(n.power);
    }
    }
    return {};
}

// Trims only spaces and tabs, the same blanks the tokenizer separates on.
std::string trimmed(std::string_view text) {
    while (!text.empty() && isSpaceChar(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpaceChar(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace

// Tells whether a text is written as a composed unit. It is true for "/", "*", a dot, a
// parenthesis, a caret power or the word "per"; hyphens, spaces and superscripts alone do not
// count, so "lb-ft" and "m²" are false. A text that fails to tokenize counts as composed unless it
// holds a control character.
bool LooksComposed(std::string_view text) {
    std::vector<Token> tokens;
    ExpressionProblem ignored;
    if (!tokenize(text, tokens, ignored))
        // A power that does not read; control characters are the name's own problem.
        return std::none_of(text.begin(), text.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte == 0x7F;
        });
    for (const Token& t : tokens)
        if (t.kind == TokenKind::Slash || t.kind == TokenKind::Star || t.kind == TokenKind::Dot ||
            t.kind == TokenKind::Open || t.kind == TokenKind::Close ||
            (t.kind == TokenKind::Power && text[t.offset] == '^') ||
            (t.kind == TokenKind::Name && text.substr(t.offset, t.length) == "per"))
            return true;
    return false;
}

std::optional<UnitExpression> ReadUnitExpression(std::string_view typed, ExpressionProblem& problem,
                                                 const Dimension* wanted) {
    // The problem is cleared first, so on success it holds no message.
    problem = {};
    const std::string text = trimmed(typed);
    if (text.empty()) {
        problem = {"no unit", 0, 0};
        return std::nullopt;
    }
    if (text.size() > MaxExpressionBytes) {
        problem = {"too long a unit", 0, text.size()};
        return std::nullopt;
    }
    // The number of blanks trimmed from the front: the trimmed text's first byte is not a blank,
    // so its first occurrence in typed comes right after them. Problem offsets are in the trimmed
    // text, and lead shifts them to point into typed.
    const std::size_t lead = typed.find(text.front());
    // A name of the lists is that unit, whole, whatever it holds ("1/4 circle", "MW (Megawatt)",
    // "mile/gallon USA").
    const bool alone = !FindUnit(text).unknown();
    std::vector<Token> tokens;
    // Such a text becomes one Name token, so its slashes and parentheses are never parsed; name()
    // and readName still read it, with alone set.
    if (alone) {
        tokens.push_back({TokenKind::Name, 0, text.size()});
    } else if (!tokenize(text, tokens, problem)) {
        problem.offset += lead;
        return std::nullopt;
    }
    // A unit begins with a name, or with 1 over one ("1/s"): a number before it is the value's
    // ("3/4 sq in" is no unit of 3/(4 in²)).
    if (!tokens.empty() && tokens.front().kind == TokenKind::Number &&
        !(text.substr(0, tokens.front().length) == "1" && tokens.size() > 1 &&
          tokens[1].kind == TokenKind::Slash)) {
        // Only a "1" directly followed by "/" may lead; in "1 / s" the second token is a Space, so
        // that text is refused.
        problem = {"a unit begins with its name, not a number (\"" +
                       text.substr(0, tokens.front().length) + "\")",
                   lead, tokens.front().length};
        return std::nullopt;
    }
    // The parser holds the trimmed text and the problem by reference, and its failures set the
    // problem directly.
    Parser parser{text, tokens, {}, {}, problem};
    parser.alone = alone;
    int root = -1;
    bool read = parser.expression(root);
    if (read) {
        parser.skipSpaces();
        // A token left after a whole expression is one the grammar could not place, such as the
        // "3" of "ft 3" or a stray ")".
        if (parser.peek()) {
            const Token& t = *parser.peek();
            read = parser.fail(t.kind == TokenKind::Close ? "a \")\" was not opened"
                                                          : "\"" + std::string(parser.textOf(t)) +
                                                                "\" does not belong here",
                               t.offset, t.length);
        }
    }
    if (!read) {
        problem.offset += lead;
        return std::nullopt;
    }

    // Every choice of the atoms' readings, while they are few; each dimension and size once.
    std::size_t combinations = 1;
    for (const Atom& atom : parser.atoms) {
        combinations *= atom.readings.size();
        if (combinations > MaxReadings) {
            problem = {"too many ambiguous names in one unit", lead, text.size()};
            return std::nullopt;
        }
    }
    struct Choice {
        std::vector<std::size_t> picks;
        Evaluated value;
    };
    std::vector<Choice> found;
    std::vector<std::size_t> picks(parser.atoms.size(), 0);
    // n is decoded as a mixed-radix number with atom 0 as the lowest digit: with atoms of 2 and 3
    // readings, n = 5 picks reading 1 of the first atom and reading 2 of the second.
    for (std::size_t n = 0; n < combinations; ++n) {
        std::size_t rest = n;
        for (std::size_t a = 0; a < parser.atoms.size(); ++a) {
            picks[a] = rest % parser.atoms[a].readings.size();
            rest /= parser.atoms[a].readings.size();
        }
        const Evaluated value = evaluate(parser, root, picks);
        // With a wanted dimension, only results of that dimension or its inverse are kept, so the
        // conversion at hand can settle a name that would otherwise be ambiguous.
        if (wanted && !(value.dimension == *wanted || value.dimension == wanted->raised(-1)))
            continue;
        // An equal dimension and an equal value make one result, whichever readings produce it.
        const bool known = std::any_of(found.begin(), found.end(), [&value](const Choice& c) {
            return c.value.dimension == value.dimension &&
                   c.value.size.value() == value.size.value();
        });
        if (!known)
            found.push_back({picks, value});
    }
    if (found.empty()) {
        // None fits what was wanted: the first reading, for the message that says so.
        std::fill(picks.begin(), picks.end(), 0);
        found.push_back({picks, evaluate(parser, root, picks)});
    }
    // Two distinct results make the text ambiguous. The first two found differ in at least one
    // atom's pick, and every reading of that atom is listed: a catalogue unit with its category,
    // an SI unit by its name.
    if (found.size() > 1) {
        // Name the first atom whose readings differ.
        for (std::size_t a = 0; a < parser.atoms.size(); ++a)
            if (found[0].picks[a] != found[1].picks[a]) {
                const Atom& atom = parser.atoms[a];
                std::string readings;
                for (const AtomReading& r : atom.readings) {
                    std::string what = r.unit.siName;
                    if (r.unit.unit != NoUnit)
                        what = std::string(TrimmedUnitName(r.unit.unit, Spelling::Europe))
                                   .append(" (")
                                   .append(CategoryNames[static_cast<std::size_t>(
                                       CategoryOfUnit(r.unit.unit))])
                                   .append(")");
                    readings.append(readings.empty() ? "" : ", ").append(what);
                }
                problem = {"\"" + text.substr(atom.offset, atom.length) +
                               "\" is ambiguous: " + readings,
                           lead + atom.offset, atom.length};
                return std::nullopt;
            }
    }
    // Exactly one result remains here: the only fitting one, or the first reading, kept so the
    // caller can report the mismatch.
    const Choice& chosen = found.front();
    UnitExpression expression;
    expression.text = text;
    expression.dimension = chosen.value.dimension;
    expression.size = chosen.value.size;
    expression.reading = readingText(parser, root, chosen.picks);
    // Each unit is listed once, in the order of the atoms; two entries are the same only if all
    // four fields match.
    for (std::size_t a = 0; a < parser.atoms.size(); ++a) {
        const AtomReading& r = parser.atoms[a].readings[chosen.picks[a]];
        const bool listed = std::any_of(
            expression.units.begin(), expression.units.end(), [&r](const ExpressionUnit& u) {
                return u.unit == r.unit.unit && u.prefix == r.unit.prefix &&
                       u.siName == r.unit.siName && u.name == r.unit.name;
            });
        if (!listed)
            expression.units.push_back(r.unit);
    }
    // single is set only for a bare catalogue unit without a prefix whose name is the whole text;
    // reciprocalUnit marks any bare atom measured as an inverse.
    const Node& top = parser.nodes[static_cast<std::size_t>(root)];
    if (top.kind == Node::Atom) {
        const AtomReading& r = parser.atoms[top.atom].readings[chosen.picks[top.atom]];
        if (r.unit.prefix == 0 && r.unit.unit != NoUnit && parser.alone)
            expression.single = r.unit.unit;
        expression.reciprocalUnit = r.reciprocal;
    }
    return expression;
}

// Reciprocal where each dimension is the inverse of the other, as volume per distance against
// distance per volume.
ExpressionRelation RelationOf(const UnitExpression& from, const UnitExpression& to) {
    if (from.dimension == to.dimension)
        return ExpressionRelation::Same;
    if (from.dimension == to.dimension.raised(-1) && !from.dimension.dimensionless())
        return ExpressionRelation::Reciprocal;
    return ExpressionRelation::Different;
}

// For the same dimension the factor k gives to = from × k: km/h (size 5/18) to m/s (size 1) gives
// 5/18. For a reciprocal pair it gives to = k / from: L/100 km (10⁻⁸ m²) to km/L (10⁶ m⁻²) gives
// 1/(10⁻⁸ × 10⁶) = 100, so 5 L/100 km is 20 km/L. A Different pair gets the plain quotient of the
// sizes.
long double ExpressionFactor(const UnitExpression& from, const UnitExpression& to) {
    // to = from × size(from)/size(to); reciprocally to = 1/(from × size(from) × size(to)).
    const UnitSize ratio = RelationOf(from, to) == ExpressionRelation::Reciprocal
                               ? UnitSize() / (from.size * to.size)
                               : from.size / to.size;
    return ratio.value();
}

// The same factor as exact text; it is empty when a size lost exactness in the arithmetic.
std::string ExpressionFactorText(const UnitExpression& from, const UnitExpression& to) {
    const UnitSize ratio = RelationOf(from, to) == ExpressionRelation::Reciprocal
                               ? UnitSize() / (from.size * to.size)
                               : from.size / to.size;
    return ratio.exactText();
}

// From "J" to "N" this gives "J is an energy and N a force: they differ by a length", because N/J
// is L⁻¹, which has no name, and its inverse is length. A difference with no name either way is
// written as DimensionText gives it.
std::string DifferentDimensionsText(const UnitExpression& from, const UnitExpression& to) {
    auto described = [](const UnitExpression& e, bool first) {
        const std::string quantity = QuantityName(e.dimension);
        if (!quantity.empty())
            return first ? "is " + quantity : quantity;
        return std::string(first ? "is of dimension " : "of dimension ") +
               DimensionText(e.dimension);
    };
    std::string text = from.text + " " + described(from, true) + " and " + to.text + " " +
                       described(to, false) + ": they differ by ";
    // Said either way round: J differs from N by a length, and N from J.
    const Dimension difference = to.dimension / from.dimension;
    std::string quantity = QuantityName(difference);
    if (quantity.empty())
        quantity = QuantityName(difference.raised(-1));
    text += quantity.empty() ? DimensionText(difference) : quantity;
    return text;
}

} // namespace dravenholm
