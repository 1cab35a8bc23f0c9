#pragma once
// Arithmetic used inside the unit rules: extended precision with explicit checks, so that a
// fault raises its error instead of producing an infinity or a NaN.

#include "EngineErrors.h"

#include <cmath>

namespace dravenholm::detail {

using X = long double;

// Extended-precision pi and the full turn in radians.
inline constexpr X Pi = 3.141592653589793238462643383279502884L;
inline constexpr X TwoPi = 6.283185307179586477L;

// Rounds an extended value to a double; beyond the range of a double is an overflow.
inline double ToDouble(X v) {
    if (std::isnan(v))
        throw InvalidOperationError();
    const double d = static_cast<double>(v);
    if (std::isinf(d))
        throw OverflowError();
    return d;
}

inline X Div(X a, X b) {
    if (b == 0)
        throw DivisionByZeroError();
    return a / b;
}

inline X Sqrt(X a) {
    if (a < 0)
        throw InvalidOperationError();
    return std::sqrt(a);
}

inline X ArcSin(X a) {
    if (a < -1 || a > 1)
        throw InvalidOperationError();
    return std::asin(a);
}

inline X ArcCos(X a) {
    if (a < -1 || a > 1)
        throw InvalidOperationError();
    return std::acos(a);
}

} // namespace dravenholm::detail
