#pragma once
// The process-wide number-format settings: the decimal and thousands separators of the
// user's locale. Filled from the system locale at start-up; read anew at each use, so a
// change takes effect at the next number written or read. Tests set them directly.

namespace dravenholm {

struct NumberFormatSettings {
    // UTF-16 code units; 0 means "no separator" (left out when writing).
    char16_t decimalSeparator = u'.';
    char16_t thousandsSeparator = u',';
};

// The current settings (GUI thread only).
const NumberFormatSettings& NumberFormat();
void SetNumberFormat(const NumberFormatSettings& settings);

// Restores the given settings when it goes out of scope (for tests and temporary changes).
class ScopedNumberFormat {
public:
    explicit ScopedNumberFormat(const NumberFormatSettings& settings) : saved_(NumberFormat()) {
        SetNumberFormat(settings);
    }
    ~ScopedNumberFormat() { SetNumberFormat(saved_); }
    ScopedNumberFormat(const ScopedNumberFormat&) = delete;
    ScopedNumberFormat& operator=(const ScopedNumberFormat&) = delete;

private:
    NumberFormatSettings saved_;
};

} // namespace dravenholm
