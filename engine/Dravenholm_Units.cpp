#include "Dravenholm_Units.h"

#include "UnitTable.h"

#include <cmath>

namespace dravenholm {

using detail::Div;
using detail::Pi;
using detail::Sqrt;
using detail::ToDouble;
using detail::TwoPi;
using detail::X;

namespace {

void requireFinite(double value) {
    if (!std::isfinite(value))
        throw EngineArgumentError("The value to convert is not a finite number.");
}

bool inRange(UnitIndex unit, UnitIndex first, UnitIndex last) {
    return unit >= first && unit <= last;
}

// The linear way out of the base unit: divide by the to-unit's rule applied to 1. A to-unit
// without rule is a missing rule rather than a division by NoRoutineValue.
double ratio(double base, UnitIndex toUnit) {
    if (toUnit >= UnitCount)
        throw EConversionsClass();
    return ToDouble(Div(base, UnitToBase(toUnit, 1)));
}

// Angles: into sine, cosine and tangent; any other to-unit is linear.
double fromAngles(double degrees, UnitIndex toUnit) {
    switch (toUnit) {
    case 7: return DegreesToSine(degrees);
    case 8: return DegreesToCosine(degrees);
    case 9: return DegreesToTangent(degrees);
    default: return ratio(degrees, toUnit);
    }
}

// Area: plain units and circles given by their diameter.
double fromArea(UnitIndex fromUnit, double squareMetres, UnitIndex toUnit) {
    if (inRange(toUnit, 30, 35))
        return CircleDiameterFromArea(toUnit, squareMetres);
    if (inRange(fromUnit, 30, 35) && !inRange(toUnit, 20, 29))
        return NoRoutineValue;
    return ratio(squareMetres, toUnit);
}

// Circular measure: the base is the area; radius, diameter and circumference follow from it.
double fromCircleArea(double area, UnitIndex toUnit) {
    if (toUnit == 39)
        return area;
    if (!inRange(toUnit, 36, 38))
        return NoRoutineValue;
    const X diameter = Sqrt(X(area) * 4 / Pi);
    switch (toUnit) {
    case 36: return ToDouble(diameter / 2);
    case 37: return ToDouble(diameter);
    default: return ToDouble(diameter * Pi);
    }
}

// Fuel consumption: the reciprocal units are their own inverse.
double fromFuel(double kmPerLitre, UnitIndex toUnit) {
    if (inRange(toUnit, 153, 158))
        return UnitToBase(toUnit, kmPerLitre);
    return ratio(kmPerLitre, toUnit);
}

// Temperature: offsets from kelvin.
double fromKelvin(double kelvin, UnitIndex toUnit) {
    switch (toUnit) {
    case 263: return KelvinToCelsius(kelvin);
    case 264: return KelvinToFahrenheit(kelvin);
    case 265: return kelvin;
    case 266: return KelvinToRankine(kelvin);
    default: return NoRoutineValue;
    }
}

// Radians of an angle in degrees, reduced by whole turns, as the trigonometric inverses use it.
double reducedRadians(double degrees) {
    requireFinite(degrees);
    return ReduceByTurns(ToDouble(Pi * degrees / 180), TwoPi);
}

} // namespace

std::string_view UnitName(UnitIndex unit, Spelling spelling) {
    return unit < UnitCount ? UnitNames(spelling)[unit] : std::string_view{};
}

const std::array<std::string_view, UnitCount>& UnitNames(Spelling spelling) {
    return spelling == Spelling::USA ? UnitNamesUSA : UnitNamesEurope;
}


double UnitToBase(UnitIndex unit, double value) {
    requireFinite(value);
    if (unit >= UnitCount)
        return NoRoutineValue;
    return ToDouble(detail::UnitRowOf(unit).rule(value));
}

double ConvertValue(UnitIndex fromUnit, UnitIndex toUnit, double value) {
    const double d = UnitToBase(fromUnit, value);
    double c = NoRoutineValue;
    if (fromUnit < UnitCount) {
        switch (CategoryOfUnit(fromUnit)) {
        case 1: c = fromAngles(d, toUnit); break;
        case 2: c = fromArea(fromUnit, d, toUnit); break;
        case 3: c = fromCircleArea(d, toUnit); break;
        case 10: c = fromFuel(d, toUnit); break;
        case 18: c = fromKelvin(d, toUnit); break;
        default: c = ratio(d, toUnit); break;
        }
    }
    if (static_cast<long double>(d) < NoRoutineLimit ||
        static_cast<long double>(c) < NoRoutineLimit)
        throw EConversionsClass();
    return c;
}

std::string ConvertToText(UnitIndex fromUnit, UnitIndex toUnit, int decimals, double value,
                          ResultFormat format) {
    if (decimals < 0 || decimals > 16)
        throw EngineArgumentError("The number of decimals must lie between 0 and 16.");
    double v = ConvertValue(fromUnit, toUnit, value);
    if (std::fabs(v) < ResultZeroLimit)
        v = 0;
    return FormatResult(v, decimals, format);
}

double ReduceByTurns(double angle, long double turn) {
    // Up to this many turns the subtraction runs step by step, exactly as written; beyond it
    // the angle is no ordinary one and whole turns go at once.
    constexpr long double kStepwiseTurns = 1 << 20;
    if (!(angle > turn))
        return angle;
    if (angle / turn > kStepwiseTurns)
        return ToDouble(std::fmod(static_cast<long double>(angle), turn));
    while (angle > turn)
        angle = ToDouble(angle - turn);
    return angle;
}

double DegreesToSine(double angle) { return ToDouble(std::sin(X(reducedRadians(angle)))); }

double DegreesToCosine(double angle) { return ToDouble(std::cos(X(reducedRadians(angle)))); }

double DegreesToTangent(double angle) { return ToDouble(std::tan(X(reducedRadians(angle)))); }

double CircleDiameterFromArea(UnitIndex toUnit, double area) {
    requireFinite(area);
    const X s = ToDouble(Sqrt(X(area) * 4 / Pi));
    switch (toUnit) {
    case 30: return ToDouble(s * 1000);
    case 31: return ToDouble(s * 100);
    case 32: return ToDouble(s);
    case 33: return ToDouble(s / 0.0254L);
    case 34: return ToDouble(s / 0.3048L);
    case 35: return ToDouble(s / 3 / 0.3048L);
    default: return 0;
    }
}

double KelvinToCelsius(double t) { return ToDouble(X(t) - 273.15L); }

double KelvinToFahrenheit(double t) { return ToDouble((X(t) - 273.15L) * 1.8L + 32); }

double KelvinToRankine(double t) { return ToDouble(X(t) * 1.8L); }

} // namespace dravenholm
