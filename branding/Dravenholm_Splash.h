#pragma once
// The splash window: the program's picture with its version, shown over the main window at
// start-up and again by Help > About.

#include "LinkAddresses.h"
#include "Picture.h"
#include "ScopedSeam.h"

#include <QDialog>
#include <QPixmap>

#include <functional>

class QLabel;
class QTimer;

namespace dravenholm {

// "Version " and the project's version as the build knows it.
extern const char* const VersionText;

class TFormDravenholmSplash : public QDialog {
    Q_OBJECT
public:
    explicit TFormDravenholmSplash(QWidget* parent = nullptr);

    // The address the supplier logo opens and shows as its hint: MakerWebAddress until the
    // main window hands over its own before showing the splash.
    QString SupplierLinkAddress = QString::fromLatin1(MakerWebAddress);

    // Sets the supplier logo's hint to SupplierLinkAddress, then shows the splash modally;
    // returns when it has closed.
    void OpenSplashForm();

    // Draws the supplier logo at (0, 0) onto a fresh bitmap of ImageSupplier_Splash at that
    // image's size, then lets the image size itself to it.
    void DrawSupplierLogo(const QPixmap& logo);

    void FormCreate();
    void TimerSplashOffTimer();
    void ImageSplashMouseDown();
    void LabelDesignedByClick();
    void ImageSupplier_SplashMouseDown();

    platform::Picture* ImageSplash = nullptr;
    QLabel* LabellVersion = nullptr;
    platform::Picture* ImageSupplier_Splash = nullptr;
    QLabel* LabelDesignedBy = nullptr;
    QTimer* TimerSplashOff = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Stands in for the modal splash session while it lives: OpenSplashForm calls it (after setting
// the hint) instead of showing the splash and waiting. Tests of windows that arm the splash
// timers use it so that no modal loop runs inside them.
using SplashSession = std::function<void(TFormDravenholmSplash& splash)>;
SplashSession& SplashSessionSlot();
using ScopedSplashSession = platform::ScopedSeam<SplashSession, SplashSessionSlot>;

// The one splash object, created hidden at start-up.
void CreateFormDravenholmSplash(QWidget* owner = nullptr);
TFormDravenholmSplash* FormDravenholmSplash();

// The splash picture, 380 x 200 logical pixels drawn at the given device pixel ratio.
QPixmap DrawSplashPicture(qreal devicePixelRatio = 1.0);

// Timer intervals as the splash's timing relies on them: a different value stops the timer
// and, unless it is 0, starts it afresh; 0 stops it; the value it already has changes nothing.
void SetTimerInterval(QTimer* timer, int msec);

} // namespace dravenholm
