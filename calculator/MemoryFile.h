#pragma once
// The calculator's memory file: 8 bytes, one IEEE-754 double in little-endian byte order, no
// header. These helpers turn the bytes into the value and back; the window does the file
// access (CalculatorMemoryFile.h).

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dravenholm {

inline constexpr size_t MemoryFileSize = 8;

// A failed read or write of a file, reported through the general error report.
class InOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value held by the first 8 bytes (a longer file is accepted). Fewer bytes, or bytes that
// hold no finite number, raise InOutError; `fileName` goes into its message.
double MemoryFromBytes(std::string_view bytes, const std::string& fileName);

// The 8 bytes that store the value.
std::array<char, MemoryFileSize> MemoryToBytes(double value);

} // namespace dravenholm
