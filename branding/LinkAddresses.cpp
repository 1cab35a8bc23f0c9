#include "LinkAddresses.h"

#include "HelpViewer.h"
#include "MessageBoxes.h"
#include "OpenExternal.h"

#include <QFileInfo>

namespace dravenholm {

QString SupplierLinkAddress = QString::fromLatin1(MakerWebAddress);

void OpenWebAddress(const QString& address) {
    if (!platform::OpenDocumentOrAddress(address))
        platform::ShowInformation(QStringLiteral("Cannot find web browser to view ") + address);
}

QString LeafletPath() {
    return HelpFolder() + QStringLiteral("/DravenholmBrandedVersion.pdf");
}

void OpenLeaflet() {
    const QString path = LeafletPath();
    if (!QFileInfo(path).isFile() || !platform::OpenDocumentOrAddress(path))
        platform::ShowInformation(
            QStringLiteral("Cannot find acrobat PDF reader to view DravenholmBrandedVersion.pdf"));
}

} // namespace dravenholm
