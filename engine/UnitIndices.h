#pragma once
// Named places in the catalogue: every category by its row in the category list, and the units
// that have rules of their own. The catalogue checks each name against its row at compile time,
// so code that uses these names never spells a raw index.

#include <cstdint>

namespace dravenholm {

// A unit's index in the catalogue: 0-330 each name one unit, a larger value names none.
using UnitIndex = std::uint16_t;

// A unit index that names no unit.
inline constexpr UnitIndex NoUnit = 0xFFFF;

// The categories, in the order of the category list.
enum class Category : int {
    Acceleration,
    Angles,
    Area,
    CircularMeasure,
    Density,
    Energy,
    FlowRateVolume,
    FlowRateMass,
    Force,
    Frequency,
    FuelConsumption,
    Length,
    Lighting,
    LiquidMeasure,
    MassWeight,
    Power,
    Pressure,
    Torque,
    Temperature,
    Time,
    Velocity,
    ViscosityDynamic,
    ViscosityKinematic,
    VolumeCapacity,
};

// The category's row in the category list (its index in CategoryNames and CategoryRanges).
constexpr int CategoryRow(Category category) {
    return static_cast<int>(category);
}

namespace unit {

// Angles: degrees are the base; the trigonometric units convert through their inverses.
inline constexpr UnitIndex Degrees = 5;
inline constexpr UnitIndex Sine = 7;
inline constexpr UnitIndex Cosine = 8;
inline constexpr UnitIndex Tangent = 9;
// "full circle" to "1/16 circle".
inline constexpr UnitIndex FirstCircleFraction = 12;
inline constexpr UnitIndex LastCircleFraction = 19;

// Area: plain units, then circles given by their diameter ("mm diameter circle" to
// "yd diameter circle").
inline constexpr UnitIndex FirstPlainArea = 20;
inline constexpr UnitIndex SquareMetre = 22;
inline constexpr UnitIndex LastPlainArea = 29;
inline constexpr UnitIndex MmDiameterCircle = 30;
inline constexpr UnitIndex CmDiameterCircle = 31;
inline constexpr UnitIndex MDiameterCircle = 32;
inline constexpr UnitIndex InDiameterCircle = 33;
inline constexpr UnitIndex FtDiameterCircle = 34;
inline constexpr UnitIndex YdDiameterCircle = 35;

// Circular measure: the area is the base, in the square of the length unit used.
inline constexpr UnitIndex Radius = 36;
inline constexpr UnitIndex Diameter = 37;
inline constexpr UnitIndex Circumference = 38;
inline constexpr UnitIndex CircleArea = 39;

// Fuel consumption: "km/litre" is the base; "litre/km" to "gallon UK/mile" are reciprocal,
// each its own inverse.
inline constexpr UnitIndex KmPerLitre = 147;
inline constexpr UnitIndex FirstReciprocalFuel = 153;
inline constexpr UnitIndex LastReciprocalFuel = 158;

// Temperature: kelvin is the base; the other scales are offsets from it.
inline constexpr UnitIndex Celsius = 263;
inline constexpr UnitIndex Fahrenheit = 264;
inline constexpr UnitIndex Kelvin = 265;
inline constexpr UnitIndex Rankine = 266;

// The catalogue's units of the SI and SI-accepted symbols that take prefixes.
inline constexpr UnitIndex Radian = 6;
inline constexpr UnitIndex Joule = 73;
inline constexpr UnitIndex Newton = 125;
inline constexpr UnitIndex Hertz = 132;
inline constexpr UnitIndex Metre = 161;
inline constexpr UnitIndex Lux = 179;
inline constexpr UnitIndex Litre = 184;
inline constexpr UnitIndex Gram = 197;
inline constexpr UnitIndex Tonne = 207;
inline constexpr UnitIndex Watt = 208;
inline constexpr UnitIndex Pascal = 232;
inline constexpr UnitIndex Bar = 235;
inline constexpr UnitIndex Second = 267;

} // namespace unit

constexpr bool IsCircleFraction(UnitIndex u) {
    return u >= unit::FirstCircleFraction && u <= unit::LastCircleFraction;
}
constexpr bool IsPlainAreaUnit(UnitIndex u) {
    return u >= unit::FirstPlainArea && u <= unit::LastPlainArea;
}
constexpr bool IsDiameterCircle(UnitIndex u) {
    return u >= unit::MmDiameterCircle && u <= unit::YdDiameterCircle;
}
constexpr bool IsCircularMeasureLength(UnitIndex u) {
    return u >= unit::Radius && u <= unit::Circumference;
}
constexpr bool IsReciprocalFuelUnit(UnitIndex u) {
    return u >= unit::FirstReciprocalFuel && u <= unit::LastReciprocalFuel;
}
constexpr bool IsTemperatureUnit(UnitIndex u) {
    return u >= unit::Celsius && u <= unit::Rankine;
}

} // namespace dravenholm
