#pragma once
// The names people type for the units: symbols, short forms, plurals and word forms beside
// the catalogue's own names in both spellings, all listed in the catalogue's rows. Matching
// treats "²"/"^2"/"2", "³"/"^3"/"3", "/" and "per", and "sec"/"s" (likewise the spellings of
// minute and hour) as the same.
//
// Case: a spelling typed as listed finds its units. Typed in another case it is read only where
// no other unit could be meant by it: not where case tells listed spellings apart ("St" Stokes,
// "st" stone), and not where one of its symbols, in some case, is an SI prefix on an SI symbol
// of another meaning - counting every prefix on every SI symbol, converted here or not ("mW" is
// no "MW", "MM" may be "Mm", "kN" is no "kn"). Words have no such symbols, so "METRE" and
// "Megawatt" read; "KM", "PSI" and "L/HR" read too. A whole catalogue name with its bracket
// ("MW (Megawatt)") reads in any case.
//
// Units of one definition (the litre in Liquid measure and in Volume / Capacity, the N-m of
// Energy and of Torque) are one unit to a reader: a name is ambiguous only when its units differ.

#include "Dravenholm_Units.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravenholm {

// What a typed unit name stands for.
struct UnitLookup {
    // Every unit the name can stand for, ascending; empty when the name is unknown.
    std::vector<UnitIndex> units;
    // The unit whose catalogue name (either spelling) the text is, letter for letter.
    UnitIndex exact = NoUnit;

    bool unknown() const { return units.empty(); }
    // Units of more than one definition and no catalogue name to decide between them.
    bool ambiguous() const;
    // The unit the name alone names (of units of one definition, the first), NoUnit when it
    // is unknown or ambiguous.
    UnitIndex unit() const;
};

// A unit beyond the catalogue's lists: a multiple of a catalogue unit.
struct ScaledUnit {
    UnitIndex unit = NoUnit; // the catalogue unit
    int exponent = 0;        // a power of ten
    long double size = 1;    // and a factor: one of it is size x 10^exponent of the unit
    // A value in it as a value in the catalogue unit, and back; exact powers of ten divide
    // rather than multiply by an inexact tenth.
    long double toUnit(long double value) const;
    long double fromUnit(long double value) const;
    bool isCatalogueUnit() const { return exponent == 0 && size == 1; }
};

// A symbol read as a unit, in its case: an SI prefix on an SI or SI-accepted symbol the
// catalogue has a unit for ("MPa", "ns", "GHz", "mW", "ML"), the watt-hour and its prefixes
// ("kWh", 3600 J a Wh), the calorie ("cal", 4.1868 J). Where the catalogue lists a unit of that
// size ("kPa", "Mg" the tonne) it is that unit. Nothing for another symbol ("kft", "Mpsi").
std::optional<ScaledUnit> FindScaledUnit(std::string_view typed);

// The power of ten of an SI prefix ("k" 3, "µ" -6, "da" 1; "" 0), nothing for another text.
std::optional<int> SiPrefixPower(std::string_view prefix);

// The first unit of the catalogue with the same definition as this one (itself for most
// units): units of a class convert alike. NoUnit for an index that names no unit.
UnitIndex UnitDefinitionClass(UnitIndex unit);

// Whether a unit is a plain multiple of its category's base unit (not a temperature scale, a
// reciprocal fuel unit, an angle function or a circle's size): only such units add up in parts.
bool UnitIsProportional(UnitIndex unit);

// Looks a typed unit name up among the catalogue names and the aliases.
UnitLookup FindUnit(std::string_view typed);

// The aliases of a unit (the catalogue names themselves left out), in table order.
std::vector<std::string> UnitAliases(UnitIndex unit);

// Units whose names or aliases begin with the typed text (then those where it begins a later
// word, then those that contain it), each group in catalogue order; at most `limit`.
std::vector<UnitIndex> MatchUnits(std::string_view partial, std::size_t limit);

// The units whose names or aliases are nearest to a name that is not found (a few letters
// off), nearest first: by edit distance with symbols compared in their case, then without
// case, then in catalogue order; at most `limit`.
std::vector<UnitIndex> NearestUnits(std::string_view typed, std::size_t limit);

// Suggestions for a name being typed or not found: the units whose names begin with it, then
// the nearest (NearestUnits), each unit once (one of each definition class), at most `limit`.
std::vector<UnitIndex> SuggestUnits(std::string_view typed, std::size_t limit);

// The form in which names are compared: spaces trimmed and single, "²" as "2", "per" as "/",
// "sec" as "s"; `foldCase` also lowers the letters A-Z.
std::string UnitNameKey(std::string_view text, bool foldCase);

} // namespace dravenholm
