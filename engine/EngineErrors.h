#pragma once
// The engine's failures. A missing conversion rule and the three arithmetic faults are
// distinct types so that callers can tell them apart; all carry a message for the
// application's general error report.

#include <stdexcept>
#include <string>

namespace dravenholm {

// Raised when a conversion has no rule for the units it was given.
class EConversionsClass : public std::runtime_error {
public:
    EConversionsClass() : std::runtime_error("Conversions failed : routine does not exist") {}
    explicit EConversionsClass(const std::string& message) : std::runtime_error(message) {}
};

// Common base of the arithmetic faults.
class ArithmeticError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InvalidOperationError : public ArithmeticError {
public:
    InvalidOperationError() : ArithmeticError("Invalid floating point operation") {}
};

class DivisionByZeroError : public ArithmeticError {
public:
    DivisionByZeroError() : ArithmeticError("Floating point division by zero") {}
};

class OverflowError : public ArithmeticError {
public:
    OverflowError() : ArithmeticError("Floating point overflow") {}
};

// Raised for arguments no caller of the program passes (decimals outside 0-16,
// a value that is not a finite number).
class EngineArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace dravenholm
