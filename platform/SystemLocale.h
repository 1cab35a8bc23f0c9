#pragma once
// The user's locale as the program uses it.

#include <QString>

namespace dravenholm::platform {

// Copies the system locale's decimal and thousands separators into the engine's
// process-wide number-format settings.
void ApplySystemNumberFormat();

// True when the system locale is English (United States).
bool SystemLocaleIsEnglishUS();

// The user's short date format (a QDate format string).
QString ShortDateFormat();

} // namespace dravenholm::platform
