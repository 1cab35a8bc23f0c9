#pragma once
// QString and the UTF-16 strings of the plain C++ layers, unit for unit both ways.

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

} // namespace dravenholm::platform
