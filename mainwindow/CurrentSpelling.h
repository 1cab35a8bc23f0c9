#pragma once
// The spelling of unit names, one value for the whole program. European until the settings
// file or the defaults set it.

#include "Dravenholm_Units.h"

namespace dravenholm {

Spelling CurrentSpelling();
void SetCurrentSpelling(Spelling spelling);

} // namespace dravenholm
