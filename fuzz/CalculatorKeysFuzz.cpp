// The calculator's key state. Any sequence of keypad keys, at any caret position, from any
// memory a file could hold: the only failure is the documented overflow, which leaves the
// state and every label as they were; accumulator and memory stay finite numbers; the memory
// field always shows the memory; every key moves the pending operation and the new-entry flag
// as the keypad's rules say; and a number the calculator shows reads back as itself.

#include "CalculatorArithmetic.h"
#include "CalculatorKeys.h"
#include "EngineErrors.h"
#include "FuzzSupport.h"
#include "NumberFormat.h"

#include <cmath>
#include <cstring>

using namespace dravenholm;
using dravenholm::fuzz::FuzzInput;
using dravenholm::fuzz::Show;

namespace {

struct Snapshot {
    double result;
    double memory;
    CalcState state;
    bool newEntry;
    CalculatorPanel panel;

    static Snapshot take(const CalculatorRegisters& registers, const CalculatorPanel& panel) {
        return {registers.CalculatorResult, registers.CalculatorMemory, registers.CalculatorState,
                registers.CalculatorNewEntry, panel};
    }
    bool operator==(const Snapshot& o) const {
        return std::memcmp(&result, &o.result, sizeof result) == 0 &&
               std::memcmp(&memory, &o.memory, sizeof memory) == 0 && state == o.state &&
               newEntry == o.newEntry && panel.display.text == o.panel.display.text &&
               panel.display.caret == o.panel.display.caret &&
               panel.memoryContent == o.panel.memoryContent &&
               panel.nextOperation == o.panel.nextOperation &&
               panel.currentValue == o.panel.currentValue;
    }
};

std::string describe(int code, const Snapshot& before) {
    return "key " + std::to_string(code) + " on display " + Show(before.panel.display.text) +
           " (caret " + std::to_string(before.panel.display.caret) + "), accumulator " +
           Show(before.result) + ", memory " + Show(before.memory) + ", state " +
           std::to_string(int(before.state));
}

bool isOperation(int code) {
    return code == keycode::Multiply || code == keycode::Divide || code == keycode::Add ||
           code == keycode::Subtract;
}

bool isNumber(std::u16string_view text) {
    bool valid = false;
    ReadNumericEntry(text, valid, true, true);
    return valid;
}

void checkKey(CalculatorRegisters& registers, CalculatorPanel& panel, int code,
              std::u16string_view ch) {
    const Snapshot before = Snapshot::take(registers, panel);
    const std::string what = describe(code, before);
    CalculatorNotice notice = CalculatorNotice::None;
    try {
        notice = Perform_ImageClickResponse(registers, panel, code, ch);
    } catch (const OverflowError&) {
        FUZZ_CHECK(Snapshot::take(registers, panel) == before,
                   what + ": overflow changed the state");
        return;
    } catch (const std::exception& error) {
        FUZZ_CHECK(false, what + ": " + error.what());
    }
    const Snapshot after = Snapshot::take(registers, panel);
    const std::u16string& display = panel.display.text;

    FUZZ_CHECK(std::isfinite(registers.CalculatorResult) &&
                   std::isfinite(registers.CalculatorMemory),
               what);
    FUZZ_CHECK(panel.display.caret >= 0 && std::size_t(panel.display.caret) <= display.size(),
               what);
    FUZZ_CHECK(panel.memoryContent == CalculatorNumberText(registers.CalculatorMemory), what);
    FUZZ_CHECK(notice == CalculatorNotice::None || code == keycode::SquareRoot, what);
    if (code != keycode::MemoryClear && code != keycode::MemoryStore && code != keycode::MemoryAdd)
        FUZZ_CHECK(after.memory == before.memory, what);

    // The pending operation and the new-entry flag.
    const CalcState operations[] = {CalcState::Multiply, CalcState::Divide, CalcState::Add,
                                    CalcState::Subtract};
    if (isOperation(code)) {
        const int index = code == keycode::Multiply ? 0
                          : code == keycode::Divide ? 1
                          : code == keycode::Add    ? 2
                                                    : 3;
        FUZZ_CHECK(registers.CalculatorState == operations[index], what);
        FUZZ_CHECK(registers.CalculatorNewEntry && panel.nextOperation == ch, what);
    } else if (code == keycode::Equals || code == keycode::Clear) {
        FUZZ_CHECK(registers.CalculatorState == CalcState::None && registers.CalculatorNewEntry,
                   what);
    } else if (code == keycode::ChangeSign || code == keycode::SquareRoot ||
               code == keycode::Reciprocal) {
        FUZZ_CHECK(registers.CalculatorState == CalcState::FunctionResult, what);
    } else {
        FUZZ_CHECK(registers.CalculatorState == before.state, what);
    }
    if (code == keycode::MemoryRecall)
        FUZZ_CHECK(!registers.CalculatorNewEntry &&
                       display == CalculatorNumberText(registers.CalculatorMemory),
                   what);
    if (code == keycode::Clear)
        FUZZ_CHECK(registers.CalculatorResult == 0 && display == u"0", what);
    if (code == keycode::Equals && isNumber(before.panel.display.text))
        FUZZ_CHECK(display == CalculatorNumberText(registers.CalculatorResult), what);
    if (FindKeyPadKey(code) == nullptr)
        FUZZ_CHECK(after == before, what);

    // A number the calculator writes reads back as the same number (without an exponent).
    if (display != before.panel.display.text && !IsDigitKey(code) &&
        code != keycode::DecimalSeparator && code != keycode::BackSpace &&
        display.find(u'E') == std::u16string::npos) {
        bool valid = false;
        const double read = ReadNumericEntry(display, valid, true, true);
        FUZZ_CHECK(valid && CalculatorNumberText(read) == display,
                   what + ": shows " + Show(display));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const char16_t separator = input.flag() ? u',' : u'.';
    const ScopedNumberFormat format({separator, separator == u'.' ? u',' : u'.'});

    // The window as it opens: memory from the file, display "0", a new number due.
    CalculatorRegisters registers;
    const double stored = input.f64();
    registers.CalculatorMemory = std::isfinite(stored) ? stored : 0;
    registers.CalculatorNewEntry = true;
    CalculatorPanel panel;
    panel.display = {u"0", 1};
    panel.memoryContent = CalculatorNumberText(registers.CalculatorMemory);
    panel.currentValue = CalculatorNumberText(registers.CalculatorResult);

    while (!input.empty()) {
        const std::uint8_t pick = input.byte();
        if (pick >= 0xF0) {
            // The user puts the caret elsewhere.
            panel.display.caret = int(input.byte() % (panel.display.text.size() + 1));
            continue;
        }
        int code;
        std::u16string ch;
        if (pick >= 0xE8) {
            code = int(std::int16_t(input.u16())); // no key, or one with an odd sign
            ch = KeyPadKeyName(code);
        } else {
            code = KeyPadKeys[pick % KeyPadKeys.size()].code;
            ch = KeyPadKeyName(code);
        }
        // The keypad empties the operation sign before every key.
        panel.nextOperation.clear();
        checkKey(registers, panel, code, ch);
    }
    return 0;
}
