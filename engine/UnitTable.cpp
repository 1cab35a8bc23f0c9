// The catalogue: one row per unit (index, category, European name, USA name where it differs,
// the names and symbols people type, rule to the category's base unit), grouped by category;
// the category ranges are derived from the rows. Each rule works in extended precision,
// strictly left to right; R(n, v) hands v, rounded to a double, to the rule of unit n.

#include "UnitTable.h"

namespace dravenholm::detail {

namespace {

// Reciprocal rules divide by the value itself.
X Recip(X x) {
    return Div(1, x);
}

} // namespace

using enum Category;

// clang-format off
constexpr UnitRow kUnitRows[UnitCount] = {
    // 0 Acceleration, base 1 "m/sec²"
    {0, Acceleration, "cm/sec²", {}, "",
        [](X x) -> X { return x / 100; }},
    {1, Acceleration, "m/sec²", {}, "",
        [](X x) -> X { return x; }},
    {2, Acceleration, "inch/sec²", {}, "in/sec²|in/s²",
        [](X x) -> X { return x * 0.0254L; }},
    {3, Acceleration, "ft/sec²", {}, "foot/sec²|feet/sec²",
        [](X x) -> X { return x * 0.3048L; }},
    {4, Acceleration, "g (acc. due to gravity)", {}, "gravity|gn|standard gravity",
        [](X x) -> X { return x * 9.80665L; }},

    // 1 Angles, base 5 "degrees (angle)"
    {5, Angles, "degrees (angle)", {}, "deg|degree|°",
        [](X x) -> X { return x; }},
    {6, Angles, "radians", {}, "rad|radian",
        [](X x) -> X { return x * 180 / Pi; }},
    {7, Angles, "sine of angle", {}, "sin|sine",
        [](X x) -> X { return ArcSin(x) * 180 / Pi; }},
    {8, Angles, "cosine of angle", {}, "cos|cosine",
        [](X x) -> X { return ArcCos(x) * 180 / Pi; }},
    {9, Angles, "tangent of angle", {}, "tan|tangent",
        [](X x) -> X { return std::atan(x) * 180 / Pi; }},
    {10, Angles, "arcsecond (second of arc)", {}, "arcsec|arcseconds|second of arc|″",
        [](X x) -> X { return x / 3600; }},
    {11, Angles, "arcminute (minute of arc)", {}, "arcmin|arcminutes|minute of arc|′",
        [](X x) -> X { return x / 60; }},
    {12, Angles, "full circle", {}, "circle|turn|full turn",
        [](X x) -> X { return x * 360; }},
    {13, Angles, "semicircle", {}, "half circle|1/2 circle",
        [](X x) -> X { return x * 180; }},
    {14, Angles, "1/4 circle", {}, "quarter circle|quadrant|right angle",
        [](X x) -> X { return x * 90; }},
    {15, Angles, "1/6 circle", {}, "sextant",
        [](X x) -> X { return x * 60; }},
    {16, Angles, "1/8 circle", {}, "octant",
        [](X x) -> X { return x * 45; }},
    {17, Angles, "1/10 circle", {}, "",
        [](X x) -> X { return x * 36; }},
    {18, Angles, "1/12 circle", {}, "",
        [](X x) -> X { return x * 30; }},
    {19, Angles, "1/16 circle", {}, "",
        [](X x) -> X { return x * 22.5L; }},

    // 2 Area, base 22 "m²"; 30-35 are circles given by their diameter
    {20, Area, "mm²", {}, "square millimetre|square millimeter|sq mm",
        [](X x) -> X { return x / 1000 / 1000; }},
    {21, Area, "cm²", {}, "square centimetre|square centimeter|sq cm",
        [](X x) -> X { return x / 100 / 100; }},
    {22, Area, "m²", {}, "square metre|square meter|sq m|sqm",
        [](X x) -> X { return x; }},
    {23, Area, "in²", {}, "square inch|sq in|sq inch",
        [](X x) -> X { return x * 0.0254L * 0.0254L; }},
    {24, Area, "ft²", {}, "square foot|square feet|sq ft|sqft",
        [](X x) -> X { return x * 0.3048L * 0.3048L; }},
    {25, Area, "yd²", {}, "square yard|sq yd",
        [](X x) -> X { return x * 36 * 0.0254L * 36 * 0.0254L; }},
    {26, Area, "hectare", {}, "ha",
        [](X x) -> X { return x * 10000; }},
    {27, Area, "acre", {}, "ac",
        [](X x) -> X { return R(25, x * 4840); }},
    {28, Area, "sq km", {}, "km²|square kilometre|square kilometer",
        [](X x) -> X { return x * 1000 * 1000; }},
    {29, Area, "sq mile", {}, "mi²|square mile|sq mi",
        [](X x) -> X { return R(25, x * 1760 * 1760); }},
    {30, Area, "mm diameter circle", {}, "",
        [](X x) -> X { return x * x / 4 * Pi / 1000 / 1000; }},
    {31, Area, "cm diameter circle", {}, "",
        [](X x) -> X { return x * x / 4 * Pi / 100 / 100; }},
    {32, Area, "m diameter circle", {}, "",
        [](X x) -> X { return x * x / 4 * Pi; }},
    {33, Area, "in diameter circle", {}, "",
        [](X x) -> X { return x * x / 4 * Pi * 0.0254L * 0.0254L; }},
    {34, Area, "ft diameter circle", {}, "",
        [](X x) -> X { return x * x / 4 * Pi * 0.3048L * 0.3048L; }},
    {35, Area, "yd diameter circle", {}, "",
        [](X x) -> X { return R(25, x * x / 4 * Pi); }},

    // 3 Circular measure, base 39 "Area" (in the square of the length unit used)
    {36, CircularMeasure, "Radius", {}, "",
        [](X x) -> X { return x * x * Pi; }},
    {37, CircularMeasure, "Diameter", {}, "",
        [](X x) -> X { return x * x / 4 * Pi; }},
    {38, CircularMeasure, "Circumference", {}, "",
        [](X x) -> X { return R(37, x / Pi); }},
    {39, CircularMeasure, "Area", {}, "",
        [](X x) -> X { return x; }},

    // 4 Density, base 46 "kg/m³"
    {40, Density, "gram/mm³", {}, "g/mm³",
        [](X x) -> X { return x * 1000 * 1000 * 1000 / 1000; }},
    {41, Density, "gram/cm³", {}, "g/cm³|g/ml|g/mL",
        [](X x) -> X { return x * 100 * 100 * 100 / 1000; }},
    {42, Density, "gram/m³", {}, "g/m³",
        [](X x) -> X { return x / 1000; }},
    {43, Density, "gram/litre", "gram/liter", "g/l|g/L",
        [](X x) -> X { return x * 1000 / 1000; }},
    {44, Density, "kg/mm³", {}, "",
        [](X x) -> X { return x * 1000 * 1000 * 1000; }},
    {45, Density, "kg/cm³", {}, "",
        [](X x) -> X { return x * 100 * 100 * 100; }},
    {46, Density, "kg/m³", {}, "",
        [](X x) -> X { return x; }},
    {47, Density, "kg/litre", "kg/liter", "kg/l|kg/L",
        [](X x) -> X { return x * 1000; }},
    {48, Density, "ounce/in³", {}, "oz/in³",
        [](X x) -> X { return x / 0.0254L / 0.0254L / 0.0254L * 0.028349523125L; }},
    {49, Density, "ounce/ft³", {}, "oz/ft³",
        [](X x) -> X { return x / 0.3048L / 0.3048L / 0.3048L * 0.028349523125L; }},
    {50, Density, "ounce/yd³", {}, "oz/yd³",
        [](X x) -> X { return R(49, x / 3 / 3 / 3); }},
    {51, Density, "lb/in³", {}, "",
        [](X x) -> X { return x / 0.0254L / 0.0254L / 0.0254L * 0.45359237L; }},
    {52, Density, "lb/ft³", {}, "",
        [](X x) -> X { return x / 0.3048L / 0.3048L / 0.3048L * 0.45359237L; }},
    {53, Density, "lb/yd³", {}, "",
        [](X x) -> X { return R(52, x / 3 / 3 / 3); }},
    {54, Density, "cwt (short)/m³", {}, "",
        [](X x) -> X { return x * 100 * 0.45359237L; }},
    {55, Density, "cwt (long)/m³", {}, "",
        [](X x) -> X { return x * 112 * 0.45359237L; }},
    {56, Density, "ton (short)/m³", {}, "",
        [](X x) -> X { return x * 2000 * 0.45359237L; }},
    {57, Density, "ton (long)/m³", {}, "",
        [](X x) -> X { return x * 2240 * 0.45359237L; }},
    {58, Density, "tonne/m³", {}, "t/m³",
        [](X x) -> X { return x * 1000; }},
    {59, Density, "cwt (short)/ft³", {}, "",
        [](X x) -> X { return R(52, x * 100); }},
    {60, Density, "cwt (long)/ft³", {}, "",
        [](X x) -> X { return R(52, x * 112); }},
    {61, Density, "ton (short)/ft³", {}, "",
        [](X x) -> X { return R(52, x * 2000); }},
    {62, Density, "ton (long)/ft³", {}, "",
        [](X x) -> X { return R(52, x * 2240); }},
    {63, Density, "tonne/ft³", {}, "t/ft³",
        [](X x) -> X { return x / 0.3048L / 0.3048L / 0.3048L * 1000; }},
    {64, Density, "cwt (short)/yd³", {}, "",
        [](X x) -> X { return R(59, x / 3 / 3 / 3); }},
    {65, Density, "cwt (long)/yd³", {}, "",
        [](X x) -> X { return R(60, x / 3 / 3 / 3); }},
    {66, Density, "ton (short)/yd³", {}, "",
        [](X x) -> X { return R(61, x / 3 / 3 / 3); }},
    {67, Density, "ton (long)/yd³", {}, "",
        [](X x) -> X { return R(62, x / 3 / 3 / 3); }},
    {68, Density, "tonne/yd³", {}, "t/yd³",
        [](X x) -> X { return R(63, x / 3 / 3 / 3); }},

    // 5 Energy, base 73 "Joule"
    {69, Energy, "N-m", {}, "N·m|Nm|newton metre|newton meter",
        [](X x) -> X { return x; }},
    {70, Energy, "kg-m", {}, "kgm|kgf·m|kgf-m",
        [](X x) -> X { return x * 9.80665L; }},
    {71, Energy, "ft-lb", {}, "ft·lb|ft-lbf|ft·lbf|foot-pound|foot pound",
        [](X x) -> X { return x * 9.80665L * 0.45359237L * 0.3048L; }},
    {72, Energy, "Btu", {}, "British thermal unit",
        [](X x) -> X { return x * 1055.05585262L; }},
    {73, Energy, "Joule", {}, "J",
        [](X x) -> X { return x; }},
    {74, Energy, "kJ (kilojoule)", {}, "kilojoule",
        [](X x) -> X { return x * 1000; }},
    {75, Energy, "kcal (kilocalorie)", {}, "kilocalorie",
        [](X x) -> X { return x * 4.1868L * 1000; }},

    // 6 Flow Rate (volume), base 85 "m³/sec"
    {76, FlowRateVolume, "l/sec", {}, "litre/sec|liter/sec|lps",
        [](X x) -> X { return x / 1000; }},
    {77, FlowRateVolume, "l/min", {}, "litre/min|liter/min|lpm",
        [](X x) -> X { return x / 1000 / 60; }},
    {78, FlowRateVolume, "l/hr", {}, "litre/hour|liter/hour|lph",
        [](X x) -> X { return x / 1000 / 60 / 60; }},
    {79, FlowRateVolume, "mm³/sec", {}, "",
        [](X x) -> X { return x / 1000 / 1000 / 1000; }},
    {80, FlowRateVolume, "mm³/min", {}, "",
        [](X x) -> X { return x / 1000 / 1000 / 1000 / 60; }},
    {81, FlowRateVolume, "mm³/hour", {}, "",
        [](X x) -> X { return x / 1000 / 1000 / 1000 / 60 / 60; }},
    {82, FlowRateVolume, "cm³/sec (millilitre/sec)", "cm³/sec (milliliter/sec)", "ml/sec|millilitre/sec|milliliter/sec|cc/sec",
        [](X x) -> X { return x / 100 / 100 / 100; }},
    {83, FlowRateVolume, "cm³/min (millilitre/min)", "cm³/min (milliliter/min)", "ml/min|millilitre/min|milliliter/min|cc/min",
        [](X x) -> X { return x / 100 / 100 / 100 / 60; }},
    {84, FlowRateVolume, "cm³/hour (millilitre/hour)", "cm³/hour (milliliter/hour)", "ml/hour|millilitre/hour|milliliter/hour|cc/hour",
        [](X x) -> X { return x / 100 / 100 / 100 / 60 / 60; }},
    {85, FlowRateVolume, "m³/sec", {}, "cumec",
        [](X x) -> X { return x; }},
    {86, FlowRateVolume, "m³/min", {}, "",
        [](X x) -> X { return x / 60; }},
    {87, FlowRateVolume, "m³/hour", {}, "",
        [](X x) -> X { return x / 60 / 60; }},
    {88, FlowRateVolume, "in³/sec", {}, "",
        [](X x) -> X { return x * 0.0254L * 0.0254L * 0.0254L; }},
    {89, FlowRateVolume, "in³/min", {}, "",
        [](X x) -> X { return x * 0.0254L * 0.0254L * 0.0254L / 60; }},
    {90, FlowRateVolume, "in³/hour", {}, "",
        [](X x) -> X { return x * 0.0254L * 0.0254L * 0.0254L / 60 / 60; }},
    {91, FlowRateVolume, "ft³/sec", {}, "cfs",
        [](X x) -> X { return x * 0.3048L * 0.3048L * 0.3048L; }},
    {92, FlowRateVolume, "ft³/min", {}, "cfm",
        [](X x) -> X { return x * 0.3048L * 0.3048L * 0.3048L / 60; }},
    {93, FlowRateVolume, "ft³/hour", {}, "cfh",
        [](X x) -> X { return x * 0.3048L * 0.3048L * 0.3048L / 60 / 60; }},
    {94, FlowRateVolume, "gpm USA", {}, "gpm|gal/min|US gpm|gallon USA/min",
        [](X x) -> X { return x * 3.785411784L / 1000 / 60; }},
    {95, FlowRateVolume, "gpm UK", {}, "gpm|gal/min|UK gpm|gallon UK/min",
        [](X x) -> X { return x * 4.546092L / 1000 / 60; }},
    {96, FlowRateVolume, "MGD USA", {}, "MGD",
        [](X x) -> X { return R(94, x * 1000000 / 24 / 60); }},
    {97, FlowRateVolume, "MGD UK", {}, "MGD",
        [](X x) -> X { return R(95, x * 1000000 / 24 / 60); }},
    {98, FlowRateVolume, "Barrels/min (oil)", {}, "bbl/min|barrel/min",
        [](X x) -> X { return R(94, x * 42); }},
    {99, FlowRateVolume, "Barrels/hour (oil)", {}, "bbl/hour|barrel/hour",
        [](X x) -> X { return R(94, x * 42 / 60); }},
    {100, FlowRateVolume, "Barrels/day (oil)", {}, "bbl/day|barrel/day|bpd",
        [](X x) -> X { return R(94, x * 42 / 24 / 60); }},

    // 7 Flow Rate (mass), base 104 "kilogram/sec"
    {101, FlowRateMass, "gram/sec", {}, "g/sec",
        [](X x) -> X { return x / 1000; }},
    {102, FlowRateMass, "gram/min", {}, "g/min",
        [](X x) -> X { return x / 1000 / 60; }},
    {103, FlowRateMass, "gram/hour", {}, "g/hour",
        [](X x) -> X { return x / 1000 / 60 / 60; }},
    {104, FlowRateMass, "kilogram/sec", {}, "kg/sec",
        [](X x) -> X { return x; }},
    {105, FlowRateMass, "kilogram/min", {}, "kg/min",
        [](X x) -> X { return x / 60; }},
    {106, FlowRateMass, "kilogram/hour", {}, "kg/hour",
        [](X x) -> X { return x / 60 / 60; }},
    {107, FlowRateMass, "ounce/sec", {}, "oz/sec",
        [](X x) -> X { return x * 0.45359237L / 16; }},
    {108, FlowRateMass, "ounce/min", {}, "oz/min",
        [](X x) -> X { return x * 0.45359237L / 16 / 60; }},
    {109, FlowRateMass, "ounce/hour", {}, "oz/hour",
        [](X x) -> X { return x * 0.45359237L / 16 / 60 / 60; }},
    {110, FlowRateMass, "lb/sec", {}, "",
        [](X x) -> X { return x * 0.45359237L; }},
    {111, FlowRateMass, "lb/min", {}, "",
        [](X x) -> X { return x * 0.45359237L / 60; }},
    {112, FlowRateMass, "lb/hour", {}, "",
        [](X x) -> X { return x * 0.45359237L / 60 / 60; }},
    {113, FlowRateMass, "cwt USA/sec", {}, "",
        [](X x) -> X { return R(110, x * 100); }},
    {114, FlowRateMass, "cwt UK/sec", {}, "",
        [](X x) -> X { return R(110, x * 112); }},
    {115, FlowRateMass, "cwt USA/min", {}, "",
        [](X x) -> X { return R(111, x * 100); }},
    {116, FlowRateMass, "cwt UK/min", {}, "",
        [](X x) -> X { return R(111, x * 112); }},
    {117, FlowRateMass, "cwt USA/hour", {}, "",
        [](X x) -> X { return R(112, x * 100); }},
    {118, FlowRateMass, "cwt UK/hour", {}, "",
        [](X x) -> X { return R(112, x * 112); }},
    {119, FlowRateMass, "ton (short) USA/hour", {}, "",
        [](X x) -> X { return R(112, x * 2000); }},
    {120, FlowRateMass, "ton (long) UK/hour", {}, "",
        [](X x) -> X { return R(112, x * 2240); }},
    {121, FlowRateMass, "tonne (metric)/hour", {}, "t/hour|tonne/hour",
        [](X x) -> X { return x * 1000 / 60 / 60; }},
    {122, FlowRateMass, "ton (short) USA/day", {}, "",
        [](X x) -> X { return R(119, x / 24); }},
    {123, FlowRateMass, "ton (long) UK/day", {}, "",
        [](X x) -> X { return R(120, x / 24); }},
    {124, FlowRateMass, "tonne (metric)/day", {}, "t/day|tonne/day",
        [](X x) -> X { return R(121, x / 24); }},

    // 8 Force, base 125 "Newton"
    {125, Force, "Newton", {}, "N",
        [](X x) -> X { return x; }},
    {126, Force, "kg-force", {}, "kgf|kp|kilogram-force",
        [](X x) -> X { return x * 9.80665L; }},
    {127, Force, "dyne", {}, "dyn",
        [](X x) -> X { return x / 100000; }},
    {128, Force, "lb-force", {}, "lbf|pound-force",
        [](X x) -> X { return x * 9.80665L * 0.45359237L; }},
    {129, Force, "ton-force USA", {}, "short ton-force",
        [](X x) -> X { return R(128, x * 2000); }},
    {130, Force, "ton-force UK", {}, "long ton-force",
        [](X x) -> X { return R(128, x * 2240); }},
    {131, Force, "tonne-force", {}, "tf|metric ton-force",
        [](X x) -> X { return x * 1000 * 9.80665L; }},

    // 9 Frequency, base 132 "Hz (Hertz)"
    {132, Frequency, "Hz (Hertz)", {}, "hertz",
        [](X x) -> X { return x; }},
    {133, Frequency, "kHz (kilohertz)", {}, "kilohertz",
        [](X x) -> X { return x * 1000; }},
    {134, Frequency, "MHz (Megahertz)", {}, "megahertz",
        [](X x) -> X { return x * 1000000; }},
    {135, Frequency, "cycles/sec", {}, "cps|cycle/sec",
        [](X x) -> X { return x; }},
    {136, Frequency, "cycles/min", {}, "cycle/min",
        [](X x) -> X { return x / 60; }},
    {137, Frequency, "cycles/hour", {}, "cycle/hour",
        [](X x) -> X { return x / 60 / 60; }},
    {138, Frequency, "revolutions/sec", {}, "rps|rev/sec",
        [](X x) -> X { return x; }},
    {139, Frequency, "revolutions/min (RPM)", {}, "RPM|rev/min|r/min",
        [](X x) -> X { return x / 60; }},
    {140, Frequency, "revolutions/hour", {}, "rph|rev/hour",
        [](X x) -> X { return x / 60 / 60; }},
    {141, Frequency, "radians/sec", {}, "rad/sec",
        [](X x) -> X { return x / 2 / Pi; }},
    {142, Frequency, "radians/min", {}, "rad/min",
        [](X x) -> X { return R(141, x / 60); }},
    {143, Frequency, "radians/hour", {}, "rad/hour",
        [](X x) -> X { return R(141, x / 60 / 60); }},
    {144, Frequency, "degrees/sec", {}, "deg/sec|°/sec",
        [](X x) -> X { return x / 360; }},
    {145, Frequency, "degrees/min", {}, "deg/min|°/min",
        [](X x) -> X { return R(144, x / 60); }},
    {146, Frequency, "degrees/hour", {}, "deg/hour|°/hour",
        [](X x) -> X { return R(144, x / 60 / 60); }},

    // 10 Fuel consumption, base 147 "km/litre"; 153-158 are reciprocal and their own inverse
    {147, FuelConsumption, "km/litre", "km/liter", "km/l|kmpl",
        [](X x) -> X { return x; }},
    {148, FuelConsumption, "km/gallon USA", {}, "",
        [](X x) -> X { return x / 3.785411784L; }},
    {149, FuelConsumption, "km/gallon UK", {}, "",
        [](X x) -> X { return x / 4.546092L; }},
    {150, FuelConsumption, "mile/litre", "mile/liter", "mi/l",
        [](X x) -> X { return x * 1.609344L; }},
    {151, FuelConsumption, "mile/gallon USA", {}, "mpg|US mpg|mpg USA",
        [](X x) -> X { return x * 1.609344L / 3.785411784L; }},
    {152, FuelConsumption, "mile/gallon UK", {}, "mpg|UK mpg|mpg UK",
        [](X x) -> X { return x * 1.609344L / 4.546092L; }},
    {153, FuelConsumption, "litre/km", "liter/km", "l/km",
        [](X x) -> X { return Recip(x); }},
    {154, FuelConsumption, "gallon USA/km", {}, "",
        [](X x) -> X { return R(153, x * 3.785411784L); }},
    {155, FuelConsumption, "gallon UK/km", {}, "",
        [](X x) -> X { return R(153, x * 4.546092L); }},
    {156, FuelConsumption, "litre/mile", "liter/mile", "l/mile|l/mi",
        [](X x) -> X { return Recip(x) * 1.609344L; }},
    {157, FuelConsumption, "gallon USA/mile", {}, "",
        [](X x) -> X { return R(156, x * 3.785411784L); }},
    {158, FuelConsumption, "gallon UK/mile", {}, "",
        [](X x) -> X { return R(156, x * 4.546092L); }},

    // 11 Length, base 161 "m (metre)"
    {159, Length, "mm (millimetre)", "mm (millimeter)", "millimetre|millimeter",
        [](X x) -> X { return x / 1000; }},
    {160, Length, "cm (centimetre)", "cm (centimeter)", "centimetre|centimeter",
        [](X x) -> X { return x / 100; }},
    {161, Length, "m (metre)", "m (meter)", "metre|meter",
        [](X x) -> X { return x; }},
    {162, Length, "km (kilometre)", "km (kilometer)", "kilometre|kilometer",
        [](X x) -> X { return x * 1000; }},
    {163, Length, "inch", {}, "in|″",
        [](X x) -> X { return x * 0.0254L; }},
    {164, Length, "ft (feet)", {}, "foot|feet|′",
        [](X x) -> X { return x * 0.3048L; }},
    {165, Length, "yd (yard)", {}, "yard",
        [](X x) -> X { return x * 36 * 0.0254L; }},
    {166, Length, "mile", {}, "mi",
        [](X x) -> X { return x * 1760 * 3 * 0.3048L; }},
    {167, Length, "hand", {}, "hh",
        [](X x) -> X { return x * 4 / 12 * 0.3048L; }},
    {168, Length, "furlong", {}, "fur",
        [](X x) -> X { return x * 220 * 3 * 0.3048L; }},
    {169, Length, "fathom", {}, "ftm",
        [](X x) -> X { return x * 6 * 0.3048L; }},
    {170, Length, "cable UK", {}, "cable",
        [](X x) -> X { return x * 600 * 0.3048L; }},
    {171, Length, "cable USA", {}, "cable",
        [](X x) -> X { return x * 720 * 0.3048L; }},
    {172, Length, "nautical mile", {}, "nmi",
        [](X x) -> X { return x * 1852; }},
    {173, Length, "angstrom", {}, "Å|ångström",
        [](X x) -> X { return x / 10000000000; }},
    {174, Length, "micron", {}, "µm|μm|um|micrometre|micrometer",
        [](X x) -> X { return x / 1000000; }},
    {175, Length, "microinch", {}, "µin|uin",
        [](X x) -> X { return x * 0.0254L / 1000000; }},
    {176, Length, "Astronomical unit", {}, "AU",
        [](X x) -> X { return x * 149597870691; }},
    {177, Length, "lightyear", {}, "ly|light year|light-year",
        [](X x) -> X { return x * 9460730472580.8L * 1000; }},

    // 12 Lighting, base 179 "Lumen/m² (Lux)"
    {178, Lighting, "Lumen/cm²", {}, "lm/cm²|phot",
        [](X x) -> X { return x * 100 * 100; }},
    {179, Lighting, "Lumen/m² (Lux)", {}, "lux|lx|lm/m²",
        [](X x) -> X { return x; }},
    {180, Lighting, "Lumen/in²", {}, "lm/in²",
        [](X x) -> X { return x / 0.0254L / 0.0254L; }},
    {181, Lighting, "Lumen/ft²", {}, "lm/ft²",
        [](X x) -> X { return x / 0.3048L / 0.3048L; }},
    {182, Lighting, "foot-candle", {}, "fc|footcandle|foot candle",
        [](X x) -> X { return R(181, x); }},

    // 13 Liquid measure, base 184 "litre"
    {183, LiquidMeasure, "millilitre (cm³)", "milliliter (cm³)", "ml|cc|cm³",
        [](X x) -> X { return x / 1000; }},
    {184, LiquidMeasure, "litre", "liter", "l|ltr",
        [](X x) -> X { return x; }},
    {185, LiquidMeasure, "hectolitre", "hectoliter", "hl",
        [](X x) -> X { return x * 100; }},
    {186, LiquidMeasure, "kilolitre", "kiloliter", "kl",
        [](X x) -> X { return x * 1000; }},
    {187, LiquidMeasure, "gallon USA", {}, "gallon|gal|US gallon|US gal",
        [](X x) -> X { return x * 3.785411784L; }},
    {188, LiquidMeasure, "gallon UK", {}, "gallon|gal|imperial gallon|UK gallon|imp gal",
        [](X x) -> X { return x * 4.546092L; }},
    {189, LiquidMeasure, "pint USA", {}, "pint|pt|US pint",
        [](X x) -> X { return R(187, x / 8); }},
    {190, LiquidMeasure, "pint UK", {}, "pint|pt|imperial pint|UK pint",
        [](X x) -> X { return R(188, x / 8); }},
    {191, LiquidMeasure, "quart USA", {}, "quart|qt|US quart",
        [](X x) -> X { return R(187, x * 2 / 8); }},
    {192, LiquidMeasure, "quart UK", {}, "quart|qt|imperial quart|UK quart",
        [](X x) -> X { return R(188, x * 2 / 8); }},
    {193, LiquidMeasure, "fluid ounce USA", {}, "fluid ounce|fl oz|floz|US fl oz",
        [](X x) -> X { return R(189, x / 16); }},
    {194, LiquidMeasure, "fluid ounce UK", {}, "fluid ounce|fl oz|floz|imperial fl oz|UK fl oz",
        [](X x) -> X { return R(190, x / 20); }},
    {195, LiquidMeasure, "barrels(oil)", {}, "barrel|bbl|oil barrel",
        [](X x) -> X { return R(187, x * 42); }},

    // 14 Mass / Weight, base 198 "kg (kilogram)"
    {196, MassWeight, "milligram", {}, "mg",
        [](X x) -> X { return x / 1000 / 1000; }},
    {197, MassWeight, "gram", {}, "g",
        [](X x) -> X { return x / 1000; }},
    {198, MassWeight, "kg (kilogram)", {}, "kilogram|kilo",
        [](X x) -> X { return x; }},
    {199, MassWeight, "oz (ounce)", {}, "ounce",
        [](X x) -> X { return x * 0.45359237L / 16; }},
    {200, MassWeight, "lb (pound)", {}, "pound|lbs|lbm",
        [](X x) -> X { return x * 0.45359237L; }},
    {201, MassWeight, "stone", {}, "st",
        [](X x) -> X { return R(200, x * 14); }},
    {202, MassWeight, "slug", {}, "",
        [](X x) -> X { return x * 9.80665L / 0.3048L * 0.45359237L; }},
    {203, MassWeight, "cwt (short) USA", {}, "cwt|short hundredweight",
        [](X x) -> X { return R(200, x * 100); }},
    {204, MassWeight, "cwt (long) UK", {}, "cwt|long hundredweight",
        [](X x) -> X { return R(200, x * 112); }},
    {205, MassWeight, "ton (short) USA", {}, "ton|short ton",
        [](X x) -> X { return R(200, x * 2000); }},
    {206, MassWeight, "ton (long) UK", {}, "ton|long ton",
        [](X x) -> X { return R(200, x * 2240); }},
    {207, MassWeight, "tonne (metric ton)", {}, "t|metric ton|metric tonne",
        [](X x) -> X { return x * 1000; }},

    // 15 Power, base 208 "Watt"
    {208, Power, "Watt", {}, "W",
        [](X x) -> X { return x; }},
    {209, Power, "kW (kilowatt)", {}, "kilowatt",
        [](X x) -> X { return x * 1000; }},
    {210, Power, "MW (Megawatt)", {}, "megawatt",
        [](X x) -> X { return x * 1000 * 1000; }},
    {211, Power, "Joule/sec", {}, "J/sec",
        [](X x) -> X { return x; }},
    {212, Power, "Joule/min", {}, "J/min",
        [](X x) -> X { return R(211, x / 60); }},
    {213, Power, "Joule/hour", {}, "J/hour",
        [](X x) -> X { return R(211, x / 60 / 60); }},
    {214, Power, "kg-m/sec", {}, "kgm/sec",
        [](X x) -> X { return x * 9.80665L; }},
    {215, Power, "kg-m/min", {}, "kgm/min",
        [](X x) -> X { return R(214, x / 60); }},
    {216, Power, "kg-m/hour", {}, "kgm/hour",
        [](X x) -> X { return R(214, x / 60 / 60); }},
    {217, Power, "N-m/sec", {}, "Nm/sec",
        [](X x) -> X { return x; }},
    {218, Power, "N-m/min", {}, "Nm/min",
        [](X x) -> X { return R(217, x / 60); }},
    {219, Power, "N-m/hour", {}, "Nm/hour",
        [](X x) -> X { return R(217, x / 60 / 60); }},
    {220, Power, "kcal/sec (steam)", {}, "",
        [](X x) -> X { return x * 4.1868L * 1000; }},
    {221, Power, "kcal/min (steam)", {}, "",
        [](X x) -> X { return R(220, x / 60); }},
    {222, Power, "kcal/hour (steam)", {}, "",
        [](X x) -> X { return R(220, x / 60 / 60); }},
    {223, Power, "HP (Horse power)", {}, "hp|horse power|horsepower|bhp",
        [](X x) -> X { return x * 745.69987158227022L; }},
    {224, Power, "ft-lb/sec", {}, "ft-lbf/sec",
        [](X x) -> X { return R(214, x * 0.3048L * 0.45359237L); }},
    {225, Power, "ft-lb/min", {}, "ft-lbf/min",
        [](X x) -> X { return R(224, x / 60); }},
    {226, Power, "ft-lb/hour", {}, "ft-lbf/hour",
        [](X x) -> X { return R(224, x / 60 / 60); }},
    {227, Power, "Btu/sec (steam)", {}, "",
        [](X x) -> X { return x * 1055.05585262L; }},
    {228, Power, "Btu/min (steam)", {}, "",
        [](X x) -> X { return R(227, x / 60); }},
    {229, Power, "Btu/hour (steam)", {}, "",
        [](X x) -> X { return R(227, x / 60 / 60); }},
    {230, Power, "Ton of Refrigeration", {}, "TR|refrigeration ton",
        [](X x) -> X { return R(229, x * 12000); }},

    // 16 Pressure, base 235 "Bar"
    {231, Pressure, "N/m²", {}, "",
        [](X x) -> X { return x / 100000; }},
    {232, Pressure, "Pa (Pascal)", {}, "pascal",
        [](X x) -> X { return x / 100000; }},
    {233, Pressure, "kPa (kilopascal)", {}, "kilopascal",
        [](X x) -> X { return x / 100; }},
    {234, Pressure, "millibar", {}, "mbar|hPa|hectopascal",
        [](X x) -> X { return x / 1000; }},
    {235, Pressure, "Bar", {}, "",
        [](X x) -> X { return x; }},
    {236, Pressure, "kgf/cm²", {}, "kg/cm²|ksc",
        [](X x) -> X { return x * 9.80665L * 100 * 100 / 100000; }},
    {237, Pressure, "Atmosphere", {}, "atm",
        [](X x) -> X { return x * 101325 / 100000; }},
    {238, Pressure, "mm.H2O", {}, "mmH2O|mm H2O|mmWC",
        [](X x) -> X { return x * 9.80665L / 100000; }},
    {239, Pressure, "m.H2O", {}, "mH2O|m H2O|mWC",
        [](X x) -> X { return x * 9.80665L * 1000 / 100000; }},
    {240, Pressure, "in.H20", {}, "in.H2O|inH2O|in H2O|inWC",
        [](X x) -> X { return x / 12 * 0.3048L * 9.80665L * 1000 / 100000; }},
    {241, Pressure, "ft.H2O", {}, "ftH2O|ft H2O",
        [](X x) -> X { return x * 0.3048L * 9.80665L * 1000 / 100000; }},
    {242, Pressure, "mm.Hg (Torr)", {}, "mmHg|mm Hg|torr",
        [](X x) -> X { return x / 1000 * 9.80665L * 1000 / 100000 * 13.5950980632L; }},
    {243, Pressure, "in.Hg", {}, "inHg|in Hg",
        [](X x) -> X { return x / 12 * 0.3048L * 9.80665L * 1000 / 100000 * 13.5950980632L; }},
    {244, Pressure, "lbf/in² (psi)", {}, "psi|lb/in²",
        [](X x) -> X { return R(232, x * 9.80665L * 0.45359237L / 0.0254L / 0.0254L); }},
    {245, Pressure, "lbf/ft²", {}, "psf|lb/ft²",
        [](X x) -> X { return R(232, x * 9.80665L * 0.45359237L / 0.3048L / 0.3048L); }},
    {246, Pressure, "ton-force (short)/in²", {}, "",
        [](X x) -> X { return R(244, x * 2000); }},
    {247, Pressure, "ton-force (short)/ft²", {}, "",
        [](X x) -> X { return R(245, x * 2000); }},
    {248, Pressure, "ton-force (short)/m²", {}, "",
        [](X x) -> X { return R(232, x * 9.80665L * 0.45359237L * 2000); }},
    {249, Pressure, "ton-force (long)/in²", {}, "",
        [](X x) -> X { return R(244, x * 2240); }},
    {250, Pressure, "ton-force (long)/ft²", {}, "",
        [](X x) -> X { return R(245, x * 2240); }},
    {251, Pressure, "ton-force (long)/m²", {}, "",
        [](X x) -> X { return R(232, x * 9.80665L * 0.45359237L * 2240); }},
    {252, Pressure, "tonne-force/in²", {}, "",
        [](X x) -> X { return R(232, x * 9.80665L * 1000 / 0.0254L / 0.0254L); }},
    {253, Pressure, "tonne-force/ft²", {}, "",
        [](X x) -> X { return R(232, x * 9.80665L * 1000 / 0.3048L / 0.3048L); }},
    {254, Pressure, "tonne-force/m²", {}, "",
        [](X x) -> X { return R(232, x * 9.80665L * 1000); }},

    // 17 Torque, base 255 "N-m   "; 262 goes through rule 223 of Power
    {255, Torque, "N-m   ", {}, "N·m|Nm|newton metre|newton meter",
        [](X x) -> X { return x; }},
    {256, Torque, "kg-m   ", {}, "kgm|kgf·m|kgf-m",
        [](X x) -> X { return x * 9.80665L; }},
    {257, Torque, "ounce-foot", {}, "oz-ft|ozf-ft",
        [](X x) -> X { return R(256, x * 0.45359237L / 16 * 0.3048L); }},
    {258, Torque, "ounce-inch", {}, "oz-in|ozf-in",
        [](X x) -> X { return R(257, x / 12); }},
    {259, Torque, "lb-foot", {}, "lb-ft|lbf-ft|pound-foot|pound foot",
        [](X x) -> X { return R(256, x * 0.45359237L * 0.3048L); }},
    {260, Torque, "lb-inch", {}, "lb-in|lbf-in|pound-inch|pound inch",
        [](X x) -> X { return R(259, x / 12); }},
    {261, Torque, "kW/rpm", {}, "",
        [](X x) -> X { return x * 60 * 1000 / 2 / Pi; }},
    {262, Torque, "HP/rpm", {}, "",
        [](X x) -> X { return R(261, R(223, x / 1000)); }},

    // 18 Temperature, base 265 "°Kelvin"
    {263, Temperature, "°Celsius", {}, "°C|C|degC|deg C|celsius|centigrade|degrees celsius",
        [](X x) -> X { return x + 273.15L; }},
    {264, Temperature, "°Fahrenheit", {}, "°F|F|degF|deg F|fahrenheit|degrees fahrenheit",
        [](X x) -> X { return (x - 32) / 1.8L + 273.15L; }},
    {265, Temperature, "°Kelvin", {}, "K|°K|degK|kelvin",
        [](X x) -> X { return x; }},
    {266, Temperature, "°Rankine", {}, "°R|R|degR|rankine",
        [](X x) -> X { return x / 1.8L; }},

    // 19 Time, base 267 "sec"
    {267, Time, "sec", {}, "",
        [](X x) -> X { return x; }},
    {268, Time, "min", {}, "",
        [](X x) -> X { return x * 60; }},
    {269, Time, "hour", {}, "",
        [](X x) -> X { return R(268, x * 60); }},
    {270, Time, "day", {}, "d",
        [](X x) -> X { return R(269, x * 24); }},
    {271, Time, "week", {}, "wk",
        [](X x) -> X { return R(270, x * 7); }},
    {272, Time, "year", {}, "yr",
        [](X x) -> X { return R(270, x * 365); }},
    {273, Time, "leap year", {}, "",
        [](X x) -> X { return R(270, x * 366); }},

    // 20 Velocity, base 280 "m/sec"
    {274, Velocity, "mm/sec", {}, "",
        [](X x) -> X { return x / 1000; }},
    {275, Velocity, "mm/min", {}, "",
        [](X x) -> X { return R(274, x / 60); }},
    {276, Velocity, "mm/hour", {}, "",
        [](X x) -> X { return R(275, x / 60); }},
    {277, Velocity, "cm/sec", {}, "",
        [](X x) -> X { return R(274, x * 10); }},
    {278, Velocity, "cm/min", {}, "",
        [](X x) -> X { return R(277, x / 60); }},
    {279, Velocity, "cm/hour", {}, "",
        [](X x) -> X { return R(278, x / 60); }},
    {280, Velocity, "m/sec", {}, "metre/sec|meter/sec",
        [](X x) -> X { return x; }},
    {281, Velocity, "m/min", {}, "",
        [](X x) -> X { return x / 60; }},
    {282, Velocity, "m/hour", {}, "",
        [](X x) -> X { return R(281, x / 60); }},
    {283, Velocity, "km/sec", {}, "",
        [](X x) -> X { return x * 1000; }},
    {284, Velocity, "km/min", {}, "",
        [](X x) -> X { return R(283, x / 60); }},
    {285, Velocity, "km/hour", {}, "km/h|kph|kmh|kilometre/hour|kilometer/hour",
        [](X x) -> X { return R(284, x / 60); }},
    {286, Velocity, "inch/sec", {}, "in/sec|ips",
        [](X x) -> X { return x * 0.0254L; }},
    {287, Velocity, "inch/min", {}, "in/min",
        [](X x) -> X { return R(286, x / 60); }},
    {288, Velocity, "inch/hour", {}, "in/hour",
        [](X x) -> X { return R(287, x / 60); }},
    {289, Velocity, "ft/sec", {}, "foot/sec|feet/sec|fps",
        [](X x) -> X { return x * 0.3048L; }},
    {290, Velocity, "ft/min", {}, "foot/min|feet/min|fpm",
        [](X x) -> X { return R(289, x / 60); }},
    {291, Velocity, "ft/hour", {}, "foot/hour|feet/hour",
        [](X x) -> X { return R(290, x / 60); }},
    {292, Velocity, "mile/sec", {}, "mi/sec",
        [](X x) -> X { return x * 1.609344L * 1000; }},
    {293, Velocity, "mile/min", {}, "mi/min",
        [](X x) -> X { return R(292, x / 60); }},
    {294, Velocity, "mile/hour", {}, "mph|mi/hour|miles/hour",
        [](X x) -> X { return R(293, x / 60); }},
    {295, Velocity, "knot", {}, "kn|kt",
        [](X x) -> X { return R(282, x * 1852); }},
    {296, Velocity, "Mach (sea level)", {}, "",
        [](X x) -> X { return x * 340.3L; }},

    // 21 Viscosity Dynamic, base 297 "centipoise"
    {297, ViscosityDynamic, "centipoise", {}, "cP",
        [](X x) -> X { return x; }},
    {298, ViscosityDynamic, "Poise", {}, "P",
        [](X x) -> X { return x * 100; }},
    {299, ViscosityDynamic, "Pascal-sec", {}, "Pa·s|Pa-s",
        [](X x) -> X { return x * 1000; }},
    {300, ViscosityDynamic, "N-sec/m²", {}, "N·s/m²|N-s/m²",
        [](X x) -> X { return x * 1000; }},
    {301, ViscosityDynamic, "gram-sec/m²", {}, "",
        [](X x) -> X { return x * 9.80665L; }},
    {302, ViscosityDynamic, "gram-sec/ft²", {}, "",
        [](X x) -> X { return R(301, x / 0.3048L / 0.3048L); }},
    {303, ViscosityDynamic, "kg-sec/m²", {}, "",
        [](X x) -> X { return x * 9.80665L * 1000; }},
    {304, ViscosityDynamic, "kg-sec/ft²", {}, "",
        [](X x) -> X { return R(303, x / 0.3048L / 0.3048L); }},
    {305, ViscosityDynamic, "lbf-sec/m²", {}, "",
        [](X x) -> X { return R(303, x * 0.45359237L); }},
    {306, ViscosityDynamic, "lbf-sec/ft² (Slug/ft-sec)", {}, "Slug/ft-sec",
        [](X x) -> X { return R(305, x / 0.3048L / 0.3048L); }},

    // 22 Viscosity Kinematic, base 307 "centistokes (mm²/sec)"
    {307, ViscosityKinematic, "centistokes (mm²/sec)", {}, "cSt|mm²/sec",
        [](X x) -> X { return x; }},
    {308, ViscosityKinematic, "Stokes (cm²/sec)", {}, "St|stoke",
        [](X x) -> X { return x * 100; }},
    {309, ViscosityKinematic, "cm²/sec", {}, "",
        [](X x) -> X { return x * 100; }},
    {310, ViscosityKinematic, "m²/sec", {}, "",
        [](X x) -> X { return R(309, x * 100 * 100); }},
    {311, ViscosityKinematic, "in²/sec", {}, "",
        [](X x) -> X { return R(310, x * 0.0254L * 0.0254L); }},
    {312, ViscosityKinematic, "ft²/sec", {}, "",
        [](X x) -> X { return R(310, x * 0.3048L * 0.3048L); }},

    // 23 Volume / Capacity, base 315 "m³"; the liquid units carry three trailing spaces
    {313, VolumeCapacity, "mm³", {}, "cubic millimetre|cubic millimeter|cu mm",
        [](X x) -> X { return x / 1000 / 1000 / 1000; }},
    {314, VolumeCapacity, "cm³", {}, "cc|cubic centimetre|cubic centimeter|cu cm",
        [](X x) -> X { return x / 100 / 100 / 100; }},
    {315, VolumeCapacity, "m³", {}, "cubic metre|cubic meter|cu m|cbm",
        [](X x) -> X { return x; }},
    {316, VolumeCapacity, "in³", {}, "cubic inch|cu in",
        [](X x) -> X { return x * 0.0254L * 0.0254L * 0.0254L; }},
    {317, VolumeCapacity, "ft³", {}, "cubic foot|cubic feet|cu ft",
        [](X x) -> X { return x * 0.3048L * 0.3048L * 0.3048L; }},
    {318, VolumeCapacity, "yd³", {}, "cubic yard|cu yd",
        [](X x) -> X { return R(317, x * 3 * 3 * 3); }},
    {319, VolumeCapacity, "millilitre   ", "milliliter   ", "ml",
        [](X x) -> X { return x / 100 / 100 / 100; }},
    {320, VolumeCapacity, "litre   ", "liter   ", "l|ltr",
        [](X x) -> X { return x / 1000; }},
    {321, VolumeCapacity, "hectolitre   ", "hectoliter   ", "hl",
        [](X x) -> X { return x / 10; }},
    {322, VolumeCapacity, "kilolitre   ", "kiloliter   ", "kl",
        [](X x) -> X { return x; }},
    {323, VolumeCapacity, "gallon USA   ", {}, "gallon|gal|US gallon|US gal",
        [](X x) -> X { return R(320, x * 3.785411784L); }},
    {324, VolumeCapacity, "gallon UK   ", {}, "gallon|gal|imperial gallon|UK gallon|imp gal",
        [](X x) -> X { return R(320, x * 4.546092L); }},
    {325, VolumeCapacity, "pint USA   ", {}, "pint|pt|US pint",
        [](X x) -> X { return R(323, x / 8); }},
    {326, VolumeCapacity, "pint UK   ", {}, "pint|pt|imperial pint|UK pint",
        [](X x) -> X { return R(324, x / 8); }},
    {327, VolumeCapacity, "quart USA   ", {}, "quart|qt|US quart",
        [](X x) -> X { return R(325, x * 2); }},
    {328, VolumeCapacity, "quart UK   ", {}, "quart|qt|imperial quart|UK quart",
        [](X x) -> X { return R(326, x * 2); }},
    {329, VolumeCapacity, "fluid ounce USA   ", {}, "fluid ounce|fl oz|floz|US fl oz",
        [](X x) -> X { return R(325, x / 16); }},
    {330, VolumeCapacity, "fluid ounce UK   ", {}, "fluid ounce|fl oz|floz|imperial fl oz|UK fl oz",
        [](X x) -> X { return R(326, x / 20); }},
};
// clang-format on

static_assert(
    [] {
        for (int i = 0; i < UnitCount; ++i)
            if (kUnitRows[i].index != i || kUnitRows[i].rule == nullptr)
                return false;
        return true;
    }(),
    "every unit index has exactly one row, in order");

const UnitRow& UnitRowOf(UnitIndex unit) {
    return kUnitRows[unit];
}

} // namespace dravenholm::detail

namespace dravenholm {

using detail::kUnitRows;

constexpr std::array<std::string_view, UnitCount> UnitNamesEurope = [] {
    std::array<std::string_view, UnitCount> names{};
    for (const auto& row : kUnitRows)
        names[row.index] = row.europe;
    return names;
}();

constexpr std::array<std::string_view, UnitCount> UnitNamesUSA = [] {
    std::array<std::string_view, UnitCount> names{};
    for (const auto& row : kUnitRows)
        names[row.index] = row.usa.empty() ? row.europe : row.usa;
    return names;
}();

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

constexpr std::array<CategoryRange, CategoryCount> CategoryRanges = [] {
    std::array<CategoryRange, CategoryCount> ranges{};
    for (const auto& row : kUnitRows) {
        CategoryRange& range = ranges[static_cast<std::size_t>(CategoryRow(row.category))];
        if (range.count == 0)
            range.first = row.index;
        ++range.count;
    }
    return ranges;
}();

static_assert(
    [] {
        // Each category's rows stand together, the categories in the list's order.
        for (int i = 1; i < UnitCount; ++i)
            if (CategoryRow(kUnitRows[i].category) < CategoryRow(kUnitRows[i - 1].category) ||
                CategoryRow(kUnitRows[i].category) > CategoryRow(kUnitRows[i - 1].category) + 1)
                return false;
        int next = 0;
        for (const auto& range : CategoryRanges) {
            if (range.first != next || range.count == 0)
                return false;
            next += range.count;
        }
        return next == UnitCount;
    }(),
    "the categories cover every unit once, in ascending order");

// The named categories and units of UnitIndices.h stand where their names say.
// clang-format off
static_assert([] {
    const std::string_view names[CategoryCount] = {
        "Acceleration", "Angles", "Area", "Circular measure", "Density", "Energy",
        "Flow Rate (volume)", "Flow Rate (mass)", "Force", "Frequency", "Fuel consumption",
        "Length", "Lighting", "Liquid measure", "Mass / Weight", "Power", "Pressure", "Torque",
        "Temperature", "Time", "Velocity", "Viscosity Dynamic", "Viscosity Kinematic",
        "Volume / Capacity"};
    for (int c = 0; c < CategoryCount; ++c)
        if (CategoryNames[static_cast<size_t>(c)] != names[c])
            return false;
    return CategoryRow(Category::VolumeCapacity) == CategoryCount - 1;
}(), "the category names follow the rows of the category list");
// clang-format on

namespace {

constexpr bool Names(UnitIndex u, std::string_view europe) {
    return kUnitRows[u].europe == europe;
}

constexpr bool Spans(Category category, UnitIndex first, UnitIndex last) {
    const CategoryRange& range = CategoryRanges[static_cast<size_t>(CategoryRow(category))];
    return first >= range.first && last < range.first + range.count;
}

} // namespace

static_assert(Names(unit::Degrees, "degrees (angle)") && Names(unit::Sine, "sine of angle") &&
              Names(unit::Cosine, "cosine of angle") && Names(unit::Tangent, "tangent of angle") &&
              Names(unit::FirstCircleFraction, "full circle") &&
              Names(unit::LastCircleFraction, "1/16 circle") &&
              Spans(Category::Angles, unit::Degrees, unit::LastCircleFraction));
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
static_assert(Names(unit::Radius, "Radius") && Names(unit::Diameter, "Diameter") &&
              Names(unit::Circumference, "Circumference") && Names(unit::CircleArea, "Area") &&
              CategoryRanges[CategoryRow(Category::CircularMeasure)].first == unit::Radius &&
              CategoryRanges[CategoryRow(Category::CircularMeasure)].count == 4);
static_assert(Names(unit::KmPerLitre, "km/litre") && Names(unit::FirstReciprocalFuel, "litre/km") &&
              Names(unit::LastReciprocalFuel, "gallon UK/mile") &&
              Spans(Category::FuelConsumption, unit::KmPerLitre, unit::LastReciprocalFuel));
static_assert(Names(unit::Celsius, "°Celsius") && Names(unit::Fahrenheit, "°Fahrenheit") &&
              Names(unit::Kelvin, "°Kelvin") && Names(unit::Rankine, "°Rankine") &&
              CategoryRanges[CategoryRow(Category::Temperature)].first == unit::Celsius &&
              CategoryRanges[CategoryRow(Category::Temperature)].count == 4);

static_assert(Names(unit::Radian, "radians") && Names(unit::Joule, "Joule") &&
              Names(unit::Newton, "Newton") && Names(unit::Hertz, "Hz (Hertz)") &&
              Names(unit::Metre, "m (metre)") && Names(unit::Lux, "Lumen/m² (Lux)") &&
              Names(unit::Litre, "litre") && Names(unit::Gram, "gram") &&
              Names(unit::Tonne, "tonne (metric ton)") && Names(unit::Watt, "Watt") &&
              Names(unit::Pascal, "Pa (Pascal)") && Names(unit::Bar, "Bar") &&
              Names(unit::Second, "sec"));

int CategoryOfUnit(UnitIndex unit) {
    static constexpr auto kCategoryOfUnit = [] {
        std::array<std::int8_t, UnitCount> table{};
        for (int c = 0; c < CategoryCount; ++c) {
            const auto& range = CategoryRanges[static_cast<size_t>(c)];
            for (int u = range.first; u < range.first + range.count; ++u)
                table[static_cast<size_t>(u)] = static_cast<std::int8_t>(c);
        }
        return table;
    }();
    return unit < UnitCount ? kCategoryOfUnit[unit] : -1;
}

} // namespace dravenholm
