#pragma once
// The checks a value must pass before it is converted between two units: temperatures not below
// absolute zero, sine and cosine within -1 to +1, no tangent of 90 or 270 degrees. Everything
// that converts a value the user gave (the main window, the quick-convert line, the command
// line) asks here, so a value is refused the same way everywhere.

#include "UnitIndices.h"

#include <string>
#include <string_view>

namespace dravenholm {

// The outcome of CheckEntry.
enum class EntryCheck {
    Valid,
    BelowAbsoluteZero, // from a temperature scale, below 0 kelvin
    OutsideSineRange,  // from the sine or cosine of an angle, magnitude above 1
    NoTangent,         // to the tangent of an angle that, less whole turns, is 90 or 270 degrees
};

// Whether an entry for the from-unit may be negative (the temperature scales only).
bool EntryAllowsNegative(UnitIndex fromUnit);

// Whether a temperature in the given unit is at or above absolute zero; absolute zero as the
// scale writes it (-273.15 °C, -459.67 °F, 0 K, 0 °R) is, within the rounding of its conversion.
bool AboveAbsoluteZero(UnitIndex temperatureUnit, double value);

// The first check the value fails converting fromUnit to toUnit, in the order of EntryCheck,
// or Valid. Arithmetic faults of the unit rules reach the caller.
EntryCheck CheckEntry(UnitIndex fromUnit, UnitIndex toUnit, double value);

// What the result field shows for a refused value: "Input range -1.0 to +1.0" for the sine
// range, "Error" for the tangent, empty otherwise.
std::string_view EntryCheckResultText(EntryCheck check);

// The message for a refused value, naming the from-unit as shown:
// The "°Celsius" value is not a valid.
std::string EntryRefusalText(std::string_view fromUnitName);

} // namespace dravenholm
