#include "CalculatorKeys.h"

#include "NumberFormat.h"

namespace dravenholm {

namespace {
constexpr auto Red = LegendColour::Red;
constexpr auto Blue = LegendColour::Blue;
constexpr auto Text = LegendSymbol::Text;
} // namespace

// Memory, clear and operation keys are red, the others blue.
const std::array<KeyPadKey, 27> KeyPadKeys{{
    {0, u"MC", u"MC", Text, Red},
    {1, u"7", u"7", Text, Blue},
    {2, u"8", u"8", Text, Blue},
    {3, u"9", u"9", Text, Blue},
    {4, u"CE", u"CE", Text, Red},
    {5, u"C", u"C", Text, Red},
    {10, u"MR", u"MR", Text, Red},
    {11, u"4", u"4", Text, Blue},
    {12, u"5", u"5", Text, Blue},
    {13, u"6", u"6", Text, Blue},
    {14, u"x", u"X", Text, Red},
    {15, u"/", u"/", Text, Red},
    {20, u"MS", u"MS", Text, Red},
    {21, u"1", u"1", Text, Blue},
    {22, u"2", u"2", Text, Blue},
    {23, u"3", u"3", Text, Blue},
    {24, u"+", u"+", Text, Red},
    {25, u"-", u"-", Text, Red},
    {30, u"M+", u"M+", Text, Red},
    {31, u"0", u"0", Text, Blue},
    {32, u".", u".", Text, Blue},
    {33, u"+/-", u"+/-", Text, Blue},
    {34, u"BackSpace", u"", LegendSymbol::LeftArrow, Red},
    {35, u"=", u"=", Text, Red},
    {43, u"Pi", u"", LegendSymbol::Pi, Blue},
    {44, u"SR", u"", LegendSymbol::RootSign, Blue},
    {45, u"1/x", u"1/x", Text, Blue},
}};

namespace {
template <size_t N> int spanIndex(const std::array<KeySpan, N>& spans, int v) {
    for (size_t i = 0; i < N; ++i)
        if (v >= spans[i].first && v <= spans[i].last)
            return static_cast<int>(i);
    return -1;
}
} // namespace

const KeyPadKey* FindKeyPadKey(int code) {
    for (const auto& key : KeyPadKeys)
        if (key.code == code)
            return &key;
    return nullptr;
}

std::optional<int> KeyPadKeyCode(int x, int y) {
    const int column = spanIndex(KeyPadColumns, x);
    const int row = spanIndex(KeyPadRows, y);
    if (column < 0 || row < 0)
        return std::nullopt;
    const int code = row * 10 + column;
    if (!FindKeyPadKey(code))
        return std::nullopt;
    return code;
}

std::u16string KeyPadKeyName(int code) {
    if (code == keycode::DecimalSeparator) {
        const char16_t separator = NumberFormat().decimalSeparator;
        return std::u16string(1, separator == 0 ? u'.' : separator);
    }
    const KeyPadKey* key = FindKeyPadKey(code);
    return key ? std::u16string(key->name) : std::u16string();
}

bool IsDigitKey(int code) {
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 11:
    case 12:
    case 13:
    case 21:
    case 22:
    case 23:
    case 31:
        return true;
    default:
        return false;
    }
}

} // namespace dravenholm
