#pragma once
// The main window for everyone: names and descriptions for assistive tools, the menu bar
// within reach of the keyboard (mnemonics, F10, a lone Alt) and colours that stay readable
// in a dark colour scheme.

namespace dravenholm {

class TFormDravenholm;

// Applies all of it to a newly built window; the colours follow later palette changes.
void MakeMainWindowAccessible(TFormDravenholm& form);

} // namespace dravenholm
