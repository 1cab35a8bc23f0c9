/*
 * Converts between the memory value and its 8 stored bytes: byte i holds bits 8i to 8i+7, so the
 * order is little-endian whatever the host's byte order.
 */
#include "MemoryFile.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace dravenholm {

double MemoryFromBytes(std::string_view bytes, const std::string& fileName) {
    if (bytes.size() < MemoryFileSize)
        throw InOutError("Read beyond end of file: " + fileName);
    std::uint64_t bits = 0;
    for (size_t i = 0; i < MemoryFileSize; ++i)
        bits |= std::uint64_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
    // Infinities and NaN are refused only after decoding, so no 8-byte file can put a non-finite
    // number into memory.
    const double value = std::bit_cast<double>(bits);
    if (!std::isfinite(value))
        throw InOutError("Invalid number in file: " + fileName);
    return value;
}

std::array<char, MemoryFileSize> MemoryToBytes(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    std::array<char, MemoryFileSize> bytes{};
    for (size_t i = 0; i < MemoryFileSize; ++i)
        bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

} // namespace dravenholm
