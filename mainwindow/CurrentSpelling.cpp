/*
 * One file-local variable holds the program's unit-name spelling; the two functions read and
 * replace it.
 */
#include "CurrentSpelling.h"

namespace dravenholm {

namespace {
Spelling currentSpelling = Spelling::Europe;
}

Spelling CurrentSpelling() {
    return currentSpelling;
}

void SetCurrentSpelling(Spelling spelling) {
    currentSpelling = spelling;
}

} // namespace dravenholm
