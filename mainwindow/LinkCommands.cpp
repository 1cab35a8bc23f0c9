// The Help menu, About, the splash timer and the links out of the program: the supplier's
// logo and address, and the give-away offer.
#include "Dravenholm_MainForm.h"

#include "Dravenholm_Splash.h"
#include "HelpViewer.h"
#include "LinkAddresses.h"
#include "MessageBoxes.h"

#include <QTimer>

namespace dravenholm {

void TFormDravenholm::ImageSupplier_MainFormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers,
                                                      QPoint) {
    OpenWebAddress(SupplierLinkAddress);
}

void TFormDravenholm::LabelProvidedByWebAddressMouseDown() {
    OpenWebAddress(SupplierLinkAddress);
}

void TFormDravenholm::LabelGiveAwayYourOwnClick() {
    OpenLeaflet();
}

void TFormDravenholm::GiveAwayYourOwnBrandedVersion1Click() {
    LabelGiveAwayYourOwnClick();
}

// A missing help folder shows nothing and says nothing.
void TFormDravenholm::Contents1Click() {
    ShowHelpContents(this);
}

void TFormDravenholm::Index1Click() {
    ShowHelpIndex(this);
}

void TFormDravenholm::About1Click() {
    SetTimerInterval(TimerSplashShow, 10);
    SetTimerInterval(FormDravenholmSplash()->TimerSplashOff, 6000);
}

void TFormDravenholm::TimerSplashShowTimer() {
    // The splash never covers a box: it comes once the boxes are answered.
    if (platform::BoxesPending())
        return;
    SetTimerInterval(TimerSplashShow, 0);
    TFormDravenholmSplash* splash = FormDravenholmSplash();
    // The splash always ends by itself, also when it comes up before the first show armed
    // its timer.
    if (!splash->TimerSplashOff->isActive())
        SetTimerInterval(splash->TimerSplashOff, 4000);
    splash->SupplierLinkAddress = SupplierLinkAddress;
    splash->OpenSplashForm();
}

} // namespace dravenholm
