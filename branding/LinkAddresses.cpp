#include "LinkAddresses.h"

namespace dravenholm {

QString SupplierLinkAddress = QString::fromLatin1(MakerWebAddress);

} // namespace dravenholm
