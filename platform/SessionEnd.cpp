#include "SessionEnd.h"

#include <QGuiApplication>
#include <QObject>

#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace dravenholm::platform {

void OnSessionEnding(QObject* context, std::function<bool(bool mayAsk)> commit) {
#if QT_CONFIG(sessionmanager)
    // Qt's convention: ask only after allowsInteraction() said yes, cancel the logout only
    // then, and hand the interaction back with release() once the user has answered.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, context,
                     [commit = std::move(commit)](QSessionManager& manager) {
                         const bool mayAsk = manager.allowsInteraction();
                         const bool goOn = commit(mayAsk);
                         if (mayAsk) {
                             if (!goOn)
                                 manager.cancel();
                             manager.release();
                         }
                     });
#else
    (void)context;
    (void)commit;
#endif
}

} // namespace dravenholm::platform
