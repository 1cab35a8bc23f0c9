/*
 * Holds the keypad table and every lookup over it. A key code is row * 10 + column, and a code
 * counts as a key only if KeyPadKeys lists it, so gaps and the memory field (codes 40 to 42) fall
 * out of each search. KeyPadKeyCode maps picture pixels to a code through the column and row
 * spans. KeyPadStep walks the grid until it lands on a listed code. The decimal key's name comes
 * from the locale's number format instead of the table.
 */
#include "CalculatorKeys.h"

#include "NumberFormat.h"

namespace dravenholm {

namespace {
constexpr auto Red = LegendColour::Red;
constexpr auto Blue = LegendColour::Blue;
constexpr auto Text = LegendSymbol::Text;
} // namespace

// Memory, clear and operation keys are red, the others blue. The spoken names are the words a
// person would use for the keys.
const std::array<KeyPadKey, 27> KeyPadKeys{{
    {0, u"MC", u"MC", Text, Red, u"memory clear"},
    {1, u"7", u"7", Text, Blue, u"seven"},
    {2, u"8", u"8", Text, Blue, u"eight"},
    {3, u"9", u"9", Text, Blue, u"nine"},
    {4, u"CE", u"CE", Text, Red, u"clear entry"},
    {5, u"C", u"C", Text, Red, u"clear"},
    {10, u"MR", u"MR", Text, Red, u"memory recall"},
    {11, u"4", u"4", Text, Blue, u"four"},
    {12, u"5", u"5", Text, Blue, u"five"},
    {13, u"6", u"6", Text, Blue, u"six"},
    {14, u"x", u"X", Text, Red, u"multiply"},
    {15, u"/", u"/", Text, Red, u"divide"},
    {20, u"MS", u"MS", Text, Red, u"memory store"},
    {21, u"1", u"1", Text, Blue, u"one"},
    {22, u"2", u"2", Text, Blue, u"two"},
    {23, u"3", u"3", Text, Blue, u"three"},
    {24, u"+", u"+", Text, Red, u"plus"},
    {25, u"-", u"-", Text, Red, u"minus"},
    {30, u"M+", u"M+", Text, Red, u"memory add"},
    {31, u"0", u"0", Text, Blue, u"zero"},
    {32, u".", u".", Text, Blue, u"decimal separator"},
    {33, u"+/-", u"+/-", Text, Blue, u"change sign"},
    {34, u"BackSpace", u"", LegendSymbol::LeftArrow, Red, u"backspace"},
    {35, u"=", u"=", Text, Red, u"equals"},
    {43, u"Pi", u"", LegendSymbol::Pi, Blue, u"pi"},
    {44, u"SR", u"", LegendSymbol::RootSign, Blue, u"square root"},
    {45, u"1/x", u"1/x", Text, Blue, u"reciprocal"},
}};

namespace {
// Linear search over inclusive spans. A coordinate in a gap, such as x = 35 between columns {0,
// 30} and {40, 70}, or beyond the last span gives -1.
template <size_t N> int spanIndex(const std::array<KeySpan, N>& spans, int v) {
    for (size_t i = 0; i < N; ++i)
        if (v >= spans[i].first && v <= spans[i].last)
            return static_cast<int>(i);
    return -1;
}
} // namespace

const KeyPadKey* FindKeyPadKey(int code) {
    const int index = KeyPadKeyIndex(code);
    return index < 0 ? nullptr : &KeyPadKeys[static_cast<size_t>(index)];
}

int KeyPadKeyIndex(int code) {
    for (size_t i = 0; i < KeyPadKeys.size(); ++i)
        if (KeyPadKeys[i].code == code)
            return static_cast<int>(i);
    return -1;
}

// The multiply key's own name is "x", so the first character of a keypad name maps back here as
// well as a typed "*".
std::optional<int> OperationKeyCode(char16_t sign) {
    switch (sign) {
    case u'*':
    case u'x':
        return keycode::Multiply;
    case u'/':
        return keycode::Divide;
    case u'+':
        return keycode::Add;
    case u'-':
        return keycode::Subtract;
    case u'=':
        return keycode::Equals;
    default:
        return std::nullopt;
    }
}

std::optional<int> KeyPadKeyCode(int x, int y) {
    const int column = spanIndex(KeyPadColumns, x);
    const int row = spanIndex(KeyPadRows, y);
    if (column < 0 || row < 0)
        return std::nullopt;
    // Example: x = 50 falls in column 1 and y = 70 in row 2, giving code 21, the "1" key. Codes 40
    // to 42 pass the span test but are not in the table.
    const int code = row * 10 + column;
    if (!FindKeyPadKey(code))
        return std::nullopt;
    return code;
}

std::u16string KeyPadKeyName(int code) {
    if (code == keycode::DecimalSeparator) {
        const char16_t separator = NumberFormat().decimalSeparator;
        // A zero separator from the number format falls back to ".".
        return std::u16string(1, separator == 0 ? u'.' : separator);
    }
    const KeyPadKey* key = FindKeyPadKey(code);
    return key ? std::u16string(key->name) : std::u16string();
}

std::u16string_view KeyPadKeySpokenName(int code) {
    const KeyPadKey* key = FindKeyPadKey(code);
    return key ? key->spoken : std::u16string_view();
}

int KeyPadStep(int code, int rows, int columns) {
    // With both offsets zero the loop below would stay on the same in-range cell forever, so that
    // case returns at once.
    if (!FindKeyPadKey(code) || (rows == 0 && columns == 0))
        return code;
    int row = code / 10 + rows;
    int column = code % 10 + columns;
    const int rowCount = static_cast<int>(KeyPadRows.size());
    const int columnCount = static_cast<int>(KeyPadColumns.size());
    // Example: from 31 ("0") one row down, 41 is the memory field and no key, and row 5 is past
    // the last row, so 31 is returned. From 33 down, the first step already reaches 43 (Pi).
    for (; row >= 0 && row < rowCount && column >= 0 && column < columnCount;
         row += rows, column += columns) {
        if (FindKeyPadKey(row * 10 + column))
            return row * 10 + column;
    }
    return code;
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
