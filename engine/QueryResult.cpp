#include "QueryResult.h"

#include "EntryChecks.h"
#include "NumberReading.h"
#include "RuleArithmetic.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dravenholm {

namespace {

// Counts up to this are whole numbers a long double holds exactly.
constexpr long double MaxCount = 9e18L;

// A ratio of units within rounding of a whole number is that number (12 inches a foot).
long double wholeIfNear(long double ratio) {
    const long double whole = std::round(ratio);
    return std::fabs(ratio - whole) <= 1e-9L * std::fabs(ratio) ? whole : ratio;
}

// One of a unit in its catalogue unit's category base.
long double sizeOf(const ScaledUnit& unit) {
    return unit.toUnit(UnitToBase(unit.unit, 1));
}

std::string unitName(const QueryUnit& unit, Spelling spelling, bool typed) {
    if (!typed && unit.unit.isCatalogueUnit() && unit.unit.unit != NoUnit)
        return std::string(TrimmedUnitName(unit.unit.unit, spelling));
    return unit.name;
}

// A value as read, as the entry field holds it, without its sign.
std::string shownValue(const std::string& plain) {
    std::u16string text = EntryTextOfReading(plain.starts_with('-') ? plain.substr(1) : plain);
    std::string out;
    for (const char16_t c : text)
        AppendSeparator(out, c);
    return out;
}

// A unit's name after its number: apart, but for the marks of feet and inches ("5' 3\"").
void appendUnit(std::string& text, std::string_view name) {
    if (!IsPrimeMark(name))
        text.push_back(' ');
    text.append(name);
}

// The parts as read, their sign once: "5 ft 3 in", "-5 ft 3 in", "6 ft - 2 in".
std::string partsText(const std::vector<QueryPart>& parts, Spelling spelling, bool typed) {
    std::string text;
    const bool negative = !parts.empty() && parts.front().value < 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const QueryPart& part = parts[i];
        const bool partNegative = part.valuePlain.starts_with('-');
        if (i == 0)
            text.append(negative ? "-" : "");
        else if (partNegative != negative)
            text.append(partNegative ? " - " : " + ");
        else
            text.append(" ");
        text.append(shownValue(part.valuePlain));
        appendUnit(text, unitName(part.unit, spelling, typed));
    }
    return text;
}

std::string fractionText(long double count, int denominator, ResultFormat format) {
    const auto whole = static_cast<long long>(std::floor(count / denominator));
    long long numerator = static_cast<long long>(count) - whole * denominator;
    long long under = denominator;
    const long long common = std::gcd(numerator, under);
    if (common > 1) {
        numerator /= common;
        under /= common;
    }
    std::string text;
    if (whole > 0 || numerator == 0)
        text = FormatResult(static_cast<double>(whole), 0, format);
    if (numerator > 0)
        text.append(text.empty() ? "" : " ")
            .append(std::to_string(numerator))
            .append("/")
            .append(std::to_string(under));
    return text;
}

} // namespace

bool IsFractionDenominator(int denominator) {
    return std::find(std::begin(FractionDenominators), std::end(FractionDenominators),
                     denominator) != std::end(FractionDenominators);
}

std::string SplitIntoUnits(long double valueInLast, const std::vector<long double>& ratios,
                           const std::vector<std::string>& names, int decimals, int fraction,
                           ResultFormat format) {
    if (names.empty() || ratios.size() + 1 != names.size() || !std::isfinite(valueInLast))
        return {};
    const long double precision = fraction > 0 ? fraction : std::pow(10.0L, decimals);
    const std::size_t n = names.size();
    // Each unit's size in the last unit; units that are whole multiples of the next stay so.
    std::vector<long double> inLast(n, 1);
    for (std::size_t i = n - 1; i-- > 0;)
        inLast[i] = wholeIfNear(ratios[i]) * inLast[i + 1];
    // Whole units, largest first, taken off the exact value: whatever the ratios, the parts add
    // up to the value (a value within rounding of a whole number of a unit is that number).
    long double rest = std::fabs(valueInLast);
    std::vector<long double> wholes;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const long double share = rest / inLast[i];
        long double whole = std::floor(share);
        if (share - whole > 1 - 1e-12L)
            whole += 1;
        if (whole > MaxCount)
            return {};
        wholes.push_back(whole);
        rest = std::max(0.0L, rest - whole * inLast[i]);
    }
    // The rest rounded in the last unit's precision; where it reaches a whole next unit it
    // carries, and up through the units that are whole multiples of each other.
    long double count = std::round(rest * precision);
    if (count > MaxCount)
        return {};
    if (n > 1 && count / precision >= inLast[n - 2] * (1 - 1e-12L)) {
        wholes[n - 2] += 1;
        count = std::max(0.0L, std::round((rest - inLast[n - 2]) * precision));
        for (std::size_t i = n - 2; i > 0; --i) {
            const long double ratio = inLast[i - 1] / inLast[i];
            if (ratio != std::round(ratio) || wholes[i] < ratio)
                break;
            wholes[i] -= ratio;
            wholes[i - 1] += 1;
        }
    }
    const bool zero = count == 0 && std::all_of(wholes.begin(), wholes.end(),
                                                [](long double w) { return w == 0; });
    std::string text = valueInLast < 0 && !zero ? "-" : "";
    const ResultFormat wholeFormat =
        format == ResultFormat::Number ? ResultFormat::Number : ResultFormat::Fixed;
    for (std::size_t i = 0; i < wholes.size(); ++i) {
        text.append(FormatResult(static_cast<double>(wholes[i]), 0, wholeFormat));
        appendUnit(text, names[i]);
        text.append(" ");
    }
    if (fraction > 0)
        text.append(fractionText(count, fraction, wholeFormat));
    else
        text.append(FormatResult(static_cast<double>(count / precision), decimals, wholeFormat));
    appendUnit(text, names.back());
    return text;
}

namespace {

// The one step of every typed conversion: the value's parts (added up in the first part's unit,
// or one part in a composed unit) checked, converted into the targets, the negligible made zero
// and written, with the log line. `typed` writes the lists' units as typed.
QueryResult convertParts(const std::vector<QueryPart>& parts, std::vector<QueryUnit> targets,
                         bool typed, const std::string& fromName, const QueryResultOptions& options,
                         bool reciprocal = false) {
    QueryResult out;
    auto fail = [&out](QueryResultStatus status, std::string message) {
        out.status = status;
        out.message = std::move(message);
        return out;
    };
    if (options.fraction != 0 && !IsFractionDenominator(options.fraction))
        return fail(QueryResultStatus::NotAQuery, "no such fraction");
    if (targets.empty())
        targets = {parts.front().unit};
    const QueryUnit& last = targets.back();
    const std::string from = partsText(parts, options.spelling, typed);
    try {
        long double inLast = 0; // the value in the last target
        if (const std::optional<UnitExpression>& composed = parts.front().unit.composed) {
            // Composed units: the exact ratio of their sizes, rounded once, applied once.
            if (!last.composed)
                return fail(QueryResultStatus::NotAQuery, "no unit to convert to");
            const long double factor = ExpressionFactor(*composed, *last.composed);
            const long double value = parts.front().value;
            if (reciprocal && value == 0)
                throw DivisionByZeroError();
            inLast = reciprocal ? factor / value : value * factor;
        } else {
            const ScaledUnit& first = parts.front().unit.unit;
            // The value in the first part's catalogue unit.
            double value = detail::ToDouble(first.toUnit(parts.front().value));
            // Parts are multiples of one another: each converts by its size, its sign kept
            // apart, so that a large part taken away converts as one added would.
            for (std::size_t i = 1; i < parts.size(); ++i) {
                const ScaledUnit& unit = parts[i].unit.unit;
                const long double size = std::fabs(unit.toUnit(parts[i].value));
                const long double converted =
                    ConvertValue(unit.unit, first.unit, detail::ToDouble(size));
                value = detail::ToDouble(static_cast<long double>(value) +
                                         (parts[i].value < 0 ? -converted : converted));
            }
            auto refuse = [&fail, &fromName](EntryCheck check) {
                return fail(QueryResultStatus::Refused, EntryRefusalText(fromName) + " (" +
                                                            std::string(EntryCheckReason(check)) +
                                                            ")");
            };
            if (targets.size() == 1 && options.fraction == 0 && last.unit.isCatalogueUnit()) {
                // Into a unit of the lists: the lists' conversion, to the last digit.
                const EntryConversion converted = ConvertEntry(first.unit, last.unit.unit, value,
                                                               options.decimals, options.format);
                if (!converted.converted())
                    return refuse(converted.check);
                out.result = converted.result;
                out.line =
                    from + " = " + out.result + " " + unitName(last, options.spelling, typed);
                out.status = QueryResultStatus::Converted;
                return out;
            }
            // Into a unit with a prefix ("MPa"), into several units or as a fraction: every
            // target checked, the value converted into the last one.
            for (const QueryUnit& target : targets) {
                const EntryCheck check = CheckSignedEntry(first.unit, target.unit.unit, value);
                if (check != EntryCheck::Valid)
                    return refuse(check);
            }
            inLast = last.unit.fromUnit(ConvertValue(first.unit, last.unit.unit, value));
        }
        if (targets.size() == 1 && options.fraction == 0) {
            out.result = FormatResult(NegligibleAsZero(detail::ToDouble(inLast)), options.decimals,
                                      options.format);
            out.line = from + " = " + out.result + " " + unitName(last, options.spelling, typed);
        } else {
            std::vector<long double> ratios;
            std::vector<std::string> names;
            for (std::size_t i = 0; i < targets.size(); ++i) {
                names.push_back(unitName(targets[i], options.spelling, typed));
                if (i + 1 < targets.size())
                    ratios.push_back(sizeOf(targets[i].unit) / sizeOf(targets[i + 1].unit));
            }
            out.result = SplitIntoUnits(inLast, ratios, names, options.decimals, options.fraction,
                                        options.format);
            if (out.result.empty())
                return fail(QueryResultStatus::Refused, "the value is too large to split");
            out.line = from + " = " + out.result;
        }
    } catch (const ArithmeticError& error) {
        return fail(QueryResultStatus::Refused, error.what());
    } catch (const EConversionsClass& error) {
        return fail(QueryResultStatus::Refused, error.what());
    } catch (const EngineArgumentError& error) {
        return fail(QueryResultStatus::Refused, error.what());
    }
    out.status = QueryResultStatus::Converted;
    return out;
}

} // namespace

QueryResult ConvertParsedQuery(const ParsedQuery& query, const QueryResultOptions& options) {
    if (!query.ok())
        return {QueryResultStatus::NotAQuery, {}, {}, QueryProblemText(query, options.spelling)};
    if (!query.hasValue)
        return {QueryResultStatus::NotAQuery, {}, {}, "no value to convert"};
    // A value alone, a unit of the lists alone or a composed one has nothing to convert to; a
    // value in parts of the lists' multiples converts into its first unit.
    if (query.parts.empty() || ((query.inTheLists() || query.composed()) && query.targets.empty()))
        return {QueryResultStatus::NotAQuery, {}, {}, "no unit to convert to"};
    // Units of the lists are written as typed where the result holds them ("7 1/2 in").
    const bool typed = !query.inTheLists() || options.fraction != 0;
    const std::string fromName = query.inTheLists()
                                     ? std::string(UnitName(query.from, options.spelling))
                                     : query.parts.front().unit.name;
    return convertParts(query.parts, query.targets, typed, fromName, options, query.reciprocal);
}

LineConversion ConvertLine(std::string_view text, const QueryResultOptions& options) {
    LineConversion line{ParseQuery(text), {}};
    const ParsedQuery& query = line.query;
    auto refuse = [&line](std::string message) {
        line.result = {QueryResultStatus::NotAQuery, {}, {}, std::move(message)};
        return line;
    };
    if (query.kind == QueryKind::Empty)
        return refuse("empty query");
    if (query.problem != QueryProblem::None)
        return refuse(QueryProblemText(query, options.spelling));
    if (query.kind != QueryKind::Conversion || !query.hasValue)
        return refuse(std::string("\"").append(text).append(
            "\" is not a conversion: give a value, a unit and the unit to "
            "convert to, as in \"350 °F to °C\""));
    line.result = ConvertParsedQuery(query, options);
    return line;
}

QueryResult ConvertIntoUnits(UnitIndex from, double value, std::string_view valuePlain,
                             const std::vector<QueryUnit>& targets,
                             const QueryResultOptions& options) {
    const std::string name(UnitName(from, options.spelling));
    const std::vector<QueryPart> parts = {
        {value,
         std::string(valuePlain),
         {{from, 0, 1}, std::string(TrimmedUnitName(from, options.spelling)), {}},
         {}}};
    return convertParts(parts, targets, true, name, options);
}

} // namespace dravenholm
