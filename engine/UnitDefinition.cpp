/*
 * Turns unit definitions into numbers and reader-facing text. UnitMeasure::at evaluates a measure
 * from its shape, scale, power of π and offset. The status and source enums map to fixed phrases,
 * and PairStatus combines two units' statuses for one conversion. ExactRatioText renders a scale
 * ratio as a terminating decimal or as a fraction carrying π. MeasureText and DefinitionText build
 * on it to state a unit's size in its category's base unit.
 */
#include "UnitDefinition.h"

#include "NumberFormat.h"
#include "RuleArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace dravenholm {

using detail::Pi;
using detail::X;

// Applies the shape to x first, then multiplies by scale × π^piPower and adds the offset. For
// example, Reciprocal with scale 2, no π and no offset at x = 4 gives f = 0.25 and a result of
// 0.5.
long double UnitMeasure::at(long double x) const {
    X f = x;
    switch (shape_) {
    case MeasureShape::Proportional:
        break;
    case MeasureShape::Square:
        f = x * x;
        break;
    case MeasureShape::Reciprocal:
        f = 1 / x;
        break;
    case MeasureShape::ArcSine:
        f = std::asin(x);
        break;
    case MeasureShape::ArcCosine:
        f = std::acos(x);
        break;
    case MeasureShape::ArcTangent:
        f = std::atan(x);
        break;
    }
    X size = scale_.value();
    // Only one of these two loops runs: a positive power multiplies by π that many times and a
    // negative one divides.
    for (int i = 0; i < piPower_; ++i)
        size *= Pi;
    for (int i = 0; i > piPower_; --i)
        size /= Pi;
    return size * f + offset_.value();
}

std::string_view StatusText(DefinitionStatus status) {
    switch (status) {
    case DefinitionStatus::Exact:
        return "exact by definition";
    case DefinitionStatus::ByStandardGravity:
        return "exact by convention (standard gravity, 9.80665 m/s²)";
    case DefinitionStatus::ByStandardAtmosphere:
        return "exact by convention (standard atmosphere, 101325 Pa)";
    case DefinitionStatus::ByConventionalWaterDensity:
        return "exact by convention (water of 1000 kg/m³ under standard gravity)";
    case DefinitionStatus::Approximate:
        break;
    }
    return "approximate";
}

// The default branch gives every convention-based status the single word "by convention".
std::string_view StatusWord(DefinitionStatus status) {
    switch (status) {
    case DefinitionStatus::Exact:
        return "exact";
    case DefinitionStatus::Approximate:
        return "approximate";
    default:
        return "by convention";
    }
}

std::string_view SourceText(DefinitionSource source) {
    switch (source) {
    case DefinitionSource::SiBrochure:
        return "SI Brochure (9th ed.)";
    case DefinitionSource::YardAndPound1959:
        return "International Yard and Pound Agreement (1959)";
    case DefinitionSource::NistSp811:
        return "NIST SP 811 App. B";
    case DefinitionSource::NistHb44:
        return "NIST HB 44 App. C";
    case DefinitionSource::WeightsAndMeasures1985:
        return "Weights and Measures Act 1985";
    case DefinitionSource::Iau2012:
        return "IAU 2012 B2";
    case DefinitionSource::Cgpm1901:
        return "CGPM 1901";
    case DefinitionSource::Cgpm1954:
        return "CGPM 1954";
    case DefinitionSource::IcaoAtmosphere:
        return "ICAO standard atmosphere";
    case DefinitionSource::Geometry:
        break;
    }
    return "geometry";
}

// A unit against itself is exact whatever its status. Otherwise any approximate side makes the
// pair approximate, and equal statuses count as exact because one convention cancels. Failing
// those, the pair takes from's status unless that is exact: Exact with ByStandardGravity gives
// ByStandardGravity.
DefinitionStatus PairStatus(UnitIndex from, UnitIndex to) {
    const DefinitionStatus a = DefinitionOf(from).status;
    const DefinitionStatus b = DefinitionOf(to).status;
    if (from == to)
        return DefinitionStatus::Exact;
    if (a == DefinitionStatus::Approximate || b == DefinitionStatus::Approximate)
        return DefinitionStatus::Approximate;
    if (a == b) // both exact, or on one convention that cancels
        return DefinitionStatus::Exact;
    return a == DefinitionStatus::Exact ? b : a;
}

namespace {

// Prepends one digit per pass, lowest first; the do-while makes zero come out as "0".
std::string digitsOf(WideInteger n) {
    const bool negative = n < 0;
    if (negative)
        n = -n;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n != 0);
    return negative ? "-" + digits : digits;
}

// The ratio as a decimal when its digits end within 20 places (and its integers hold them),
// else empty.
std::string exactDecimal(WideInteger numerator, WideInteger denominator) {
    // Only a denominator of the form 2^a × 5^b terminates, so both factors are stripped and
    // anything left over gives an empty result. The denominator is expected to be nonzero.
    WideInteger rest = denominator;
    int twos = 0, fives = 0;
    for (; rest % 2 == 0; rest /= 2)
        ++twos;
    for (; rest % 5 == 0; rest /= 5)
        ++fives;
    // (Beyond 20 places the digits would no longer help a reader.)
    if (rest != 1 || twos > 20 || fives > 20)
        return {};
    // num/den = num × 2^(k-twos) × 5^(k-fives) / 10^k.
    const int places = std::max(twos, fives);
    WideInteger scaled = numerator < 0 ? -numerator : numerator;
    // An overflow while scaling returns empty, and ExactRatioText then falls back to a fraction.
    for (int i = twos; i < places; ++i)
        if (__builtin_mul_overflow(scaled, 2, &scaled))
            return {};
    for (int i = fives; i < places; ++i)
        if (__builtin_mul_overflow(scaled, 5, &scaled))
            return {};
    // Example: 3/8 has twos = 3 and places = 3, so scaled = 3 × 125 = 375 and the text is "0", the
    // separator, then "375".
    std::string digits = digitsOf(scaled);
    // Pads with zeros to places + 1 digits so at least one digit stands before the separator.
    if (static_cast<int>(digits.size()) <= places)
        digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
    std::string text = numerator < 0 ? "-" : "";
    text += digits.substr(0, digits.size() - static_cast<std::size_t>(places));
    if (places > 0) {
        AppendSeparator(text, NumberFormat().decimalSeparator);
        text += digits.substr(digits.size() - static_cast<std::size_t>(places));
    }
    return text;
}

} // namespace

// A decimal is tried only when no π is involved, and `decimal` reports whether one was produced.
// Otherwise π joins the numerator for a positive power, or a bracketed denominator for a negative
// one. For example, 1/180 with power 1 gives "π/180", and 1/2 with power -1 gives "1/(2π)".
std::string ExactRatioText(WideInteger numerator, WideInteger denominator, int piPower,
                           bool& decimal) {
    decimal = false;
    if (piPower == 0) {
        std::string text = exactDecimal(numerator, denominator);
        decimal = !text.empty();
        if (decimal)
            return text;
    }
    std::string over = digitsOf(numerator);
    std::string under = digitsOf(denominator);
    const std::string pi =
        piPower == 1 || piPower == -1 ? std::string("π") : "π^" + std::to_string(std::abs(piPower));
    if (piPower > 0)
        over = over == "1" ? pi : over + pi;
    if (piPower < 0)
        under = under == "1" ? pi : "(" + under + pi + ")";
    return under == "1" ? over : over + "/" + under;
}

std::string MeasureText(const UnitMeasure& measure) {
    const Ratio scale = measure.scale();
    bool decimal = false;
    const std::string text =
        ExactRatioText(scale.numerator(), scale.denominator(), measure.piPower(), decimal);
    if (decimal)
        return text;
    // The approximation is rebuilt from scale and π power alone, so the measure's shape and offset
    // play no part in it.
    return text + " ≈ " +
           FormatFactor(static_cast<double>(UnitMeasure(scale, measure.piPower()).at(1)));
}

std::string DefinitionText(UnitIndex unit, Spelling spelling) {
    const UnitDefinition& definition = DefinitionOf(unit);
    std::string text(definition.words);
    const UnitMeasure& measure = definition.measure;
    // The size in the base unit, unless the words are all there is to say: a formula, or the
    // base unit's own definition.
    if (!measure.isFactor() || (measure.isBase() && !text.empty()))
        return text;
    if (!text.empty())
        text += " = ";
    text += MeasureText(measure) + " ";
    text += TrimmedUnitName(BaseUnitOf(CategoryOfUnit(unit)), spelling);
    return text;
}

} // namespace dravenholm
