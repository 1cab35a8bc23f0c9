#pragma once
// The names people type for the units: symbols, short forms, plurals and word forms beside
// the catalogue's own names in both spellings. Matching ignores case where case carries no
// meaning, and treats "²"/"^2"/"2", "³"/"^3"/"3", "/" and "per", and "sec"/"s" (likewise the
// spellings of minute and hour) as the same. Whether a name is ambiguous is decided by the
// data: a name that several units answer to is reported with all of them.

#include "Dravenholm_Units.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dravenholm {

// A unit index that names no unit.
inline constexpr UnitIndex NoUnit = 0xFFFF;

// What a typed unit name stands for.
struct UnitLookup {
    // Every unit the name can stand for, ascending; empty when the name is unknown.
    std::vector<UnitIndex> units;
    // The unit whose catalogue name (either spelling) the text is, letter for letter.
    UnitIndex exact = NoUnit;

    bool unknown() const { return units.empty(); }
    // More than one unit and no catalogue name to decide between them.
    bool ambiguous() const { return exact == NoUnit && units.size() > 1; }
    // The unit the name alone names, NoUnit when it is unknown or ambiguous.
    UnitIndex unit() const {
        if (exact != NoUnit)
            return exact;
        return units.size() == 1 ? units.front() : NoUnit;
    }
};

// Looks a typed unit name up among the catalogue names and the aliases.
UnitLookup FindUnit(std::string_view typed);

// The aliases of a unit (the catalogue names themselves left out), in table order.
std::vector<std::string> UnitAliases(UnitIndex unit);

// Units whose names or aliases begin with the typed text (then those where it begins a later
// word, then those that contain it), each group in catalogue order; at most `limit`.
std::vector<UnitIndex> MatchUnits(std::string_view partial, std::size_t limit);

// The units whose names or aliases are nearest to a name that is not found (a few letters
// off), nearest first; at most `limit`.
std::vector<UnitIndex> NearestUnits(std::string_view typed, std::size_t limit);

// The form in which names are compared: spaces trimmed and single, "²" as "2", "per" as "/",
// "sec" as "s"; `foldCase` also lowers the letters A-Z.
std::string UnitNameKey(std::string_view text, bool foldCase);

} // namespace dravenholm
