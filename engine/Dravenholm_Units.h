#pragma once
// The unit catalogue and the conversion engine: 24 categories, 331 units with their
// names in European and USA spelling, one to-base rule per unit, conversion between two
// units of a category, and the text of a result. Pure C++, no user interface.

#include "EngineErrors.h"
#include "NumberText.h"
#include "UnitIndices.h"

#include <array>
#include <string>
#include <string_view>

namespace dravenholm {

inline constexpr int CategoryCount = 24;
inline constexpr int UnitCount = 331;

enum class Spelling { Europe, USA };

struct CategoryRange {
    UnitIndex first;
    UnitIndex count;
};

extern const std::array<std::string_view, CategoryCount> CategoryNames;
extern const std::array<CategoryRange, CategoryCount> CategoryRanges;
extern const std::array<std::string_view, UnitCount> UnitNamesEurope;
extern const std::array<std::string_view, UnitCount> UnitNamesUSA;

// The name of a unit in the given spelling; empty for an index that names no unit.
std::string_view UnitName(UnitIndex unit, Spelling spelling);
// The same without the spaces some catalogue names are padded with at the end, as a name is
// written in running text ("75 Watt = …").
std::string_view TrimmedUnitName(UnitIndex unit, Spelling spelling);
// The name table of a spelling.
const std::array<std::string_view, UnitCount>& UnitNames(Spelling spelling);
// The category a unit belongs to, -1 for an index that names no unit.
int CategoryOfUnit(UnitIndex unit);

// The answer for a unit index without rule, and the limit below which a value counts as
// such an answer.
inline constexpr double NoRoutineValue = -1e18;
// Compared in extended precision, where it is exact (as a double it would equal
// NoRoutineValue).
inline constexpr long double NoRoutineLimit = -999999999999999998.0L;
// Converted values of smaller magnitude are shown as zero. Compared in extended precision,
// nearer the decimal 9e-14 than a double can be: the double nearest 9e-14 lies below it.
inline constexpr long double ResultZeroLimit = 9e-14L;
// A converted value as shown: zero below ResultZeroLimit, else itself.
inline double NegligibleAsZero(double value) {
    return (value < 0 ? -static_cast<long double>(value) : static_cast<long double>(value)) <
                   ResultZeroLimit
               ? 0
               : value;
}

// The value in the unit's category base unit; NoRoutineValue for an index above 330.
// Arithmetic faults of the rule reach the caller; a non-finite value is refused.
double UnitToBase(UnitIndex unit, double value);

// The value converted from one unit to another of the same category. Raises
// EConversionsClass for a missing rule, the arithmetic errors for a fault.
double ConvertValue(UnitIndex fromUnit, UnitIndex toUnit, double value);

// The converted value as the text the main window shows.
std::string ConvertToText(UnitIndex fromUnit, UnitIndex toUnit, int decimals, double value,
                          ResultFormat format);
// The same text written into the caller's buffer, without allocating; the view points into
// the buffer. For callers that convert many values (tables, the command line's batches).
std::string_view ConvertToText(UnitIndex fromUnit, UnitIndex toUnit, int decimals, double value,
                               ResultFormat format, NumberTextBuffer& buffer);

// Inverse rules used inside ConvertValue.
double DegreesToSine(double angle);
double DegreesToCosine(double angle);
double DegreesToTangent(double angle);
double CircleDiameterFromArea(UnitIndex toUnit, double area);
double KelvinToCelsius(double t);
double KelvinToFahrenheit(double t);
double KelvinToRankine(double t);

// While angle > turn, angle = angle - turn (each step computed in extended precision and
// rounded to a double). Angles of many turns are reduced by whole turns at once, so the
// reduction always ends, also where subtracting a turn no longer changes a double.
double ReduceByTurns(double angle, long double turn);

} // namespace dravenholm
