// The calculator's memory file. Any bytes either give a finite value whose 8 bytes are the
// file's first 8, or raise the input/output error (too short, no finite number) and nothing
// else; any finite value, -0 included, is stored and read back bit for bit.

#include "FuzzSupport.h"
#include "MemoryFile.h"

#include <cmath>
#include <cstring>

using namespace dravenholm;
using dravenholm::fuzz::FuzzInput;
using dravenholm::fuzz::Show;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    double stored = 0;
    if (size >= MemoryFileSize)
        std::memcpy(&stored, data, sizeof stored); // the machine is little-endian
    const bool readable = size >= MemoryFileSize && std::isfinite(stored);
    try {
        const double value = MemoryFromBytes(bytes, "mem.dat");
        FUZZ_CHECK(readable, Show(bytes) + " read as " + Show(value));
        const auto back = MemoryToBytes(value);
        FUZZ_CHECK(std::memcmp(back.data(), data, MemoryFileSize) == 0, Show(bytes));
    } catch (const InOutError& error) {
        FUZZ_CHECK(!readable, Show(bytes) + " refused: " + error.what());
        FUZZ_CHECK(std::string_view(error.what()).find("mem.dat") != std::string_view::npos,
                   error.what());
    }

    // Any finite value survives writing and reading.
    FuzzInput input(data, size);
    const double value = input.f64();
    if (std::isfinite(value)) {
        const auto written = MemoryToBytes(value);
        const double read =
            MemoryFromBytes(std::string_view(written.data(), written.size()), "mem.dat");
        FUZZ_CHECK(std::memcmp(&read, &value, sizeof value) == 0, Show(value));
    }
    return 0;
}
