/*
 * Checks that MemoryToBytes stores a double as eight bytes, low byte first, and that
 * MemoryFromBytes reads it back bit for bit, using only the first eight bytes. Content that is too
 * short, or that holds NaN or an infinity, must raise InOutError, and the message must name the
 * path it was given.
 */
#include "MemoryFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace dravenholm;

TEST(MemoryFile, EightLittleEndianBytes) {
    const auto bytes = MemoryToBytes(2.5);
    EXPECT_EQ(std::string(bytes.data(), bytes.size()), std::string("\0\0\0\0\0\0\x04\x40", 8));
    // Bit patterns are compared instead of values, so that -0.0 is told apart from 0.0 and the
    // subnormal 5e-324 must survive exactly.
    for (const double v : {0.0, -0.0, 2.5, -1e300, 5e-324, 0.1})
        EXPECT_EQ(std::bit_cast<std::uint64_t>(
                      MemoryFromBytes(std::string_view(MemoryToBytes(v).data(), 8), "mem.dat")),
                  std::bit_cast<std::uint64_t>(v));
    // A longer file: only the first 8 bytes count.
    EXPECT_EQ(MemoryFromBytes(std::string("\0\0\0\0\0\0\x04\x40junk", 12), "mem.dat"), 2.5);
}

TEST(MemoryFile, ShortOrNonFiniteContentIsAnInputOutputError) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::string bytes;
        const char* message;
    } cases[] = {
        {"", "Read beyond end of file: /x/mem.dat"},
        {std::string("\0\0\0\0\0\0\x04", 7), "Read beyond end of file: /x/mem.dat"},
        {std::string(MemoryToBytes(nan).data(), 8), "Invalid number in file: /x/mem.dat"},
        {std::string(MemoryToBytes(-inf).data(), 8), "Invalid number in file: /x/mem.dat"},
    };
    for (const auto& c : cases) {
        try {
            MemoryFromBytes(c.bytes, "/x/mem.dat");
            // Reached only when no exception was thrown; the message text must then match exactly.
            ADD_FAILURE() << "no error for " << c.bytes.size() << " bytes";
        } catch (const InOutError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}
