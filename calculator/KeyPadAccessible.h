#pragma once
// What assistive tools (screen readers, over AT-SPI) see of the calculator's pictures: each
// picture is a button whose press action clicks it, and the keypad is a group of 27 buttons,
// one per key, named as a person would say them ("seven", "memory recall"), each with a
// press action that does what a click on the key does.

namespace dravenholm {

// Makes the accessibility of the calculator's pictures known to Qt; safe to call often.
void InstallCalculatorAccessibility();

} // namespace dravenholm
