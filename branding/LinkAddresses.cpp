#include "LinkAddresses.h"

#include "HelpViewer.h"
#include "MessageBoxes.h"
#include "OpenExternal.h"

#include <QFileInfo>

namespace dravenholm {

// The desktop's opener is not waited for: a failure it ends with is reported when it comes.
void OpenWebAddress(const QString& address) {
    const auto report = [address] {
        platform::ShowInformation(QStringLiteral("Cannot find web browser to view ") + address);
    };
    if (!platform::OpenDocumentOrAddress(address, report))
        report();
}

QString LeafletPath() {
    return HelpFolder() + QStringLiteral("/DravenholmBrandedVersion.pdf");
}

void OpenLeaflet() {
    const auto report = [] {
        platform::ShowInformation(
            QStringLiteral("Cannot find acrobat PDF reader to view DravenholmBrandedVersion.pdf"));
    };
    const QString path = LeafletPath();
    if (!QFileInfo(path).isFile() || !platform::OpenDocumentOrAddress(path, report))
        report();
}

} // namespace dravenholm
