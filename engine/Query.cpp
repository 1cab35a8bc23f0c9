#include "Query.h"

#include "NumberFormat.h"
#include "NumberReading.h"

#include <algorithm>

namespace dravenholm {

namespace {

using Words = std::vector<std::string_view>;

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isSeparatorWord(std::string_view word) {
    for (std::string_view separator : {"to", "in", "into", "as", "->", "=>", "=", "\u2192"}) {
        if (word.size() != separator.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < word.size() && same; ++i)
            same = lower(word[i]) == separator[i];
        if (same)
            return true;
    }
    return false;
}

// The arrow or "=" that begins at i, if any.
std::string_view arrowAt(std::string_view text, std::size_t i) {
    for (std::string_view arrow : {"->", "=>", "\u2192", "="})
        if (text.substr(i, arrow.size()) == arrow)
            return arrow;
    return {};
}

// Arrows and "=" stand apart as words also where they are typed without spaces.
std::string spacedArrows(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view arrow = arrowAt(text, i);
        if (arrow.empty()) {
            out.push_back(text[i]);
            continue;
        }
        out.append(" ").append(arrow).append(" ");
        i += arrow.size() - 1;
    }
    return out;
}

Words splitWords(std::string_view text) {
    Words words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t')
            ++end;
        if (end > i)
            words.push_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

std::string join(const Words& words, std::size_t first, std::size_t last) {
    std::string out;
    for (std::size_t i = first; i < last; ++i) {
        if (i > first)
            out.push_back(' ');
        out.append(words[i]);
    }
    return out;
}

// The locale separator in UTF-8 (empty when it cannot stand in a number).
std::string separatorText() {
    const char16_t separator = NumberFormat().decimalSeparator;
    std::string text;
    if (!IsDecimalSeparatorCharacter(separator, separator))
        return text;
    if (separator < 0x80) {
        text.push_back(static_cast<char>(separator));
    } else {
        text.push_back(static_cast<char>(0xC0 | (separator >> 6)));
        text.push_back(static_cast<char>(0x80 | (separator & 0x3F)));
    }
    return text;
}

// The length of the number at the start of the text: "-", digits, "." and "," and the locale
// separator, as the entry field's reader takes them.
std::size_t numberLength(std::string_view text, std::string_view separator,
                         std::u16string& number) {
    number.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if ((c >= '0' && c <= '9') || c == '-' || c == '.' || c == ',') {
            number.push_back(static_cast<char16_t>(c));
            ++i;
        } else if (!separator.empty() && text.substr(i, separator.size()) == separator) {
            number.push_back(NumberFormat().decimalSeparator);
            i += separator.size();
        } else {
            break;
        }
    }
    return i;
}

struct Split {
    std::string left, right;
    UnitLookup leftLookup, rightLookup;
};

std::vector<Split> splits(const Words& words, bool atSeparators) {
    std::vector<Split> found;
    const std::size_t n = words.size();
    for (std::size_t i = 1; i + (atSeparators ? 1 : 0) < n; ++i) {
        if (atSeparators && !isSeparatorWord(words[i]))
            continue;
        Split split;
        split.left = join(words, 0, i);
        split.right = join(words, atSeparators ? i + 1 : i, n);
        split.leftLookup = FindUnit(split.left);
        split.rightLookup = FindUnit(split.right);
        found.push_back(std::move(split));
    }
    return found;
}

// The readings of the splits, pairs of one category; a catalogue name typed letter for letter
// outweighs a unit that only answers to it.
void readSplits(const std::vector<Split>& candidates, ParsedQuery& query) {
    int best = -1;
    const Split* first = nullptr;
    for (const Split& split : candidates) {
        for (UnitIndex a : split.leftLookup.units)
            for (UnitIndex b : split.rightLookup.units) {
                if (CategoryOfUnit(a) != CategoryOfUnit(b))
                    continue;
                const int score = (a == split.leftLookup.exact) + (b == split.rightLookup.exact);
                if (score > best) {
                    best = score;
                    query.readings.clear();
                    first = &split;
                }
                if (score == best && std::find(query.readings.begin(), query.readings.end(),
                                               QueryReading{a, b}) == query.readings.end())
                    query.readings.push_back({a, b});
            }
    }
    if (first) {
        query.fromText = first->left;
        query.toText = first->right;
    }
}

void addUnique(std::vector<UnitIndex>& units, UnitIndex unit) {
    if (std::find(units.begin(), units.end(), unit) == units.end())
        units.push_back(unit);
}

// Several readings: the side that has more than one unit is the ambiguous name.
void reportAmbiguousReadings(ParsedQuery& query) {
    std::vector<UnitIndex> froms, tos;
    for (const QueryReading& r : query.readings) {
        addUnique(froms, r.from);
        addUnique(tos, r.to);
    }
    query.problem = QueryProblem::AmbiguousUnit;
    const bool fromSide = froms.size() > 1;
    query.problemName = fromSide ? query.fromText : query.toText;
    query.problemUnits = fromSide ? froms : tos;
    std::sort(query.problemUnits.begin(), query.problemUnits.end());
}

void reportUnknown(ParsedQuery& query, const std::string& name) {
    query.problem = QueryProblem::UnknownUnit;
    query.problemName = name;
    query.problemUnits = NearestUnits(name, 5);
}

// No reading fits: say why, with the most telling of the splits.
void reportFailedSplits(const std::vector<Split>& candidates, const std::string& whole,
                        ParsedQuery& query) {
    for (const Split& split : candidates) {
        if (split.leftLookup.unknown() || split.rightLookup.unknown())
            continue;
        query.fromText = split.left;
        query.toText = split.right;
        if (split.leftLookup.ambiguous() || split.rightLookup.ambiguous()) {
            const bool left = split.leftLookup.ambiguous();
            query.problem = QueryProblem::AmbiguousUnit;
            query.problemName = left ? split.left : split.right;
            query.problemUnits = left ? split.leftLookup.units : split.rightLookup.units;
        } else {
            query.problem = QueryProblem::DifferentCategories;
            query.problemUnits = {split.leftLookup.unit(), split.rightLookup.unit()};
        }
        return;
    }
    for (const Split& split : candidates) {
        if (split.leftLookup.unknown() != split.rightLookup.unknown()) {
            query.fromText = split.left;
            query.toText = split.right;
            reportUnknown(query, split.leftLookup.unknown() ? split.left : split.right);
            return;
        }
    }
    reportUnknown(query, whole);
}

// One name: the unit it names, or all it could name.
void readOneName(const std::string& name, const UnitLookup& lookup, ParsedQuery& query) {
    query.fromText = name;
    if (lookup.unit() != NoUnit) {
        query.readings.push_back({lookup.unit(), NoUnit});
        return;
    }
    for (UnitIndex unit : lookup.units)
        query.readings.push_back({unit, NoUnit});
    query.problem = QueryProblem::AmbiguousUnit;
    query.problemName = name;
    query.problemUnits = lookup.units;
}

} // namespace

ParsedQuery ParseQuery(std::string_view text) {
    ParsedQuery query;
    const std::string spaced = spacedArrows(text);
    std::string_view rest = spaced;
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    if (rest.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return query;

    // A leading number, unless it begins a name ("1/4 circle").
    std::u16string number;
    std::size_t length = numberLength(rest, separatorText(), number);
    if (length > 0 && length < rest.size() && rest[length] == '/')
        length = 0;
    if (length > 0) {
        query.hasValue = true;
        // An exponent ("1E20") is no plain number: report the number with it.
        if (length + 1 < rest.size() && (rest[length] == 'e' || rest[length] == 'E') &&
            rest.find_first_of("0123456789+-", length + 1) == length + 1) {
            std::size_t end = length + 1;
            while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t')
                ++end;
            number.push_back(u'E');
            length = end;
        }
        query.valueText = std::string(rest.substr(0, length));
        bool valid = false;
        query.value = ReadNumericEntry(number, valid, true, true);
        rest.remove_prefix(length);
        if (!valid) {
            query.kind = QueryKind::Value;
            query.problem = QueryProblem::NotANumber;
            query.problemName = query.valueText;
            return query;
        }
    }

    const Words words = splitWords(rest);
    if (words.empty()) {
        query.kind = QueryKind::Value;
        return query;
    }
    const std::string whole = join(words, 0, words.size());
    const UnitLookup wholeLookup = FindUnit(whole);
    if (!wholeLookup.unknown()) {
        query.kind = query.hasValue ? QueryKind::ValueAndUnit : QueryKind::Name;
        readOneName(whole, wholeLookup, query);
    } else {
        query.kind = QueryKind::Conversion;
        std::vector<Split> candidates = splits(words, true);
        readSplits(candidates, query);
        if (query.readings.empty()) {
            std::vector<Split> bySpace = splits(words, false);
            readSplits(bySpace, query);
            if (candidates.empty())
                candidates = std::move(bySpace);
        }
        if (query.readings.empty()) {
            if (words.size() == 1)
                query.kind = query.hasValue ? QueryKind::ValueAndUnit : QueryKind::Name;
            reportFailedSplits(candidates, whole, query);
            if (query.fromText.empty())
                query.fromText = whole;
        } else if (query.readings.size() > 1) {
            reportAmbiguousReadings(query);
        }
    }
    if (query.readings.size() == 1 && query.problem == QueryProblem::None) {
        query.from = query.readings.front().from;
        query.to = query.readings.front().to;
    }
    return query;
}

std::string UnitWithCategory(UnitIndex unit, Spelling spelling) {
    const int category = CategoryOfUnit(unit);
    std::string text(TrimmedUnitName(unit, spelling));
    if (category >= 0)
        text.append(" (").append(CategoryNames[category]).append(")");
    return text;
}

std::string QueryProblemText(const ParsedQuery& query, Spelling spelling) {
    auto unitList = [spelling](const std::vector<UnitIndex>& units, bool withCategory) {
        std::string list;
        for (UnitIndex unit : units) {
            if (!list.empty())
                list.append(", ");
            if (withCategory) {
                list.append(UnitWithCategory(unit, spelling));
            } else {
                list.append(TrimmedUnitName(unit, spelling));
            }
        }
        return list;
    };
    switch (query.problem) {
    case QueryProblem::None:
        return {};
    case QueryProblem::NotANumber:
        return "\"" + query.problemName + "\" is not a number";
    case QueryProblem::UnknownUnit: {
        std::string text = "unknown unit \"" + query.problemName + "\"";
        if (!query.problemUnits.empty())
            text.append(" (nearest: ").append(unitList(query.problemUnits, false)).append(")");
        return text;
    }
    case QueryProblem::AmbiguousUnit:
        return "\"" + query.problemName + "\" is ambiguous: " + unitList(query.problemUnits, true);
    case QueryProblem::DifferentCategories:
        return "\"" + query.fromText + "\" (" +
               std::string(CategoryNames[CategoryOfUnit(query.problemUnits.at(0))]) + ") and \"" +
               query.toText + "\" (" +
               std::string(CategoryNames[CategoryOfUnit(query.problemUnits.at(1))]) +
               ") are units of different categories";
    }
    return {};
}

} // namespace dravenholm
