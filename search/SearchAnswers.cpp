/*
 * Turns one typed line into a search answer. The line is screened for length, UTF-8 and control
 * characters, converted with ConvertLine, and given a description of the conversion factor.
 * FactorDescription picks the first description that applies: a direct unit pair, a composed
 * query's explanation line, a single prefixed pair's own factor, or else prefix definitions plus
 * factors between every distinct pair of base units. JoinTerms builds such a line from separate
 * terms under the same byte limit.
 */
#include "SearchAnswers.h"

#include "Explain.h"
#include "NumberText.h"
#include "Query.h"
#include "TextEncoding.h"

#include <algorithm>
#include <exception>

namespace dravenholm::search {

namespace {

// The lines a conversion's explanation opens with: its factor, else its formula.
std::string factorOrFormula(UnitIndex from, UnitIndex to, Spelling spelling) {
    const ConversionExplanation explanation = ExplainConversion(from, to, spelling);
    // A conversion with no factor line, for example one that needs an offset, gives its formula
    // instead.
    return explanation.factor.empty() ? explanation.formula : explanation.factor;
}

void appendPart(std::string& text, std::string_view part) {
    // Empty parts add nothing, so no stray "; " appears.
    if (part.empty())
        return;
    if (!text.empty())
        text.append("; ");
    text.append(part);
}

} // namespace

std::string JoinTerms(const std::vector<std::string>& terms) {
    std::string line;
    for (const std::string& term : terms) {
        // The check counts the joining space: a line of 2 bytes plus a 2-byte term needs 5. Going
        // over the limit gives an empty result rather than a shortened one.
        if (line.size() + (line.empty() ? 0 : 1) + term.size() > MaxQueryBytes)
            return {};
        if (!line.empty())
            line.push_back(' ');
        line.append(term);
    }
    return line;
}

bool IsAcceptableLine(std::string_view line) {
    if (line.size() > MaxQueryBytes || !text::IsValidUtf8(line))
        return false;
    // An empty line also ends here, since it has no character other than a space.
    if (line.find_first_not_of(' ') == std::string_view::npos)
        return false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        // This rejects the C0 controls and DEL.
        if (c < 0x20 || c == 0x7F)
            return false;
        // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F in UTF-8.
        if (c == 0xC2 && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) < 0xA0)
            return false;
    }
    return true;
}

std::string FactorDescription(const ParsedQuery& query, Spelling spelling) {
    if (!query.ok())
        return {};
    if (query.from != NoUnit && query.to != NoUnit)
        return factorOrFormula(query.from, query.to, spelling);
    if (query.composed()) {
        // The explanation's factor (or reciprocal) line, without its key.
        for (const std::string& line : ExplanationLines(query, spelling))
            for (std::string_view key : {"factor: ", "reciprocal: "})
                if (line.starts_with(key))
                    return line.substr(key.size());
        return {};
    }
    // One unit to another, either with a prefix: the factor between them as typed, where the
    // units under them differ by one ("1 MPa = 145.037737730209 psi").
    if (query.parts.size() == 1 && query.targets.size() == 1) {
        const ScaledUnit& from = query.parts.front().unit.unit;
        const ScaledUnit& to = query.targets.front().unit;
        // Only pairs of units with a plain factor get this form; the rest fall through to the
        // general listing below.
        if (!ExplainConversion(from.unit, to.unit, spelling).factor.empty()) {
            try {
                // One typed from-unit goes to its base unit, converts, then into the target's
                // scale. A range error thrown on the way is caught below.
                const double factor = static_cast<double>(to.fromUnit(
                    ConvertValue(from.unit, to.unit, static_cast<double>(from.toUnit(1)))));
                return "1 " + query.parts.front().unit.name + " = " + FormatFactor(factor) + " " +
                       query.targets.front().name;
            } catch (const std::exception&) {
                return {}; // a factor beyond the range of numbers explains nothing
            }
        }
    }
    std::string text;
    std::vector<UnitIndex> fromUnits, toUnits;
    auto note = [&](const QueryUnit& unit, std::vector<UnitIndex>& units) {
        const ScaledUnit& scaled = unit.unit;
        // Indexes past the catalogue add neither a definition nor a pair.
        if (scaled.unit >= UnitCount)
            return;
        if (!scaled.isCatalogueUnit())
            appendPart(text, unit.name + " = " +
                                 FormatFactor(static_cast<double>(scaled.toUnit(1))) + " " +
                                 std::string(TrimmedUnitName(scaled.unit, spelling)));
        // Each base unit is listed once, so repeated units add no repeated factors.
        if (std::find(units.begin(), units.end(), scaled.unit) == units.end())
            units.push_back(scaled.unit);
    };
    for (const QueryPart& part : query.parts)
        note(part.unit, fromUnits);
    for (const QueryUnit& target : query.targets)
        note(target, toUnits);
    for (const UnitIndex from : fromUnits)
        for (const UnitIndex to : toUnits)
            if (from != to)
                appendPart(text, factorOrFormula(from, to, spelling));
    return text;
}

std::optional<Answer> AnswerLine(std::string_view line, const QueryResultOptions& options) {
    if (!IsAcceptableLine(line))
        return std::nullopt;
    LineConversion converted = ConvertLine(line, options);
    // Lines that did not convert, or gave an empty result line, yield no answer.
    if (converted.result.status != QueryResultStatus::Converted || converted.result.line.empty())
        return std::nullopt;
    Answer answer;
    // The id is the line exactly as it was typed.
    answer.id = std::string(line);
    answer.name = std::move(converted.result.line);
    answer.result = std::move(converted.result.result);
    answer.description = FactorDescription(converted.query, options.spelling);
    return answer;
}

} // namespace dravenholm::search
