// The catalogue: one row per unit (index, category, European name, USA name where it differs,
// the names and symbols people type, rule to the category's base unit, and the definition the
// rule follows: its words, its exact size in the base unit, its status and its source), grouped
// by category; the category ranges are derived from the rows. Each rule works in extended
// precision, strictly left to right; R(n, v) hands v, rounded to a double, to the rule of unit n.

#include "UnitTable.h"

namespace dravenholm::detail {

namespace {

// Rn(v): the rule of unit n applied to v rounded to a double (defined after the rows).
double R(UnitIndex n, X v);

// Reciprocal rules divide by the value itself.
X Recip(X x) {
    // Rows 153 and 156 call this on their own input. Rows 154, 155, 157 and 158 reach it through
    // R(153) or R(156), so their input is first scaled by the gallon size and rounded to a double
    // before the division. Example: 8 litre/km gives 1 ÷ 8 = 0.125 km/litre. A zero input goes to
    // Div unchanged, because no rule here tests for it.
    return Div(1, x);
}

// The exact sizes the definitions are built from, in SI units (litres for the gallons).
constexpr Ratio Inch{254, 10000}; // m
// 254/10000 × 12 = 3048/10000, so one foot is 0.3048 m. The length, area, density and velocity
// rules multiply by the literal 0.3048L instead of using this Ratio.
constexpr Ratio Foot = Inch * 12;
// 3 × 0.3048 = 0.9144 m. The rules never use this constant directly: rows 25 and 165 write the
// yard as 36 × 0.0254, and the per-cubic-yard rows divide by 3 three times.
constexpr Ratio Yard = Foot * 3;
// 1760 × 0.9144 = 1609.344 m. Rows 150–152 and 292 write this as the literal 1.609344, multiplied
// by 1000 when the base is in metres. Mile / 1000 is the same length in kilometres, which is what
// the fuel definitions need.
constexpr Ratio Mile = Yard * 1760;
// 6 × 0.3048 = 1.8288 m. Rows 170 and 171 scale it by 100 and 120 fathoms, giving 182.88 m and
// 219.456 m, which their rules write as 600 and 720 feet.
constexpr Ratio Fathom = Foot * 6;
// 0.0254³ = 0.000016387064 m³. Rows 88–90 and 316 multiply by 0.0254 three times in turn, left to
// right, to reach the same size in X.
constexpr Ratio CubicInch = Inch * Inch * Inch;
// 0.3048³ = 0.028316846592 m³. It is the divisor in the per-cubic-foot densities (rows 49, 52 and
// 63) and the size of ft³ in rows 91–93 and 317.
constexpr Ratio CubicFoot = Foot * Foot * Foot;
// This is 27 cubic feet, 0.764554857984 m³. The per-cubic-yard rules instead divide their input by
// 3 three times and pass it through R to the matching per-cubic-foot rule. For example, row 53
// hands x/27 to row 52.
constexpr Ratio CubicYard = Yard * Yard * Yard;
// The avoirdupois pound in kilograms, 0.45359237. Every pound-based rule writes it as the literal
// 0.45359237L, either directly or through R into a pound row such as 110, 200 or 303.
constexpr Ratio Pound{45359237, 100000000}; // kg
// 0.45359237 ÷ 16 = 0.028349523125 kg. Rows 48 and 49 multiply by that literal. Rows 107–109 and
// 199 instead divide the pound literal by 16, which reaches the same size.
constexpr Ratio Ounce = Pound / 16;
// Standard gravity turns the kilogram-force and pound-force units into newtons. Most rows built on
// it carry status ByStandardGravity, but the water-column pressures in rows 238–241 carry
// ByConventionalWaterDensity.
constexpr Ratio Gravity{980665, 100000};              // m/sec²
// 0.45359237 × 9.80665 = 4.4482216152605 N, the size of one lbf in row 128. Every ton-force and
// lbf-based pressure definition is a multiple of it.
constexpr Ratio PoundForce = Pound * Gravity;         // N
// 4.4482216152605 × 0.3048 × 550 = 745.69987158227022 W. These are the same digits row 223's rule
// multiplies by, and row 262 reaches them through R(223).
constexpr Ratio Horsepower = PoundForce * Foot * 550; // W
constexpr Ratio GallonUS = CubicInch * 231 * 1000;    // litres
// This is fixed directly as 4.54609 litres rather than derived from the inch. Rows 95, 149, 188
// and 324 multiply or divide by the same decimal literal.
constexpr Ratio GallonUK{454609, 100000};             // litres
// 4.1868 J per calorie. The kilocalorie rows 75 and 220 multiply by it and then by 1000, giving
// 4186.8 J for one kcal, or 4186.8 W for one kcal/sec.
constexpr Ratio CalorieIT{41868, 10000};              // J
// 1055.05585262 J. Rows 72 and 227 use the decimal literal. Row 230's 12000 Btu per hour works out
// to 12000 × 1055.05585262 ÷ 3600 ≈ 3516.85 W.
constexpr Ratio BtuIT{105505585262, 100000000};       // J
// 101325 Pa. The pressure category's base is the bar, so row 237 divides by 100000 and gets
// 1.01325 bar for one atmosphere.
constexpr Ratio Atmosphere{101325};                   // Pa
constexpr Ratio Torr = Atmosphere / 760;              // Pa

} // namespace

using enum Category;
using enum DefinitionStatus;
using enum DefinitionSource;
using enum MeasureShape;

// clang-format off
constexpr UnitRow kUnitRows[UnitCount] = {
    // 0 Acceleration, base 1 "m/sec²"
    {0, Acceleration, "cm/sec²", {}, "",
        [](X x) -> X { return x / 100; },
        {{}, Ratio(1, 100), Exact, SiBrochure}},
    {1, Acceleration, "m/sec²", {}, "",
        [](X x) -> X { return x; },
        {"the SI unit of acceleration", Ratio(1), Exact, SiBrochure}},
    {2, Acceleration, "inch/sec²", {}, "in/sec²|in/s²",
        [](X x) -> X { return x * 0.0254L; },
        {{}, Inch, Exact, YardAndPound1959}},
    {3, Acceleration, "ft/sec²", {}, "foot/sec²|feet/sec²",
        [](X x) -> X { return x * 0.3048L; },
        {{}, Foot, Exact, YardAndPound1959}},
    {4, Acceleration, "g (acc. due to gravity)", {}, "gravity|gn|standard gravity",
        [](X x) -> X { return x * 9.80665L; },
        {"standard gravity", Gravity, ByStandardGravity, Cgpm1901}},

    // 1 Angles, base 5 "degrees (angle)"
    {5, Angles, "degrees (angle)", {}, "deg|degree|°",
        [](X x) -> X { return x; },
        {"1/360 of a full circle", Ratio(1), Exact, SiBrochure}},
    {6, Angles, "radians", {}, "rad|radian",
        [](X x) -> X { return x * 180 / Pi; },
        {{}, {180, -1}, Exact, SiBrochure}},
    {7, Angles, "sine of angle", {}, "sin|sine",
        [](X x) -> X { return ArcSin(x) * 180 / Pi; },
        {"degrees = arcsin(x) × 180/π", {180, -1, ArcSine}, Exact, Geometry}},
    {8, Angles, "cosine of angle", {}, "cos|cosine",
        [](X x) -> X { return ArcCos(x) * 180 / Pi; },
        {"degrees = arccos(x) × 180/π", {180, -1, ArcCosine}, Exact, Geometry}},
    {9, Angles, "tangent of angle", {}, "tan|tangent",
        [](X x) -> X { return std::atan(x) * 180 / Pi; },
        {"degrees = arctan(x) × 180/π", {180, -1, ArcTangent}, Exact, Geometry}},
    {10, Angles, "arcsecond (second of arc)", {}, "arcsec|arcseconds|second of arc|″|\"",
        [](X x) -> X { return x / 3600; },
        {{}, Ratio(1, 3600), Exact, SiBrochure}},
    {11, Angles, "arcminute (minute of arc)", {}, "arcmin|arcminutes|minute of arc|′|'",
        [](X x) -> X { return x / 60; },
        {{}, Ratio(1, 60), Exact, SiBrochure}},
    {12, Angles, "full circle", {}, "circle|turn|full turn",
        [](X x) -> X { return x * 360; },
        {{}, Ratio(360), Exact, Geometry}},
    {13, Angles, "semicircle", {}, "half circle|1/2 circle",
        [](X x) -> X { return x * 180; },
        {{}, Ratio(180), Exact, Geometry}},
    {14, Angles, "1/4 circle", {}, "quarter circle|quadrant|right angle",
        [](X x) -> X { return x * 90; },
        {{}, Ratio(90), Exact, Geometry}},
    {15, Angles, "1/6 circle", {}, "sextant",
        [](X x) -> X { return x * 60; },
        {{}, Ratio(60), Exact, Geometry}},
    {16, Angles, "1/8 circle", {}, "octant",
        [](X x) -> X { return x * 45; },
        {{}, Ratio(45), Exact, Geometry}},
    {17, Angles, "1/10 circle", {}, "",
        [](X x) -> X { return x * 36; },
        {{}, Ratio(36), Exact, Geometry}},
    {18, Angles, "1/12 circle", {}, "",
        [](X x) -> X { return x * 30; },
        {{}, Ratio(30), Exact, Geometry}},
    {19, Angles, "1/16 circle", {}, "",
        [](X x) -> X { return x * 22.5L; },
        {{}, Ratio(45, 2), Exact, Geometry}},

    // 2 Area, base 22 "m²"; 30-35 are circles given by their diameter
    {20, Area, "mm²", {}, "square millimetre|square millimeter|sq mm",
        [](X x) -> X { return x / 1000 / 1000; },
        {{}, Ratio(1, 1000000), Exact, SiBrochure}},
    {21, Area, "cm²", {}, "square centimetre|square centimeter|sq cm",
        [](X x) -> X { return x / 100 / 100; },
        {{}, Ratio(1, 10000), Exact, SiBrochure}},
    {22, Area, "m²", {}, "square metre|square meter|sq m|sqm",
        [](X x) -> X { return x; },
        {"the SI unit of area", Ratio(1), Exact, SiBrochure}},
    {23, Area, "in²", {}, "square inch|sq in|sq inch",
        [](X x) -> X { return x * 0.0254L * 0.0254L; },
        {{}, Inch * Inch, Exact, YardAndPound1959}},
    {24, Area, "ft²", {}, "square foot|square feet|sq ft|sqft",
        [](X x) -> X { return x * 0.3048L * 0.3048L; },
        {{}, Foot * Foot, Exact, YardAndPound1959}},
    {25, Area, "yd²", {}, "square yard|sq yd",
        [](X x) -> X { return x * 36 * 0.0254L * 36 * 0.0254L; },
        {{}, Yard * Yard, Exact, YardAndPound1959}},
    {26, Area, "hectare", {}, "ha",
        [](X x) -> X { return x * 10000; },
        {{}, Ratio(10000), Exact, SiBrochure}},
    {27, Area, "acre", {}, "ac",
        [](X x) -> X { return R(25, x * 4840); },
        {"4840 yd²", Yard * Yard * 4840, Exact, WeightsAndMeasures1985}},
    {28, Area, "sq km", {}, "km²|square kilometre|square kilometer",
        [](X x) -> X { return x * 1000 * 1000; },
        {{}, Ratio(1000000), Exact, SiBrochure}},
    {29, Area, "sq mile", {}, "mi²|square mile|sq mi",
        [](X x) -> X { return R(25, x * 1760 * 1760); },
        {{}, Mile * Mile, Exact, YardAndPound1959}},
    {30, Area, "mm diameter circle", {}, "",
        [](X x) -> X { return x * x / 4 * Pi / 1000 / 1000; },
        {"the area of a circle of x mm across: π × x²/4 mm²", {Ratio(1, 4000000), 1, Square}, Exact, Geometry}},
    {31, Area, "cm diameter circle", {}, "",
        [](X x) -> X { return x * x / 4 * Pi / 100 / 100; },
        {"the area of a circle of x cm across: π × x²/4 cm²", {Ratio(1, 40000), 1, Square}, Exact, Geometry}},
    {32, Area, "m diameter circle", {}, "",
        [](X x) -> X { return x * x / 4 * Pi; },
        {"the area of a circle of x m across: π × x²/4 m²", {Ratio(1, 4), 1, Square}, Exact, Geometry}},
    {33, Area, "in diameter circle", {}, "",
        [](X x) -> X { return x * x / 4 * Pi * 0.0254L * 0.0254L; },
        {"the area of a circle of x in across: π × x²/4 in²", {Inch * Inch / 4, 1, Square}, Exact, Geometry}},
    {34, Area, "ft diameter circle", {}, "",
        [](X x) -> X { return x * x / 4 * Pi * 0.3048L * 0.3048L; },
        {"the area of a circle of x ft across: π × x²/4 ft²", {Foot * Foot / 4, 1, Square}, Exact, Geometry}},
    {35, Area, "yd diameter circle", {}, "",
        [](X x) -> X { return R(25, x * x / 4 * Pi); },
        {"the area of a circle of x yd across: π × x²/4 yd²", {Yard * Yard / 4, 1, Square}, Exact, Geometry}},

    // 3 Circular measure, base 39 "Area" (in the square of the length unit used)
    {36, CircularMeasure, "Radius", {}, "",
        [](X x) -> X { return x * x * Pi; },
        {"Area = π × Radius²", {1, 1, Square}, Exact, Geometry}},
    {37, CircularMeasure, "Diameter", {}, "",
        [](X x) -> X { return x * x / 4 * Pi; },
        {"Area = π × Diameter² ÷ 4", {Ratio(1, 4), 1, Square}, Exact, Geometry}},
    {38, CircularMeasure, "Circumference", {}, "",
        [](X x) -> X { return R(37, x / Pi); },
        {"Area = Circumference² ÷ (4 × π)", {Ratio(1, 4), -1, Square}, Exact, Geometry}},
    {39, CircularMeasure, "Area", {}, "",
        [](X x) -> X { return x; },
        {"the area of the circle, in the square of the length unit of the others", Ratio(1), Exact, Geometry}},

    // 4 Density, base 46 "kg/m³"
    {40, Density, "gram/mm³", {}, "g/mm³",
        [](X x) -> X { return x * 1000 * 1000 * 1000 / 1000; },
        {{}, Ratio(1000000), Exact, SiBrochure}},
    {41, Density, "gram/cm³", {}, "g/cm³|g/ml|g/mL",
        [](X x) -> X { return x * 100 * 100 * 100 / 1000; },
        {{}, Ratio(1000), Exact, SiBrochure}},
    {42, Density, "gram/m³", {}, "g/m³",
        [](X x) -> X { return x / 1000; },
        {{}, Ratio(1, 1000), Exact, SiBrochure}},
    {43, Density, "gram/litre", "gram/liter", "g/l|g/L",
        [](X x) -> X { return x * 1000 / 1000; },
        {{}, Ratio(1), Exact, SiBrochure}},
    {44, Density, "kg/mm³", {}, "",
        [](X x) -> X { return x * 1000 * 1000 * 1000; },
        {{}, Ratio(1000000000), Exact, SiBrochure}},
    {45, Density, "kg/cm³", {}, "",
        [](X x) -> X { return x * 100 * 100 * 100; },
        {{}, Ratio(1000000), Exact, SiBrochure}},
    {46, Density, "kg/m³", {}, "",
        [](X x) -> X { return x; },
        {"the SI unit of density", Ratio(1), Exact, SiBrochure}},
    {47, Density, "kg/litre", "kg/liter", "kg/l|kg/L",
        [](X x) -> X { return x * 1000; },
        {{}, Ratio(1000), Exact, SiBrochure}},
    {48, Density, "ounce/in³", {}, "oz/in³",
        [](X x) -> X { return x / 0.0254L / 0.0254L / 0.0254L * 0.028349523125L; },
        {{}, Ounce / CubicInch, Exact, YardAndPound1959}},
    {49, Density, "ounce/ft³", {}, "oz/ft³",
        [](X x) -> X { return x / 0.3048L / 0.3048L / 0.3048L * 0.028349523125L; },
        {{}, Ounce / CubicFoot, Exact, YardAndPound1959}},
    {50, Density, "ounce/yd³", {}, "oz/yd³",
        [](X x) -> X { return R(49, x / 3 / 3 / 3); },
        {{}, Ounce / CubicYard, Exact, YardAndPound1959}},
    {51, Density, "lb/in³", {}, "",
        [](X x) -> X { return x / 0.0254L / 0.0254L / 0.0254L * 0.45359237L; },
        {{}, Pound / CubicInch, Exact, YardAndPound1959}},
    {52, Density, "lb/ft³", {}, "",
        [](X x) -> X { return x / 0.3048L / 0.3048L / 0.3048L * 0.45359237L; },
        {{}, Pound / CubicFoot, Exact, YardAndPound1959}},
    {53, Density, "lb/yd³", {}, "",
        [](X x) -> X { return R(52, x / 3 / 3 / 3); },
        {{}, Pound / CubicYard, Exact, YardAndPound1959}},
    {54, Density, "cwt (short)/m³", {}, "",
        [](X x) -> X { return x * 100 * 0.45359237L; },
        {"100 lb/m³", Pound * 100, Exact, NistHb44}},
    {55, Density, "cwt (long)/m³", {}, "",
        [](X x) -> X { return x * 112 * 0.45359237L; },
        {"112 lb/m³", Pound * 112, Exact, WeightsAndMeasures1985}},
    {56, Density, "ton (short)/m³", {}, "",
        [](X x) -> X { return x * 2000 * 0.45359237L; },
        {"2000 lb/m³", Pound * 2000, Exact, NistHb44}},
    {57, Density, "ton (long)/m³", {}, "",
        [](X x) -> X { return x * 2240 * 0.45359237L; },
        {"2240 lb/m³", Pound * 2240, Exact, WeightsAndMeasures1985}},
    {58, Density, "tonne/m³", {}, "t/m³",
        [](X x) -> X { return x * 1000; },
        {{}, Ratio(1000), Exact, SiBrochure}},
    {59, Density, "cwt (short)/ft³", {}, "",
        [](X x) -> X { return R(52, x * 100); },
        {"100 lb/ft³", Pound * 100 / CubicFoot, Exact, NistHb44}},
    {60, Density, "cwt (long)/ft³", {}, "",
        [](X x) -> X { return R(52, x * 112); },
        {"112 lb/ft³", Pound * 112 / CubicFoot, Exact, WeightsAndMeasures1985}},
    {61, Density, "ton (short)/ft³", {}, "",
        [](X x) -> X { return R(52, x * 2000); },
        {"2000 lb/ft³", Pound * 2000 / CubicFoot, Exact, NistHb44}},
    {62, Density, "ton (long)/ft³", {}, "",
        [](X x) -> X { return R(52, x * 2240); },
        {"2240 lb/ft³", Pound * 2240 / CubicFoot, Exact, WeightsAndMeasures1985}},
    {63, Density, "tonne/ft³", {}, "t/ft³",
        [](X x) -> X { return x / 0.3048L / 0.3048L / 0.3048L * 1000; },
        {{}, Ratio(1000) / CubicFoot, Exact, YardAndPound1959}},
    {64, Density, "cwt (short)/yd³", {}, "",
        [](X x) -> X { return R(59, x / 3 / 3 / 3); },
        {"100 lb/yd³", Pound * 100 / CubicYard, Exact, NistHb44}},
    {65, Density, "cwt (long)/yd³", {}, "",
        [](X x) -> X { return R(60, x / 3 / 3 / 3); },
        {"112 lb/yd³", Pound * 112 / CubicYard, Exact, WeightsAndMeasures1985}},
    {66, Density, "ton (short)/yd³", {}, "",
        [](X x) -> X { return R(61, x / 3 / 3 / 3); },
        {"2000 lb/yd³", Pound * 2000 / CubicYard, Exact, NistHb44}},
    {67, Density, "ton (long)/yd³", {}, "",
        [](X x) -> X { return R(62, x / 3 / 3 / 3); },
        {"2240 lb/yd³", Pound * 2240 / CubicYard, Exact, WeightsAndMeasures1985}},
    {68, Density, "tonne/yd³", {}, "t/yd³",
        [](X x) -> X { return R(63, x / 3 / 3 / 3); },
        {{}, Ratio(1000) / CubicYard, Exact, YardAndPound1959}},

    // 5 Energy, base 73 "Joule"
    {69, Energy, "N-m", {}, "N·m|Nm|newton metre|newton meter",
        [](X x) -> X { return x; },
        {{}, Ratio(1), Exact, SiBrochure}},
    {70, Energy, "kg-m", {}, "kgm|kgf·m|kgf-m",
        [](X x) -> X { return x * 9.80665L; },
        {"1 kgf × 1 m", Gravity, ByStandardGravity, Cgpm1901}},
    {71, Energy, "ft-lb", {}, "ft·lb|ft-lbf|ft·lbf|foot-pound|foot pound",
        [](X x) -> X { return x * 9.80665L * 0.45359237L * 0.3048L; },
        {"1 lbf × 1 ft", PoundForce * Foot, ByStandardGravity, NistSp811}},
    {72, Energy, "Btu", {}, "British thermal unit",
        [](X x) -> X { return x * 1055.05585262L; },
        {"the IT Btu", BtuIT, Exact, NistSp811}},
    {73, Energy, "Joule", {}, "J",
        [](X x) -> X { return x; },
        {"the SI unit of energy, 1 N × 1 m", Ratio(1), Exact, SiBrochure}},
    {74, Energy, "kJ (kilojoule)", {}, "kilojoule",
        [](X x) -> X { return x * 1000; },
        {{}, Ratio(1000), Exact, SiBrochure}},
    {75, Energy, "kcal (kilocalorie)", {}, "kilocalorie",
        [](X x) -> X { return x * 4.1868L * 1000; },
        {"1000 IT calories (4.1868 J each)", CalorieIT * 1000, Exact, NistSp811, "the thermochemical kilocalorie is 4184 J"}},

    // 6 Flow Rate (volume), base 85 "m³/sec"
    {76, FlowRateVolume, "l/sec", {}, "litre/sec|liter/sec|lps",
        [](X x) -> X { return x / 1000; },
        {{}, Ratio(1, 1000), Exact, SiBrochure}},
    {77, FlowRateVolume, "l/min", {}, "litre/min|liter/min|lpm",
        [](X x) -> X { return x / 1000 / 60; },
        {{}, Ratio(1, 60000), Exact, SiBrochure}},
    {78, FlowRateVolume, "l/hr", {}, "litre/hour|liter/hour|lph",
        [](X x) -> X { return x / 1000 / 60 / 60; },
        {{}, Ratio(1, 3600000), Exact, SiBrochure}},
    {79, FlowRateVolume, "mm³/sec", {}, "",
        [](X x) -> X { return x / 1000 / 1000 / 1000; },
        {{}, Ratio(1, 1000000000), Exact, SiBrochure}},
    {80, FlowRateVolume, "mm³/min", {}, "",
        [](X x) -> X { return x / 1000 / 1000 / 1000 / 60; },
        {{}, Ratio(1, 60000000000), Exact, SiBrochure}},
    {81, FlowRateVolume, "mm³/hour", {}, "",
        [](X x) -> X { return x / 1000 / 1000 / 1000 / 60 / 60; },
        {{}, Ratio(1, 3600000000000), Exact, SiBrochure}},
    {82, FlowRateVolume, "cm³/sec (millilitre/sec)", "cm³/sec (milliliter/sec)", "ml/sec|millilitre/sec|milliliter/sec|cc/sec",
        [](X x) -> X { return x / 100 / 100 / 100; },
        {{}, Ratio(1, 1000000), Exact, SiBrochure}},
    {83, FlowRateVolume, "cm³/min (millilitre/min)", "cm³/min (milliliter/min)", "ml/min|millilitre/min|milliliter/min|cc/min",
        [](X x) -> X { return x / 100 / 100 / 100 / 60; },
        {{}, Ratio(1, 60000000), Exact, SiBrochure}},
    {84, FlowRateVolume, "cm³/hour (millilitre/hour)", "cm³/hour (milliliter/hour)", "ml/hour|millilitre/hour|milliliter/hour|cc/hour",
        [](X x) -> X { return x / 100 / 100 / 100 / 60 / 60; },
        {{}, Ratio(1, 3600000000), Exact, SiBrochure}},
    {85, FlowRateVolume, "m³/sec", {}, "cumec",
        [](X x) -> X { return x; },
        {"the SI unit of volume flow", Ratio(1), Exact, SiBrochure}},
    {86, FlowRateVolume, "m³/min", {}, "",
        [](X x) -> X { return x / 60; },
        {{}, Ratio(1, 60), Exact, SiBrochure}},
    {87, FlowRateVolume, "m³/hour", {}, "",
        [](X x) -> X { return x / 60 / 60; },
        {{}, Ratio(1, 3600), Exact, SiBrochure}},
    {88, FlowRateVolume, "in³/sec", {}, "",
        [](X x) -> X { return x * 0.0254L * 0.0254L * 0.0254L; },
        {{}, CubicInch, Exact, YardAndPound1959}},
    {89, FlowRateVolume, "in³/min", {}, "",
        [](X x) -> X { return x * 0.0254L * 0.0254L * 0.0254L / 60; },
        {{}, CubicInch / 60, Exact, YardAndPound1959}},
    {90, FlowRateVolume, "in³/hour", {}, "",
        [](X x) -> X { return x * 0.0254L * 0.0254L * 0.0254L / 60 / 60; },
        {{}, CubicInch / 3600, Exact, YardAndPound1959}},
    {91, FlowRateVolume, "ft³/sec", {}, "cfs",
        [](X x) -> X { return x * 0.3048L * 0.3048L * 0.3048L; },
        {{}, CubicFoot, Exact, YardAndPound1959}},
    {92, FlowRateVolume, "ft³/min", {}, "cfm",
        [](X x) -> X { return x * 0.3048L * 0.3048L * 0.3048L / 60; },
        {{}, CubicFoot / 60, Exact, YardAndPound1959}},
    {93, FlowRateVolume, "ft³/hour", {}, "cfh",
        [](X x) -> X { return x * 0.3048L * 0.3048L * 0.3048L / 60 / 60; },
        {{}, CubicFoot / 3600, Exact, YardAndPound1959}},
    {94, FlowRateVolume, "gpm USA", {}, "gpm|gal/min|US gpm|gallon USA/min",
        [](X x) -> X { return x * 3.785411784L / 1000 / 60; },
        {"1 gallon USA (231 in³) per minute", GallonUS / 1000 / 60, Exact, NistHb44}},
    {95, FlowRateVolume, "gpm UK", {}, "gpm|gal/min|UK gpm|gallon UK/min",
        [](X x) -> X { return x * 4.54609L / 1000 / 60; },
        {"1 gallon UK (4.54609 litres) per minute", GallonUK / 1000 / 60, Exact, WeightsAndMeasures1985}},
    {96, FlowRateVolume, "MGD USA", {}, "MGD",
        [](X x) -> X { return R(94, x * 1000000 / 24 / 60); },
        {"1000000 gallons USA per day", GallonUS / 1000 * 1000000 / 86400, Exact, NistHb44}},
    {97, FlowRateVolume, "MGD UK", {}, "MGD",
        [](X x) -> X { return R(95, x * 1000000 / 24 / 60); },
        {"1000000 gallons UK per day", GallonUK / 1000 * 1000000 / 86400, Exact, WeightsAndMeasures1985}},
    {98, FlowRateVolume, "Barrels/min (oil)", {}, "bbl/min|barrel/min",
        [](X x) -> X { return R(94, x * 42); },
        {"42 gallons USA per minute", GallonUS * 42 / 1000 / 60, Exact, NistHb44}},
    {99, FlowRateVolume, "Barrels/hour (oil)", {}, "bbl/hour|barrel/hour",
        [](X x) -> X { return R(94, x * 42 / 60); },
        {"42 gallons USA per hour", GallonUS * 42 / 1000 / 3600, Exact, NistHb44}},
    {100, FlowRateVolume, "Barrels/day (oil)", {}, "bbl/day|barrel/day|bpd",
        [](X x) -> X { return R(94, x * 42 / 24 / 60); },
        {"42 gallons USA per day", GallonUS * 42 / 1000 / 86400, Exact, NistHb44}},

    // 7 Flow Rate (mass), base 104 "kilogram/sec"
    {101, FlowRateMass, "gram/sec", {}, "g/sec",
        [](X x) -> X { return x / 1000; },
        {{}, Ratio(1, 1000), Exact, SiBrochure}},
    {102, FlowRateMass, "gram/min", {}, "g/min",
        [](X x) -> X { return x / 1000 / 60; },
        {{}, Ratio(1, 60000), Exact, SiBrochure}},
    {103, FlowRateMass, "gram/hour", {}, "g/hour",
        [](X x) -> X { return x / 1000 / 60 / 60; },
        {{}, Ratio(1, 3600000), Exact, SiBrochure}},
    {104, FlowRateMass, "kilogram/sec", {}, "kg/sec",
        [](X x) -> X { return x; },
        {"the SI unit of mass flow", Ratio(1), Exact, SiBrochure}},
    {105, FlowRateMass, "kilogram/min", {}, "kg/min",
        [](X x) -> X { return x / 60; },
        {{}, Ratio(1, 60), Exact, SiBrochure}},
    {106, FlowRateMass, "kilogram/hour", {}, "kg/hour",
        [](X x) -> X { return x / 60 / 60; },
        {{}, Ratio(1, 3600), Exact, SiBrochure}},
    {107, FlowRateMass, "ounce/sec", {}, "oz/sec",
        [](X x) -> X { return x * 0.45359237L / 16; },
        {{}, Ounce, Exact, YardAndPound1959}},
    {108, FlowRateMass, "ounce/min", {}, "oz/min",
        [](X x) -> X { return x * 0.45359237L / 16 / 60; },
        {{}, Ounce / 60, Exact, YardAndPound1959}},
    {109, FlowRateMass, "ounce/hour", {}, "oz/hour",
        [](X x) -> X { return x * 0.45359237L / 16 / 60 / 60; },
        {{}, Ounce / 3600, Exact, YardAndPound1959}},
    {110, FlowRateMass, "lb/sec", {}, "",
        [](X x) -> X { return x * 0.45359237L; },
        {{}, Pound, Exact, YardAndPound1959}},
    {111, FlowRateMass, "lb/min", {}, "",
        [](X x) -> X { return x * 0.45359237L / 60; },
        {{}, Pound / 60, Exact, YardAndPound1959}},
    {112, FlowRateMass, "lb/hour", {}, "",
        [](X x) -> X { return x * 0.45359237L / 60 / 60; },
        {{}, Pound / 3600, Exact, YardAndPound1959}},
    {113, FlowRateMass, "cwt USA/sec", {}, "",
        [](X x) -> X { return R(110, x * 100); },
        {"100 lb/sec", Pound * 100, Exact, NistHb44}},
    {114, FlowRateMass, "cwt UK/sec", {}, "",
        [](X x) -> X { return R(110, x * 112); },
        {"112 lb/sec", Pound * 112, Exact, WeightsAndMeasures1985}},
    {115, FlowRateMass, "cwt USA/min", {}, "",
        [](X x) -> X { return R(111, x * 100); },
        {"100 lb/min", Pound * 100 / 60, Exact, NistHb44}},
    {116, FlowRateMass, "cwt UK/min", {}, "",
        [](X x) -> X { return R(111, x * 112); },
        {"112 lb/min", Pound * 112 / 60, Exact, WeightsAndMeasures1985}},
    {117, FlowRateMass, "cwt USA/hour", {}, "",
        [](X x) -> X { return R(112, x * 100); },
        {"100 lb/hour", Pound * 100 / 3600, Exact, NistHb44}},
    {118, FlowRateMass, "cwt UK/hour", {}, "",
        [](X x) -> X { return R(112, x * 112); },
        {"112 lb/hour", Pound * 112 / 3600, Exact, WeightsAndMeasures1985}},
    {119, FlowRateMass, "ton (short) USA/hour", {}, "",
        [](X x) -> X { return R(112, x * 2000); },
        {"2000 lb/hour", Pound * 2000 / 3600, Exact, NistHb44}},
    {120, FlowRateMass, "ton (long) UK/hour", {}, "",
        [](X x) -> X { return R(112, x * 2240); },
        {"2240 lb/hour", Pound * 2240 / 3600, Exact, WeightsAndMeasures1985}},
    {121, FlowRateMass, "tonne (metric)/hour", {}, "t/hour|tonne/hour",
        [](X x) -> X { return x * 1000 / 60 / 60; },
        {"1000 kg/hour", Ratio(1000, 3600), Exact, SiBrochure}},
    {122, FlowRateMass, "ton (short) USA/day", {}, "",
        [](X x) -> X { return R(119, x / 24); },
        {"2000 lb/day", Pound * 2000 / 86400, Exact, NistHb44}},
    {123, FlowRateMass, "ton (long) UK/day", {}, "",
        [](X x) -> X { return R(120, x / 24); },
        {"2240 lb/day", Pound * 2240 / 86400, Exact, WeightsAndMeasures1985}},
    {124, FlowRateMass, "tonne (metric)/day", {}, "t/day|tonne/day",
        [](X x) -> X { return R(121, x / 24); },
        {"1000 kg/day", Ratio(1000, 86400), Exact, SiBrochure}},

    // 8 Force, base 125 "Newton"
    {125, Force, "Newton", {}, "N",
        [](X x) -> X { return x; },
        {"the SI unit of force, 1 kg × 1 m/sec²", Ratio(1), Exact, SiBrochure}},
    {126, Force, "kg-force", {}, "kgf|kp|kilogram-force",
        [](X x) -> X { return x * 9.80665L; },
        {"1 kg under standard gravity", Gravity, ByStandardGravity, Cgpm1901}},
    {127, Force, "dyne", {}, "dyn",
        [](X x) -> X { return x / 100000; },
        {"1 g × 1 cm/sec²", Ratio(1, 100000), Exact, NistSp811}},
    {128, Force, "lb-force", {}, "lbf|pound-force",
        [](X x) -> X { return x * 9.80665L * 0.45359237L; },
        {"1 lb under standard gravity", PoundForce, ByStandardGravity, NistSp811}},
    {129, Force, "ton-force USA", {}, "short ton-force",
        [](X x) -> X { return R(128, x * 2000); },
        {"2000 lbf", PoundForce * 2000, ByStandardGravity, NistSp811}},
    {130, Force, "ton-force UK", {}, "long ton-force",
        [](X x) -> X { return R(128, x * 2240); },
        {"2240 lbf", PoundForce * 2240, ByStandardGravity, WeightsAndMeasures1985}},
    {131, Force, "tonne-force", {}, "tf|metric ton-force",
        [](X x) -> X { return x * 1000 * 9.80665L; },
        {"1000 kgf", Gravity * 1000, ByStandardGravity, Cgpm1901}},

    // 9 Frequency, base 132 "Hz (Hertz)"
    {132, Frequency, "Hz (Hertz)", {}, "hertz",
        [](X x) -> X { return x; },
        {"the SI unit of frequency, 1 per second", Ratio(1), Exact, SiBrochure}},
    {133, Frequency, "kHz (kilohertz)", {}, "kilohertz",
        [](X x) -> X { return x * 1000; },
        {{}, Ratio(1000), Exact, SiBrochure}},
    {134, Frequency, "MHz (Megahertz)", {}, "megahertz",
        [](X x) -> X { return x * 1000000; },
        {{}, Ratio(1000000), Exact, SiBrochure}},
    {135, Frequency, "cycles/sec", {}, "cps|cycle/sec",
        [](X x) -> X { return x; },
        {{}, Ratio(1), Exact, SiBrochure}},
    {136, Frequency, "cycles/min", {}, "cycle/min",
        [](X x) -> X { return x / 60; },
        {{}, Ratio(1, 60), Exact, SiBrochure}},
    {137, Frequency, "cycles/hour", {}, "cycle/hour",
        [](X x) -> X { return x / 60 / 60; },
        {{}, Ratio(1, 3600), Exact, SiBrochure}},
    {138, Frequency, "revolutions/sec", {}, "rps|rev/sec",
        [](X x) -> X { return x; },
        {{}, Ratio(1), Exact, Geometry}},
    {139, Frequency, "revolutions/min (RPM)", {}, "RPM|rev/min|r/min",
        [](X x) -> X { return x / 60; },
        {{}, Ratio(1, 60), Exact, Geometry}},
    {140, Frequency, "revolutions/hour", {}, "rph|rev/hour",
        [](X x) -> X { return x / 60 / 60; },
        {{}, Ratio(1, 3600), Exact, Geometry}},
    {141, Frequency, "radians/sec", {}, "rad/sec",
        [](X x) -> X { return x / 2 / Pi; },
        {{}, {Ratio(1, 2), -1}, Exact, Geometry}},
    {142, Frequency, "radians/min", {}, "rad/min",
        [](X x) -> X { return R(141, x / 60); },
        {{}, {Ratio(1, 120), -1}, Exact, Geometry}},
    {143, Frequency, "radians/hour", {}, "rad/hour",
        [](X x) -> X { return R(141, x / 60 / 60); },
        {{}, {Ratio(1, 7200), -1}, Exact, Geometry}},
    {144, Frequency, "degrees/sec", {}, "deg/sec|°/sec",
        [](X x) -> X { return x / 360; },
        {{}, Ratio(1, 360), Exact, Geometry}},
    {145, Frequency, "degrees/min", {}, "deg/min|°/min",
        [](X x) -> X { return R(144, x / 60); },
        {{}, Ratio(1, 21600), Exact, Geometry}},
    {146, Frequency, "degrees/hour", {}, "deg/hour|°/hour",
        [](X x) -> X { return R(144, x / 60 / 60); },
        {{}, Ratio(1, 1296000), Exact, Geometry}},

    // 10 Fuel consumption, base 147 "km/litre"; 153-158 are reciprocal and their own inverse
    {147, FuelConsumption, "km/litre", "km/liter", "km/l|kmpl",
        [](X x) -> X { return x; },
        {"kilometres per litre", Ratio(1), Exact, SiBrochure}},
    {148, FuelConsumption, "km/gallon USA", {}, "",
        [](X x) -> X { return x / 3.785411784L; },
        {{}, 1 / GallonUS, Exact, NistHb44}},
    {149, FuelConsumption, "km/gallon UK", {}, "",
        [](X x) -> X { return x / 4.54609L; },
        {{}, 1 / GallonUK, Exact, WeightsAndMeasures1985}},
    {150, FuelConsumption, "mile/litre", "mile/liter", "mi/l",
        [](X x) -> X { return x * 1.609344L; },
        {{}, Mile / 1000, Exact, YardAndPound1959}},
    {151, FuelConsumption, "mile/gallon USA", {}, "mpg|US mpg|mpg USA",
        [](X x) -> X { return x * 1.609344L / 3.785411784L; },
        {{}, Mile / 1000 / GallonUS, Exact, NistHb44}},
    {152, FuelConsumption, "mile/gallon UK", {}, "mpg|UK mpg|mpg UK",
        [](X x) -> X { return x * 1.609344L / 4.54609L; },
        {{}, Mile / 1000 / GallonUK, Exact, WeightsAndMeasures1985}},
    {153, FuelConsumption, "litre/km", "liter/km", "l/km",
        [](X x) -> X { return Recip(x); },
        {"km/litre = 1 ÷ litre/km", {1, 0, Reciprocal}, Exact, SiBrochure}},
    {154, FuelConsumption, "gallon USA/km", {}, "",
        [](X x) -> X { return R(153, x * 3.785411784L); },
        {"km/litre = 1 ÷ (gallon USA/km × 3.785411784)", {1 / GallonUS, 0, Reciprocal}, Exact, NistHb44}},
    {155, FuelConsumption, "gallon UK/km", {}, "",
        [](X x) -> X { return R(153, x * 4.54609L); },
        {"km/litre = 1 ÷ (gallon UK/km × 4.54609)", {1 / GallonUK, 0, Reciprocal}, Exact, WeightsAndMeasures1985}},
    {156, FuelConsumption, "litre/mile", "liter/mile", "l/mile|l/mi",
        [](X x) -> X { return Recip(x) * 1.609344L; },
        {"km/litre = 1.609344 ÷ litre/mile", {Mile / 1000, 0, Reciprocal}, Exact, YardAndPound1959}},
    {157, FuelConsumption, "gallon USA/mile", {}, "",
        [](X x) -> X { return R(156, x * 3.785411784L); },
        {"km/litre = 1.609344 ÷ (gallon USA/mile × 3.785411784)", {Mile / 1000 / GallonUS, 0, Reciprocal}, Exact, NistHb44}},
    {158, FuelConsumption, "gallon UK/mile", {}, "",
        [](X x) -> X { return R(156, x * 4.54609L); },
        {"km/litre = 1.609344 ÷ (gallon UK/mile × 4.54609)", {Mile / 1000 / GallonUK, 0, Reciprocal}, Exact, WeightsAndMeasures1985}},

    // 11 Length, base 161 "m (metre)"
    {159, Length, "mm (millimetre)", "mm (millimeter)", "millimetre|millimeter",
        [](X x) -> X { return x / 1000; },
        {{}, Ratio(1, 1000), Exact, SiBrochure}},
    {160, Length, "cm (centimetre)", "cm (centimeter)", "centimetre|centimeter",
        [](X x) -> X { return x / 100; },
        {{}, Ratio(1, 100), Exact, SiBrochure}},
    {161, Length, "m (metre)", "m (meter)", "metre|meter",
        [](X x) -> X { return x; },
        {"the SI unit of length", Ratio(1), Exact, SiBrochure}},
    {162, Length, "km (kilometre)", "km (kilometer)", "kilometre|kilometer",
        [](X x) -> X { return x * 1000; },
        {{}, Ratio(1000), Exact, SiBrochure}},
    {163, Length, "inch", {}, "in|″|\"",
        [](X x) -> X { return x * 0.0254L; },
        {{}, Inch, Exact, YardAndPound1959}},
    {164, Length, "ft (feet)", {}, "foot|feet|′|'",
        [](X x) -> X { return x * 0.3048L; },
        {"12 inches", Foot, Exact, YardAndPound1959}},
    {165, Length, "yd (yard)", {}, "yard",
        [](X x) -> X { return x * 36 * 0.0254L; },
        {"3 ft", Yard, Exact, YardAndPound1959}},
    {166, Length, "mile", {}, "mi",
        [](X x) -> X { return x * 1760 * 3 * 0.3048L; },
        {"1760 yd", Mile, Exact, YardAndPound1959}},
    {167, Length, "hand", {}, "hh",
        [](X x) -> X { return x * 4 / 12 * 0.3048L; },
        {"4 inches", Inch * 4, Exact, YardAndPound1959}},
    {168, Length, "furlong", {}, "fur",
        [](X x) -> X { return x * 220 * 3 * 0.3048L; },
        {"220 yd", Yard * 220, Exact, WeightsAndMeasures1985}},
    {169, Length, "fathom", {}, "ftm",
        [](X x) -> X { return x * 6 * 0.3048L; },
        {"6 ft", Fathom, Exact, NistHb44}},
    {170, Length, "cable UK", {}, "cable",
        [](X x) -> X { return x * 600 * 0.3048L; },
        {"100 fathoms (600 ft)", Fathom * 100, Exact, NistHb44, "the Admiralty cable is 608 ft, a tenth of the Admiralty nautical mile"}},
    {171, Length, "cable USA", {}, "cable",
        [](X x) -> X { return x * 720 * 0.3048L; },
        {"120 fathoms (720 international feet)", Fathom * 120, Exact, NistHb44}},
    {172, Length, "nautical mile", {}, "nmi",
        [](X x) -> X { return x * 1852; },
        {"the international nautical mile", Ratio(1852), Exact, NistSp811}},
    {173, Length, "angstrom", {}, "Å|ångström",
        [](X x) -> X { return x / 10000000000; },
        {{}, Ratio(1, 10000000000), Exact, NistSp811}},
    {174, Length, "micron", {}, "µm|μm|um|micrometre|micrometer",
        [](X x) -> X { return x / 1000000; },
        {"1 micrometre", Ratio(1, 1000000), Exact, SiBrochure}},
    {175, Length, "microinch", {}, "µin|uin",
        [](X x) -> X { return x * 0.0254L / 1000000; },
        {{}, Inch / 1000000, Exact, YardAndPound1959}},
    {176, Length, "Astronomical unit", {}, "AU",
        [](X x) -> X { return x * 149597870700; },
        {{}, Ratio(149597870700), Exact, Iau2012}},
    {177, Length, "lightyear", {}, "ly|light year|light-year",
        [](X x) -> X { return x * 9460730472580.8L * 1000; },
        {"the distance light travels in a Julian year (365.25 days)", Ratio(9460730472580800), Exact, NistSp811}},

    // 12 Lighting, base 179 "Lumen/m² (Lux)"
    {178, Lighting, "Lumen/cm²", {}, "lm/cm²|phot",
        [](X x) -> X { return x * 100 * 100; },
        {{}, Ratio(10000), Exact, NistSp811}},
    {179, Lighting, "Lumen/m² (Lux)", {}, "lux|lx|lm/m²",
        [](X x) -> X { return x; },
        {"the SI unit of illuminance, 1 lumen/m²", Ratio(1), Exact, SiBrochure}},
    {180, Lighting, "Lumen/in²", {}, "lm/in²",
        [](X x) -> X { return x / 0.0254L / 0.0254L; },
        {{}, 1 / (Inch * Inch), Exact, YardAndPound1959}},
    {181, Lighting, "Lumen/ft²", {}, "lm/ft²",
        [](X x) -> X { return x / 0.3048L / 0.3048L; },
        {{}, 1 / (Foot * Foot), Exact, YardAndPound1959}},
    {182, Lighting, "foot-candle", {}, "fc|footcandle|foot candle",
        [](X x) -> X { return R(181, x); },
        {"1 lumen/ft²", 1 / (Foot * Foot), Exact, NistSp811}},

    // 13 Liquid measure, base 184 "litre"
    {183, LiquidMeasure, "millilitre (cm³)", "milliliter (cm³)", "ml|cc|cm³",
        [](X x) -> X { return x / 1000; },
        {{}, Ratio(1, 1000), Exact, SiBrochure}},
    {184, LiquidMeasure, "litre", "liter", "l|ltr",
        [](X x) -> X { return x; },
        {"1 dm³", Ratio(1), Exact, SiBrochure}},
    {185, LiquidMeasure, "hectolitre", "hectoliter", "hl",
        [](X x) -> X { return x * 100; },
        {{}, Ratio(100), Exact, SiBrochure}},
    {186, LiquidMeasure, "kilolitre", "kiloliter", "kl",
        [](X x) -> X { return x * 1000; },
        {{}, Ratio(1000), Exact, SiBrochure}},
    {187, LiquidMeasure, "gallon USA", {}, "gallon|gal|US gallon|US gal",
        [](X x) -> X { return x * 3.785411784L; },
        {"231 in³", GallonUS, Exact, NistHb44}},
    {188, LiquidMeasure, "gallon UK", {}, "gallon|gal|imperial gallon|UK gallon|imp gal",
        [](X x) -> X { return x * 4.54609L; },
        {{}, GallonUK, Exact, WeightsAndMeasures1985}},
    {189, LiquidMeasure, "pint USA", {}, "pint|pt|US pint",
        [](X x) -> X { return R(187, x / 8); },
        {"1/8 gallon USA", GallonUS / 8, Exact, NistHb44}},
    {190, LiquidMeasure, "pint UK", {}, "pint|pt|imperial pint|UK pint",
        [](X x) -> X { return R(188, x / 8); },
        {"1/8 gallon UK", GallonUK / 8, Exact, WeightsAndMeasures1985}},
    {191, LiquidMeasure, "quart USA", {}, "quart|qt|US quart",
        [](X x) -> X { return R(187, x * 2 / 8); },
        {"1/4 gallon USA", GallonUS / 4, Exact, NistHb44}},
    {192, LiquidMeasure, "quart UK", {}, "quart|qt|imperial quart|UK quart",
        [](X x) -> X { return R(188, x * 2 / 8); },
        {"1/4 gallon UK", GallonUK / 4, Exact, WeightsAndMeasures1985}},
    {193, LiquidMeasure, "fluid ounce USA", {}, "fluid ounce|fl oz|floz|US fl oz",
        [](X x) -> X { return R(189, x / 16); },
        {"1/128 gallon USA", GallonUS / 128, Exact, NistHb44}},
    {194, LiquidMeasure, "fluid ounce UK", {}, "fluid ounce|fl oz|floz|imperial fl oz|UK fl oz",
        [](X x) -> X { return R(190, x / 20); },
        {"1/160 gallon UK", GallonUK / 160, Exact, WeightsAndMeasures1985}},
    {195, LiquidMeasure, "barrels(oil)", {}, "barrel|bbl|oil barrel",
        [](X x) -> X { return R(187, x * 42); },
        {"42 gallons USA", GallonUS * 42, Exact, NistHb44}},

    // 14 Mass / Weight, base 198 "kg (kilogram)"
    {196, MassWeight, "milligram", {}, "mg",
        [](X x) -> X { return x / 1000 / 1000; },
        {{}, Ratio(1, 1000000), Exact, SiBrochure}},
    {197, MassWeight, "gram", {}, "g",
        [](X x) -> X { return x / 1000; },
        {{}, Ratio(1, 1000), Exact, SiBrochure}},
    {198, MassWeight, "kg (kilogram)", {}, "kilogram|kilo",
        [](X x) -> X { return x; },
        {"the SI unit of mass", Ratio(1), Exact, SiBrochure}},
    {199, MassWeight, "oz (ounce)", {}, "ounce",
        [](X x) -> X { return x * 0.45359237L / 16; },
        {"1/16 lb", Ounce, Exact, YardAndPound1959}},
    {200, MassWeight, "lb (pound)", {}, "pound|lbs|lbm",
        [](X x) -> X { return x * 0.45359237L; },
        {"the avoirdupois pound", Pound, Exact, YardAndPound1959}},
    {201, MassWeight, "stone", {}, "st",
        [](X x) -> X { return R(200, x * 14); },
        {"14 lb", Pound * 14, Exact, WeightsAndMeasures1985}},
    {202, MassWeight, "slug", {}, "",
        [](X x) -> X { return x * 9.80665L / 0.3048L * 0.45359237L; },
        {"1 lbf × 1 sec²/ft", PoundForce / Foot, ByStandardGravity, NistSp811}},
    {203, MassWeight, "cwt (short) USA", {}, "cwt|short hundredweight",
        [](X x) -> X { return R(200, x * 100); },
        {"100 lb", Pound * 100, Exact, NistHb44}},
    {204, MassWeight, "cwt (long) UK", {}, "cwt|long hundredweight",
        [](X x) -> X { return R(200, x * 112); },
        {"112 lb", Pound * 112, Exact, WeightsAndMeasures1985}},
    {205, MassWeight, "ton (short) USA", {}, "ton|short ton",
        [](X x) -> X { return R(200, x * 2000); },
        {"2000 lb", Pound * 2000, Exact, NistHb44}},
    {206, MassWeight, "ton (long) UK", {}, "ton|long ton",
        [](X x) -> X { return R(200, x * 2240); },
        {"2240 lb", Pound * 2240, Exact, WeightsAndMeasures1985}},
    {207, MassWeight, "tonne (metric ton)", {}, "t|metric ton|metric tonne",
        [](X x) -> X { return x * 1000; },
        {{}, Ratio(1000), Exact, SiBrochure}},

    // 15 Power, base 208 "Watt"
    {208, Power, "Watt", {}, "W",
        [](X x) -> X { return x; },
        {"the SI unit of power, 1 J/sec", Ratio(1), Exact, SiBrochure}},
    {209, Power, "kW (kilowatt)", {}, "kilowatt",
        [](X x) -> X { return x * 1000; },
        {{}, Ratio(1000), Exact, SiBrochure}},
    {210, Power, "MW (Megawatt)", {}, "megawatt",
        [](X x) -> X { return x * 1000 * 1000; },
        {{}, Ratio(1000000), Exact, SiBrochure}},
    {211, Power, "Joule/sec", {}, "J/sec",
        [](X x) -> X { return x; },
        {{}, Ratio(1), Exact, SiBrochure}},
    {212, Power, "Joule/min", {}, "J/min",
        [](X x) -> X { return R(211, x / 60); },
        {{}, Ratio(1, 60), Exact, SiBrochure}},
    {213, Power, "Joule/hour", {}, "J/hour",
        [](X x) -> X { return R(211, x / 60 / 60); },
        {{}, Ratio(1, 3600), Exact, SiBrochure}},
    {214, Power, "kg-m/sec", {}, "kgm/sec",
        [](X x) -> X { return x * 9.80665L; },
        {"1 kgf × 1 m/sec", Gravity, ByStandardGravity, Cgpm1901}},
    {215, Power, "kg-m/min", {}, "kgm/min",
        [](X x) -> X { return R(214, x / 60); },
        {"1 kgf × 1 m/min", Gravity / 60, ByStandardGravity, Cgpm1901}},
    {216, Power, "kg-m/hour", {}, "kgm/hour",
        [](X x) -> X { return R(214, x / 60 / 60); },
        {"1 kgf × 1 m/hour", Gravity / 3600, ByStandardGravity, Cgpm1901}},
    {217, Power, "N-m/sec", {}, "Nm/sec",
        [](X x) -> X { return x; },
        {{}, Ratio(1), Exact, SiBrochure}},
    {218, Power, "N-m/min", {}, "Nm/min",
        [](X x) -> X { return R(217, x / 60); },
        {{}, Ratio(1, 60), Exact, SiBrochure}},
    {219, Power, "N-m/hour", {}, "Nm/hour",
        [](X x) -> X { return R(217, x / 60 / 60); },
        {{}, Ratio(1, 3600), Exact, SiBrochure}},
    {220, Power, "kcal/sec (steam)", {}, "",
        [](X x) -> X { return x * 4.1868L * 1000; },
        {"1000 IT calories per second", CalorieIT * 1000, Exact, NistSp811}},
    {221, Power, "kcal/min (steam)", {}, "",
        [](X x) -> X { return R(220, x / 60); },
        {"1000 IT calories per minute", CalorieIT * 1000 / 60, Exact, NistSp811}},
    {222, Power, "kcal/hour (steam)", {}, "",
        [](X x) -> X { return R(220, x / 60 / 60); },
        {"1000 IT calories per hour", CalorieIT * 1000 / 3600, Exact, NistSp811}},
    {223, Power, "HP (Horse power)", {}, "hp|horse power|horsepower|bhp",
        [](X x) -> X { return x * 745.69987158227022L; },
        {"550 ft × lbf/sec (mechanical horsepower)", Horsepower, ByStandardGravity, NistSp811, "the metric horsepower is 735.49875 W"}},
    {224, Power, "ft-lb/sec", {}, "ft-lbf/sec",
        [](X x) -> X { return R(214, x * 0.3048L * 0.45359237L); },
        {"1 lbf × 1 ft/sec", PoundForce * Foot, ByStandardGravity, NistSp811}},
    {225, Power, "ft-lb/min", {}, "ft-lbf/min",
        [](X x) -> X { return R(224, x / 60); },
        {"1 lbf × 1 ft/min", PoundForce * Foot / 60, ByStandardGravity, NistSp811}},
    {226, Power, "ft-lb/hour", {}, "ft-lbf/hour",
        [](X x) -> X { return R(224, x / 60 / 60); },
        {"1 lbf × 1 ft/hour", PoundForce * Foot / 3600, ByStandardGravity, NistSp811}},
    {227, Power, "Btu/sec (steam)", {}, "",
        [](X x) -> X { return x * 1055.05585262L; },
        {"1 IT Btu per second", BtuIT, Exact, NistSp811}},
    {228, Power, "Btu/min (steam)", {}, "",
        [](X x) -> X { return R(227, x / 60); },
        {"1 IT Btu per minute", BtuIT / 60, Exact, NistSp811}},
    {229, Power, "Btu/hour (steam)", {}, "",
        [](X x) -> X { return R(227, x / 60 / 60); },
        {"1 IT Btu per hour", BtuIT / 3600, Exact, NistSp811}},
    {230, Power, "Ton of Refrigeration", {}, "TR|refrigeration ton",
        [](X x) -> X { return R(229, x * 12000); },
        {"12000 IT Btu per hour", BtuIT * 12000 / 3600, Exact, NistSp811}},

    // 16 Pressure, base 235 "Bar"
    {231, Pressure, "N/m²", {}, "",
        [](X x) -> X { return x / 100000; },
        {{}, Ratio(1, 100000), Exact, SiBrochure}},
    {232, Pressure, "Pa (Pascal)", {}, "pascal",
        [](X x) -> X { return x / 100000; },
        {{}, Ratio(1, 100000), Exact, SiBrochure}},
    {233, Pressure, "kPa (kilopascal)", {}, "kilopascal",
        [](X x) -> X { return x / 100; },
        {{}, Ratio(1, 100), Exact, SiBrochure}},
    {234, Pressure, "millibar", {}, "mbar|hPa|hectopascal",
        [](X x) -> X { return x / 1000; },
        {{}, Ratio(1, 1000), Exact, NistSp811}},
    {235, Pressure, "Bar", {}, "",
        [](X x) -> X { return x; },
        {"100000 Pa", Ratio(1), Exact, NistSp811}},
    {236, Pressure, "kgf/cm²", {}, "kg/cm²|ksc",
        [](X x) -> X { return x * 9.80665L * 100 * 100 / 100000; },
        {"1 kgf/cm²", Gravity * 10000 / 100000, ByStandardGravity, Cgpm1901}},
    {237, Pressure, "Atmosphere", {}, "atm",
        [](X x) -> X { return x * 101325 / 100000; },
        {"101325 Pa", Atmosphere / 100000, ByStandardAtmosphere, Cgpm1954}},
    {238, Pressure, "mm.H2O", {}, "mmH2O|mm H2O|mmWC",
        [](X x) -> X { return x * 9.80665L / 100000; },
        {"1 mm of water of 1000 kg/m³ under standard gravity", Gravity / 100000, ByConventionalWaterDensity, NistSp811}},
    {239, Pressure, "m.H2O", {}, "mH2O|m H2O|mWC",
        [](X x) -> X { return x * 9.80665L * 1000 / 100000; },
        {"1 m of water of 1000 kg/m³ under standard gravity", Gravity * 1000 / 100000, ByConventionalWaterDensity, NistSp811}},
    {240, Pressure, "in.H20", {}, "in.H2O|inH2O|in H2O|inWC",
        [](X x) -> X { return x / 12 * 0.3048L * 9.80665L * 1000 / 100000; },
        {"1 inch of water of 1000 kg/m³ under standard gravity", Inch * Gravity * 1000 / 100000, ByConventionalWaterDensity, NistSp811}},
    {241, Pressure, "ft.H2O", {}, "ftH2O|ft H2O",
        [](X x) -> X { return x * 0.3048L * 9.80665L * 1000 / 100000; },
        {"1 ft of water of 1000 kg/m³ under standard gravity", Foot * Gravity * 1000 / 100000, ByConventionalWaterDensity, NistSp811}},
    {242, Pressure, "mm.Hg (Torr)", {}, "mmHg|mm Hg|torr",
        [](X x) -> X { return x * 101325 / 760 / 100000; },
        {"1/760 standard atmosphere (101325/760 Pa)", Torr / 100000, ByStandardAtmosphere, Cgpm1954, "the conventional millimetre of mercury, 133.322387415 Pa, is larger by 1.4 parts in 10 000 000"}},
    {243, Pressure, "in.Hg", {}, "inHg|in Hg",
        [](X x) -> X { return x * 25.4L * 101325 / 760 / 100000; },
        {"25.4 Torr", Torr * Ratio(254, 10) / 100000, ByStandardAtmosphere, Cgpm1954, "derived from the torr; the conventional inch of mercury is 3386.38864 Pa"}},
    {244, Pressure, "lbf/in² (psi)", {}, "psi|lb/in²",
        [](X x) -> X { return R(232, x * 9.80665L * 0.45359237L / 0.0254L / 0.0254L); },
        {"1 lbf/in²", PoundForce / (Inch * Inch) / 100000, ByStandardGravity, NistSp811}},
    {245, Pressure, "lbf/ft²", {}, "psf|lb/ft²",
        [](X x) -> X { return R(232, x * 9.80665L * 0.45359237L / 0.3048L / 0.3048L); },
        {"1 lbf/ft²", PoundForce / (Foot * Foot) / 100000, ByStandardGravity, NistSp811}},
    {246, Pressure, "ton-force (short)/in²", {}, "",
        [](X x) -> X { return R(244, x * 2000); },
        {"2000 lbf/in²", PoundForce * 2000 / (Inch * Inch) / 100000, ByStandardGravity, NistSp811}},
    {247, Pressure, "ton-force (short)/ft²", {}, "",
        [](X x) -> X { return R(245, x * 2000); },
        {"2000 lbf/ft²", PoundForce * 2000 / (Foot * Foot) / 100000, ByStandardGravity, NistSp811}},
    {248, Pressure, "ton-force (short)/m²", {}, "",
        [](X x) -> X { return R(232, x * 9.80665L * 0.45359237L * 2000); },
        {"2000 lbf/m²", PoundForce * 2000 / 100000, ByStandardGravity, NistSp811}},
    {249, Pressure, "ton-force (long)/in²", {}, "",
        [](X x) -> X { return R(244, x * 2240); },
        {"2240 lbf/in²", PoundForce * 2240 / (Inch * Inch) / 100000, ByStandardGravity, WeightsAndMeasures1985}},
    {250, Pressure, "ton-force (long)/ft²", {}, "",
        [](X x) -> X { return R(245, x * 2240); },
        {"2240 lbf/ft²", PoundForce * 2240 / (Foot * Foot) / 100000, ByStandardGravity, WeightsAndMeasures1985}},
    {251, Pressure, "ton-force (long)/m²", {}, "",
        [](X x) -> X { return R(232, x * 9.80665L * 0.45359237L * 2240); },
        {"2240 lbf/m²", PoundForce * 2240 / 100000, ByStandardGravity, WeightsAndMeasures1985}},
    {252, Pressure, "tonne-force/in²", {}, "",
        [](X x) -> X { return R(232, x * 9.80665L * 1000 / 0.0254L / 0.0254L); },
        {"1000 kgf/in²", Gravity * 1000 / (Inch * Inch) / 100000, ByStandardGravity, Cgpm1901}},
    {253, Pressure, "tonne-force/ft²", {}, "",
        [](X x) -> X { return R(232, x * 9.80665L * 1000 / 0.3048L / 0.3048L); },
        {"1000 kgf/ft²", Gravity * 1000 / (Foot * Foot) / 100000, ByStandardGravity, Cgpm1901}},
    {254, Pressure, "tonne-force/m²", {}, "",
        [](X x) -> X { return R(232, x * 9.80665L * 1000); },
        {"1000 kgf/m²", Gravity * 1000 / 100000, ByStandardGravity, Cgpm1901}},

    // 17 Torque, base 255 "N-m   "; 262 goes through rule 223 of Power
    {255, Torque, "N-m   ", {}, "N·m|Nm|newton metre|newton meter",
        [](X x) -> X { return x; },
        {"the SI unit of torque, 1 N × 1 m", Ratio(1), Exact, SiBrochure}},
    {256, Torque, "kg-m   ", {}, "kgm|kgf·m|kgf-m",
        [](X x) -> X { return x * 9.80665L; },
        {"1 kgf × 1 m", Gravity, ByStandardGravity, Cgpm1901}},
    {257, Torque, "ounce-foot", {}, "oz-ft|ozf-ft",
        [](X x) -> X { return R(256, x * 0.45359237L / 16 * 0.3048L); },
        {"1 ounce-force × 1 ft", Ounce * Gravity * Foot, ByStandardGravity, NistSp811}},
    {258, Torque, "ounce-inch", {}, "oz-in|ozf-in",
        [](X x) -> X { return R(257, x / 12); },
        {"1 ounce-force × 1 inch", Ounce * Gravity * Inch, ByStandardGravity, NistSp811}},
    {259, Torque, "lb-foot", {}, "lb-ft|lbf-ft|pound-foot|pound foot",
        [](X x) -> X { return R(256, x * 0.45359237L * 0.3048L); },
        {"1 lbf × 1 ft", PoundForce * Foot, ByStandardGravity, NistSp811}},
    {260, Torque, "lb-inch", {}, "lb-in|lbf-in|pound-inch|pound inch",
        [](X x) -> X { return R(259, x / 12); },
        {"1 lbf × 1 inch", PoundForce * Inch, ByStandardGravity, NistSp811}},
    {261, Torque, "kW/rpm", {}, "",
        [](X x) -> X { return x * 60 * 1000 / 2 / Pi; },
        {"the torque of 1 kW at 1 revolution per minute", {30000, -1}, Exact, Geometry}},
    {262, Torque, "HP/rpm", {}, "",
        [](X x) -> X { return R(261, R(223, x / 1000)); },
        {"the torque of 1 HP at 1 revolution per minute", {Horsepower * 30, -1}, ByStandardGravity, NistSp811}},

    // 18 Temperature, base 265 "°Kelvin"
    {263, Temperature, "°Celsius", {}, "°C|C|degC|deg C|celsius|centigrade|degrees celsius",
        [](X x) -> X { return x + 273.15L; },
        {"K = °C + 273.15", {1, 0, Proportional, Ratio(27315, 100)}, Exact, SiBrochure}},
    {264, Temperature, "°Fahrenheit", {}, "°F|F|degF|deg F|fahrenheit|degrees fahrenheit",
        [](X x) -> X { return (x - 32) / 1.8L + 273.15L; },
        {"K = (°F − 32) × 5/9 + 273.15", {Ratio(5, 9), 0, Proportional, Ratio(27315, 100) - Ratio(160, 9)}, Exact, NistSp811}},
    {265, Temperature, "°Kelvin", {}, "K|°K|degK|kelvin",
        [](X x) -> X { return x; },
        {"the SI unit of temperature", Ratio(1), Exact, SiBrochure}},
    {266, Temperature, "°Rankine", {}, "°R|R|degR|rankine",
        [](X x) -> X { return x / 1.8L; },
        {{}, Ratio(5, 9), Exact, NistSp811}},

    // 19 Time, base 267 "sec"
    {267, Time, "sec", {}, "",
        [](X x) -> X { return x; },
        {"the SI unit of time", Ratio(1), Exact, SiBrochure}},
    {268, Time, "min", {}, "",
        [](X x) -> X { return x * 60; },
        {{}, Ratio(60), Exact, SiBrochure}},
    {269, Time, "hour", {}, "",
        [](X x) -> X { return R(268, x * 60); },
        {{}, Ratio(3600), Exact, SiBrochure}},
    {270, Time, "day", {}, "d",
        [](X x) -> X { return R(269, x * 24); },
        {{}, Ratio(86400), Exact, SiBrochure}},
    {271, Time, "week", {}, "wk",
        [](X x) -> X { return R(270, x * 7); },
        {"7 days", Ratio(604800), Exact, SiBrochure}},
    {272, Time, "year", {}, "yr",
        [](X x) -> X { return R(270, x * 365); },
        {"365 days (a common year)", Ratio(31536000), Exact, NistSp811, "the Julian year is 365.25 days, the Gregorian year 365.2425 days on average"}},
    {273, Time, "leap year", {}, "",
        [](X x) -> X { return R(270, x * 366); },
        {"366 days", Ratio(31622400), Exact, NistSp811}},

    // 20 Velocity, base 280 "m/sec"
    {274, Velocity, "mm/sec", {}, "",
        [](X x) -> X { return x / 1000; },
        {{}, Ratio(1, 1000), Exact, SiBrochure}},
    {275, Velocity, "mm/min", {}, "",
        [](X x) -> X { return R(274, x / 60); },
        {{}, Ratio(1, 60000), Exact, SiBrochure}},
    {276, Velocity, "mm/hour", {}, "",
        [](X x) -> X { return R(275, x / 60); },
        {{}, Ratio(1, 3600000), Exact, SiBrochure}},
    {277, Velocity, "cm/sec", {}, "",
        [](X x) -> X { return R(274, x * 10); },
        {{}, Ratio(1, 100), Exact, SiBrochure}},
    {278, Velocity, "cm/min", {}, "",
        [](X x) -> X { return R(277, x / 60); },
        {{}, Ratio(1, 6000), Exact, SiBrochure}},
    {279, Velocity, "cm/hour", {}, "",
        [](X x) -> X { return R(278, x / 60); },
        {{}, Ratio(1, 360000), Exact, SiBrochure}},
    {280, Velocity, "m/sec", {}, "metre/sec|meter/sec",
        [](X x) -> X { return x; },
        {"the SI unit of velocity", Ratio(1), Exact, SiBrochure}},
    {281, Velocity, "m/min", {}, "",
        [](X x) -> X { return x / 60; },
        {{}, Ratio(1, 60), Exact, SiBrochure}},
    {282, Velocity, "m/hour", {}, "",
        [](X x) -> X { return R(281, x / 60); },
        {{}, Ratio(1, 3600), Exact, SiBrochure}},
    {283, Velocity, "km/sec", {}, "",
        [](X x) -> X { return x * 1000; },
        {{}, Ratio(1000), Exact, SiBrochure}},
    {284, Velocity, "km/min", {}, "",
        [](X x) -> X { return R(283, x / 60); },
        {{}, Ratio(1000, 60), Exact, SiBrochure}},
    {285, Velocity, "km/hour", {}, "km/h|kph|kmh|kilometre/hour|kilometer/hour",
        [](X x) -> X { return R(284, x / 60); },
        {{}, Ratio(1000, 3600), Exact, SiBrochure}},
    {286, Velocity, "inch/sec", {}, "in/sec|ips",
        [](X x) -> X { return x * 0.0254L; },
        {{}, Inch, Exact, YardAndPound1959}},
    {287, Velocity, "inch/min", {}, "in/min",
        [](X x) -> X { return R(286, x / 60); },
        {{}, Inch / 60, Exact, YardAndPound1959}},
    {288, Velocity, "inch/hour", {}, "in/hour",
        [](X x) -> X { return R(287, x / 60); },
        {{}, Inch / 3600, Exact, YardAndPound1959}},
    {289, Velocity, "ft/sec", {}, "foot/sec|feet/sec|fps",
        [](X x) -> X { return x * 0.3048L; },
        {{}, Foot, Exact, YardAndPound1959}},
    {290, Velocity, "ft/min", {}, "foot/min|feet/min|fpm",
        [](X x) -> X { return R(289, x / 60); },
        {{}, Foot / 60, Exact, YardAndPound1959}},
    {291, Velocity, "ft/hour", {}, "foot/hour|feet/hour",
        [](X x) -> X { return R(290, x / 60); },
        {{}, Foot / 3600, Exact, YardAndPound1959}},
    {292, Velocity, "mile/sec", {}, "mi/sec",
        [](X x) -> X { return x * 1.609344L * 1000; },
        {{}, Mile, Exact, YardAndPound1959}},
    {293, Velocity, "mile/min", {}, "mi/min",
        [](X x) -> X { return R(292, x / 60); },
        {{}, Mile / 60, Exact, YardAndPound1959}},
    {294, Velocity, "mile/hour", {}, "mph|mi/hour|miles/hour",
        [](X x) -> X { return R(293, x / 60); },
        {{}, Mile / 3600, Exact, YardAndPound1959}},
    {295, Velocity, "knot", {}, "kn|kt",
        [](X x) -> X { return R(282, x * 1852); },
        {"1 nautical mile per hour", Ratio(1852, 3600), Exact, NistSp811}},
    {296, Velocity, "Mach (sea level)", {}, "",
        [](X x) -> X { return x * 340.3L; },
        {"the speed of sound at sea level, rounded", Ratio(3403, 10), Approximate, IcaoAtmosphere, "the standard atmosphere gives 340.294 m/sec at 15 °C; the speed of sound changes with the temperature"}},

    // 21 Viscosity Dynamic, base 297 "centipoise"
    {297, ViscosityDynamic, "centipoise", {}, "cP",
        [](X x) -> X { return x; },
        {"1 mPa × sec", Ratio(1), Exact, NistSp811}},
    {298, ViscosityDynamic, "Poise", {}, "P",
        [](X x) -> X { return x * 100; },
        {"0.1 Pa × sec", Ratio(100), Exact, NistSp811}},
    {299, ViscosityDynamic, "Pascal-sec", {}, "Pa·s|Pa-s",
        [](X x) -> X { return x * 1000; },
        {{}, Ratio(1000), Exact, SiBrochure}},
    {300, ViscosityDynamic, "N-sec/m²", {}, "N·s/m²|N-s/m²",
        [](X x) -> X { return x * 1000; },
        {{}, Ratio(1000), Exact, SiBrochure}},
    {301, ViscosityDynamic, "gram-sec/m²", {}, "",
        [](X x) -> X { return x * 9.80665L; },
        {"1 gram-force × 1 sec/m²", Gravity, ByStandardGravity, Cgpm1901}},
    {302, ViscosityDynamic, "gram-sec/ft²", {}, "",
        [](X x) -> X { return R(301, x / 0.3048L / 0.3048L); },
        {"1 gram-force × 1 sec/ft²", Gravity / (Foot * Foot), ByStandardGravity, Cgpm1901}},
    {303, ViscosityDynamic, "kg-sec/m²", {}, "",
        [](X x) -> X { return x * 9.80665L * 1000; },
        {"1 kgf × 1 sec/m²", Gravity * 1000, ByStandardGravity, Cgpm1901}},
    {304, ViscosityDynamic, "kg-sec/ft²", {}, "",
        [](X x) -> X { return R(303, x / 0.3048L / 0.3048L); },
        {"1 kgf × 1 sec/ft²", Gravity * 1000 / (Foot * Foot), ByStandardGravity, Cgpm1901}},
    {305, ViscosityDynamic, "lbf-sec/m²", {}, "",
        [](X x) -> X { return R(303, x * 0.45359237L); },
        {"1 lbf × 1 sec/m²", PoundForce * 1000, ByStandardGravity, NistSp811}},
    {306, ViscosityDynamic, "lbf-sec/ft² (Slug/ft-sec)", {}, "Slug/ft-sec",
        [](X x) -> X { return R(305, x / 0.3048L / 0.3048L); },
        {"1 lbf × 1 sec/ft²", PoundForce * 1000 / (Foot * Foot), ByStandardGravity, NistSp811}},

    // 22 Viscosity Kinematic, base 307 "centistokes (mm²/sec)"
    {307, ViscosityKinematic, "centistokes (mm²/sec)", {}, "cSt|mm²/sec",
        [](X x) -> X { return x; },
        {"1 mm²/sec", Ratio(1), Exact, NistSp811}},
    {308, ViscosityKinematic, "Stokes (cm²/sec)", {}, "St|stoke",
        [](X x) -> X { return x * 100; },
        {"1 cm²/sec", Ratio(100), Exact, NistSp811}},
    {309, ViscosityKinematic, "cm²/sec", {}, "",
        [](X x) -> X { return x * 100; },
        {{}, Ratio(100), Exact, SiBrochure}},
    {310, ViscosityKinematic, "m²/sec", {}, "",
        [](X x) -> X { return R(309, x * 100 * 100); },
        {{}, Ratio(1000000), Exact, SiBrochure}},
    {311, ViscosityKinematic, "in²/sec", {}, "",
        [](X x) -> X { return R(310, x * 0.0254L * 0.0254L); },
        {{}, Inch * Inch * 1000000, Exact, YardAndPound1959}},
    {312, ViscosityKinematic, "ft²/sec", {}, "",
        [](X x) -> X { return R(310, x * 0.3048L * 0.3048L); },
        {{}, Foot * Foot * 1000000, Exact, YardAndPound1959}},

    // 23 Volume / Capacity, base 315 "m³"; the liquid units carry three trailing spaces
    {313, VolumeCapacity, "mm³", {}, "cubic millimetre|cubic millimeter|cu mm",
        [](X x) -> X { return x / 1000 / 1000 / 1000; },
        {{}, Ratio(1, 1000000000), Exact, SiBrochure}},
    {314, VolumeCapacity, "cm³", {}, "cc|cubic centimetre|cubic centimeter|cu cm",
        [](X x) -> X { return x / 100 / 100 / 100; },
        {{}, Ratio(1, 1000000), Exact, SiBrochure}},
    {315, VolumeCapacity, "m³", {}, "cubic metre|cubic meter|cu m|cbm",
        [](X x) -> X { return x; },
        {"the SI unit of volume", Ratio(1), Exact, SiBrochure}},
    {316, VolumeCapacity, "in³", {}, "cubic inch|cu in",
        [](X x) -> X { return x * 0.0254L * 0.0254L * 0.0254L; },
        {{}, CubicInch, Exact, YardAndPound1959}},
    {317, VolumeCapacity, "ft³", {}, "cubic foot|cubic feet|cu ft",
        [](X x) -> X { return x * 0.3048L * 0.3048L * 0.3048L; },
        {{}, CubicFoot, Exact, YardAndPound1959}},
    {318, VolumeCapacity, "yd³", {}, "cubic yard|cu yd",
        [](X x) -> X { return R(317, x * 3 * 3 * 3); },
        {{}, CubicYard, Exact, YardAndPound1959}},
    {319, VolumeCapacity, "millilitre   ", "milliliter   ", "ml",
        [](X x) -> X { return x / 100 / 100 / 100; },
        {{}, Ratio(1, 1000000), Exact, SiBrochure}},
    {320, VolumeCapacity, "litre   ", "liter   ", "l|ltr",
        [](X x) -> X { return x / 1000; },
        {"1 dm³", Ratio(1, 1000), Exact, SiBrochure}},
    {321, VolumeCapacity, "hectolitre   ", "hectoliter   ", "hl",
        [](X x) -> X { return x / 10; },
        {{}, Ratio(1, 10), Exact, SiBrochure}},
    {322, VolumeCapacity, "kilolitre   ", "kiloliter   ", "kl",
        [](X x) -> X { return x; },
        {{}, Ratio(1), Exact, SiBrochure}},
    {323, VolumeCapacity, "gallon USA   ", {}, "gallon|gal|US gallon|US gal",
        [](X x) -> X { return R(320, x * 3.785411784L); },
        {"231 in³", GallonUS / 1000, Exact, NistHb44}},
    {324, VolumeCapacity, "gallon UK   ", {}, "gallon|gal|imperial gallon|UK gallon|imp gal",
        [](X x) -> X { return R(320, x * 4.54609L); },
        {{}, GallonUK / 1000, Exact, WeightsAndMeasures1985}},
    {325, VolumeCapacity, "pint USA   ", {}, "pint|pt|US pint",
        [](X x) -> X { return R(323, x / 8); },
        {"1/8 gallon USA", GallonUS / 8 / 1000, Exact, NistHb44}},
    {326, VolumeCapacity, "pint UK   ", {}, "pint|pt|imperial pint|UK pint",
        [](X x) -> X { return R(324, x / 8); },
        {"1/8 gallon UK", GallonUK / 8 / 1000, Exact, WeightsAndMeasures1985}},
    {327, VolumeCapacity, "quart USA   ", {}, "quart|qt|US quart",
        [](X x) -> X { return R(325, x * 2); },
        {"1/4 gallon USA", GallonUS / 4 / 1000, Exact, NistHb44}},
    {328, VolumeCapacity, "quart UK   ", {}, "quart|qt|imperial quart|UK quart",
        [](X x) -> X { return R(326, x * 2); },
        {"1/4 gallon UK", GallonUK / 4 / 1000, Exact, WeightsAndMeasures1985}},
    {329, VolumeCapacity, "fluid ounce USA   ", {}, "fluid ounce|fl oz|floz|US fl oz",
        [](X x) -> X { return R(325, x / 16); },
        {"1/128 gallon USA", GallonUS / 128 / 1000, Exact, NistHb44}},
    {330, VolumeCapacity, "fluid ounce UK   ", {}, "fluid ounce|fl oz|floz|imperial fl oz|UK fl oz",
        [](X x) -> X { return R(326, x / 20); },
        {"1/160 gallon UK", GallonUK / 160 / 1000, Exact, WeightsAndMeasures1985}},
};
// clang-format on

static_assert(
    [] {
        // This runs at compile time over all UnitCount slots. Row i must carry index i, which lets
        // UnitRowOf, ApplyRule, DefinitionOf and the name arrays use a unit index directly as an
        // array position. Every row must also have a rule, so ApplyRule never calls through a null
        // pointer. Renumbering or reordering a row stops the build here with the message below.
        for (int i = 0; i < UnitCount; ++i)
            if (kUnitRows[i].index != i || kUnitRows[i].rule == nullptr)
                return false;
        // This is reached only when no slot failed, and the lambda's result becomes the
        // static_assert's condition.
        return true;
    }(),
    "every unit index has exactly one row, in order");

// The row is found by position, which the index check above makes equal to its index. There is no
// range check, so the unit must lie in 0 to UnitCount−1. CategoryOfUnit is the only lookup in this
// file that tests its argument.
const UnitRow& UnitRowOf(UnitIndex unit) {
    // The reference points into a namespace-scope constexpr table, so it stays valid for the whole
    // run.
    return kUnitRows[unit];
}

double ApplyRule(UnitIndex unit, double value) {
    // Only this single rounding is applied here; any further roundings come from R calls inside
    // the rule itself.
    return ToDouble(kUnitRows[unit].rule(value));
}

namespace {

// Lets one rule finish through another. It is declared above the rows so their lambdas can name
// it, and defined here after ApplyRule, which it calls. Example: 2 stone in row 201 passes 28 to
// rule 200, which returns 28 × 0.45359237 = 12.70058636 kg.
double R(UnitIndex n, X v) {
    // The intermediate X value is rounded to a double before rule n sees it, so a chain rounds
    // once per link. Chains can run several deep: mm/hour goes through rule 275, then 274,
    // dividing by 60, by 60 again, then by 1000.
    return ApplyRule(n, ToDouble(v));
}

} // namespace

// The base unit of each category: the unit its rules convert into, of size 1.
constexpr std::array<UnitIndex, CategoryCount> kBaseUnits = {
    1,   5,   22,  39,  46,  73,  85,  104, 125, 132, 147, 161,
    179, 184, 198, 208, 235, 255, 265, 267, 280, 297, 307, 315,
};

// Checks at compile time that kBaseUnits names, for each category, a row that belongs to that
// category and whose definition measure reports isBase(). A base index pointing into a
// neighbouring category, or at a unit whose measure fails isBase(), stops the build.
static_assert(
    [] {
        // c walks the categories in their row order, so kBaseUnits must be listed in that same
        // order. For example, entry 11, 161, has to be a Length row.
        for (int c = 0; c < CategoryCount; ++c) {
            // This indexes kUnitRows by the base unit, relying on the earlier check that row i has
            // index i.
            const UnitRow& row = kUnitRows[kBaseUnits[static_cast<std::size_t>(c)]];
            // CategoryRow maps the row's Category to the same integer that c counts. Example: for
            // c = 18 the base is 265, °Kelvin, a Temperature row whose measure is Ratio(1).
            if (CategoryRow(row.category) != c || !row.definition.measure.isBase())
                return false;
        }
        // Every category passed, so the assertion holds.
        return true;
    }(),
    "each category's base unit is one of its units, of size 1");

} // namespace dravenholm::detail

namespace dravenholm {

using detail::kUnitRows;

// Built at compile time by placing each row's European name at its index; the index check
// guarantees each slot is written exactly once. Names keep any trailing spaces. For example, the
// three spaces on the Volume / Capacity liquid units keep them distinct from the identically spelt
// Liquid measure units.
constexpr std::array<std::string_view, UnitCount> UnitNamesEurope = [] {
    std::array<std::string_view, UnitCount> names{};
    // Rows can be visited in any order here because the destination slot comes from row.index, not
    // from the loop position.
    for (const auto& row : kUnitRows)
        names[row.index] = row.europe;
    return names;
}();

// Built the same way as the European list, except that a row with an empty USA name falls back to
// its European name. Row 161 gives "m (meter)", while row 187, which has no USA name, keeps
// "gallon USA".
constexpr std::array<std::string_view, UnitCount> UnitNamesUSA = [] {
    std::array<std::string_view, UnitCount> names{};
    // An empty usa field means the unit is spelt the same in both lists. Rows 319–322 give their
    // USA names with the same three trailing spaces as their European ones.
    for (const auto& row : kUnitRows)
        names[row.index] = row.usa.empty() ? row.europe : row.usa;
    return names;
}();

// Display names indexed by category row, in the order of the Category list. A later static_assert
// compares them with a literal second copy, so any reordering or misspelling here fails the build.
constexpr std::array<std::string_view, CategoryCount> CategoryNames = {
    "Acceleration",
    "Angles",
    "Area",
    "Circular measure",
    "Density",
    "Energy",
    "Flow Rate (volume)",
    "Flow Rate (mass)",
    "Force",
    "Frequency",
    "Fuel consumption",
    "Length",
    "Lighting",
    "Liquid measure",
    "Mass / Weight",
    "Power",
    "Pressure",
    "Torque",
    "Temperature",
    "Time",
    "Velocity",
    "Viscosity Dynamic",
    "Viscosity Kinematic",
    "Volume / Capacity",
};

// Derives each category's first unit and unit count in one pass over the rows: the first row seen
// for a category sets first, and every row adds one to count. This gives contiguous ranges only
// because the rows are grouped, which the next static_assert proves. Example: Acceleration gets
// first 0 and count 5, Angles first 5 and count 15, Area first 20 and count 16.
constexpr std::array<CategoryRange, CategoryCount> CategoryRanges = [] {
    // The array starts zero-initialised, so a count of 0 marks a category not yet seen.
    std::array<CategoryRange, CategoryCount> ranges{};
    for (const auto& row : kUnitRows) {
        // CategoryRow picks the slot, and the cast converts that row to std::size_t to index the
        // std::array.
        CategoryRange& range = ranges[static_cast<std::size_t>(CategoryRow(row.category))];
        // Only a category's first row sets first. Later rows leave it alone, and because rows are
        // visited in ascending index order, first is the smallest index in the group.
        if (range.count == 0)
            range.first = row.index;
        // For Volume / Capacity this reaches 18, covering rows 313 to 330.
        ++range.count;
    }
    return ranges;
}();

// Proves two things at compile time. First, adjacent rows either stay in one category or step up
// by exactly one, so each category's rows are contiguous and none is skipped. Second, the derived
// ranges tile 0 to UnitCount−1 with no empty category. A row filed under a wrong category in the
// middle of another group fails the first loop, because the category row would step back down.
static_assert(
    [] {
        // Each category's rows stand together, the categories in the list's order.
        for (int i = 1; i < UnitCount; ++i)
            if (CategoryRow(kUnitRows[i].category) < CategoryRow(kUnitRows[i - 1].category) ||
                CategoryRow(kUnitRows[i].category) > CategoryRow(kUnitRows[i - 1].category) + 1)
                return false;
        // next is where the following category must begin. Starting at 0 also forces category 0 to
        // begin at row 0.
        int next = 0;
        // CategoryRanges is walked in category order, so each range must start exactly where the
        // previous one ended.
        for (const auto& range : CategoryRanges) {
            // A nonzero count is required too, because an empty category would otherwise keep
            // first 0 and count 0 and slip through unnoticed.
            if (range.first != next || range.count == 0)
                return false;
            // Example: after Acceleration next is 5, after Angles 20, after Area 36.
            next += range.count;
        }
        // The counts must end exactly at UnitCount. For the rows 0 to 330 shown, the 24 counts add
        // up to 331.
        return next == UnitCount;
    }(),
    "the categories cover every unit once, in ascending order");

// The named categories and units of UnitIndices.h stand where their names say.
// clang-format off
static_assert([] {
    // A literal second copy of the 24 category names. Comparing CategoryNames with it element by
    // element fails the build if either list is reordered or misspelt.
    const std::string_view names[CategoryCount] = {
        "Acceleration", "Angles", "Area", "Circular measure", "Density", "Energy",
        "Flow Rate (volume)", "Flow Rate (mass)", "Force", "Frequency", "Fuel consumption",
        "Length", "Lighting", "Liquid measure", "Mass / Weight", "Power", "Pressure", "Torque",
        "Temperature", "Time", "Velocity", "Viscosity Dynamic", "Viscosity Kinematic",
        "Volume / Capacity"};
    // Each position c must hold the same text in both lists, for example "Torque" at 17 and
    // "Temperature" at 18.
    for (int c = 0; c < CategoryCount; ++c)
        if (CategoryNames[static_cast<size_t>(c)] != names[c])
            return false;
    // This also ties the list's length to the enum: VolumeCapacity, the last category, must map to
    // row CategoryCount−1.
    return CategoryRow(Category::VolumeCapacity) == CategoryCount - 1;
}(), "the category names follow the rows of the category list");
// clang-format on

namespace {

// Compares exactly with the European name, trailing spaces included. So "litre" matches only row
// 184 and not row 320's "litre   ", and "N-m" matches row 69 but not Torque's "N-m   ". There is
// no range check on u; in a constant expression an out-of-range index makes the assertion a
// compile error rather than a false result.
constexpr bool Names(UnitIndex u, std::string_view europe) {
    return kUnitRows[u].europe == europe;
}

// True when both first and last fall inside the category's derived range. Angles spans 5 to 19, so
// Spans(Angles, 5, 19) holds and any index of 20 or above fails. It does not check that first is
// no greater than last.
constexpr bool Spans(Category category, UnitIndex first, UnitIndex last) {
    const CategoryRange& range = CategoryRanges[static_cast<size_t>(CategoryRow(category))];
    // range.first + range.count is one past the category's last unit, hence the strict comparison.
    return first >= range.first && last < range.first + range.count;
}

} // namespace

// Pins the angle constants named in UnitIndices.h to their rows and confirms they lie in the
// Angles category. Each checked name occurs in a single row, so unit::Degrees must be 5 and
// unit::LastCircleFraction 19. Renumbering the angle rows without updating those constants stops
// the build.
static_assert(Names(unit::Degrees, "degrees (angle)") && Names(unit::Sine, "sine of angle") &&
              Names(unit::Cosine, "cosine of angle") && Names(unit::Tangent, "tangent of angle") &&
              Names(unit::FirstCircleFraction, "full circle") &&
              Names(unit::LastCircleFraction, "1/16 circle") &&
              Spans(Category::Angles, unit::Degrees, unit::LastCircleFraction));
// Checks that the plain area units run from mm² to sq mile (20 to 29) and that the six diameter
// circles follow. Comparing the category's range with FirstPlainArea and YdDiameterCircle forces
// the circles to close the category: 35 − 20 + 1 = 16 rows.
static_assert(Names(unit::FirstPlainArea, "mm²") && Names(unit::SquareMetre, "m²") &&
              Names(unit::LastPlainArea, "sq mile") &&
              Names(unit::MmDiameterCircle, "mm diameter circle") &&
              Names(unit::CmDiameterCircle, "cm diameter circle") &&
              Names(unit::MDiameterCircle, "m diameter circle") &&
              Names(unit::InDiameterCircle, "in diameter circle") &&
              Names(unit::FtDiameterCircle, "ft diameter circle") &&
              Names(unit::YdDiameterCircle, "yd diameter circle") &&
              CategoryRanges[CategoryRow(Category::Area)].first == unit::FirstPlainArea &&
              CategoryRanges[CategoryRow(Category::Area)].count ==
                  unit::YdDiameterCircle - unit::FirstPlainArea + 1);
// The four circular-measure units must make up the whole category, starting at unit::Radius. The
// base, row 39, has the bare European name "Area"; no other row has that name, though it is also
// the display name of category 2.
static_assert(Names(unit::Radius, "Radius") && Names(unit::Diameter, "Diameter") &&
              Names(unit::Circumference, "Circumference") && Names(unit::CircleArea, "Area") &&
              CategoryRanges[CategoryRow(Category::CircularMeasure)].first == unit::Radius &&
              CategoryRanges[CategoryRow(Category::CircularMeasure)].count == 4);
// Km/litre must open the fuel rows, and the reciprocal block, from litre/km to gallon UK/mile,
// must close them. The whole run must sit inside Fuel consumption, which is 147 to 158.
static_assert(Names(unit::KmPerLitre, "km/litre") && Names(unit::FirstReciprocalFuel, "litre/km") &&
              Names(unit::LastReciprocalFuel, "gallon UK/mile") &&
              Spans(Category::FuelConsumption, unit::KmPerLitre, unit::LastReciprocalFuel));
// The temperature category must be exactly Celsius, Fahrenheit, Kelvin and Rankine, starting at
// unit::Celsius. Two of these, Celsius and Fahrenheit, carry an offset in their Proportional
// definitions: 273.15 and 273.15 − 160/9 ≈ 255.372.
static_assert(Names(unit::Celsius, "°Celsius") && Names(unit::Fahrenheit, "°Fahrenheit") &&
              Names(unit::Kelvin, "°Kelvin") && Names(unit::Rankine, "°Rankine") &&
              CategoryRanges[CategoryRow(Category::Temperature)].first == unit::Celsius &&
              CategoryRanges[CategoryRow(Category::Temperature)].count == 4);

// Single named units must keep their European names. "litre" resolves to 184 in Liquid measure and
// "tonne (metric ton)" to 207 in Mass / Weight; both strings appear in no other row.
static_assert(Names(unit::Radian, "radians") && Names(unit::Joule, "Joule") &&
              Names(unit::Newton, "Newton") && Names(unit::Hertz, "Hz (Hertz)") &&
              Names(unit::Metre, "m (metre)") && Names(unit::Lux, "Lumen/m² (Lux)") &&
              Names(unit::Litre, "litre") && Names(unit::Gram, "gram") &&
              Names(unit::Tonne, "tonne (metric ton)") && Names(unit::Watt, "Watt") &&
              Names(unit::Pascal, "Pa (Pascal)") && Names(unit::Bar, "Bar") &&
              Names(unit::Second, "sec"));

// Returns a reference into the compile-time table, valid for the program's whole run. It has the
// same 0 to UnitCount−1 precondition as UnitRowOf.
const UnitDefinition& DefinitionOf(UnitIndex unit) {
    // The definition records the unit's exact size in its category's base unit, alongside the
    // decimal rule that ApplyRule runs.
    return kUnitRows[unit].definition;
}

// Takes the category as an int row rather than a Category, and indexes kBaseUnits without a range
// check, so the argument must lie in 0 to CategoryCount−1. Example: BaseUnitOf(11) is 161, the
// metre, which is the unit ApplyRule returns for every Length unit.
UnitIndex BaseUnitOf(int category) {
    // The cast to std::size_t only changes how the row indexes the array.
    return detail::kBaseUnits[static_cast<std::size_t>(category)];
}

// Maps a unit to its category row through a table filled once at compile time from CategoryRanges,
// so each call is a single array read. Example: unit 164, ft, lies in Length's range 159 to 177
// and gives 11.
int CategoryOfUnit(UnitIndex unit) {
    // std::int8_t holds every row because there are 24 categories. static constexpr keeps one copy
    // of the table for all calls.
    static constexpr auto kCategoryOfUnit = [] {
        std::array<std::int8_t, UnitCount> table{};
        // The ranges tile every unit once, as checked above, so each slot is written exactly once.
        // No slot keeps the zero it started with and gets misread as Acceleration.
        for (int c = 0; c < CategoryCount; ++c) {
            const auto& range = CategoryRanges[static_cast<size_t>(c)];
            // u runs from range.first up to one before range.first + range.count, matching the
            // bound Spans uses.
            for (int u = range.first; u < range.first + range.count; ++u)
                table[static_cast<size_t>(u)] = static_cast<std::int8_t>(c);
        }
        // The finished table has one category row per unit, in unit order.
        return table;
    }();
    // Units at or beyond UnitCount return −1 instead of reading past the table.
    return unit < UnitCount ? kCategoryOfUnit[unit] : -1;
}

} // namespace dravenholm
