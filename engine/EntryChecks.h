#pragma once
// The checks a value must pass before it is converted between two units: temperatures not below
// absolute zero, sine and cosine within -1 to +1, no tangent of 90 or 270 degrees. Everything
// that converts a value the user gave (the main window, the quick-convert line, the command
// line) converts through ConvertEntry, so a value is refused the same way everywhere.

#include "NumberText.h"
#include "UnitIndices.h"

#include <string>
#include <string_view>

namespace dravenholm {

// The outcome of the checks (CheckEntry, CheckSignedEntry, ConvertEntry).
enum class EntryCheck {
    Valid,
    NegativeValue,     // below zero in a unit without negative values (not from CheckEntry)
    BelowAbsoluteZero, // from a temperature scale, below 0 kelvin
    OutsideSineRange,  // from the sine or cosine of an angle, magnitude above 1
    NoTangent,         // to the tangent of an angle that, less whole turns, is 90 or 270 degrees
};
// The last of EntryCheck: the refusals run from NegativeValue to it.
inline constexpr EntryCheck LastEntryCheck = EntryCheck::NoTangent;

// Whether an entry for the from-unit may be negative (the temperature scales only).
bool EntryAllowsNegative(UnitIndex fromUnit);

// Whether a temperature in the given unit is at or above absolute zero; absolute zero as the
// scale writes it (-273.15 °C, -459.67 °F, 0 K, 0 °R) is, within the rounding of its conversion.
bool AboveAbsoluteZero(UnitIndex temperatureUnit, double value);

// The first check the value fails converting fromUnit to toUnit, in the order of EntryCheck,
// or Valid. Arithmetic faults of the unit rules reach the caller.
EntryCheck CheckEntry(UnitIndex fromUnit, UnitIndex toUnit, double value);

// NegativeValue for a value below zero in a unit that has none, else CheckEntry: the checks of
// ConvertEntry, for a caller that converts by other means (into several units, as a fraction).
EntryCheck CheckSignedEntry(UnitIndex fromUnit, UnitIndex toUnit, double value);

// Why a value is refused, in a few words: "below absolute zero", "input range -1.0 to +1.0",
// "no tangent of 90 or 270 degrees", "no negative values"; empty for Valid.
std::string_view EntryCheckReason(EntryCheck check);

// What the result field shows for a refused value: "Input range -1.0 to +1.0" for the sine
// range, "Error" for the tangent, empty otherwise.
std::string_view EntryCheckResultText(EntryCheck check);

// The message for a refused value, naming the from-unit as shown:
// The "°Celsius" value is not valid.
std::string EntryRefusalText(std::string_view fromUnitName);

// One value converted between two units, checked first: the one conversion step behind the
// main window, the results log, pasted values, quick convert and the command line.
struct EntryConversion {
    EntryCheck check = EntryCheck::Valid;
    // The result as the window shows it ("145.037738"); for a refusal what the result field
    // then shows (EntryCheckResultText).
    std::string result;
    // Why the value is refused (EntryCheckReason); empty when it is converted.
    std::string_view reason;

    bool converted() const { return check == EntryCheck::Valid; }
};

// Checks the value (its sign, then CheckEntry) and converts it, written with `decimals` places
// in `format`. Arithmetic faults of the unit rules and decimals outside 0 to 16 reach the caller.
EntryConversion ConvertEntry(UnitIndex fromUnit, UnitIndex toUnit, double value, int decimals,
                             ResultFormat format);

} // namespace dravenholm
