// The catalogue: one row per unit (index, European name, USA name where it differs, rule to
// the category's base unit), grouped by category. Each rule works in extended precision,
// strictly left to right; R(n, v) hands v, rounded to a double, to the rule of unit n.

#include "UnitTable.h"

namespace dravenholm::detail {

namespace {

// Reciprocal rules divide by the value itself.
X Recip(X x) {
    return Div(1, x);
}

} // namespace

// clang-format off
constexpr UnitRow kUnitRows[UnitCount] = {
    // 0 Acceleration, base 1 "m/sec²"
    {0, "cm/sec²", {}, [](X x) -> X { return x / 100; }},
    {1, "m/sec²", {}, [](X x) -> X { return x; }},
    {2, "inch/sec²", {}, [](X x) -> X { return x * 0.0254L; }},
    {3, "ft/sec²", {}, [](X x) -> X { return x * 0.3048L; }},
    {4, "g (acc. due to gravity)", {}, [](X x) -> X { return x * 9.80665L; }},

    // 1 Angles, base 5 "degrees (angle)"
    {5, "degrees (angle)", {}, [](X x) -> X { return x; }},
    {6, "radians", {}, [](X x) -> X { return x * 180 / Pi; }},
    {7, "sine of angle", {}, [](X x) -> X { return ArcSin(x) * 180 / Pi; }},
    {8, "cosine of angle", {}, [](X x) -> X { return ArcCos(x) * 180 / Pi; }},
    {9, "tangent of angle", {}, [](X x) -> X { return std::atan(x) * 180 / Pi; }},
    {10, "arcsecond (second of arc)", {}, [](X x) -> X { return x / 3600; }},
    {11, "arcminute (minute of arc)", {}, [](X x) -> X { return x / 60; }},
    {12, "full circle", {}, [](X x) -> X { return x * 360; }},
    {13, "semicircle", {}, [](X x) -> X { return x * 180; }},
    {14, "1/4 circle", {}, [](X x) -> X { return x * 90; }},
    {15, "1/6 circle", {}, [](X x) -> X { return x * 60; }},
    {16, "1/8 circle", {}, [](X x) -> X { return x * 45; }},
    {17, "1/10 circle", {}, [](X x) -> X { return x * 36; }},
    {18, "1/12 circle", {}, [](X x) -> X { return x * 30; }},
    {19, "1/16 circle", {}, [](X x) -> X { return x * 22.5L; }},

    // 2 Area, base 22 "m²"; 30-35 are circles given by their diameter
    {20, "mm²", {}, [](X x) -> X { return x / 1000 / 1000; }},
    {21, "cm²", {}, [](X x) -> X { return x / 100 / 100; }},
    {22, "m²", {}, [](X x) -> X { return x; }},
    {23, "in²", {}, [](X x) -> X { return x * 0.0254L * 0.0254L; }},
    {24, "ft²", {}, [](X x) -> X { return x * 0.3048L * 0.3048L; }},
    {25, "yd²", {}, [](X x) -> X { return x * 36 * 0.0254L * 36 * 0.0254L; }},
    {26, "hectare", {}, [](X x) -> X { return x * 10000; }},
    {27, "acre", {}, [](X x) -> X { return R(25, x * 4840); }},
    {28, "sq km", {}, [](X x) -> X { return x * 1000 * 1000; }},
    {29, "sq mile", {}, [](X x) -> X { return R(25, x * 1760 * 1760); }},
    {30, "mm diameter circle", {}, [](X x) -> X { return x * x / 4 * Pi / 1000 / 1000; }},
    {31, "cm diameter circle", {}, [](X x) -> X { return x * x / 4 * Pi / 100 / 100; }},
    {32, "m diameter circle", {}, [](X x) -> X { return x * x / 4 * Pi; }},
    {33, "in diameter circle", {}, [](X x) -> X { return x * x / 4 * Pi * 0.0254L * 0.0254L; }},
    {34, "ft diameter circle", {}, [](X x) -> X { return x * x / 4 * Pi * 0.3048L * 0.3048L; }},
    {35, "yd diameter circle", {}, [](X x) -> X { return R(25, x * x / 4 * Pi); }},

    // 3 Circular measure, base 39 "Area" (in the square of the length unit used)
    {36, "Radius", {}, [](X x) -> X { return x * x * Pi; }},
    {37, "Diameter", {}, [](X x) -> X { return x * x / 4 * Pi; }},
    {38, "Circumference", {}, [](X x) -> X { return R(37, x / Pi); }},
    {39, "Area", {}, [](X x) -> X { return x; }},

    // 4 Density, base 46 "kg/m³"
    {40, "gram/mm³", {}, [](X x) -> X { return x * 1000 * 1000 * 1000 / 1000; }},
    {41, "gram/cm³", {}, [](X x) -> X { return x * 100 * 100 * 100 / 1000; }},
    {42, "gram/m³", {}, [](X x) -> X { return x / 1000; }},
    {43, "gram/litre", "gram/liter", [](X x) -> X { return x * 1000 / 1000; }},
    {44, "kg/mm³", {}, [](X x) -> X { return x * 1000 * 1000 * 1000; }},
    {45, "kg/cm³", {}, [](X x) -> X { return x * 100 * 100 * 100; }},
    {46, "kg/m³", {}, [](X x) -> X { return x; }},
    {47, "kg/litre", "kg/liter", [](X x) -> X { return x * 1000; }},
    {48, "ounce/in³", {}, [](X x) -> X { return x / 0.0254L / 0.0254L / 0.0254L * 0.028349523125L; }},
    {49, "ounce/ft³", {}, [](X x) -> X { return x / 0.3048L / 0.3048L / 0.3048L * 0.028349523125L; }},
    {50, "ounce/yd³", {}, [](X x) -> X { return R(49, x / 3 / 3 / 3); }},
    {51, "lb/in³", {}, [](X x) -> X { return x / 0.0254L / 0.0254L / 0.0254L * 0.45359237L; }},
    {52, "lb/ft³", {}, [](X x) -> X { return x / 0.3048L / 0.3048L / 0.3048L * 0.45359237L; }},
    {53, "lb/yd³", {}, [](X x) -> X { return R(52, x / 3 / 3 / 3); }},
    {54, "cwt (short)/m³", {}, [](X x) -> X { return x * 100 * 0.45359237L; }},
    {55, "cwt (long)/m³", {}, [](X x) -> X { return x * 112 * 0.45359237L; }},
    {56, "ton (short)/m³", {}, [](X x) -> X { return x * 2000 * 0.45359237L; }},
    {57, "ton (long)/m³", {}, [](X x) -> X { return x * 2240 * 0.45359237L; }},
    {58, "tonne/m³", {}, [](X x) -> X { return x * 1000; }},
    {59, "cwt (short)/ft³", {}, [](X x) -> X { return R(52, x * 100); }},
    {60, "cwt (long)/ft³", {}, [](X x) -> X { return R(52, x * 112); }},
    {61, "ton (short)/ft³", {}, [](X x) -> X { return R(52, x * 2000); }},
    {62, "ton (long)/ft³", {}, [](X x) -> X { return R(52, x * 2240); }},
    {63, "tonne/ft³", {}, [](X x) -> X { return x / 0.3048L / 0.3048L / 0.3048L * 1000; }},
    {64, "cwt (short)/yd³", {}, [](X x) -> X { return R(59, x / 3 / 3 / 3); }},
    {65, "cwt (long)/yd³", {}, [](X x) -> X { return R(60, x / 3 / 3 / 3); }},
    {66, "ton (short)/yd³", {}, [](X x) -> X { return R(61, x / 3 / 3 / 3); }},
    {67, "ton (long)/yd³", {}, [](X x) -> X { return R(62, x / 3 / 3 / 3); }},
    {68, "tonne/yd³", {}, [](X x) -> X { return R(63, x / 3 / 3 / 3); }},

    // 5 Energy, base 73 "Joule"
    {69, "N-m", {}, [](X x) -> X { return x; }},
    {70, "kg-m", {}, [](X x) -> X { return x * 9.80665L; }},
    {71, "ft-lb", {}, [](X x) -> X { return x * 9.80665L * 0.45359237L * 0.3048L; }},
    {72, "Btu", {}, [](X x) -> X { return x * 1055.05585262L; }},
    {73, "Joule", {}, [](X x) -> X { return x; }},
    {74, "kJ (kilojoule)", {}, [](X x) -> X { return x * 1000; }},
    {75, "kcal (kilocalorie)", {}, [](X x) -> X { return x * 4.1868L * 1000; }},

    // 6 Flow Rate (volume), base 85 "m³/sec"
    {76, "l/sec", {}, [](X x) -> X { return x / 1000; }},
    {77, "l/min", {}, [](X x) -> X { return x / 1000 / 60; }},
    {78, "l/hr", {}, [](X x) -> X { return x / 1000 / 60 / 60; }},
    {79, "mm³/sec", {}, [](X x) -> X { return x / 1000 / 1000 / 1000; }},
    {80, "mm³/min", {}, [](X x) -> X { return x / 1000 / 1000 / 1000 / 60; }},
    {81, "mm³/hour", {}, [](X x) -> X { return x / 1000 / 1000 / 1000 / 60 / 60; }},
    {82, "cm³/sec (millilitre/sec)", "cm³/sec (milliliter/sec)", [](X x) -> X { return x / 100 / 100 / 100; }},
    {83, "cm³/min (millilitre/min)", "cm³/min (milliliter/min)", [](X x) -> X { return x / 100 / 100 / 100 / 60; }},
    {84, "cm³/hour (millilitre/hour)", "cm³/hour (milliliter/hour)", [](X x) -> X { return x / 100 / 100 / 100 / 60 / 60; }},
    {85, "m³/sec", {}, [](X x) -> X { return x; }},
    {86, "m³/min", {}, [](X x) -> X { return x / 60; }},
    {87, "m³/hour", {}, [](X x) -> X { return x / 60 / 60; }},
    {88, "in³/sec", {}, [](X x) -> X { return x * 0.0254L * 0.0254L * 0.0254L; }},
    {89, "in³/min", {}, [](X x) -> X { return x * 0.0254L * 0.0254L * 0.0254L / 60; }},
    {90, "in³/hour", {}, [](X x) -> X { return x * 0.0254L * 0.0254L * 0.0254L / 60 / 60; }},
    {91, "ft³/sec", {}, [](X x) -> X { return x * 0.3048L * 0.3048L * 0.3048L; }},
    {92, "ft³/min", {}, [](X x) -> X { return x * 0.3048L * 0.3048L * 0.3048L / 60; }},
    {93, "ft³/hour", {}, [](X x) -> X { return x * 0.3048L * 0.3048L * 0.3048L / 60 / 60; }},
    {94, "gpm USA", {}, [](X x) -> X { return x * 3.785411784L / 1000 / 60; }},
    {95, "gpm UK", {}, [](X x) -> X { return x * 4.546092L / 1000 / 60; }},
    {96, "MGD USA", {}, [](X x) -> X { return R(94, x * 1000000 / 24 / 60); }},
    {97, "MGD UK", {}, [](X x) -> X { return R(95, x * 1000000 / 24 / 60); }},
    {98, "Barrels/min (oil)", {}, [](X x) -> X { return R(94, x * 42); }},
    {99, "Barrels/hour (oil)", {}, [](X x) -> X { return R(94, x * 42 / 60); }},
    {100, "Barrels/day (oil)", {}, [](X x) -> X { return R(94, x * 42 / 24 / 60); }},

    // 7 Flow Rate (mass), base 104 "kilogram/sec"
    {101, "gram/sec", {}, [](X x) -> X { return x / 1000; }},
    {102, "gram/min", {}, [](X x) -> X { return x / 1000 / 60; }},
    {103, "gram/hour", {}, [](X x) -> X { return x / 1000 / 60 / 60; }},
    {104, "kilogram/sec", {}, [](X x) -> X { return x; }},
    {105, "kilogram/min", {}, [](X x) -> X { return x / 60; }},
    {106, "kilogram/hour", {}, [](X x) -> X { return x / 60 / 60; }},
    {107, "ounce/sec", {}, [](X x) -> X { return x * 0.45359237L / 16; }},
    {108, "ounce/min", {}, [](X x) -> X { return x * 0.45359237L / 16 / 60; }},
    {109, "ounce/hour", {}, [](X x) -> X { return x * 0.45359237L / 16 / 60 / 60; }},
    {110, "lb/sec", {}, [](X x) -> X { return x * 0.45359237L; }},
    {111, "lb/min", {}, [](X x) -> X { return x * 0.45359237L / 60; }},
    {112, "lb/hour", {}, [](X x) -> X { return x * 0.45359237L / 60 / 60; }},
    {113, "cwt USA/sec", {}, [](X x) -> X { return R(110, x * 100); }},
    {114, "cwt UK/sec", {}, [](X x) -> X { return R(110, x * 112); }},
    {115, "cwt USA/min", {}, [](X x) -> X { return R(111, x * 100); }},
    {116, "cwt UK/min", {}, [](X x) -> X { return R(111, x * 112); }},
    {117, "cwt USA/hour", {}, [](X x) -> X { return R(112, x * 100); }},
    {118, "cwt UK/hour", {}, [](X x) -> X { return R(112, x * 112); }},
    {119, "ton (short) USA/hour", {}, [](X x) -> X { return R(112, x * 2000); }},
    {120, "ton (long) UK/hour", {}, [](X x) -> X { return R(112, x * 2240); }},
    {121, "tonne (metric)/hour", {}, [](X x) -> X { return x * 1000 / 60 / 60; }},
    {122, "ton (short) USA/day", {}, [](X x) -> X { return R(119, x / 24); }},
    {123, "ton (long) UK/day", {}, [](X x) -> X { return R(120, x / 24); }},
    {124, "tonne (metric)/day", {}, [](X x) -> X { return R(121, x / 24); }},

    // 8 Force, base 125 "Newton"
    {125, "Newton", {}, [](X x) -> X { return x; }},
    {126, "kg-force", {}, [](X x) -> X { return x * 9.80665L; }},
    {127, "dyne", {}, [](X x) -> X { return x / 100000; }},
    {128, "lb-force", {}, [](X x) -> X { return x * 9.80665L * 0.45359237L; }},
    {129, "ton-force USA", {}, [](X x) -> X { return R(128, x * 2000); }},
    {130, "ton-force UK", {}, [](X x) -> X { return R(128, x * 2240); }},
    {131, "tonne-force", {}, [](X x) -> X { return x * 1000 * 9.80665L; }},

    // 9 Frequency, base 132 "Hz (Hertz)"
    {132, "Hz (Hertz)", {}, [](X x) -> X { return x; }},
    {133, "kHz (kilohertz)", {}, [](X x) -> X { return x * 1000; }},
    {134, "MHz (Megahertz)", {}, [](X x) -> X { return x * 1000000; }},
    {135, "cycles/sec", {}, [](X x) -> X { return x; }},
    {136, "cycles/min", {}, [](X x) -> X { return x / 60; }},
    {137, "cycles/hour", {}, [](X x) -> X { return x / 60 / 60; }},
    {138, "revolutions/sec", {}, [](X x) -> X { return x; }},
    {139, "revolutions/min (RPM)", {}, [](X x) -> X { return x / 60; }},
    {140, "revolutions/hour", {}, [](X x) -> X { return x / 60 / 60; }},
    {141, "radians/sec", {}, [](X x) -> X { return x / 2 / Pi; }},
    {142, "radians/min", {}, [](X x) -> X { return R(141, x / 60); }},
    {143, "radians/hour", {}, [](X x) -> X { return R(141, x / 60 / 60); }},
    {144, "degrees/sec", {}, [](X x) -> X { return x / 360; }},
    {145, "degrees/min", {}, [](X x) -> X { return R(144, x / 60); }},
    {146, "degrees/hour", {}, [](X x) -> X { return R(144, x / 60 / 60); }},

    // 10 Fuel consumption, base 147 "km/litre"; 153-158 are reciprocal and their own inverse
    {147, "km/litre", "km/liter", [](X x) -> X { return x; }},
    {148, "km/gallon USA", {}, [](X x) -> X { return x / 3.785411784L; }},
    {149, "km/gallon UK", {}, [](X x) -> X { return x / 4.546092L; }},
    {150, "mile/litre", "mile/liter", [](X x) -> X { return x * 1.609344L; }},
    {151, "mile/gallon USA", {}, [](X x) -> X { return x * 1.609344L / 3.785411784L; }},
    {152, "mile/gallon UK", {}, [](X x) -> X { return x * 1.609344L / 4.546092L; }},
    {153, "litre/km", "liter/km", [](X x) -> X { return Recip(x); }},
    {154, "gallon USA/km", {}, [](X x) -> X { return R(153, x * 3.785411784L); }},
    {155, "gallon UK/km", {}, [](X x) -> X { return R(153, x * 4.546092L); }},
    {156, "litre/mile", "liter/mile", [](X x) -> X { return Recip(x) * 1.609344L; }},
    {157, "gallon USA/mile", {}, [](X x) -> X { return R(156, x * 3.785411784L); }},
    {158, "gallon UK/mile", {}, [](X x) -> X { return R(156, x * 4.546092L); }},

    // 11 Length, base 161 "m (metre)"
    {159, "mm (millimetre)", "mm (millimeter)", [](X x) -> X { return x / 1000; }},
    {160, "cm (centimetre)", "cm (centimeter)", [](X x) -> X { return x / 100; }},
    {161, "m (metre)", "m (meter)", [](X x) -> X { return x; }},
    {162, "km (kilometre)", "km (kilometer)", [](X x) -> X { return x * 1000; }},
    {163, "inch", {}, [](X x) -> X { return x * 0.0254L; }},
    {164, "ft (feet)", {}, [](X x) -> X { return x * 0.3048L; }},
    {165, "yd (yard)", {}, [](X x) -> X { return x * 36 * 0.0254L; }},
    {166, "mile", {}, [](X x) -> X { return x * 1760 * 3 * 0.3048L; }},
    {167, "hand", {}, [](X x) -> X { return x * 4 / 12 * 0.3048L; }},
    {168, "furlong", {}, [](X x) -> X { return x * 220 * 3 * 0.3048L; }},
    {169, "fathom", {}, [](X x) -> X { return x * 6 * 0.3048L; }},
    {170, "cable UK", {}, [](X x) -> X { return x * 600 * 0.3048L; }},
    {171, "cable USA", {}, [](X x) -> X { return x * 720 * 0.3048L; }},
    {172, "nautical mile", {}, [](X x) -> X { return x * 1852; }},
    {173, "angstrom", {}, [](X x) -> X { return x / 10000000000; }},
    {174, "micron", {}, [](X x) -> X { return x / 1000000; }},
    {175, "microinch", {}, [](X x) -> X { return x * 0.0254L / 1000000; }},
    {176, "Astronomical unit", {}, [](X x) -> X { return x * 149597870691; }},
    {177, "lightyear", {}, [](X x) -> X { return x * 9460730472580.8L * 1000; }},

    // 12 Lighting, base 179 "Lumen/m² (Lux)"
    {178, "Lumen/cm²", {}, [](X x) -> X { return x * 100 * 100; }},
    {179, "Lumen/m² (Lux)", {}, [](X x) -> X { return x; }},
    {180, "Lumen/in²", {}, [](X x) -> X { return x / 0.0254L / 0.0254L; }},
    {181, "Lumen/ft²", {}, [](X x) -> X { return x / 0.3048L / 0.3048L; }},
    {182, "foot-candle", {}, [](X x) -> X { return R(181, x); }},

    // 13 Liquid measure, base 184 "litre"
    {183, "millilitre (cm³)", "milliliter (cm³)", [](X x) -> X { return x / 1000; }},
    {184, "litre", "liter", [](X x) -> X { return x; }},
    {185, "hectolitre", "hectoliter", [](X x) -> X { return x * 100; }},
    {186, "kilolitre", "kiloliter", [](X x) -> X { return x * 1000; }},
    {187, "gallon USA", {}, [](X x) -> X { return x * 3.785411784L; }},
    {188, "gallon UK", {}, [](X x) -> X { return x * 4.546092L; }},
    {189, "pint USA", {}, [](X x) -> X { return R(187, x / 8); }},
    {190, "pint UK", {}, [](X x) -> X { return R(188, x / 8); }},
    {191, "quart USA", {}, [](X x) -> X { return R(187, x * 2 / 8); }},
    {192, "quart UK", {}, [](X x) -> X { return R(188, x * 2 / 8); }},
    {193, "fluid ounce USA", {}, [](X x) -> X { return R(189, x / 16); }},
    {194, "fluid ounce UK", {}, [](X x) -> X { return R(190, x / 20); }},
    {195, "barrels(oil)", {}, [](X x) -> X { return R(187, x * 42); }},

    // 14 Mass / Weight, base 198 "kg (kilogram)"
    {196, "milligram", {}, [](X x) -> X { return x / 1000 / 1000; }},
    {197, "gram", {}, [](X x) -> X { return x / 1000; }},
    {198, "kg (kilogram)", {}, [](X x) -> X { return x; }},
    {199, "oz (ounce)", {}, [](X x) -> X { return x * 0.45359237L / 16; }},
    {200, "lb (pound)", {}, [](X x) -> X { return x * 0.45359237L; }},
    {201, "stone", {}, [](X x) -> X { return R(200, x * 14); }},
    {202, "slug", {}, [](X x) -> X { return x * 9.80665L / 0.3048L * 0.45359237L; }},
    {203, "cwt (short) USA", {}, [](X x) -> X { return R(200, x * 100); }},
    {204, "cwt (long) UK", {}, [](X x) -> X { return R(200, x * 112); }},
    {205, "ton (short) USA", {}, [](X x) -> X { return R(200, x * 2000); }},
    {206, "ton (long) UK", {}, [](X x) -> X { return R(200, x * 2240); }},
    {207, "tonne (metric ton)", {}, [](X x) -> X { return x * 1000; }},

    // 15 Power, base 208 "Watt"
    {208, "Watt", {}, [](X x) -> X { return x; }},
    {209, "kW (kilowatt)", {}, [](X x) -> X { return x * 1000; }},
    {210, "MW (Megawatt)", {}, [](X x) -> X { return x * 1000 * 1000; }},
    {211, "Joule/sec", {}, [](X x) -> X { return x; }},
    {212, "Joule/min", {}, [](X x) -> X { return R(211, x / 60); }},
    {213, "Joule/hour", {}, [](X x) -> X { return R(211, x / 60 / 60); }},
    {214, "kg-m/sec", {}, [](X x) -> X { return x * 9.80665L; }},
    {215, "kg-m/min", {}, [](X x) -> X { return R(214, x / 60); }},
    {216, "kg-m/hour", {}, [](X x) -> X { return R(214, x / 60 / 60); }},
    {217, "N-m/sec", {}, [](X x) -> X { return x; }},
    {218, "N-m/min", {}, [](X x) -> X { return R(217, x / 60); }},
    {219, "N-m/hour", {}, [](X x) -> X { return R(217, x / 60 / 60); }},
    {220, "kcal/sec (steam)", {}, [](X x) -> X { return x * 4.1868L * 1000; }},
    {221, "kcal/min (steam)", {}, [](X x) -> X { return R(220, x / 60); }},
    {222, "kcal/hour (steam)", {}, [](X x) -> X { return R(220, x / 60 / 60); }},
    {223, "HP (Horse power)", {}, [](X x) -> X { return x * 745.69987158227022L; }},
    {224, "ft-lb/sec", {}, [](X x) -> X { return R(214, x * 0.3048L * 0.45359237L); }},
    {225, "ft-lb/min", {}, [](X x) -> X { return R(224, x / 60); }},
    {226, "ft-lb/hour", {}, [](X x) -> X { return R(224, x / 60 / 60); }},
    {227, "Btu/sec (steam)", {}, [](X x) -> X { return x * 1055.05585262L; }},
    {228, "Btu/min (steam)", {}, [](X x) -> X { return R(227, x / 60); }},
    {229, "Btu/hour (steam)", {}, [](X x) -> X { return R(227, x / 60 / 60); }},
    {230, "Ton of Refrigeration", {}, [](X x) -> X { return R(229, x * 12000); }},

    // 16 Pressure, base 235 "Bar"
    {231, "N/m²", {}, [](X x) -> X { return x / 100000; }},
    {232, "Pa (Pascal)", {}, [](X x) -> X { return x / 100000; }},
    {233, "kPa (kilopascal)", {}, [](X x) -> X { return x / 100; }},
    {234, "millibar", {}, [](X x) -> X { return x / 1000; }},
    {235, "Bar", {}, [](X x) -> X { return x; }},
    {236, "kgf/cm²", {}, [](X x) -> X { return x * 9.80665L * 100 * 100 / 100000; }},
    {237, "Atmosphere", {}, [](X x) -> X { return x * 101325 / 100000; }},
    {238, "mm.H2O", {}, [](X x) -> X { return x * 9.80665L / 100000; }},
    {239, "m.H2O", {}, [](X x) -> X { return x * 9.80665L * 1000 / 100000; }},
    {240, "in.H20", {}, [](X x) -> X { return x / 12 * 0.3048L * 9.80665L * 1000 / 100000; }},
    {241, "ft.H2O", {}, [](X x) -> X { return x * 0.3048L * 9.80665L * 1000 / 100000; }},
    {242, "mm.Hg (Torr)", {}, [](X x) -> X { return x / 1000 * 9.80665L * 1000 / 100000 * 13.5950980632L; }},
    {243, "in.Hg", {}, [](X x) -> X { return x / 12 * 0.3048L * 9.80665L * 1000 / 100000 * 13.5950980632L; }},
    {244, "lbf/in² (psi)", {}, [](X x) -> X { return R(232, x * 9.80665L * 0.45359237L / 0.0254L / 0.0254L); }},
    {245, "lbf/ft²", {}, [](X x) -> X { return R(232, x * 9.80665L * 0.45359237L / 0.3048L / 0.3048L); }},
    {246, "ton-force (short)/in²", {}, [](X x) -> X { return R(244, x * 2000); }},
    {247, "ton-force (short)/ft²", {}, [](X x) -> X { return R(245, x * 2000); }},
    {248, "ton-force (short)/m²", {}, [](X x) -> X { return R(232, x * 9.80665L * 0.45359237L * 2000); }},
    {249, "ton-force (long)/in²", {}, [](X x) -> X { return R(244, x * 2240); }},
    {250, "ton-force (long)/ft²", {}, [](X x) -> X { return R(245, x * 2240); }},
    {251, "ton-force (long)/m²", {}, [](X x) -> X { return R(232, x * 9.80665L * 0.45359237L * 2240); }},
    {252, "tonne-force/in²", {}, [](X x) -> X { return R(232, x * 9.80665L * 1000 / 0.0254L / 0.0254L); }},
    {253, "tonne-force/ft²", {}, [](X x) -> X { return R(232, x * 9.80665L * 1000 / 0.3048L / 0.3048L); }},
    {254, "tonne-force/m²", {}, [](X x) -> X { return R(232, x * 9.80665L * 1000); }},

    // 17 Torque, base 255 "N-m   "; 262 goes through rule 223 of Power
    {255, "N-m   ", {}, [](X x) -> X { return x; }},
    {256, "kg-m   ", {}, [](X x) -> X { return x * 9.80665L; }},
    {257, "ounce-foot", {}, [](X x) -> X { return R(256, x * 0.45359237L / 16 * 0.3048L); }},
    {258, "ounce-inch", {}, [](X x) -> X { return R(257, x / 12); }},
    {259, "lb-foot", {}, [](X x) -> X { return R(256, x * 0.45359237L * 0.3048L); }},
    {260, "lb-inch", {}, [](X x) -> X { return R(259, x / 12); }},
    {261, "kW/rpm", {}, [](X x) -> X { return x * 60 * 1000 / 2 / Pi; }},
    {262, "HP/rpm", {}, [](X x) -> X { return R(261, R(223, x / 1000)); }},

    // 18 Temperature, base 265 "°Kelvin"
    {263, "°Celsius", {}, [](X x) -> X { return x + 273.15L; }},
    {264, "°Fahrenheit", {}, [](X x) -> X { return (x - 32) / 1.8L + 273.15L; }},
    {265, "°Kelvin", {}, [](X x) -> X { return x; }},
    {266, "°Rankine", {}, [](X x) -> X { return x / 1.8L; }},

    // 19 Time, base 267 "sec"
    {267, "sec", {}, [](X x) -> X { return x; }},
    {268, "min", {}, [](X x) -> X { return x * 60; }},
    {269, "hour", {}, [](X x) -> X { return R(268, x * 60); }},
    {270, "day", {}, [](X x) -> X { return R(269, x * 24); }},
    {271, "week", {}, [](X x) -> X { return R(270, x * 7); }},
    {272, "year", {}, [](X x) -> X { return R(270, x * 365); }},
    {273, "leap year", {}, [](X x) -> X { return R(270, x * 366); }},

    // 20 Velocity, base 280 "m/sec"
    {274, "mm/sec", {}, [](X x) -> X { return x / 1000; }},
    {275, "mm/min", {}, [](X x) -> X { return R(274, x / 60); }},
    {276, "mm/hour", {}, [](X x) -> X { return R(275, x / 60); }},
    {277, "cm/sec", {}, [](X x) -> X { return R(274, x * 10); }},
    {278, "cm/min", {}, [](X x) -> X { return R(277, x / 60); }},
    {279, "cm/hour", {}, [](X x) -> X { return R(278, x / 60); }},
    {280, "m/sec", {}, [](X x) -> X { return x; }},
    {281, "m/min", {}, [](X x) -> X { return x / 60; }},
    {282, "m/hour", {}, [](X x) -> X { return R(281, x / 60); }},
    {283, "km/sec", {}, [](X x) -> X { return x * 1000; }},
    {284, "km/min", {}, [](X x) -> X { return R(283, x / 60); }},
    {285, "km/hour", {}, [](X x) -> X { return R(284, x / 60); }},
    {286, "inch/sec", {}, [](X x) -> X { return x * 0.0254L; }},
    {287, "inch/min", {}, [](X x) -> X { return R(286, x / 60); }},
    {288, "inch/hour", {}, [](X x) -> X { return R(287, x / 60); }},
    {289, "ft/sec", {}, [](X x) -> X { return x * 0.3048L; }},
    {290, "ft/min", {}, [](X x) -> X { return R(289, x / 60); }},
    {291, "ft/hour", {}, [](X x) -> X { return R(290, x / 60); }},
    {292, "mile/sec", {}, [](X x) -> X { return x * 1.609344L * 1000; }},
    {293, "mile/min", {}, [](X x) -> X { return R(292, x / 60); }},
    {294, "mile/hour", {}, [](X x) -> X { return R(293, x / 60); }},
    {295, "knot", {}, [](X x) -> X { return R(282, x * 1852); }},
    {296, "Mach (sea level)", {}, [](X x) -> X { return x * 340.3L; }},

    // 21 Viscosity Dynamic, base 297 "centipoise"
    {297, "centipoise", {}, [](X x) -> X { return x; }},
    {298, "Poise", {}, [](X x) -> X { return x * 100; }},
    {299, "Pascal-sec", {}, [](X x) -> X { return x * 1000; }},
    {300, "N-sec/m²", {}, [](X x) -> X { return x * 1000; }},
    {301, "gram-sec/m²", {}, [](X x) -> X { return x * 9.80665L; }},
    {302, "gram-sec/ft²", {}, [](X x) -> X { return R(301, x / 0.3048L / 0.3048L); }},
    {303, "kg-sec/m²", {}, [](X x) -> X { return x * 9.80665L * 1000; }},
    {304, "kg-sec/ft²", {}, [](X x) -> X { return R(303, x / 0.3048L / 0.3048L); }},
    {305, "lbf-sec/m²", {}, [](X x) -> X { return R(303, x * 0.45359237L); }},
    {306, "lbf-sec/ft² (Slug/ft-sec)", {}, [](X x) -> X { return R(305, x / 0.3048L / 0.3048L); }},

    // 22 Viscosity Kinematic, base 307 "centistokes (mm²/sec)"
    {307, "centistokes (mm²/sec)", {}, [](X x) -> X { return x; }},
    {308, "Stokes (cm²/sec)", {}, [](X x) -> X { return x * 100; }},
    {309, "cm²/sec", {}, [](X x) -> X { return x * 100; }},
    {310, "m²/sec", {}, [](X x) -> X { return R(309, x * 100 * 100); }},
    {311, "in²/sec", {}, [](X x) -> X { return R(310, x * 0.0254L * 0.0254L); }},
    {312, "ft²/sec", {}, [](X x) -> X { return R(310, x * 0.3048L * 0.3048L); }},

    // 23 Volume / Capacity, base 315 "m³"; the liquid units carry three trailing spaces
    {313, "mm³", {}, [](X x) -> X { return x / 1000 / 1000 / 1000; }},
    {314, "cm³", {}, [](X x) -> X { return x / 100 / 100 / 100; }},
    {315, "m³", {}, [](X x) -> X { return x; }},
    {316, "in³", {}, [](X x) -> X { return x * 0.0254L * 0.0254L * 0.0254L; }},
    {317, "ft³", {}, [](X x) -> X { return x * 0.3048L * 0.3048L * 0.3048L; }},
    {318, "yd³", {}, [](X x) -> X { return R(317, x * 3 * 3 * 3); }},
    {319, "millilitre   ", "milliliter   ", [](X x) -> X { return x / 100 / 100 / 100; }},
    {320, "litre   ", "liter   ", [](X x) -> X { return x / 1000; }},
    {321, "hectolitre   ", "hectoliter   ", [](X x) -> X { return x / 10; }},
    {322, "kilolitre   ", "kiloliter   ", [](X x) -> X { return x; }},
    {323, "gallon USA   ", {}, [](X x) -> X { return R(320, x * 3.785411784L); }},
    {324, "gallon UK   ", {}, [](X x) -> X { return R(320, x * 4.546092L); }},
    {325, "pint USA   ", {}, [](X x) -> X { return R(323, x / 8); }},
    {326, "pint UK   ", {}, [](X x) -> X { return R(324, x / 8); }},
    {327, "quart USA   ", {}, [](X x) -> X { return R(325, x * 2); }},
    {328, "quart UK   ", {}, [](X x) -> X { return R(326, x * 2); }},
    {329, "fluid ounce USA   ", {}, [](X x) -> X { return R(325, x / 16); }},
    {330, "fluid ounce UK   ", {}, [](X x) -> X { return R(326, x / 20); }},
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

constexpr std::array<CategoryRange, CategoryCount> CategoryRanges = {{
    {0, 5},    {5, 15},   {20, 16},  {36, 4},   {40, 29},  {69, 7},   {76, 25},  {101, 24},
    {125, 7},  {132, 15}, {147, 12}, {159, 19}, {178, 5},  {183, 13}, {196, 12}, {208, 23},
    {231, 24}, {255, 8},  {263, 4},  {267, 7},  {274, 23}, {297, 10}, {307, 6},  {313, 18},
}};

static_assert(
    [] {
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
