#pragma once
// The index behind FindUnit and the suggestions: every spelling of every unit as a key, sorted,
// with the catalogue names and each unit's listed aliases. It is made from the catalogue rows
// when the program is built (tools/AliasIndexTool.cpp), so that a process converting one value
// does not spend its start-up making it; BuildAliasIndex() makes the same index at run time, for
// the tool and for the test that holds the two equal.

#include "Dravenholm_Units.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dravenholm::detail {

struct AliasEntry {
    std::string_view key;   // folded
    std::string_view cased; // as typed, otherwise compared alike
    UnitIndex unit;
    // A whole catalogue name with a bracket ("MW (Megawatt)"): the words say which unit it is,
    // so any case reads as it.
    bool anyCase;
};

struct AliasName {
    std::string_view name;
    UnitIndex unit;
};

struct AliasIndexView {
    std::span<const AliasEntry> entries;        // sorted by key, unit, cased, anyCase; no repeats
    std::span<const AliasName> names;           // catalogue names, both spellings, sorted by name
    std::span<const std::string_view> listed;   // each unit's aliases as listed, unit by unit
    std::span<const std::uint16_t> listedStart; // UnitCount + 1 offsets into listed
};

// The index the program uses (the one made at build time).
const AliasIndexView& UnitAliasIndex();

// The same index made from the catalogue rows now; the view points into the object.
struct BuiltAliasIndex {
    std::vector<std::string> texts; // the keys' storage
    std::vector<AliasEntry> entries;
    std::vector<AliasName> names;
    std::vector<std::string_view> listed;
    std::vector<std::uint16_t> listedStart;
    AliasIndexView view;
};
std::unique_ptr<BuiltAliasIndex> BuildAliasIndex();

} // namespace dravenholm::detail
