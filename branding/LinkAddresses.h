#pragma once
// The two web addresses that the program's links open, stored as bare host names.

#include <QString>

namespace dravenholm {

// The maker's web address (the splash's credit line opens it).
inline constexpr const char* MakerWebAddress = "www.dravenholm.example";

// The address that the supplier logo and the supplier address label open and show as their
// hint. It starts as MakerWebAddress; creating the main window sets it to SupplierWebAddress.
extern QString SupplierLinkAddress;

} // namespace dravenholm
