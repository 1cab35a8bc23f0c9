#include "UnitDefinition.h"

#include "NumberFormat.h"
#include "RuleArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace dravenholm {

using detail::Pi;
using detail::X;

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

// A 128-bit integer: an extension of GCC and Clang, which -Wpedantic would otherwise name.
__extension__ typedef __int128 Wide;

std::string digitsOf(Wide n) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n != 0);
    return digits;
}

std::string decimalSeparator() {
    std::string text;
    AppendSeparator(text, NumberFormat().decimalSeparator);
    return text;
}

// The ratio as a decimal when its digits end, else empty.
std::string exactDecimal(Ratio r) {
    std::int64_t rest = r.denominator();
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
    Wide scaled = r.numerator() < 0 ? -Wide(r.numerator()) : Wide(r.numerator());
    for (int i = twos; i < places; ++i)
        scaled *= 2;
    for (int i = fives; i < places; ++i)
        scaled *= 5;
    std::string digits = digitsOf(scaled);
    if (static_cast<int>(digits.size()) <= places)
        digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
    std::string text = r.numerator() < 0 ? "-" : "";
    text += digits.substr(0, digits.size() - static_cast<std::size_t>(places));
    if (places > 0)
        text +=
            decimalSeparator() + digits.substr(digits.size() - static_cast<std::size_t>(places));
    return text;
}

} // namespace

std::string MeasureText(const UnitMeasure& measure) {
    const Ratio scale = measure.scale();
    std::string text;
    if (measure.piPower() == 0) {
        text = exactDecimal(scale);
        if (!text.empty())
            return text;
    }
    std::string numerator = std::to_string(scale.numerator());
    std::string denominator = std::to_string(scale.denominator());
    const std::string pi = measure.piPower() == 1 || measure.piPower() == -1
                               ? std::string("π")
                               : "π^" + std::to_string(std::abs(measure.piPower()));
    if (measure.piPower() > 0)
        numerator = numerator == "1" ? pi : numerator + pi;
    if (measure.piPower() < 0)
        denominator = denominator == "1" ? pi : "(" + denominator + pi + ")";
    text = numerator + "/" + denominator;
    if (denominator == "1")
        text = numerator;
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
