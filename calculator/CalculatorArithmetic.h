#pragma once
// What each calculator key does: a small state machine over the accumulator, the memory,
// the pending operation and the new-entry flag, and the editing of the display text.
// Pure logic over a model of the window's display and labels; the window copies its controls
// into a CalculatorPanel, performs the key and copies the panel back.

#include "NumericEntry.h"

#include <optional>
#include <string>
#include <string_view>

namespace dravenholm {

// The pending operation. FunctionResult: +/-, SR or 1/x has just rewritten the display.
enum class CalcState { None, Multiply, Divide, Add, Subtract, FunctionResult };

// What the keys work on besides the panel. The calculator window holds one for the whole run
// (all 0 / false when it is created).
struct CalculatorRegisters {
    double CalculatorResult = 0; // the accumulator, handed back to the caller
    double CalculatorMemory = 0; // shown in the memory field, kept in mem.dat
    CalcState CalculatorState = CalcState::None;
    bool CalculatorNewEntry = false; // the next digit key starts a new number
    // A number has been keyed, typed or recalled since the last operation key. Without one, a
    // further operation key only replaces the pending operation.
    bool CalculatorOperandEntered = false;
};

// The texts the calculator's controls show.
struct CalculatorPanel {
    EntryField display;           // the display edit: text and caret
    std::u16string memoryContent; // the memory field
    std::u16string nextOperation; // the operation sign next to the display
    std::u16string currentValue;  // the hidden mirror of the accumulator
};

// A message the window has to show after a key.
enum class CalculatorNotice { None, NoSquareRoot, NoNumberToHandBack };
inline constexpr std::u16string_view NoSquareRootMessage =
    u"A negative number does not have a square root.";
inline constexpr std::u16string_view NoNumberToHandBackMessage =
    u"The display does not show a number, so there is nothing to hand back.";

// The calculator number format (15 significant digits, no trailing zeros; "1E20",
// "1.5E-7"), with the locale separator.
std::u16string CalculatorNumberText(double value);

// Performs one key (code = row * 10 + column of the keypad; codes that are no key do
// nothing). `ch` is inserted by the digit and decimal keys and becomes the operation sign for
// the operation keys and "=". A result beyond the double range raises OverflowError and
// leaves the registers and the panel as they were.
CalculatorNotice Perform_ImageClickResponse(CalculatorRegisters& registers, CalculatorPanel& panel,
                                            int The_key_Code, std::u16string_view ch);

// OK: completes a pending operation as "=" does, then takes what the display shows as the
// accumulator and hands it back. A display that shows no number hands back nothing (the
// notice says why); the accumulator's own text (such as "1E20") is handed back whole.
// Overflow while completing raises OverflowError and changes nothing.
std::optional<double> CalculatorHandBack(CalculatorRegisters& registers, CalculatorPanel& panel,
                                         CalculatorNotice& notice);

// Inserts s at the caret (in front of any selection) and moves the caret behind it.
void InsertCharIn_EditInput(EntryField& display, std::u16string_view s);
// Deletes the character before the caret; an emptied display becomes "0".
void DeleteCharIn_EditInput(EntryField& display);

} // namespace dravenholm
