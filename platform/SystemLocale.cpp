/*
 * Reads the system locale through QLocale for the number separators, an English-US test and the
 * short date format. The separators go to the engine through SetNumberFormat: a point stands in
 * when the locale gives no decimal separator, and grouping is dropped when it would equal the
 * decimal separator.
 */
#include "SystemLocale.h"

#include "NumberFormat.h"

#include <QLocale>

namespace dravenholm::platform {

namespace {
// Only the first UTF-16 unit is kept, and 0 marks an empty string.
char16_t firstUnit(const QString& text) {
    return text.isEmpty() ? char16_t(0) : char16_t(text.at(0).unicode());
}
} // namespace

void ApplySystemNumberFormat() {
    const QLocale locale = QLocale::system();
    NumberFormatSettings settings;
    settings.decimalSeparator = firstUnit(locale.decimalPoint());
    if (settings.decimalSeparator == 0)
        settings.decimalSeparator = u'.';
    settings.thousandsSeparator = firstUnit(locale.groupSeparator());
    // A thousands separator of 0 means none, so numbers never get a separator that also reads as
    // the decimal point.
    if (settings.thousandsSeparator == settings.decimalSeparator)
        settings.thousandsSeparator = 0;
    SetNumberFormat(settings);
}

bool SystemLocaleIsEnglishUS() {
    const QLocale locale = QLocale::system();
    return locale.language() == QLocale::English && locale.territory() == QLocale::UnitedStates;
}

QString ShortDateFormat() {
    return QLocale::system().dateFormat(QLocale::ShortFormat);
}

} // namespace dravenholm::platform
