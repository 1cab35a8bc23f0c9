// The Help menu, About, the splash timer and the links out of the program: the supplier's
// logo and address, and the give-away offer.
#include "Dravenholm_MainForm.h"

#include "LinkAddresses.h"
#include "MessageBoxes.h"
#include "OpenExternal.h"

#include <QTimer>

namespace dravenholm {

namespace {

void NotAvailableYet() { platform::ShowInformation(QStringLiteral("Not available yet")); }

void OpenWebAddress(const QString& address) {
    if (!platform::OpenDocumentOrAddress(address))
        platform::ShowInformation(QStringLiteral("Cannot find web browser to view ") + address);
}

} // namespace

void TFormDravenholm::ImageSupplier_MainFormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers,
                                                      QPoint) {
    OpenWebAddress(SupplierLinkAddress);
}

void TFormDravenholm::LabelProvidedByWebAddressMouseDown() { OpenWebAddress(SupplierLinkAddress); }

void TFormDravenholm::LabelGiveAwayYourOwnClick() { NotAvailableYet(); }

void TFormDravenholm::GiveAwayYourOwnBrandedVersion1Click() { LabelGiveAwayYourOwnClick(); }

void TFormDravenholm::Contents1Click() { NotAvailableYet(); }

void TFormDravenholm::Index1Click() { NotAvailableYet(); }

void TFormDravenholm::About1Click() { NotAvailableYet(); }

// The splash window does not exist yet: the timer only stops itself.
void TFormDravenholm::TimerSplashShowTimer() { TimerSplashShow->stop(); }

} // namespace dravenholm
