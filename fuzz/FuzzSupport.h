#pragma once
// Shared pieces of the fuzz targets: a reader that takes typed values from the fuzzer's bytes,
// and the check that stops the run with a message when a property does not hold.
//
// Every target defines LLVMFuzzerTestOneInput. Built with clang and -fsanitize=fuzzer it is a
// libFuzzer program; built with ReplayMain.cpp it replays the files of a corpus, so the same
// checks run as ordinary tests with any compiler.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace dravenholm::fuzz {

[[noreturn]] inline void Fail(const char* file, int line, const char* condition,
                              const std::string& detail) {
    std::fprintf(stderr, "%s:%d: property failed: %s\n  %s\n", file, line, condition,
                 detail.c_str());
    std::abort();
}

// What UTF-16 text becomes once written as UTF-8 and read back: every lone surrogate is
// U+FFFD, surrogate pairs stay. Written here apart from the program's codec, as the expectation.
inline std::u16string AfterUtf8RoundTrip(std::u16string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool high = text[i] >= 0xD800 && text[i] <= 0xDBFF;
        const bool low = text[i] >= 0xDC00 && text[i] <= 0xDFFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            ++i;
        else if (high || low)
            text[i] = u'\uFFFD';
    }
    return text;
}

// UTF-16 text shown as ASCII with \uXXXX escapes, for failure messages.
inline std::string Show(std::u16string_view text) {
    std::string out = "\"";
    for (const char16_t c : text) {
        if (c >= 0x20 && c < 0x7F && c != u'\\' && c != u'"') {
            out.push_back(char(c));
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", unsigned(c));
            out += escaped;
        }
    }
    return out + "\"";
}

inline std::string Show(std::string_view bytes) {
    std::string out = "\"";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '\\' && c != '"') {
            out.push_back(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(b));
            out += escaped;
        }
    }
    return out + "\"";
}

inline std::string Show(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
    return text;
}

// Takes values from the front of the input; an exhausted input gives zeros.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return size_ == 0; }
    std::size_t remaining() const { return size_; }

    std::uint8_t byte() {
        if (size_ == 0)
            return 0;
        --size_;
        return *data_++;
    }
    bool flag() { return byte() & 1; }
    std::uint16_t u16() { return std::uint16_t(byte() | (byte() << 8)); }
    std::uint32_t u32() { return std::uint32_t(u16()) | (std::uint32_t(u16()) << 16); }
    // A number in [low, high].
    int inRange(int low, int high) {
        const std::uint32_t span = std::uint32_t(high - low) + 1;
        return low + int(u32() % span);
    }
    // Any double, NaN and infinities included, from eight bytes.
    double f64() {
        std::uint64_t bits = std::uint64_t(u32()) | (std::uint64_t(u32()) << 32);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // UTF-16 code units, two bytes each, up to `maxLength` of them.
    std::u16string text16(std::size_t maxLength) {
        std::u16string out;
        while (size_ >= 2 && out.size() < maxLength)
            out.push_back(char16_t(u16()));
        return out;
    }
    // The rest of the input as bytes.
    std::string_view rest() {
        const std::string_view out(reinterpret_cast<const char*>(data_), size_);
        data_ += size_;
        size_ = 0;
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

} // namespace dravenholm::fuzz

#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::dravenholm::fuzz::Fail(__FILE__, __LINE__, #condition, (detail));                    \
    } while (false)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
