/*
 * Runs the calculator's keys as a left-to-right machine without precedence over an accumulator, a
 * memory and the display text. Perform_ImageClickResponse copies the registers and panel into a
 * Machine, runs one key through perform and writes the copy back. Each number is read afresh from
 * the display text, so what is shown is what is computed. Operation keys defer their work until
 * the next operation or Equals, and function keys mark the state FunctionResult.
 * CalculatorHandBack finishes any pending operation and returns the number on the display.
 */
#include "CalculatorArithmetic.h"

#include "CalculatorKeys.h"
#include "CheckedArithmetic.h"
#include "NumberFormat.h"
#include "NumberText.h"
#include "TextEncoding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dravenholm {

namespace {

// The whole state one key works on; a key runs on a copy that is kept only when the key
// completes, so a fault leaves everything as it was.
struct Machine {
    // The accumulator: the left operand of the pending operation and the last computed value.
    double result = 0;
    double memory = 0;
    CalcState state = CalcState::None;
    // When set, the next digit key clears the display and starts a new number.
    bool newEntry = false;
    // Set by any key that puts a number on the display and cleared by an operation key, so a
    // second operation key in a row only replaces the first.
    bool operandEntered = false;
    CalculatorPanel panel;

    Machine(const CalculatorRegisters& registers, CalculatorPanel p)
        : result(registers.CalculatorResult), memory(registers.CalculatorMemory),
          state(registers.CalculatorState), newEntry(registers.CalculatorNewEntry),
          operandEntered(registers.CalculatorOperandEntered), panel(std::move(p)) {}
    // The panel is moved out, so the machine must not be used after this call.
    void keepIn(CalculatorRegisters& registers, CalculatorPanel& p) {
        registers.CalculatorResult = result;
        registers.CalculatorMemory = memory;
        registers.CalculatorState = state;
        registers.CalculatorNewEntry = newEntry;
        registers.CalculatorOperandEntered = operandEntered;
        p = std::move(panel);
    }

    // The caret goes to the end, so a following digit appends to the shown number.
    void show(double v) {
        panel.display.text = CalculatorNumberText(v);
        panel.display.caret = static_cast<int>(panel.display.text.size());
    }
    void refreshMemoryLabel() { panel.memoryContent = CalculatorNumberText(memory); }
    void refreshHiddenLabel() { panel.currentValue = CalculatorNumberText(result); }
    // Parses the display text; valid is false when the text is not a number or is zero or negative
    // while that is refused.
    double read(bool& valid, bool allowZero = true, bool allowNegative = true) const {
        return ReadNumericEntry(panel.display.text, valid, allowZero, allowNegative);
    }
    // None and FunctionResult do not count as pending, so Equals and further operations compute
    // nothing after them.
    bool operationPending() const {
        return state == CalcState::Multiply || state == CalcState::Divide ||
               state == CalcState::Add || state == CalcState::Subtract;
    }

    CalculatorNotice perform(int code, std::u16string_view ch);
    void operation(CalcState op, std::u16string_view ch);
    void complete();
    void equals(std::u16string_view ch);
};

// The keys that put a number of the user's on the display.
bool keysNumber(int code) {
    switch (code) {
    case keycode::ClearEntry:
    case keycode::MemoryRecall:
    case keycode::DecimalSeparator:
    case keycode::BackSpace:
    case keycode::Pi:
        return true;
    default:
        return IsDigitKey(code);
    }
}

// Anything other than Multiply, Divide or Add maps to Subtract, so it must only be called for the
// four operation keys.
CalcState operationOf(int code) {
    switch (code) {
    case keycode::Multiply:
        return CalcState::Multiply;
    case keycode::Divide:
        return CalcState::Divide;
    case keycode::Add:
        return CalcState::Add;
    default:
        return CalcState::Subtract;
    }
}

// "2 + 3 ×": with Add pending and 3 keyed in, complete gives 5, shows it and stores it; Multiply
// becomes pending and the display's 5 is read back as the accumulator. With no operation pending,
// the shown number first becomes the accumulator.
void Machine::operation(CalcState op, std::u16string_view ch) {
    // A second operation key with no number keyed in between corrects the first.
    if (operationPending() && !operandEntered) {
        panel.nextOperation = ch;
        state = op;
        newEntry = true;
        return;
    }
    bool valid = false;
    if (state == CalcState::None) {
        const double value = read(valid);
        if (valid)
            result = value;
        newEntry = true;
    }
    // Left to right, without precedence: the pending operation is done first.
    if (operationPending())
        complete();
    refreshHiddenLabel();
    panel.nextOperation = ch;
    state = op;
    const double value = read(valid);
    if (valid)
        result = value;
    newEntry = true;
    operandEntered = false;
}

// The pending operation over the accumulator and the number shown; the result goes to both.
// A display that shows no number computes nothing.
void Machine::complete() {
    bool valid = false;
    const double value = read(valid);
    if (!valid)
        return;
    double r = value;
    switch (state) {
    case CalcState::Multiply:
        r = CheckedMultiply(result, value);
        break;
    case CalcState::Divide:
        // A divisor of 0 skips the division and leaves 0 as the result, so "8 ÷ 0 =" shows 0.
        r = value == 0 ? value : CheckedDivide(result, value);
        break;
    case CalcState::Add:
        r = CheckedAdd(result, value);
        break;
    case CalcState::Subtract:
        r = CheckedSubtract(result, value);
        break;
    // With no operation the result is the shown number itself.
    case CalcState::None:
    case CalcState::FunctionResult:
        break;
    }
    result = r;
    show(r);
}

// State returns to None, so a second Equals computes nothing more.
void Machine::equals(std::u16string_view ch) {
    complete();
    newEntry = true;
    state = CalcState::None;
    panel.nextOperation = ch;
    refreshHiddenLabel();
}

CalculatorNotice Machine::perform(int code, std::u16string_view ch) {
    // The display is not cleared while the state is FunctionResult, so digits keyed after a
    // function key are added to the shown result.
    if (IsDigitKey(code) && newEntry && state != CalcState::FunctionResult) {
        panel.display = EntryField{};
        newEntry = false;
    }
    if (keysNumber(code))
        operandEntered = true;

    bool valid = false;
    switch (code) {
    case keycode::MemoryClear:
        memory = 0;
        refreshMemoryLabel();
        break;
    case keycode::ClearEntry:
        show(0);
        if (state != CalcState::FunctionResult)
            newEntry = true;
        break;
    case keycode::Clear:
        result = 0;
        show(0);
        newEntry = true;
        state = CalcState::None;
        refreshHiddenLabel();
        break;
    case keycode::MemoryRecall:
        show(memory);
        newEntry = false;
        break;
    case keycode::Multiply:
    case keycode::Divide:
    case keycode::Add:
    case keycode::Subtract:
        operation(operationOf(code), ch);
        break;
    case keycode::MemoryStore: {
        const double value = read(valid);
        if (valid) {
            memory = value;
            refreshMemoryLabel();
        }
        break;
    }
    case keycode::MemoryAdd: {
        const double value = read(valid);
        if (valid) {
            memory = CheckedAdd(memory, value);
            refreshMemoryLabel();
        }
        break;
    }
    case keycode::DecimalSeparator: {
        // The separator follows the number format, and a second one in the same entry is ignored.
        const char16_t separator = NumberFormat().decimalSeparator;
        if (panel.display.text.find(separator) == std::u16string::npos)
            InsertCharIn_EditInput(panel.display, ch);
        break;
    }
    case keycode::ChangeSign: {
        const double value = read(valid);
        if (valid)
            show(value * -1);
        // The state becomes FunctionResult even when the display holds no number.
        state = CalcState::FunctionResult;
        break;
    }
    case keycode::BackSpace:
        DeleteCharIn_EditInput(panel.display);
        break;
    case keycode::Equals:
        equals(ch);
        break;
    case keycode::Pi:
        if (operationPending()) {
            const double value = read(valid);
            if (valid)
                result = value;
        }
        show(std::numbers::pi);
        refreshHiddenLabel();
        break;
    // Negative entries are refused; the state is set before the early return, so a refused root
    // still ends the entry.
    case keycode::SquareRoot: {
        const double value = read(valid, true, false);
        state = CalcState::FunctionResult;
        if (!valid)
            return CalculatorNotice::NoSquareRoot;
        const double r = std::sqrt(value);
        show(r);
        result = r;
        break;
    }
    case keycode::Reciprocal: {
        // Zero is refused by read; when read still gives 0 the display is set to 0 and the
        // accumulator is left unchanged.
        const double value = read(valid, false, true);
        if (valid) {
            const double r = CheckedDivide(1, value);
            result = r;
            show(r);
        } else if (value == 0) {
            show(0);
        }
        state = CalcState::FunctionResult;
        break;
    }
    default:
        if (IsDigitKey(code))
            InsertCharIn_EditInput(panel.display, ch);
        break;
    }
    return CalculatorNotice::None;
}

} // namespace

std::u16string CalculatorNumberText(double value) {
    return text::DecodeUtf8(FormatGeneral(value));
}

// registers and panel change only after perform returns, and then together.
CalculatorNotice Perform_ImageClickResponse(CalculatorRegisters& registers, CalculatorPanel& panel,
                                            int The_key_Code, std::u16string_view ch) {
    Machine machine(registers, panel);
    const CalculatorNotice notice = machine.perform(The_key_Code, ch);
    machine.keepIn(registers, panel);
    return notice;
}

// When the display shows exactly the text of the accumulator, the accumulator itself is handed
// back, so no precision is lost by parsing its formatted text; otherwise the display text is
// parsed, and a display that holds no number yields nothing and NoNumberToHandBack.
std::optional<double> CalculatorHandBack(CalculatorRegisters& registers, CalculatorPanel& panel,
                                         CalculatorNotice& notice) {
    Machine machine(registers, panel);
    if (machine.operationPending())
        machine.equals(u"=");
    std::optional<double> value;
    if (machine.panel.display.text == CalculatorNumberText(machine.result)) {
        value = machine.result; // all its digits, and in exponent form too
    } else {
        bool valid = false;
        const double shown = machine.read(valid);
        if (valid)
            value = shown;
    }
    if (value) {
        machine.result = *value;
        machine.refreshHiddenLabel();
    }
    notice = value ? CalculatorNotice::None : CalculatorNotice::NoNumberToHandBack;
    machine.keepIn(registers, panel);
    return value;
}

// The caret is clamped to the text: "12" with caret 5 and "3" inserted gives "123" with caret 3.
void InsertCharIn_EditInput(EntryField& display, std::u16string_view s) {
    const int length = static_cast<int>(display.text.size());
    const int c = std::clamp(display.caret, 0, length);
    display.text.insert(static_cast<size_t>(c), s);
    display.caret = c + static_cast<int>(s.size());
}

// Deletes the character before the caret; at caret 0 nothing happens. "12" with caret 2 becomes
// "1" with caret 1, and deleting the only character leaves "0" with caret 0.
void DeleteCharIn_EditInput(EntryField& display) {
    const int c = std::clamp(display.caret, 0, static_cast<int>(display.text.size()));
    if (c == 0)
        return;
    display.text.erase(static_cast<size_t>(c - 1), 1);
    if (display.text.empty())
        display.text = u"0";
    display.caret = c - 1;
}

} // namespace dravenholm
