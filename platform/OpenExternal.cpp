#include "OpenExternal.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace dravenholm::platform {

namespace {
OpenHandler& currentHandler() {
    static OpenHandler handler;
    return handler;
}
} // namespace

QString NormalizedTarget(const QString& target) {
    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    if (QFileInfo(trimmed).isAbsolute())
        return QUrl::fromLocalFile(trimmed).toString();
    const QUrl url(trimmed);
    if (url.isValid() && !url.scheme().isEmpty() && trimmed.contains(QStringLiteral("://")))
        return trimmed;
    if (trimmed.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        return trimmed;
    return QStringLiteral("https://") + trimmed;
}

bool OpenDocumentOrAddress(const QString& target) {
    const QString url = NormalizedTarget(target);
    if (url.isEmpty())
        return false;
    if (const auto& handler = currentHandler())
        return handler(url);
    return QDesktopServices::openUrl(QUrl(url));
}

OpenHandler& OpenHandlerSlot() {
    return currentHandler();
}

} // namespace dravenholm::platform
