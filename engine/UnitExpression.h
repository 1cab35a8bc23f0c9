#pragma once
// Units people compose: products, quotients and powers of the catalogue's units, their SI
// multiples and the SI units the catalogue lacks ("W/(m·K)", "kg·m/s²", "l/100 km", "Btu/(h·ft²)").
// Each unit has a dimension over the base quantities and an exact size in SI units (a ratio of
// integers times a power of π); an expression's size is the product of its units' sizes, kept
// exact where the integers allow and rounded once when a value is converted.
//
// The grammar, for every typed surface:
//   product   "·", "⋅", "*", a space, or "-" between two unit names; "100km" (a number next to
//             a name)
//   quotient  "/" and "per"
//   power     "^2", "^-1", "²", "³", "⁻¹", a digit right after a name ("m2", "ft3"), and the
//             words "sq", "square", "cu", "cubic" before a name
//   grouping  parentheses, and numbers inside a unit ("l/100 km")
// A product written with a space, "·", "⋅" or "-" binds tighter than "/" ("W/m·K" is
// W/(m·K)); "*" and "/" are equal and go left to right. A catalogue name or alias is read whole
// before any splitting ("kg/m³", "lb-ft", "N-m").
//
// Angle is a dimension of its own, as in the lists: a cycle and a revolution are a full turn
// (1 Hz = 2π rad/s). A temperature scale inside a product, quotient or power is an interval:
// °C and K are one size, °F and °R 5/9 K. Bare "C" and "F" are °C and °F in the lists; inside
// an expression they are refused with both readings named ("°C" or "coulomb").

#include "Dravenholm_Units.h"
#include "UnitDefinition.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravenholm {

// Exponents over the base quantities.
struct Dimension {
    enum Base { Length, Mass, Time, Temperature, Angle, Luminous, Current, Amount, Count };
    std::array<std::int8_t, Count> power{};

    friend bool operator==(const Dimension&, const Dimension&) = default;
    Dimension operator*(const Dimension& other) const;
    Dimension operator/(const Dimension& other) const;
    Dimension raised(int n) const;
    bool dimensionless() const { return *this == Dimension{}; }
};

// The dimension in base symbols: "L·M·T⁻²", "1" for none.
std::string DimensionText(const Dimension& dimension);
// The quantity of a dimension, with its article, where one is known: "a force", "an energy",
// "a thermal conductivity"; else empty.
std::string QuantityName(const Dimension& dimension);

// An exact size in SI units: numerator/denominator × π^pi. Products whose integers would leave
// 128 bits go on in extended precision (`exact` false).
struct UnitSize {
    using Wide = WideInteger;
    Wide numerator = 1;
    Wide denominator = 1;
    int pi = 0;
    bool exact = true;
    long double approximate = 1; // the ratio's value when not exact

    static UnitSize Of(std::int64_t numerator, std::int64_t denominator = 1, int pi = 0);
    UnitSize operator*(const UnitSize& other) const;
    UnitSize operator/(const UnitSize& other) const;
    UnitSize raised(int n) const;
    // The ratio part alone and the whole size, in extended precision.
    long double ratioValue() const;
    long double value() const;
    // "5/9", "0.0254", "30000/π" (ExactRatioText); empty where the size is not exact.
    std::string exactText() const;
};

// One unit of an expression as typed, and what it stands for.
struct ExpressionUnit {
    std::string name;        // as typed: "kW", "ft", "°F"
    UnitIndex unit = NoUnit; // the catalogue unit under it, NoUnit for an SI unit the lists lack
    int prefix = 0;          // a power of ten on the catalogue unit ("kW" on Watt)
    std::string siName;      // for an SI unit the lists lack: its name ("ampere")
    bool interval = false;   // a temperature scale read as an interval
};

// A unit expression read from text.
struct UnitExpression {
    std::string text;    // as typed
    std::string reading; // as read, with parentheses: "W/(m·K)"
    Dimension dimension;
    UnitSize size;
    std::vector<ExpressionUnit> units; // each unit once, in the order typed
    // The whole text is one catalogue unit (the lists' reading of it).
    UnitIndex single = NoUnit;
    // A catalogue unit measured as its inverse (litre/km against km/litre).
    bool reciprocalUnit = false;
};

// Why an expression does not read: a message and the stretch of the text it concerns.
struct ExpressionProblem {
    std::string message;
    std::size_t offset = 0;
    std::size_t length = 0;
};

// Reads a unit expression. A side's whole text that names one catalogue unit is that unit.
// `wanted`, when given, decides a name whose readings differ in dimension (the "g" of
// "J/(g·K)" is the gram where the other side is an energy per mass and temperature).
std::optional<UnitExpression> ReadUnitExpression(std::string_view text, ExpressionProblem& problem,
                                                 const Dimension* wanted = nullptr);

// Whether a text composes units with an operator: "/", "per", "·", "*", "^" or parentheses (a
// space, a hyphen or a superscript power alone do not count: "barrel mm³" may be units to
// split into, "mm³" is a name).
bool LooksComposed(std::string_view text);

// How two expressions convert: by a factor, or reciprocally (l/100 km against km/l).
enum class ExpressionRelation { Same, Reciprocal, Different };
ExpressionRelation RelationOf(const UnitExpression& from, const UnitExpression& to);

// The factor from one expression to another of the same dimension, in extended precision
// (one rounding of the exact ratio); for a reciprocal pair the constant k of to = k / from.
long double ExpressionFactor(const UnitExpression& from, const UnitExpression& to);
// The exact ratio of that factor where there is one ("1/3600", "5/9"), else empty.
std::string ExpressionFactorText(const UnitExpression& from, const UnitExpression& to);

// "kg·m/s² is a force and J an energy: they differ by a length".
std::string DifferentDimensionsText(const UnitExpression& from, const UnitExpression& to);

} // namespace dravenholm
