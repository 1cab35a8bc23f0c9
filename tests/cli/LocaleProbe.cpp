// Prints the number format and the spelling the window program takes from its environment:
// "<decimal> <group> <englishUS>", the separators as UTF-16 code units in hexadecimal.
#include "NumberFormat.h"
#include "SystemLocale.h"

#include <cstdio>

int main() {
    dravenholm::platform::ApplySystemNumberFormat();
    const dravenholm::NumberFormatSettings& format = dravenholm::NumberFormat();
    std::printf("%04x %04x %d\n", unsigned(format.decimalSeparator),
                unsigned(format.thousandsSeparator),
                dravenholm::platform::SystemLocaleIsEnglishUS() ? 1 : 0);
    return 0;
}
