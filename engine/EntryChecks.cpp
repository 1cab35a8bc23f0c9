#include "EntryChecks.h"

#include "Dravenholm_Units.h"

#include <cmath>
#include <limits>

namespace dravenholm {

bool EntryAllowsNegative(UnitIndex fromUnit) {
    return IsTemperatureUnit(fromUnit);
}

bool AboveAbsoluteZero(UnitIndex temperatureUnit, double value) {
    // Absolute zero as the scale writes it (-459.67 °F); far below it is no temperature at all,
    // whatever its size (and is not converted, which a value that large could not be).
    const double zero = ConvertValue(unit::Kelvin, temperatureUnit, 0);
    if (value < 2 * zero - 1)
        return false;
    if (ConvertValue(temperatureUnit, unit::Kelvin, value) >= 0)
        return true;
    // Absolute zero lands a few units in the last place below 0 K on the way there: within the
    // rounding of that conversion it is absolute zero.
    const double lastPlace =
        std::nextafter(std::fabs(zero), std::numeric_limits<double>::infinity()) - std::fabs(zero);
    return value >= zero - 2 * lastPlace;
}

EntryCheck CheckEntry(UnitIndex fromUnit, UnitIndex toUnit, double value) {
    if (IsTemperatureUnit(fromUnit) && !AboveAbsoluteZero(fromUnit, value))
        return EntryCheck::BelowAbsoluteZero;
    if ((fromUnit == unit::Sine || fromUnit == unit::Cosine) && std::fabs(value) > 1)
        return EntryCheck::OutsideSineRange;
    if (toUnit == unit::Tangent) {
        // Whole turns come off; 90 and 270 degrees have no tangent.
        const double angle = ReduceByTurns(UnitToBase(fromUnit, value), 360);
        if (angle == 90 || angle == 270)
            return EntryCheck::NoTangent;
    }
    return EntryCheck::Valid;
}

EntryCheck CheckSignedEntry(UnitIndex fromUnit, UnitIndex toUnit, double value) {
    if (value < 0 && !EntryAllowsNegative(fromUnit))
        return EntryCheck::NegativeValue;
    return CheckEntry(fromUnit, toUnit, value);
}

std::string_view EntryCheckReason(EntryCheck check) {
    switch (check) {
    case EntryCheck::NegativeValue:
        return "no negative values";
    case EntryCheck::BelowAbsoluteZero:
        return "below absolute zero";
    case EntryCheck::OutsideSineRange:
        return "input range -1.0 to +1.0";
    case EntryCheck::NoTangent:
        return "no tangent of 90 or 270 degrees";
    case EntryCheck::Valid:
        break;
    }
    return {};
}

std::string_view EntryCheckResultText(EntryCheck check) {
    switch (check) {
    case EntryCheck::OutsideSineRange:
        return "Input range -1.0 to +1.0";
    case EntryCheck::NoTangent:
        return "Error";
    case EntryCheck::Valid:
    case EntryCheck::NegativeValue:
    case EntryCheck::BelowAbsoluteZero:
        break;
    }
    return {};
}

EntryConversion ConvertEntry(UnitIndex fromUnit, UnitIndex toUnit, double value, int decimals,
                             ResultFormat format) {
    EntryConversion conversion;
    conversion.check = CheckSignedEntry(fromUnit, toUnit, value);
    if (conversion.converted()) {
        conversion.result = ConvertToText(fromUnit, toUnit, decimals, value, format);
    } else {
        conversion.result = EntryCheckResultText(conversion.check);
        conversion.reason = EntryCheckReason(conversion.check);
    }
    return conversion;
}

std::string EntryRefusalText(std::string_view fromUnitName) {
    std::string text = "The \"";
    text += fromUnitName;
    text += "\" value is not valid.";
    return text;
}

} // namespace dravenholm
