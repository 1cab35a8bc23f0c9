/*
 * Builds explanations of units and conversions as text: one catalogue unit (name, definition,
 * status, source, note), a pair of units in one category (a factor and its inverse when the
 * conversion is linear, otherwise a formula chosen by category), and parsed queries, including
 * composed unit expressions. Results come out as "key: value" lines. The query overload of
 * ExplanationLines picks the first branch that applies: a failed query, a composed one, a from-to
 * pair, a single from-unit, or else each named unit. Factors come from ConvertValue, so anything
 * it raises for a missing rule reaches the caller.
 */
#include "Explain.h"

#include "UnitDefinition.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace dravenholm {

namespace {

// Trimmed, so the trailing padding of catalogue names does not show inside the joined lines.
std::string nameOf(UnitIndex u, Spelling spelling) {
    return std::string(TrimmedUnitName(u, spelling));
}

bool isAngleFunction(UnitIndex u) {
    return u == unit::Sine || u == unit::Cosine || u == unit::Tangent;
}

// Whether the to-value is the from-value times a constant.
bool differsByFactor(Category category, UnitIndex from, UnitIndex to) {
    // The same unit is always the factor 1, even in categories whose other pairs need a formula.
    if (from == to)
        return true;
    switch (category) {
    case Category::Angles:
        // Sine, cosine and tangent are not proportional to an angle, so any pair involving one
        // needs a formula.
        return !isAngleFunction(from) && !isAngleFunction(to);
    case Category::Area:
        // Diameter to diameter and area to area scale linearly, but a circle's diameter grows with
        // the square root of its area.
        return IsDiameterCircle(from) == IsDiameterCircle(to);
    case Category::CircularMeasure:
        // Radius, diameter and circumference are proportional to each other, but the area goes
        // with their square.
        return from != unit::CircleArea && to != unit::CircleArea;
    case Category::FuelConsumption:
        // A mixed pair is an inverse relation, not a product.
        return IsReciprocalFuelUnit(from) == IsReciprocalFuelUnit(to);
    case Category::Temperature:
        // Every temperature pair between different scales involves an offset, which no single
        // factor can express.
        return false;
    default:
        return true;
    }
}

std::string factorLine(UnitIndex from, UnitIndex to, Spelling spelling) {
    // Converting 1 gives the factor directly; ExplainConversion builds the inverse line by calling
    // this again with the units swapped.
    return "1 " + nameOf(from, spelling) + " = " + FormatFactor(ConvertValue(from, to, 1)) + " " +
           nameOf(to, spelling);
}

std::string temperatureFormula(UnitIndex from, UnitIndex to) {
    // Rows: from °C, °F, K, °R; columns: to the same.
    static constexpr std::array<std::array<std::string_view, 4>, 4> kFormulas = {{
        {"°C = °C", "°F = °C × 9/5 + 32", "K = °C + 273.15", "°R = (°C + 273.15) × 9/5"},
        {"°C = (°F − 32) × 5/9", "°F = °F", "K = (°F − 32) × 5/9 + 273.15", "°R = °F + 459.67"},
        {"°C = K − 273.15", "°F = (K − 273.15) × 9/5 + 32", "K = K", "°R = K × 9/5"},
        {"°C = °R × 5/9 − 273.15", "°F = °R − 459.67", "K = °R × 5/9", "°R = °R"},
    }};
    // The four scales must sit at consecutive indices from unit::Celsius, in the order of the
    // rows; any other index reads outside the table.
    return std::string(kFormulas[from - unit::Celsius][to - unit::Celsius]);
}

std::string_view functionName(UnitIndex u) {
    switch (u) {
    case unit::Sine:
        return "sin";
    case unit::Cosine:
        return "cos";
    // Any unit other than sine and cosine is written as "tan"; only angle functions are passed in.
    default:
        return "tan";
    }
}

// Sine, cosine and tangent work on the angle in degrees, the base of the category.
std::string angleFormula(UnitIndex from, UnitIndex to, Spelling spelling) {
    const std::string fromName = nameOf(from, spelling);
    const std::string toName = nameOf(to, spelling);
    std::string angle; // the from-value as an angle in degrees
    // Writes the from-value as degrees, the category base: an arc function for sin/cos/tan, the
    // name alone for degrees, otherwise the name times the degrees in one from-unit.
    if (isAngleFunction(from))
        angle = "arc" + std::string(functionName(from)) + "(" + fromName + ")";
    else if (from == unit::Degrees)
        angle = fromName;
    else
        angle = fromName + " × " + FormatFactor(UnitToBase(from, 1)) + "°";
    if (isAngleFunction(to))
        return toName + " = " + std::string(functionName(to)) + "(" + angle + ")";
    if (to == unit::Degrees)
        return toName + " = " + angle;
    // For a linear to-unit the factor is what one degree becomes in it.
    return toName + " = " + angle + "° × " + FormatFactor(ConvertValue(unit::Degrees, to, 1));
}

// Areas and the diameters of circles of that area.
std::string circleFormula(UnitIndex from, UnitIndex to, Spelling spelling) {
    // For mixed pairs only: to a diameter this is the diameter of a circle of one area unit; from
    // a diameter it is the area of a circle one unit across.
    const std::string factor = FormatFactor(ConvertValue(from, to, 1));
    if (IsDiameterCircle(to))
        return nameOf(to, spelling) + " = √(" + nameOf(from, spelling) + ") × " + factor;
    return nameOf(to, spelling) + " = " + nameOf(from, spelling) + "² × " + factor;
}

std::string circularMeasureFormula(UnitIndex from, UnitIndex to) {
    // When differsByFactor fails here, one side is CircleArea, so a from-unit of radius, diameter
    // or circumference means the to-unit is the area.
    switch (from) {
    case unit::Radius:
        return "Area = π × Radius²";
    case unit::Diameter:
        return "Area = π × Diameter² ÷ 4";
    case unit::Circumference:
        return "Area = Circumference² ÷ (4 × π)";
    default:
        break;
    }
    // Here the from-unit is the area, and the to-unit is radius, diameter or circumference; the
    // default covers circumference, since π·√(4A/π) = √(4πA).
    switch (to) {
    case unit::Radius:
        return "Radius = √(Area ÷ π)";
    case unit::Diameter:
        return "Diameter = √(4 × Area ÷ π)";
    default:
        return "Circumference = √(4 × π × Area)";
    }
}

// Between a distance per volume and a volume per distance.
std::string reciprocalFormula(UnitIndex from, UnitIndex to, Spelling spelling) {
    // Only fuel consumption reaches this: to = k ÷ from, where k is the result of converting 1.
    return nameOf(to, spelling) + " = " + FormatFactor(ConvertValue(from, to, 1)) + " ÷ " +
           nameOf(from, spelling);
}

} // namespace

std::string UnitExplanation::summary() const {
    // Gives "name: definition (status; source)", with "; note" added only when a note exists.
    std::string text = name + ": " + definition + " (" + status + "; " + source + ")";
    if (!note.empty())
        text += "; " + note;
    return text;
}

UnitExplanation ExplainUnit(UnitIndex unit, Spelling spelling) {
    const UnitDefinition& definition = DefinitionOf(unit);
    UnitExplanation explanation;
    explanation.name = nameOf(unit, spelling);
    explanation.definition = DefinitionText(unit, spelling);
    explanation.status = StatusText(definition.status);
    explanation.source = SourceText(definition.source);
    explanation.note = definition.note;
    return explanation;
}

std::vector<std::string> ExplanationLines(const UnitExplanation& unit, std::string_view key) {
    const std::string k(key);
    // The key prefixes every line, e.g. with key "from" the lines read "from: …",
    // "from-definition: …" and so on.
    std::vector<std::string> lines = {k + ": " + unit.name, k + "-definition: " + unit.definition,
                                      k + "-status: " + unit.status, k + "-source: " + unit.source};
    if (!unit.note.empty())
        lines.push_back(k + "-note: " + unit.note);
    return lines;
}

std::vector<std::string> ExplanationLines(const ConversionExplanation& explanation) {
    std::vector<std::string> lines;
    // A pair from different categories or an invalid unit leaves the explanation empty (see
    // ExplainConversion), and this gives no lines.
    if (explanation.empty())
        return lines;
    // A factor is always set together with its inverse; otherwise only the formula is set.
    if (!explanation.factor.empty()) {
        lines.push_back("factor: " + explanation.factor);
        lines.push_back("inverse: " + explanation.inverse);
    } else {
        lines.push_back("formula: " + explanation.formula);
    }
    lines.push_back("status: " + explanation.status);
    // The lines for each unit follow the status line, keyed "from" then "to".
    for (const auto& [unit, key] : {std::pair{&explanation.from, "from"}, {&explanation.to, "to"}})
        for (std::string& line : ExplanationLines(*unit, key))
            lines.push_back(std::move(line));
    return lines;
}

namespace {

std::string dimensionLine(const UnitExpression& e) {
    const std::string quantity = QuantityName(e.dimension);
    // The quantity name is added in parentheses only when one is known for the dimension.
    return DimensionText(e.dimension) + (quantity.empty() ? "" : " (" + quantity + ")");
}

// The composed units of a query: its part's, and its target's where it has one.
std::vector<const UnitExpression*> composedSides(const ParsedQuery& query) {
    // Dereferences the first part's composed expression and the first target's without a check, so
    // the query must carry both; any further parts or targets are ignored.
    std::vector<const UnitExpression*> sides{&*query.parts.front().unit.composed};
    if (!query.targets.empty())
        sides.push_back(&*query.targets.front().composed);
    return sides;
}

// The status of a composed conversion: approximate where a unit is, by convention where a
// convention does not cancel, else exact.
std::string compoundStatus(const ParsedQuery& query) {
    // Units outside the catalogue (NoUnit) are SI units and add no status.
    std::vector<DefinitionStatus> statuses;
    for (const UnitExpression* e : composedSides(query))
        for (const ExpressionUnit& u : e->units)
            if (u.unit != NoUnit)
                statuses.push_back(DefinitionOf(u.unit).status);
    if (std::find(statuses.begin(), statuses.end(), DefinitionStatus::Approximate) !=
        statuses.end())
        return std::string(StatusWord(DefinitionStatus::Approximate));
    // Any other non-exact status is reported with the word for standard gravity, whatever the
    // status was.
    const bool convention = std::any_of(statuses.begin(), statuses.end(), [](DefinitionStatus s) {
        return s != DefinitionStatus::Exact;
    });
    return std::string(
        StatusWord(convention ? DefinitionStatus::ByStandardGravity : DefinitionStatus::Exact));
}

std::vector<std::string> compoundLines(const ParsedQuery& query, Spelling spelling) {
    std::vector<std::string> lines;
    const bool pair = !query.targets.empty();
    const UnitExpression& from = *query.parts.front().unit.composed;
    // Without a target, to refers to the same expression as from, so the loops below see it twice;
    // the seen list keeps out repeats.
    const UnitExpression& to = pair ? *query.targets.front().composed : from;
    lines.push_back("reading: " + from.reading + (pair ? " to " + to.reading : ""));
    lines.push_back((pair ? "from-dimension: " : "dimension: ") + dimensionLine(from));
    if (pair) {
        lines.push_back("to-dimension: " + dimensionLine(to));
        const long double factor = ExpressionFactor(from, to);
        const std::string exact = ExpressionFactorText(from, to);
        // A reciprocal query gets one line, to = factor ÷ from, and no inverse.
        if (query.reciprocal) {
            lines.push_back("reciprocal: " + to.text + " = " +
                            FormatFactor(static_cast<double>(factor)) + " ÷ " + from.text);
        } else {
            lines.push_back("factor: 1 " + from.text + " = " +
                            FormatFactor(static_cast<double>(factor)) + " " + to.text);
            lines.push_back("inverse: 1 " + to.text + " = " +
                            FormatFactor(static_cast<double>(ExpressionFactor(to, from))) + " " +
                            from.text);
        }
        // The exact factor text may be empty, in which case the line is left out.
        if (!exact.empty())
            lines.push_back("exact-factor: " + exact);
    } else {
        // A single expression gets its size expressed in its dimension instead of a factor.
        lines.push_back("size: 1 " + from.text + " = " +
                        FormatFactor(static_cast<double>(from.size.value())) + " " +
                        DimensionText(from.dimension));
    }
    if (pair)
        lines.push_back("status: " + compoundStatus(query));
    // Holds markers of what has been written: "~name" for interval notes, the plain name for
    // multiples and "=key" for unit blocks, so the three kinds never clash and each appears once.
    std::vector<std::string> seen;
    for (const UnitExpression* e : {&from, &to})
        for (const ExpressionUnit& u : e->units) {
            if (u.interval && std::find(seen.begin(), seen.end(), "~" + u.name) == seen.end()) {
                seen.push_back("~" + u.name);
                lines.push_back("temperature: " + u.name +
                                " read as an interval (a difference of temperature), not a "
                                "point on its scale");
            }
            if (u.prefix != 0 && std::find(seen.begin(), seen.end(), u.name) == seen.end()) {
                seen.push_back(u.name);
                // The prefix is a power of ten, e.g. prefix 3 writes "10^3" before the catalogue
                // name.
                lines.push_back("multiple: " + u.name + " = 10^" + std::to_string(u.prefix) + " " +
                                nameOf(u.unit, spelling));
            }
        }
    // A second pass, so every interval and multiple note comes before the unit blocks.
    for (const UnitExpression* e : {&from, &to})
        for (const ExpressionUnit& u : e->units) {
            const std::string key = u.unit != NoUnit ? nameOf(u.unit, spelling) : u.siName;
            if (std::find(seen.begin(), seen.end(), "=" + key) != seen.end())
                continue;
            seen.push_back("=" + key);
            if (u.unit != NoUnit) {
                for (std::string& line : ExplanationLines(ExplainUnit(u.unit, spelling), "unit"))
                    lines.push_back(std::move(line));
            } else {
                // An SI unit outside the catalogue gets a fixed block: exact, with the SI brochure
                // as source.
                lines.push_back("unit: " + u.siName);
                lines.push_back("unit-definition: the SI unit " + u.siName);
                lines.push_back("unit-status: " + std::string(StatusText(DefinitionStatus::Exact)));
                lines.push_back("unit-source: " +
                                std::string(SourceText(DefinitionSource::SiBrochure)));
            }
        }
    return lines;
}

} // namespace

std::vector<std::string> ExplanationLines(const ParsedQuery& query, Spelling spelling) {
    if (!query.ok())
        return {};
    if (query.composed())
        return compoundLines(query, spelling);
    if (query.from != NoUnit && query.to != NoUnit)
        return ExplanationLines(ExplainConversion(query.from, query.to, spelling));
    if (query.from != NoUnit)
        return ExplanationLines(ExplainUnit(query.from, spelling), "unit");
    // Fallback: each part and target is named in turn, and indices outside the catalogue are
    // skipped.
    std::vector<std::string> lines;
    std::vector<UnitIndex> units;
    std::vector<const QueryUnit*> named;
    for (const QueryPart& part : query.parts)
        named.push_back(&part.unit);
    for (const QueryUnit& target : query.targets)
        named.push_back(&target);
    for (const QueryUnit* unit : named) {
        const ScaledUnit& scaled = unit->unit;
        if (scaled.unit >= UnitCount)
            continue;
        // A scaled unit that is not the catalogue unit itself gets a line with the size of one of
        // it in the catalogue unit.
        if (!scaled.isCatalogueUnit())
            lines.push_back("multiple: " + unit->name + " = " +
                            FormatFactor(static_cast<double>(scaled.toUnit(1))) + " " +
                            nameOf(scaled.unit, spelling));
        // Each distinct catalogue unit is explained once, in first-seen order.
        if (std::find(units.begin(), units.end(), scaled.unit) == units.end())
            units.push_back(scaled.unit);
    }
    for (UnitIndex unit : units)
        for (std::string& line : ExplanationLines(ExplainUnit(unit, spelling), "unit"))
            lines.push_back(std::move(line));
    return lines;
}

ConversionExplanation ExplainConversion(UnitIndex fromUnit, UnitIndex toUnit, Spelling spelling) {
    ConversionExplanation explanation;
    const int category = CategoryOfUnit(fromUnit);
    // CategoryOfUnit returns -1 for an invalid index, and units from two categories have no
    // conversion; both leave the result empty.
    if (category < 0 || CategoryOfUnit(toUnit) != category)
        return explanation;
    const auto kind = static_cast<Category>(category);
    explanation.status = StatusWord(PairStatus(fromUnit, toUnit));
    explanation.from = ExplainUnit(fromUnit, spelling);
    explanation.to = ExplainUnit(toUnit, spelling);
    // Linear pairs get the factor in both directions, with no formula.
    if (differsByFactor(kind, fromUnit, toUnit)) {
        explanation.factor = factorLine(fromUnit, toUnit, spelling);
        explanation.inverse = factorLine(toUnit, fromUnit, spelling);
        return explanation;
    }
    switch (kind) {
    case Category::Temperature:
        explanation.formula = temperatureFormula(fromUnit, toUnit);
        break;
    case Category::Angles:
        explanation.formula = angleFormula(fromUnit, toUnit, spelling);
        break;
    case Category::Area:
        explanation.formula = circleFormula(fromUnit, toUnit, spelling);
        break;
    case Category::CircularMeasure:
        explanation.formula = circularMeasureFormula(fromUnit, toUnit);
        break;
    default:
        explanation.formula = reciprocalFormula(fromUnit, toUnit, spelling);
        break;
    }
    return explanation;
}

} // namespace dravenholm
