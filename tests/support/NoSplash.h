#pragma once
// For tests of the main window: it arms the splash at its first show and on Help > About.
// While a NoSplash lives, the splash's modal session is skipped (the timers still run their
// course), so no modal loop runs in the middle of a test.

#include "Dravenholm_Splash.h"

namespace dravenholm::testsupport {

struct NoSplash {
    ScopedSplashSession session{[](TFormDravenholmSplash&) {}};
};

} // namespace dravenholm::testsupport
