#include "Query.h"

#include "NumberFormat.h"
#include "NumberReading.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace dravenholm {

namespace {

// No unit's name, in any of the forms it is typed in, comes near this many bytes: a longer
// stretch of the line is no unit without being looked up.
constexpr std::size_t MaxUnitNameBytes = 256;
// Names in messages are cut to this many bytes.
constexpr std::size_t MaxShownNameBytes = 60;

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t';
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

// The arrow or "=" that begins at i, if any: they stand apart as words also where they are
// typed without spaces.
std::size_t arrowLength(std::string_view text, std::size_t i) {
    for (std::string_view arrow : {"->", "=>", "\u2192", "="})
        if (text.substr(i, arrow.size()) == arrow)
            return arrow.size();
    return 0;
}

// The words of text[from, to), as spans of the text.
std::vector<TextSpan> splitWords(std::string_view text, std::size_t from, std::size_t to) {
    std::vector<TextSpan> words;
    std::size_t i = from;
    while (i < to) {
        if (isSpace(text[i])) {
            ++i;
            continue;
        }
        if (const std::size_t arrow = arrowLength(text, i); arrow > 0) {
            words.push_back({i, arrow});
            i += arrow;
            continue;
        }
        std::size_t end = i;
        while (end < to && !isSpace(text[end]) && arrowLength(text, end) == 0)
            ++end;
        words.push_back({i, end - i});
        i = end;
    }
    return words;
}

std::string_view textOf(std::string_view text, TextSpan span) {
    return text.substr(span.offset, span.length);
}

// The span from the first to the last of words [first, last).
TextSpan spanOf(const std::vector<TextSpan>& words, std::size_t first, std::size_t last) {
    const std::size_t end = words[last - 1].offset + words[last - 1].length;
    return {words[first].offset, end - words[first].offset};
}

// UTF-8 of a UTF-16 code unit below U+FFFF.
std::string utf8Of(char16_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

// The length of the number at the start of the text: digits, "-", "." and ",", and the
// locale's separators where a digit follows them; the number itself in UTF-16 for the reader.
std::size_t numberLength(std::string_view text, std::u16string& number) {
    const NumberFormatSettings& format = NumberFormat();
    std::vector<std::pair<std::string, char16_t>> separators;
    for (char16_t c : {format.decimalSeparator, format.thousandsSeparator, u'\u00A0', u'\u202F'})
        if (c != 0 && c != u' ' && c != u'.' && c != u',' && !(c >= u'0' && c <= u'9'))
            separators.emplace_back(utf8Of(c), c);
    auto isDigit = [&text](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    number.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (isDigit(i) || c == '-' || c == '.' || c == ',') {
            number.push_back(static_cast<char16_t>(c));
            ++i;
            continue;
        }
        bool found = false;
        for (const auto& [bytes, unit] : separators)
            if (text.substr(i, bytes.size()) == bytes && isDigit(i + bytes.size())) {
                number.push_back(unit);
                i += bytes.size();
                found = true;
                break;
            }
        if (!found)
            break;
    }
    return i;
}

// A stretch of the line read as a unit name; stretches too long to be one are not looked up.
struct Side {
    TextSpan span;
    UnitLookup lookup;
};

Side sideOf(std::string_view text, TextSpan span) {
    Side side{span, {}};
    if (span.length <= MaxUnitNameBytes)
        side.lookup = FindUnit(textOf(text, span));
    return side;
}

struct Split {
    Side left, right;
};

std::vector<Split> splits(std::string_view text, const std::vector<TextSpan>& words,
                          bool atSeparators) {
    std::vector<Split> found;
    const std::size_t n = words.size();
    for (std::size_t i = 1; i + (atSeparators ? 1 : 0) < n; ++i) {
        if (atSeparators && !isSeparatorWord(textOf(text, words[i])))
            continue;
        found.push_back({sideOf(text, spanOf(words, 0, i)),
                         sideOf(text, spanOf(words, atSeparators ? i + 1 : i, n))});
    }
    return found;
}

void setSides(std::string_view text, const Side& from, const Side* to, ParsedQuery& query) {
    query.fromSpan = from.span;
    query.fromText = std::string(textOf(text, from.span));
    if (to) {
        query.toSpan = to->span;
        query.toText = std::string(textOf(text, to->span));
    }
}

// The readings of the splits, pairs of one category; a catalogue name typed letter for letter
// outweighs a unit that only answers to it.
void readSplits(std::string_view text, const std::vector<Split>& candidates, ParsedQuery& query) {
    int best = -1;
    const Split* first = nullptr;
    for (const Split& split : candidates) {
        for (UnitIndex a : split.left.lookup.units)
            for (UnitIndex b : split.right.lookup.units) {
                if (CategoryOfUnit(a) != CategoryOfUnit(b))
                    continue;
                const int score = (a == split.left.lookup.exact) + (b == split.right.lookup.exact);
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
    if (first)
        setSides(text, first->left, &first->right, query);
}

UnitIndex classOf(UnitIndex unit) {
    return unit == NoUnit ? NoUnit : UnitDefinitionClass(unit);
}

// Readings of units of one definition are one: of each such group, the reading in the first
// category of the list.
void mergeSameDefinitions(std::vector<QueryReading>& readings) {
    auto before = [](const QueryReading& a, const QueryReading& b) {
        return std::make_tuple(CategoryOfUnit(a.from), a.from, a.to) <
               std::make_tuple(CategoryOfUnit(b.from), b.from, b.to);
    };
    std::sort(readings.begin(), readings.end(), before);
    std::vector<QueryReading> merged;
    for (const QueryReading& r : readings) {
        const bool known = std::any_of(merged.begin(), merged.end(), [&r](const QueryReading& m) {
            return classOf(m.from) == classOf(r.from) && classOf(m.to) == classOf(r.to);
        });
        if (!known)
            merged.push_back(r);
    }
    readings = std::move(merged);
}

// One unit of each definition among the units, ascending.
std::vector<UnitIndex> onePerDefinition(const std::vector<UnitIndex>& units) {
    std::vector<UnitIndex> found;
    for (UnitIndex unit : units)
        if (std::none_of(found.begin(), found.end(),
                         [unit](UnitIndex f) { return classOf(f) == classOf(unit); }))
            found.push_back(unit);
    std::sort(found.begin(), found.end());
    return found;
}

void reportAmbiguous(std::string_view text, TextSpan span, std::vector<UnitIndex> units,
                     ParsedQuery& query) {
    query.problem = QueryProblem::AmbiguousUnit;
    query.problemSpan = span;
    query.problemName = std::string(textOf(text, span));
    query.problemUnits = onePerDefinition(units);
}

// Several readings: the side whose units differ is the ambiguous name.
void reportAmbiguousReadings(std::string_view text, ParsedQuery& query) {
    std::vector<UnitIndex> froms, tos;
    for (const QueryReading& r : query.readings) {
        froms.push_back(r.from);
        tos.push_back(r.to);
    }
    const bool fromSide = onePerDefinition(froms).size() > 1;
    reportAmbiguous(text, fromSide ? query.fromSpan : query.toSpan, fromSide ? froms : tos, query);
}

void reportUnknown(std::string_view text, TextSpan span, ParsedQuery& query) {
    query.problem = QueryProblem::UnknownUnit;
    query.problemSpan = span;
    query.problemName = std::string(textOf(text, span));
    if (span.length <= MaxUnitNameBytes)
        query.problemUnits = SuggestUnits(query.problemName, QuerySuggestionCount);
}

// No reading fits: say why, with the most telling of the splits.
void reportFailedSplits(std::string_view text, const std::vector<Split>& candidates, TextSpan whole,
                        ParsedQuery& query) {
    for (const Split& split : candidates) {
        if (split.left.lookup.unknown() || split.right.lookup.unknown())
            continue;
        setSides(text, split.left, &split.right, query);
        if (split.left.lookup.ambiguous() || split.right.lookup.ambiguous()) {
            const Side& side = split.left.lookup.ambiguous() ? split.left : split.right;
            reportAmbiguous(text, side.span, side.lookup.units, query);
        } else {
            query.problem = QueryProblem::DifferentCategories;
            query.problemUnits = {split.left.lookup.unit(), split.right.lookup.unit()};
        }
        return;
    }
    for (const Split& split : candidates) {
        if (split.left.lookup.unknown() != split.right.lookup.unknown()) {
            setSides(text, split.left, &split.right, query);
            reportUnknown(text, split.left.lookup.unknown() ? split.left.span : split.right.span,
                          query);
            return;
        }
    }
    reportUnknown(text, whole, query);
}

// One name: the unit it names, or all it could name.
void readOneName(std::string_view text, const Side& side, ParsedQuery& query) {
    setSides(text, side, nullptr, query);
    for (UnitIndex unit : side.lookup.units)
        query.readings.push_back({unit, NoUnit});
    if (side.lookup.unit() != NoUnit) {
        query.readings = {{side.lookup.unit(), NoUnit}};
        return;
    }
    mergeSameDefinitions(query.readings);
    reportAmbiguous(text, side.span, side.lookup.units, query);
}

// A name in a message: cut short, at a character's start, when very long.
std::string shown(std::string_view name) {
    if (name.size() <= MaxShownNameBytes)
        return std::string(name);
    std::size_t cut = MaxShownNameBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(name.substr(0, cut)) + "\u2026";
}

} // namespace

ParsedQuery ParseQuery(std::string_view text) {
    ParsedQuery query;
    std::size_t at = 0;
    while (at < text.size() && isSpace(text[at]))
        ++at;
    if (text.find_first_not_of(" \t\r\n", at) == std::string_view::npos)
        return query;

    // A leading number, unless it begins a name ("1/4 circle").
    std::u16string number;
    const std::string_view rest = text.substr(at);
    std::size_t length = numberLength(rest, number);
    if (length > 0 && length < rest.size() && rest[length] == '/')
        length = 0;
    if (length > 0) {
        query.hasValue = true;
        // An exponent ("1E20") is no number the rule reads: report the number with it.
        if (length + 1 < rest.size() && (rest[length] == 'e' || rest[length] == 'E') &&
            rest.find_first_of("0123456789+-", length + 1) == length + 1) {
            std::size_t end = length + 1;
            while (end < rest.size() && !isSpace(rest[end]))
                ++end;
            number.push_back(u'E');
            length = end;
        }
        query.valueSpan = {at, length};
        query.valueText = std::string(rest.substr(0, length));
        const std::optional<TypedNumber> read = ReadTypedNumber(number);
        if (!read) {
            query.kind = QueryKind::Value;
            query.problem = QueryProblem::NotANumber;
            query.problemName = query.valueText;
            query.problemSpan = query.valueSpan;
            return query;
        }
        query.value = read->value;
        query.valueDecimals = read->decimals;
        query.valuePlain = read->plain;
        at += length;
    }

    while (at < text.size() && isSpace(text[at]))
        ++at;
    std::size_t end = text.size();
    while (end > at && isSpace(text[end - 1]))
        --end;
    if (end <= at) {
        query.kind = QueryKind::Value;
        return query;
    }
    const TextSpan whole{at, end - at};
    // Two names and a word between them can be no longer than this: a longer line is no
    // conversion, and is not split.
    if (whole.length > 2 * MaxUnitNameBytes + 16) {
        query.kind = QueryKind::Conversion;
        query.fromSpan = whole;
        query.fromText = std::string(textOf(text, whole));
        reportUnknown(text, whole, query);
        return query;
    }

    const std::vector<TextSpan> words = splitWords(text, at, end);
    const Side wholeSide = sideOf(text, whole);
    if (!wholeSide.lookup.unknown()) {
        query.kind = query.hasValue ? QueryKind::ValueAndUnit : QueryKind::Name;
        readOneName(text, wholeSide, query);
    } else {
        query.kind = QueryKind::Conversion;
        std::vector<Split> candidates = splits(text, words, true);
        readSplits(text, candidates, query);
        if (query.readings.empty()) {
            std::vector<Split> bySpace = splits(text, words, false);
            readSplits(text, bySpace, query);
            if (candidates.empty())
                candidates = std::move(bySpace);
        }
        mergeSameDefinitions(query.readings);
        if (query.readings.empty()) {
            if (words.size() == 1)
                query.kind = query.hasValue ? QueryKind::ValueAndUnit : QueryKind::Name;
            reportFailedSplits(text, candidates, whole, query);
            if (query.fromText.empty()) {
                query.fromSpan = whole;
                query.fromText = std::string(textOf(text, whole));
            }
        } else if (query.readings.size() > 1) {
            reportAmbiguousReadings(text, query);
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
    auto unitList = [spelling](const std::vector<UnitIndex>& units) {
        std::string list;
        for (UnitIndex unit : units) {
            if (!list.empty())
                list.append(", ");
            list.append(UnitWithCategory(unit, spelling));
        }
        return list;
    };
    auto quoted = [](std::string_view name) {
        std::string text("\"");
        text.append(shown(name)).append("\"");
        return text;
    };
    auto categoryOf = [](UnitIndex unit) {
        std::string text(" (");
        text.append(CategoryNames[CategoryOfUnit(unit)]).append(")");
        return text;
    };
    std::string text;
    switch (query.problem) {
    case QueryProblem::None:
        break;
    case QueryProblem::NotANumber:
        text.append(quoted(query.problemName)).append(" is not a number");
        break;
    case QueryProblem::UnknownUnit:
        text.append("no unit ").append(quoted(query.problemName));
        if (!query.problemUnits.empty())
            text.append("; nearest: ").append(unitList(query.problemUnits));
        break;
    case QueryProblem::AmbiguousUnit:
        text.append(quoted(query.problemName))
            .append(" is ambiguous: ")
            .append(unitList(query.problemUnits));
        break;
    case QueryProblem::DifferentCategories:
        text.append(quoted(query.fromText))
            .append(categoryOf(query.problemUnits.at(0)))
            .append(" and ")
            .append(quoted(query.toText))
            .append(categoryOf(query.problemUnits.at(1)))
            .append(" are units of different categories");
        break;
    }
    return text;
}

} // namespace dravenholm
