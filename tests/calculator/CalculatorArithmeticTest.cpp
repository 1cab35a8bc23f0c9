/*
 * Tests the calculator's arithmetic without a window. The local Calculator derives from
 * CalculatorRegisters and owns a CalculatorPanel, looks up each key by its keypad name and passes
 * it to Perform_ImageClickResponse, so a sequence of key names can be checked against the display
 * text, the accumulator and the state. The remaining tests call CalculatorHandBack, the caret
 * editing functions, the number formatting and the keypad's position, name and step tables
 * directly. Each test fixes the decimal separator with a ScopedNumberFormat for its scope, because
 * the expected display texts depend on it.
 */
#include "CalculatorArithmetic.h"

#include "CalculatorKeys.h"
#include "EngineErrors.h"
#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <sstream>
#include <string>

using namespace dravenholm;

namespace {

// Each UTF-16 unit becomes one char, so only ASCII comes through unchanged; every key name and
// display compared here is ASCII.
std::string narrow(std::u16string_view text) {
    return std::string(text.begin(), text.end());
}
// The reverse of narrow, again one unit per char, which is enough for the ASCII key names typed
// into pressAll.
std::u16string widen(std::string_view text) {
    return std::u16string(text.begin(), text.end());
}

// A calculator as the window drives it: freshly opened (display "0", state none, new-entry
// flag set), keys pressed on the keypad by their names.
class Calculator : public CalculatorRegisters {
public:
    // The new-entry flag makes the first digit replace the "0" instead of appending to it; caret 1
    // sits after that single zero.
    Calculator() {
        CalculatorNewEntry = true;
        panel.display = {u"0", 1};
    }

    // A linear search of KeyPadKeys by name; only the first character of the name goes in as the
    // key text, so "+/-" passes "+" and "BackSpace" passes "B".
    CalculatorNotice press(std::u16string_view name) {
        for (const auto& key : KeyPadKeys) {
            const std::u16string keyName = KeyPadKeyName(key.code);
            if (keyName == name) {
                panel.nextOperation.clear(); // every keypad press empties the sign first
                return Perform_ImageClickResponse(*this, panel, key.code, keyName.substr(0, 1));
            }
        }
        // An unknown name is a non-fatal failure, so the rest of the sequence still runs and the
        // returned None stands in for no notice.
        ADD_FAILURE() << "no key " << narrow(name);
        return CalculatorNotice::None;
    }
    // Keys separated by spaces.
    CalculatorNotice pressAll(const std::string& keys) {
        // Whitespace splits the names. Only the last press's notice is returned, so in "5 +/- SR"
        // the NoSquareRoot comes from SR.
        std::istringstream in(keys);
        std::string name;
        CalculatorNotice last = CalculatorNotice::None;
        while (in >> name)
            last = press(widen(name));
        return last;
    }

    // The texts the engine writes as the window would show them: display with caret, operation
    // sign, current value and memory content.
    CalculatorPanel panel;
};

// Holds for the two states the cases below expect when no operation waits for a second number.
bool accepted(const CalculatorRegisters& calc) {
    return calc.CalculatorState == CalcState::None ||
           calc.CalculatorState == CalcState::FunctionResult;
}

// result is the accumulator (CalculatorResult), which can differ from the display, as in "5" where
// it is still 0.
struct SequenceCase {
    const char* keys;
    const char* display;
    double result;
    CalcState state;
};

} // namespace

// Worked chain: in "5 x 1 2 + 3 =", "+" completes 5 x 12 = 60, then "=" completes 60 + 3 = 63. A
// division by zero gives 0, so "6 / 0 + 2 =" ends at 0 + 2 = 2.
TEST(CalculatorArithmetic, KeySequences) {
    using S = CalcState;
    const SequenceCase cases[] = {
        {"5", "5", 0, S::None}, // not yet in the accumulator; OK reads the display
        {"5 =", "5", 5, S::None},
        {"2 + 3 =", "5", 5, S::None},
        {"2 + 3 = =", "5", 5, S::None}, // "=" does not repeat the operation
        {"2 +", "2", 2, S::Add},
        // A chain: each operation key completes the pending one first, left to right.
        {"2 + 3 + 4 =", "9", 9, S::None},
        {"5 x 1 2 + 3 =", "63", 63, S::None},
        {"2 + 3 x 4 =", "20", 20, S::None}, // no precedence
        {"5 x 1 2 +", "60", 60, S::Add},
        {"1 / 3 x 3 =", "0.999999999999999", 0.999999999999999, S::None},
        {"6 / 0 + 2 =", "2", 2, S::None},
        {"2 x Pi + 1 =", "7.28318530717958", 7.28318530717958, S::None},
        {"4 x MR + 1 =", "1", 1, S::None}, // MR keys in the memory (0)
        // A further operation key with no number keyed in between only replaces the first.
        {"5 x + 3 =", "8", 8, S::None},
        {"5 x + - / 5 =", "1", 1, S::None},
        {"5 x MS + 3 =", "8", 8, S::None}, // a memory store keys in no number
        {"9 - 4 = - 1 =", "4", 4, S::None},
        {"7 x CE 3 =", "21", 21, S::None},
        {"9 - 4 =", "5", 5, S::None},
        {"8 / 0 =", "0", 0, S::None},
        {"1 / 3 =", "0.333333333333333", 1.0 / 3, S::None},
        {"1 / 3 = x 3 =", "0.999999999999999", 0.999999999999999, S::None},
        {"2 x Pi =", "6.28318530717958", 2 * 3.14159265358979, S::None},
        {"2 x 3 Pi =", "9.42477796076937", 3 * 3.14159265358979, S::None},
        {"9 + 4 SR =", "2", 2, S::None},
        {"9 SR", "3", 3, S::FunctionResult},
        {"0 SR", "0", 0, S::FunctionResult},
        {"5 +/-", "-5", 0, S::FunctionResult},
        {"5 = +/-", "-5", 5, S::FunctionResult},
        {"5 +/- =", "-5", -5, S::None},
        {"4 1/x", "0.25", 0.25, S::FunctionResult},
        {"0 1/x", "0", 0, S::FunctionResult},
        {"2 + 0 1/x", "0", 2, S::FunctionResult},
        {"2 + 3 C", "0", 0, S::None},
        {"+ . 5", "5", 0, S::Add}, // the separator does not start a new number, 5 does
        {"1 . 5 . 2", "1.52", 0, S::None},
        {"1 2 BackSpace", "1", 0, S::None},
        {"2 BackSpace", "0", 0, S::None},
        {"2 + 7 = SR 1", "31", 3, S::FunctionResult}, // digits go into a function's result
        {"9 SR CE 1", "01", 3, S::FunctionResult},
        {"1 0 0 0 0 0 0 0 0 0 0 x =", "1E20", 1e20, S::None},
        {"1 0 0 0 0 0 0 0 0 0 0 x = x 2 =", "2E20", 2e20, S::None},
        {"1 0 0 0 0 0 0 0 0 0 0 x = +/-", "1E20", 1e20, S::FunctionResult},
        {"2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 =", "2E15", 2e15, S::None},
        {"MR 3", "03", 0, S::None},
    };
    for (const auto& c : cases) {
        // Set anew for each case inside the loop, so every case reads with "." as the separator.
        ScopedNumberFormat format({u'.', u','});
        Calculator calc;
        calc.pressAll(c.keys);
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(narrow(calc.panel.display.text), c.display);
        EXPECT_DOUBLE_EQ(calc.CalculatorResult, c.result);
        EXPECT_EQ(calc.CalculatorState, c.state);
        // accepted must agree with the expected state in every case.
        EXPECT_EQ(accepted(calc), c.state == S::None || c.state == S::FunctionResult);
    }
}

// The separator key takes its name from the format, so with "," it is pressed as ","; 1,5 + 1
// shows 2,5.
TEST(CalculatorArithmetic, CommaSeparator) {
    ScopedNumberFormat format({u',', u'.'});
    Calculator calc;
    EXPECT_EQ(KeyPadKeyName(keycode::DecimalSeparator), u",");
    calc.pressAll("1 , 5 + 1 =");
    EXPECT_EQ(calc.panel.display.text, u"2,5");
    EXPECT_EQ(calc.CalculatorResult, 2.5);
}

TEST(CalculatorArithmetic, MemoryKeys) {
    ScopedNumberFormat format({u'.', u','});
    Calculator calc;
    // MS stores 3, C clears the display and MR brings the 3 back; the memory field shows it too.
    calc.pressAll("3 MS C MR");
    EXPECT_EQ(calc.panel.display.text, u"3");
    EXPECT_EQ(calc.panel.memoryContent, u"3");
    // M+ adds the display to the memory: 3 + 2 = 5.
    calc.pressAll("C 2 M+ MR");
    EXPECT_EQ(calc.panel.display.text, u"5");
    EXPECT_EQ(calc.CalculatorMemory, 5);
    // MR clears the new-entry flag: the digit goes in at the caret (the end after MR).
    calc.pressAll("2");
    EXPECT_EQ(calc.panel.display.text, u"52");
    calc.pressAll("MC");
    EXPECT_EQ(calc.CalculatorMemory, 0);
    EXPECT_EQ(calc.panel.memoryContent, u"0");

    // A display in scientific form is no number: M+ and MS leave the memory alone.
    calc.CalculatorMemory = 4;
    calc.panel.display = {u"1E20", 4};
    calc.pressAll("M+ MS");
    EXPECT_EQ(calc.CalculatorMemory, 4);
}

// The operation sign is emptied by every press and rewritten by operation keys; currentValue
// follows the accumulator. Trace: 2 + 3 completed by x is 5, "/" replaces x, and 5 / 4 = 1.25.
TEST(CalculatorArithmetic, LabelsFollowTheKeys) {
    ScopedNumberFormat format({u'.', u','});
    Calculator calc;
    calc.pressAll("2 +");
    EXPECT_EQ(calc.panel.nextOperation, u"+");
    EXPECT_EQ(calc.panel.currentValue, u"2");
    calc.pressAll("3");
    EXPECT_EQ(calc.panel.nextOperation, u"");
    calc.pressAll("x");
    EXPECT_EQ(calc.panel.nextOperation, u"x");
    EXPECT_EQ(calc.panel.currentValue, u"5"); // 2 + 3 was completed by x
    EXPECT_EQ(calc.CalculatorResult, 5);
    calc.pressAll("/");
    EXPECT_EQ(calc.panel.nextOperation, u"/"); // the sign follows a replaced operation
    calc.pressAll("4 =");
    EXPECT_EQ(calc.panel.nextOperation, u"=");
    EXPECT_EQ(calc.panel.currentValue, u"1.25");
}

// What OK hands back after these keys: what the display shows, a pending operation completed
// first as "=" would.
TEST(CalculatorArithmetic, OkHandsBackWhatTheDisplayShows) {
    ScopedNumberFormat format({u'.', u','});
    // A missing handedBack means nothing is returned and the notice is NoNumberToHandBack.
    const struct {
        const char* keys;
        const char16_t* display; // put in place of the display after the keys, when given
        std::optional<double> handedBack;
        const char* shown; // the display afterwards
    } cases[] = {
        {"7 5", nullptr, 75, "75"},
        {"4 MS C MR", nullptr, 4, "4"},
        {"2 + 3", nullptr, 5, "5"},
        {"2 +", nullptr, 4, "4"}, // as "=" would: 2 + 2
        {"5 x 1 2 + 3", nullptr, 63, "63"},
        {"5 = +/-", nullptr, -5, "-5"},
        {"9 SR", nullptr, 3, "3"},
        {"1 / 3", nullptr, 1.0 / 3, "0.333333333333333"}, // the accumulator, all its digits
        {"1 0 0 0 0 0 0 0 0 0 0 x", nullptr, 1e20, "1E20"},
        {"0", nullptr, 0, "0"},
        {"5", u"", std::nullopt, ""},
        {"5", u"-", std::nullopt, "-"},
        {"2 +", u"-", std::nullopt, "-"},     // "=" computes nothing either
        {"5", u"1E20", std::nullopt, "1E20"}, // not the accumulator: no number the reader takes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Calculator calc;
        calc.pressAll(c.keys);
        // Texts no key sequence reaches ("", "-", "1E20") are put in directly, caret at 0.
        if (c.display)
            calc.panel.display = {c.display, 0};
        CalculatorNotice notice = CalculatorNotice::None;
        // The notice is an out-parameter; the optional holds the number, or nothing when the
        // display is no number.
        const std::optional<double> value = CalculatorHandBack(calc, calc.panel, notice);
        EXPECT_EQ(value, c.handedBack);
        EXPECT_EQ(narrow(calc.panel.display.text), c.shown);
        EXPECT_EQ(notice, value ? CalculatorNotice::None : CalculatorNotice::NoNumberToHandBack);
        // Checked even when nothing is handed back: the pending addition of "2 +" does not survive
        // the attempt.
        EXPECT_NE(calc.CalculatorState, CalcState::Add); // a pending operation is done with
        if (value) {
            EXPECT_EQ(calc.CalculatorResult, *value);
        }
    }
}

// The square root of -5 gives the notice, leaves "-5" on display and still moves to
// FunctionResult. A scientific display is refused the same way and leaves the accumulator at 7.
TEST(CalculatorArithmetic, SquareRootOfNoNumberOrANegativeOne) {
    ScopedNumberFormat format({u'.', u','});
    Calculator calc;
    EXPECT_EQ(calc.pressAll("5 +/- SR"), CalculatorNotice::NoSquareRoot);
    EXPECT_EQ(calc.panel.display.text, u"-5");
    EXPECT_EQ(calc.CalculatorState, CalcState::FunctionResult);
    EXPECT_EQ(NoSquareRootMessage, u"A negative number does not have a square root.");

    calc.pressAll("C 7 =");
    calc.panel.display = {u"1E20", 4};
    EXPECT_EQ(calc.pressAll("SR"), CalculatorNotice::NoSquareRoot);
    EXPECT_EQ(calc.CalculatorResult, 7);
}

// The display holds 1E308. x then "=" squares it and "+" then "=" doubles it, both past the
// largest double (about 1.8E308); MS then M+ doubles it in the memory. Each throws OverflowError
// with every register as it was before the key.
TEST(CalculatorArithmetic, OverflowLeavesEverythingAsItWas) {
    ScopedNumberFormat format({u'.', u','});
    const std::u16string big = u"1" + std::u16string(308, u'0'); // 1E308
    const struct {
        const char* before; // keys pressed after the big number was entered
        const char* key;
    } cases[] = {{"x", "="}, {"+", "="}, {"MS", "M+"}};
    for (const auto& c : cases) {
        Calculator calc;
        calc.panel.display = {big, static_cast<int>(big.size())};
        // The number counts as keyed in rather than freshly shown, as after typing it.
        calc.CalculatorNewEntry = false;
        calc.pressAll(c.before);
        // Snapshot after the preparing keys, so only the overflowing key's effects are compared.
        const CalculatorPanel panel = calc.panel;
        const double result = calc.CalculatorResult;
        const double memory = calc.CalculatorMemory;
        const CalcState state = calc.CalculatorState;
        const bool newEntry = calc.CalculatorNewEntry;
        SCOPED_TRACE(std::string(c.before) + " " + c.key);
        EXPECT_THROW(calc.press(widen(c.key)), OverflowError);
        EXPECT_EQ(calc.panel.display.text, panel.display.text);
        EXPECT_EQ(calc.panel.nextOperation, u""); // emptied by the press itself
        EXPECT_EQ(calc.CalculatorResult, result);
        EXPECT_EQ(calc.CalculatorMemory, memory);
        EXPECT_EQ(calc.CalculatorState, state);
        EXPECT_EQ(calc.CalculatorNewEntry, newEntry);
    }

    // 1/x of the smallest double does not fit either.
    Calculator calc;
    // Parses to the smallest positive subnormal double, about 4.9E-324; its reciprocal, about
    // 2E323, exceeds the largest double.
    calc.panel.display = {u"0." + std::u16string(323, u'0') + u"5", 0};
    EXPECT_THROW(calc.press(u"1/x"), OverflowError);
    EXPECT_EQ(calc.CalculatorState, CalcState::None);
}

// Insert puts the character at the caret and moves the caret one right. Delete removes the
// character before the caret, does nothing at caret 0, and turns a lone digit into "0" with caret
// 0.
TEST(CalculatorArithmetic, InsertAndDeleteAtTheCaret) {
    const struct {
        const char16_t* text;
        int caret;
        bool insert; // else delete
        const char16_t* expectedText;
        int expectedCaret;
    } cases[] = {
        {u"123", 1, true, u"1923", 2}, {u"123", 0, true, u"9123", 1}, {u"123", 3, true, u"1239", 4},
        {u"123", 0, false, u"123", 0}, {u"123", 2, false, u"13", 1},  {u"5", 1, false, u"0", 0},
    };
    for (const auto& c : cases) {
        EntryField field{c.text, c.caret};
        if (c.insert)
            InsertCharIn_EditInput(field, u"9");
        else
            DeleteCharIn_EditInput(field);
        EXPECT_EQ(field.text, c.expectedText) << narrow(c.text) << " " << c.caret;
        EXPECT_EQ(field.caret, c.expectedCaret) << narrow(c.text) << " " << c.caret;
    }
}

// At most 15 significant digits: 999999999999999 (15 digits) stays plain, 1125899906842624 (16
// digits) turns to E15 form. Negative zero shows "0"; no thousands separator is given.
TEST(CalculatorArithmetic, NumberFormat) {
    const struct {
        char16_t separator;
        double value;
        const char16_t* text;
    } cases[] = {
        {u'.', 1.0 / 3, u"0.333333333333333"},
        {u'.', 3.14159265358979323846, u"3.14159265358979"},
        {u'.', 0, u"0"},
        {u'.', -0.0, u"0"},
        {u'.', 1e20, u"1E20"},
        {u'.', 1.5e-7, u"1.5E-7"},
        {u'.', 1125899906842624.0, u"1.12589990684262E15"},
        {u'.', 0.0001, u"0.0001"},
        {u'.', 999999999999999.0, u"999999999999999"},
        {u'.', -2.5, u"-2.5"},
        {u',', -2.5, u"-2,5"},
        {u',', 1.5e-7, u"1,5E-7"},
    };
    for (const auto& c : cases) {
        ScopedNumberFormat format({c.separator, 0});
        EXPECT_EQ(CalculatorNumberText(c.value), c.text) << c.value;
    }
}

// Codes are row times ten plus column. Both corners of a key's span count, e.g. (0,0) and (30,26)
// for key 0, while (31,0) is a gap.
TEST(CalculatorKeys, PicturePointsToKeys) {
    const struct {
        int x;
        int y;
        int code; // -1: no key
    } cases[] = {
        {0, 0, 0},      {30, 26, 0},    {15, 13, 0},    {31, 0, -1},    {35, 10, -1},
        {50, 28, -1},   {50, 157, -1},  {40, 32, 11},   {70, 58, 11},   {76, 65, 22},
        {106, 91, 22},  {112, 97, 33},  {142, 123, 33}, {152, 129, 44}, {182, 155, 44},
        {188, 129, 45}, {218, 155, 45}, {219, 0, -1},   {0, 156, -1},   {120, 140, 43},
        {10, 140, -1},  {60, 140, -1},  {90, 150, -1}, // the memory field
        {200, 10, 5},   {71, 10, -1},   {0, 27, -1},    {0, 64, -1},
    };
    for (const auto& c : cases) {
        const auto code = KeyPadKeyCode(c.x, c.y);
        EXPECT_EQ(code.value_or(-1), c.code) << c.x << "," << c.y;
    }
}

// 27 keys; codes 6, 40 and 36 are slots with no key and have empty names. The separator key's name
// follows the format.
TEST(CalculatorKeys, NamesOfTheKeys) {
    ScopedNumberFormat format({u'.', u','});
    EXPECT_EQ(KeyPadKeys.size(), 27u);
    const struct {
        int code;
        const char16_t* name;
    } cases[] = {{0, u"MC"},   {10, u"MR"},        {20, u"MS"}, {30, u"M+"}, {14, u"x"},
                 {33, u"+/-"}, {34, u"BackSpace"}, {43, u"Pi"}, {44, u"SR"}, {45, u"1/x"},
                 {32, u"."},   {6, u""},           {40, u""},   {36, u""}};
    for (const auto& c : cases)
        EXPECT_EQ(KeyPadKeyName(c.code), c.name) << c.code;
}

// A step that meets a slot with no key skips it, e.g. 33 down one row reaches 43. Where no key
// lies that way, as from 30 or 45 downwards, the code stays. A start on an empty slot (6) and a
// zero step also stay.
TEST(CalculatorKeys, KeyboardStepsPassOverGapsAndStopAtTheEdges) {
    const struct {
        int from;
        int rows;
        int columns;
        int to;
    } cases[] = {
        {0, 0, 1, 1},   {5, 0, 1, 5},   {0, 0, -1, 0},   {0, -1, 0, 0},  {30, 1, 0, 30},
        {31, 1, 0, 31}, {33, 1, 0, 43}, {43, 0, -1, 43}, {45, 1, 0, 45}, {43, -1, 0, 33},
        {14, 1, 1, 25}, {6, 0, 1, 6},   {12, 0, 0, 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyPadStep(c.from, c.rows, c.columns), c.to)
            << c.from << " by " << c.rows << "," << c.columns;
    // Every key has a spoken name of its own.
    std::set<std::u16string_view> spoken;
    // Each spoken name must be non-empty, and the set's size equal to the key count proves no two
    // keys share one.
    for (const auto& key : KeyPadKeys) {
        EXPECT_FALSE(key.spoken.empty()) << key.code;
        spoken.insert(key.spoken);
    }
    EXPECT_EQ(spoken.size(), KeyPadKeys.size());
    // An empty slot has no spoken name.
    EXPECT_EQ(KeyPadKeySpokenName(40), u"");
}
