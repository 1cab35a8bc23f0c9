#pragma once
// Numbers as text. Every place in the program that writes a number goes through here:
// conversion results, the entry field, the calculator display and its result text.
// All forms round half away from zero on the exact value of the double, to at most 15
// significant digits, and use the separators of the process-wide number format.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace dravenholm {

// How a conversion result is written.
enum class ResultFormat { Fixed, Number, Scientific };

// Room for the longest text any form below writes, and spare room the writing uses.
inline constexpr std::size_t NumberTextCapacity = 80;
using NumberTextBuffer = std::array<char, NumberTextCapacity>;

// A conversion result (also the entry field's fixed form with Fixed).
//  Fixed:      "-1234.57"; more than 15 integer digits give the short scientific form
//              ("1.63312393531954E16", exponent padded to `decimals` digits when
//              decimals <= 4).
//  Number:     as Fixed with thousands separators.
//  Scientific: "1.23450000000000E+0003" (decimals ignored).
// decimals must be 0..16 and the value finite, else EngineArgumentError.
std::string FormatResult(double value, int decimals, ResultFormat format);
// The same, written into the caller's buffer without allocating; the view points into it.
std::string_view FormatResult(double value, int decimals, ResultFormat format,
                              NumberTextBuffer& buffer);

// The calculator number format: 15 significant digits, no trailing zeros, fixed notation
// for 0 and for 1E-4 <= |v| < 1E15, otherwise "1.5E-7" / "1E20".
std::string FormatGeneral(double value);

// A conversion factor: 15 significant digits, no trailing zeros, fixed notation for 0 and for
// 1E-6 <= |v| < 1E15 ("0.000001", "39.3700787401575"), otherwise "3.86102158542446E-13".
std::string FormatFactor(double value);

// Fixed with `decimals` places (15 significant digits), then trailing zeros and a trailing
// separator removed; values of 1E15 and more come out as FormatGeneral. 2.5 -> "2.5",
// 1/3 -> "0.33333333" with 8 decimals. decimals must be 0..16 and the value finite, else
// EngineArgumentError.
std::string FormatTrimmed(double value, int decimals);

// Appends a UTF-16 code unit (a separator) to UTF-8 text; 0 appends nothing.
void AppendSeparator(std::string& text, char16_t separator);

} // namespace dravenholm
