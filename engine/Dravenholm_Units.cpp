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
    case unit::Sine:
        return DegreesToSine(degrees);
    case unit::Cosine:
        return DegreesToCosine(degrees);
    case unit::Tangent:
        return DegreesToTangent(degrees);
    default:
        return ratio(degrees, toUnit);
    }
}

// Area: plain units and circles given by their diameter.
double fromArea(UnitIndex fromUnit, double squareMetres, UnitIndex toUnit) {
    if (IsDiameterCircle(toUnit))
        return CircleDiameterFromArea(toUnit, squareMetres);
    if (IsDiameterCircle(fromUnit) && !IsPlainAreaUnit(toUnit))
        return NoRoutineValue;
    return ratio(squareMetres, toUnit);
}

// Circular measure: the base is the area; radius, diameter and circumference follow from it.
// The diameter comes first, whatever the to-unit: an area below zero has none.
double fromCircleArea(double area, UnitIndex toUnit) {
    const X diameter = Sqrt(X(area) * 4 / Pi);
    switch (toUnit) {
    case unit::Radius:
        return ToDouble(diameter / 2);
    case unit::Diameter:
        return ToDouble(diameter);
    case unit::Circumference:
        return ToDouble(diameter * Pi);
    case unit::CircleArea:
        return area;
    default:
        return NoRoutineValue;
    }
}

// Fuel consumption: the reciprocal units are their own inverse.
double fromFuel(double kmPerLitre, UnitIndex toUnit) {
    if (IsReciprocalFuelUnit(toUnit))
        return UnitToBase(toUnit, kmPerLitre);
    return ratio(kmPerLitre, toUnit);
}

// Temperature: offsets from kelvin.
double fromKelvin(double kelvin, UnitIndex toUnit) {
    switch (toUnit) {
    case unit::Celsius:
        return KelvinToCelsius(kelvin);
    case unit::Fahrenheit:
        return KelvinToFahrenheit(kelvin);
    case unit::Kelvin:
        return kelvin;
    case unit::Rankine:
        return KelvinToRankine(kelvin);
    default:
        return NoRoutineValue;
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

std::string_view TrimmedUnitName(UnitIndex unit, Spelling spelling) {
    std::string_view name = UnitName(unit, spelling);
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    return name;
}

const std::array<std::string_view, UnitCount>& UnitNames(Spelling spelling) {
    return spelling == Spelling::USA ? UnitNamesUSA : UnitNamesEurope;
}

double UnitToBase(UnitIndex unit, double value) {
    requireFinite(value);
    if (unit >= UnitCount)
        return NoRoutineValue;
    return detail::ApplyRule(unit, value);
}

double ConvertValue(UnitIndex fromUnit, UnitIndex toUnit, double value) {
    const double d = UnitToBase(fromUnit, value);
    double c = NoRoutineValue;
    if (fromUnit < UnitCount) {
        switch (static_cast<Category>(CategoryOfUnit(fromUnit))) {
        case Category::Angles:
            c = fromAngles(d, toUnit);
            break;
        case Category::Area:
            c = fromArea(fromUnit, d, toUnit);
            break;
        case Category::CircularMeasure:
            c = fromCircleArea(d, toUnit);
            break;
        case Category::FuelConsumption:
            c = fromFuel(d, toUnit);
            break;
        case Category::Temperature:
            c = fromKelvin(d, toUnit);
            break;
        default:
            c = ratio(d, toUnit);
            break;
        }
    }
    if (static_cast<long double>(d) < NoRoutineLimit ||
        static_cast<long double>(c) < NoRoutineLimit)
        throw EConversionsClass();
    return c;
}

std::string_view ConvertToText(UnitIndex fromUnit, UnitIndex toUnit, int decimals, double value,
                               ResultFormat format, NumberTextBuffer& buffer) {
    if (decimals < 0 || decimals > 16)
        throw EngineArgumentError("The number of decimals must lie between 0 and 16.");
    return FormatResult(NegligibleAsZero(ConvertValue(fromUnit, toUnit, value)), decimals, format,
                        buffer);
}

std::string ConvertToText(UnitIndex fromUnit, UnitIndex toUnit, int decimals, double value,
                          ResultFormat format) {
    NumberTextBuffer buffer;
    return std::string(ConvertToText(fromUnit, toUnit, decimals, value, format, buffer));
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

double DegreesToSine(double angle) {
    return ToDouble(std::sin(X(reducedRadians(angle))));
}

double DegreesToCosine(double angle) {
    return ToDouble(std::cos(X(reducedRadians(angle))));
}

double DegreesToTangent(double angle) {
    return ToDouble(std::tan(X(reducedRadians(angle))));
}

double CircleDiameterFromArea(UnitIndex toUnit, double area) {
    requireFinite(area);
    const X s = ToDouble(Sqrt(X(area) * 4 / Pi));
    switch (toUnit) {
    case unit::MmDiameterCircle:
        return ToDouble(s * 1000);
    case unit::CmDiameterCircle:
        return ToDouble(s * 100);
    case unit::MDiameterCircle:
        return ToDouble(s);
    case unit::InDiameterCircle:
        return ToDouble(s / 0.0254L);
    case unit::FtDiameterCircle:
        return ToDouble(s / 0.3048L);
    case unit::YdDiameterCircle:
        return ToDouble(s / 3 / 0.3048L);
    default:
        return 0;
    }
}

double KelvinToCelsius(double t) {
    return ToDouble(X(t) - 273.15L);
}

double KelvinToFahrenheit(double t) {
    return ToDouble((X(t) - 273.15L) * 1.8L + 32);
}

double KelvinToRankine(double t) {
    return ToDouble(X(t) * 1.8L);
}

} // namespace dravenholm
