#pragma once
// What each unit of the catalogue is: its definition, the size that definition gives it in the
// category's base unit (an exact ratio, times a power of π where π enters), whether the factor
// is exact by definition, exact by a convention or an approximation, and where it comes from.
// The catalogue's rows carry these; the rules are checked against them.

#include "Dravenholm_Units.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace dravenholm {

// An exact ratio of two integers, kept in lowest terms with a positive denominator. Arithmetic
// whose result would leave the range of 64-bit integers is refused (in a constant expression it
// does not compile).
class Ratio {
public:
    constexpr Ratio(std::int64_t numerator = 0, std::int64_t denominator = 1)
        : num_(numerator), den_(denominator) {
        if (den_ == 0)
            throw EngineArgumentError("A ratio needs a denominator other than zero.");
        if (den_ < 0) {
            num_ = negated(num_);
            den_ = negated(den_);
        }
        const std::int64_t g = gcd(num_ < 0 ? negated(num_) : num_, den_);
        num_ /= g;
        den_ /= g;
    }

    constexpr std::int64_t numerator() const { return num_; }
    constexpr std::int64_t denominator() const { return den_; }
    long double value() const { return static_cast<long double>(num_) / den_; }

    friend constexpr Ratio operator*(Ratio a, Ratio b) {
        // Cross-cancelled first, so that the products stay as small as the result.
        const std::int64_t g1 = gcd(a.num_ < 0 ? negated(a.num_) : a.num_, b.den_);
        const std::int64_t g2 = gcd(b.num_ < 0 ? negated(b.num_) : b.num_, a.den_);
        return Ratio(product(a.num_ / g1, b.num_ / g2), product(a.den_ / g2, b.den_ / g1));
    }
    friend constexpr Ratio operator/(Ratio a, Ratio b) {
        if (b.num_ == 0)
            throw EngineArgumentError("A ratio cannot be divided by zero.");
        return a * Ratio(b.den_, b.num_);
    }
    friend constexpr Ratio operator+(Ratio a, Ratio b) {
        const std::int64_t g = gcd(a.den_, b.den_);
        return Ratio(sum(product(a.num_, b.den_ / g), product(b.num_, a.den_ / g)),
                     product(a.den_ / g, b.den_));
    }
    friend constexpr Ratio operator-(Ratio a, Ratio b) {
        return a + Ratio(negated(b.num_), b.den_);
    }
    friend constexpr bool operator==(Ratio a, Ratio b) = default;

private:
    static constexpr std::int64_t gcd(std::int64_t a, std::int64_t b) {
        while (b != 0) {
            const std::int64_t r = a % b;
            a = b;
            b = r;
        }
        return a == 0 ? 1 : a;
    }
    static constexpr std::int64_t product(std::int64_t a, std::int64_t b) {
        std::int64_t r = 0;
        if (__builtin_mul_overflow(a, b, &r))
            throw EngineArgumentError("A ratio is beyond the range of its integers.");
        return r;
    }
    static constexpr std::int64_t sum(std::int64_t a, std::int64_t b) {
        std::int64_t r = 0;
        if (__builtin_add_overflow(a, b, &r))
            throw EngineArgumentError("A ratio is beyond the range of its integers.");
        return r;
    }
    static constexpr std::int64_t negated(std::int64_t a) { return product(a, -1); }

    std::int64_t num_;
    std::int64_t den_;
};

// How the value in the category's base unit follows from a value x in the unit:
//   base = scale × π^piPower × f(x) + offset
enum class MeasureShape {
    Proportional, // f(x) = x: a factor (with an offset: the temperature scales)
    Square,       // f(x) = x²: circles given by a length, area in the square of that length
    Reciprocal,   // f(x) = 1/x: fuel consumption as volume per distance
    ArcSine,      // f(x) = arcsin x, in radians: the angle of a sine
    ArcCosine,
    ArcTangent,
};

class UnitMeasure {
public:
    // A unit that is a multiple of the base unit.
    constexpr UnitMeasure(Ratio scale) : scale_(scale) {}
    constexpr UnitMeasure(Ratio scale, int piPower, MeasureShape shape = MeasureShape::Proportional,
                          Ratio offset = 0)
        : scale_(scale), offset_(offset), piPower_(piPower), shape_(shape) {}

    constexpr Ratio scale() const { return scale_; }
    constexpr Ratio offset() const { return offset_; }
    constexpr int piPower() const { return piPower_; }
    constexpr MeasureShape shape() const { return shape_; }
    // A factor without offset: the unit is this many base units.
    constexpr bool isFactor() const {
        return shape_ == MeasureShape::Proportional && offset_ == Ratio(0);
    }
    constexpr bool isBase() const { return isFactor() && piPower_ == 0 && scale_ == Ratio(1); }

    // The value in the base unit, worked out in extended precision.
    long double at(long double x) const;

private:
    Ratio scale_;
    Ratio offset_ = 0;
    int piPower_ = 0;
    MeasureShape shape_ = MeasureShape::Proportional;
};

// Whether a unit's factor is exact, and on what.
enum class DefinitionStatus {
    Exact,                      // exact by definition (of the unit or of the units it is made of)
    ByStandardGravity,          // exact by convention: standard gravity, 9.80665 m/s²
    ByStandardAtmosphere,       // exact by convention: the standard atmosphere, 101325 Pa
    ByConventionalWaterDensity, // exact by convention: water of 1000 kg/m³ under standard gravity
    Approximate,                // a rounded measured value
};

enum class DefinitionSource {
    SiBrochure,
    YardAndPound1959,
    NistSp811,
    NistHb44,
    WeightsAndMeasures1985,
    Iau2012,
    Cgpm1901,
    Cgpm1954,
    IcaoAtmosphere,
    Geometry,
};

struct UnitDefinition {
    // The definition as its source gives it, in other units where that is how the unit is
    // defined ("231 in³", "100 fathoms"), or the formula; empty when the size in the base unit
    // is the definition itself.
    std::string_view words;
    UnitMeasure measure;
    DefinitionStatus status;
    DefinitionSource source;
    // What a reader should know beside it ("the Admiralty cable is 608 ft").
    std::string_view note = {};
};

// The definition of a unit; unit must be below UnitCount.
const UnitDefinition& DefinitionOf(UnitIndex unit);

// The unit the category's rules convert through: every other unit's size is given in it.
UnitIndex BaseUnitOf(int category);

// "exact by definition", "exact by convention (standard gravity, 9.80665 m/s²)", "approximate".
std::string_view StatusText(DefinitionStatus status);
// The word for a factor: "exact", "by convention", "approximate".
std::string_view StatusWord(DefinitionStatus status);
// "SI Brochure (9th ed.)", "NIST SP 811 App. B" ...
std::string_view SourceText(DefinitionSource source);

// What the factor between two units of a category rests on: exact where both are exact or rest
// on the same convention (it cancels), approximate where either is approximate, else by
// convention. A unit with itself is exact.
DefinitionStatus PairStatus(UnitIndex from, UnitIndex to);

// A 128-bit integer: an extension of GCC and Clang, which -Wpedantic would otherwise name.
__extension__ typedef __int128 WideInteger;

// numerator/denominator × π^piPower written exactly: a decimal where its digits end ("0.0254",
// with the decimal separator of the process-wide number format; `decimal` true), else a fraction
// ("1/60", "180/π", "1/(4π)").
std::string ExactRatioText(WideInteger numerator, WideInteger denominator, int piPower,
                           bool& decimal);

// The size as text, exact where the ratio is: "0.0254", "1/60 ≈ 0.0166666666666667",
// "180/π ≈ 57.2957795130823"; the decimal separator of the process-wide number format.
std::string MeasureText(const UnitMeasure& measure);

// The definition in one line, in the base unit's name in the given spelling:
//   "231 in³ = 3.785411784 litre", "0.0254 m (metre)", "100 fathoms = 182.88 m (metre)";
// for units that are no multiple of the base unit, the words (the formula).
std::string DefinitionText(UnitIndex unit, Spelling spelling);

} // namespace dravenholm
