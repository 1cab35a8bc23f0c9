#pragma once
// The calculator keypad: one table of key positions, names, legends and colours. The window
// draws the keypad from it and maps mouse presses back through it, so the picture and the
// keys can never disagree.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dravenholm {

// Size of the keypad picture.
inline constexpr int KeyPadWidth = 219;
inline constexpr int KeyPadHeight = 159;

// Inclusive pixel range of a column or row of keys.
struct KeySpan {
    int first;
    int last;
    int size() const { return last - first + 1; }
};

inline constexpr std::array<KeySpan, 6> KeyPadColumns{
    {{0, 30}, {40, 70}, {76, 106}, {112, 142}, {152, 182}, {188, 218}}};
inline constexpr std::array<KeySpan, 5> KeyPadRows{
    {{0, 26}, {32, 58}, {65, 91}, {97, 123}, {129, 155}}};

// What a legend looks like.
enum class LegendColour { Red, Blue };
enum class LegendSymbol { Text, LeftArrow, RootSign, Pi };

struct KeyPadKey {
    int code; // row * 10 + column
    std::u16string_view name;
    std::u16string_view legend; // drawn text (unused for drawn symbols)
    LegendSymbol symbol;
    LegendColour colour;
    std::u16string_view spoken; // what a screen reader says for the key
};

// The 27 keys. The decimal key's name is the locale separator (see KeyPadKeyName).
extern const std::array<KeyPadKey, 27> KeyPadKeys;

// The memory field ("M=") under columns 0 to 2 of the last row; it is no key.
inline constexpr int MemoryFieldRow = 4;
inline constexpr int MemoryFieldFirstColumn = 0;
inline constexpr int MemoryFieldLastColumn = 2;

// Key codes with a meaning of their own.
namespace keycode {
inline constexpr int MemoryClear = 0;
inline constexpr int ClearEntry = 4;
inline constexpr int Clear = 5;
inline constexpr int MemoryRecall = 10;
inline constexpr int Multiply = 14;
inline constexpr int Divide = 15;
inline constexpr int MemoryStore = 20;
inline constexpr int Add = 24;
inline constexpr int Subtract = 25;
inline constexpr int MemoryAdd = 30;
inline constexpr int Zero = 31;
inline constexpr int DecimalSeparator = 32;
inline constexpr int ChangeSign = 33;
inline constexpr int BackSpace = 34;
inline constexpr int Equals = 35;
inline constexpr int Pi = 43;
inline constexpr int SquareRoot = 44;
inline constexpr int Reciprocal = 45;
} // namespace keycode

// The operation key a typed or shown sign stands for ("*" and "x" multiply), none for any other
// character.
std::optional<int> OperationKeyCode(char16_t sign);

// The key at picture coordinates (x, y), none in a gap or in the memory field.
std::optional<int> KeyPadKeyCode(int x, int y);

// The key with this code, or null.
const KeyPadKey* FindKeyPadKey(int code);
// The key's place in KeyPadKeys, -1 for codes that are no key.
int KeyPadKeyIndex(int code);

// The key's name ("MC", "7", "BackSpace", ...); the decimal key gives the locale separator.
// Empty for codes that are no key.
std::u16string KeyPadKeyName(int code);

// What a screen reader says for the key ("seven", "memory recall", "square root"); empty for
// codes that are no key.
std::u16string_view KeyPadKeySpokenName(int code);

// The key the keyboard moves to from `code` by whole rows and columns, passing over gaps and
// the memory field; `code` itself when there is none that way.
int KeyPadStep(int code, int rows, int columns);

bool IsDigitKey(int code);

} // namespace dravenholm
