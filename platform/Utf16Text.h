#pragma once
// QString and the strings of the plain C++ layers: UTF-16 unit for unit both ways, and the
// UTF-8 texts of the engine.

#include <QString>

#include <string>
#include <string_view>

namespace dravenholm::platform {

// A QString of exactly these UTF-16 units (QString::fromUtf16 and fromStdU16String would
// take a leading U+FEFF as a byte-order mark and drop it).
inline QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

// The units of a QString, without a copy; valid while the QString lives unchanged.
inline std::u16string_view U16View(const QString& text) {
    return std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                               std::size_t(text.size()));
}

inline std::u16string ToU16String(const QString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          std::size_t(text.size()));
}

// A QString of UTF-8 text that need not end in a null character.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace dravenholm::platform
