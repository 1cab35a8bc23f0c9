#pragma once
// Double arithmetic with the program's fault rules: division by zero, overflow and invalid
// operations raise their errors instead of giving an infinity or a NaN. Used wherever the
// program computes outside the unit rules (the entry buttons, the calculator).

#include "EngineErrors.h"

#include <cmath>

namespace dravenholm {

inline double CheckedResult(double r) {
    if (std::isnan(r))
        throw InvalidOperationError();
    if (std::isinf(r))
        throw OverflowError();
    return r;
}

inline double CheckedAdd(double a, double b) {
    return CheckedResult(a + b);
}
inline double CheckedSubtract(double a, double b) {
    return CheckedResult(a - b);
}
inline double CheckedMultiply(double a, double b) {
    return CheckedResult(a * b);
}

inline double CheckedDivide(double a, double b) {
    if (b == 0)
        throw DivisionByZeroError();
    return CheckedResult(a / b);
}

inline double CheckedSqrt(double a) {
    if (a < 0)
        throw InvalidOperationError();
    return std::sqrt(a);
}

} // namespace dravenholm
