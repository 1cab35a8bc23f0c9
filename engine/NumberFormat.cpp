/*
 * One process-wide settings object: NumberFormat returns a reference to it, and SetNumberFormat
 * overwrites it by copy.
 */
#include "NumberFormat.h"

namespace dravenholm {

namespace {
NumberFormatSettings gSettings;
}

const NumberFormatSettings& NumberFormat() {
    return gSettings;
}

void SetNumberFormat(const NumberFormatSettings& settings) {
    gSettings = settings;
}

} // namespace dravenholm
