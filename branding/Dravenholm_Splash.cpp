/*
 * Paints the splash window's picture in code and builds the frameless modal dialog that shows it,
 * with a version label, a hidden supplier logo and a clickable credit line. The picture is painted
 * once, on the first show, at the window's device pixel ratio. A press on the picture, or Escape
 * or Enter, starts a 10 ms timer whose timeout stops the timer and closes the dialog.
 * OpenSplashForm hands the dialog to the session slot when that slot holds something; otherwise it
 * centres the dialog and runs it modally. The dialog is created on request and held through a
 * QPointer, so a dialog that was deleted is made again on the next request.
 */
#include "Dravenholm_Splash.h"

#include "ClickFilter.h"
#include "DravenholmVersion.h"
#include "Fonts.h"
#include "HelpViewer.h"
#include "MessageBoxes.h"
#include "OpenExternal.h"
#include "Picture.h"
#include "WindowPlacement.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRadialGradient>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace dravenholm {

// Adjacent string literals are joined at compile time, so DRAVENHOLM_VERSION must expand to a
// string literal; FormCreate puts this text in place of the label's placeholder.
const char* const VersionText = "Version " DRAVENHOLM_VERSION;

namespace {

// Logical size of the splash; the picture, the dialog and the first show all use it.
constexpr int SplashWidth = 380;
constexpr int SplashHeight = 200;
// Where the night-blue field ends and the white credit band begins, leaving a band 38 pixels tall.
constexpr int WhiteBandTop = 162;

// Built on first call and shared by OpenSplashForm and SplashSessionSlot.
SplashSession& splashSession() {
    static SplashSession session;
    return session;
}

// The QPointer turns null when the dialog is destroyed, so the creation check then makes a new one
// instead of returning a dangling pointer.
QPointer<TFormDravenholmSplash>& splashInstance() {
    static QPointer<TFormDravenholmSplash> instance;
    return instance;
}

// The two-scale rule across the middle of the picture: centimetres along the upper edge,
// inches along the lower edge, the same length on both.
void drawRule(QPainter& p, const QRectF& body) {
    QPainterPath outline;
    outline.addRoundedRect(body, 3, 3);
    QLinearGradient face(body.topLeft(), body.bottomLeft());
    face.setColorAt(0.0, QColor(0xfb, 0xf3, 0xdc));
    face.setColorAt(1.0, QColor(0xee, 0xdd, 0xb4));
    p.fillPath(outline, face);
    p.setPen(QPen(QColor(0x6b, 0x55, 0x2a), 1.0));
    p.drawPath(outline);

    const qreal left = body.left() + 10;
    const qreal right = body.right() - 10;
    // With the 312-wide body used by DrawSplashPicture, length is 292, so perMillimetre is about
    // 1.437 (203.2 mm) and perSixteenth about 2.281 (128 sixteenths).
    const qreal length = right - left; // stands for 8 inches
    const qreal perMillimetre = length / (8 * 25.4);
    const qreal perSixteenth = length / (8 * 16);

    QFont numbers = platform::PlatformFont(platform::FontRole::SmallFonts, 7);
    p.setFont(numbers);
    const QColor ink(0x3d, 0x2f, 0x14);

    // The 0.01 allowance keeps the last tick, which lies on the right end of the length, from
    // being lost to rounding.
    for (int mm = 0; mm * perMillimetre <= length + 0.01; ++mm) {
        const qreal x = left + mm * perMillimetre;
        const qreal tick = mm % 10 == 0 ? 9 : (mm % 5 == 0 ? 6 : 3.5);
        p.setPen(QPen(ink, mm % 10 == 0 ? 1.0 : 0.6));
        p.drawLine(QPointF(x, body.top()), QPointF(x, body.top() + tick));
        // Labels are left out within 20 px of the left end (where "cm" is written), at 20 cm, and
        // within 16 px of the centre where the exchange mark sits. For example, 1 cm lands 14.4 px
        // in and 10 cm at x 187.7, 2.3 px from the centre 190, so neither is written.
        if (mm % 10 == 0 && x - left > 20 && mm < 200 && std::abs(x - body.center().x()) > 16)
            p.drawText(QRectF(x - 10, body.top() + 8.5, 20, 9), Qt::AlignCenter,
                       QString::number(mm / 10));
    }
    for (int s = 0; s * perSixteenth <= length + 0.01; ++s) {
        const qreal x = left + s * perSixteenth;
        // Inch ticks are 9 long, half inches 6.5, quarters 4.5 and every other sixteenth 2.5.
        const qreal tick = s % 16 == 0 ? 9 : (s % 8 == 0 ? 6.5 : (s % 4 == 0 ? 4.5 : 2.5));
        p.setPen(QPen(ink, s % 16 == 0 ? 1.0 : 0.6));
        p.drawLine(QPointF(x, body.bottom()), QPointF(x, body.bottom() - tick));
        // The same rules on the inch scale: 4 inches lands on x 190 and is left out, while 1 inch
        // at x 80.5 is written.
        if (s % 16 == 0 && x - left > 20 && s < 128 && std::abs(x - body.center().x()) > 16)
            p.drawText(QRectF(x - 10, body.bottom() - 17.5, 20, 9), Qt::AlignCenter,
                       QString::number(s / 16));
    }
    p.setPen(QColor(0x8a, 0x6d, 0x33));
    p.drawText(QRectF(left + 2, body.top() + 8.5, 20, 9), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("cm"));
    p.drawText(QRectF(left + 2, body.bottom() - 17.5, 20, 9), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("in"));
}

// Two arrows that pass each other: the sign of converting one way and back.
void drawExchangeMark(QPainter& p, const QPointF& centre) {
    // save and restore keep the translation from reaching the painting that follows.
    p.save();
    p.translate(centre);
    p.setPen(Qt::NoPen);
    const QColor amber(0xf5, 0xa6, 0x23);
    // Each arrow has a shaft from -9 to 5 and a head reaching 11; dir mirrors it, so the upper
    // arrow points right and the lower one left.
    auto arrow = [&](qreal y, bool toRight) {
        QPainterPath path;
        const qreal dir = toRight ? 1 : -1;
        path.moveTo(-9 * dir, y - 1.6);
        path.lineTo(5 * dir, y - 1.6);
        path.lineTo(5 * dir, y - 4.5);
        path.lineTo(11 * dir, y);
        path.lineTo(5 * dir, y + 4.5);
        path.lineTo(5 * dir, y + 1.6);
        path.lineTo(-9 * dir, y + 1.6);
        path.closeSubpath();
        p.fillPath(path, amber);
    };
    arrow(-4, true);
    arrow(5, false);
    p.restore();
}

} // namespace

QPixmap DrawSplashPicture(qreal devicePixelRatio) {
    // The bitmap holds logical size times ratio in device pixels (760x400 at ratio 2), and
    // setDevicePixelRatio lets all painting below use logical coordinates.
    QPixmap picture(QSize(SplashWidth, SplashHeight) * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::white);

    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Night-blue field with a soft light behind the name.
    const QRectF field(0, 0, SplashWidth, WhiteBandTop);
    QLinearGradient sky(field.topLeft(), field.bottomRight());
    sky.setColorAt(0.0, QColor(0x0b, 0x23, 0x3f));
    sky.setColorAt(1.0, QColor(0x17, 0x4a, 0x6e));
    p.fillRect(field, sky);
    // Centred above the name, fading from alpha 46 to fully transparent over a radius of 170.
    QRadialGradient glow(QPointF(190, 40), 170);
    glow.setColorAt(0.0, QColor(255, 255, 255, 46));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(field, glow);

    // Faint dial arcs in the corners.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        // Four rings per corner, 22 apart, fading in alpha from 18 to 9.
        p.setPen(QPen(QColor(255, 255, 255, 18 - 3 * i), 1.2));
        p.drawEllipse(QPointF(-10, 170), 70.0 + 22 * i, 70.0 + 22 * i);
        p.drawEllipse(QPointF(392, -12), 56.0 + 22 * i, 56.0 + 22 * i);
    }

    // The name; the version line sits just below it (a label of the window).
    QFont title = platform::PlatformFont(platform::FontRole::Tahoma, 38);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    p.setFont(title);
    const QRectF titleBox(0, 14, SplashWidth, 50);
    // A translucent dark copy offset by 1.5 px is drawn first as a shadow under the white name.
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(titleBox.translated(1.5, 1.5), Qt::AlignHCenter | Qt::AlignBottom,
               QStringLiteral("Dravenholm"));
    p.setPen(Qt::white);
    p.drawText(titleBox, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Dravenholm"));

    QFont tagline = platform::PlatformFont(platform::FontRole::Tahoma, 10);
    tagline.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
    p.setFont(tagline);
    p.setPen(QColor(0xc9, 0xdc, 0xee));
    p.drawText(QRectF(0, 86, SplashWidth, 14), Qt::AlignCenter,
               QStringLiteral("UNIT CONVERTER  \u00b7  24 CATEGORIES  \u00b7  331 UNITS"));

    // The rule spans x 34 to 346 and y 108 to 148; the exchange mark below is placed at its
    // centre.
    drawRule(p, QRectF(34, 108, 312, 40));
    drawExchangeMark(p, QPointF(190, 128));

    // White band for the credit line, with an amber edge.
    p.fillRect(QRectF(0, WhiteBandTop, SplashWidth, SplashHeight - WhiteBandTop), Qt::white);
    p.fillRect(QRectF(0, WhiteBandTop, SplashWidth, 2.5), QColor(0xf5, 0xa6, 0x23));
    p.setPen(QPen(QColor(0x0b, 0x23, 0x3f), 1));
    // The half-pixel offset puts the one-pixel border on whole pixels, so it is not spread over
    // two.
    p.drawRect(QRectF(0.5, 0.5, SplashWidth - 1, SplashHeight - 1));
    return picture;
}

TFormDravenholmSplash::TFormDravenholmSplash(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormDravenholmSplash"));
    setWindowTitle(QStringLiteral("Dravenholm"));
    setModal(true);
    setFixedSize(SplashWidth, SplashHeight);
    setFont(platform::PlatformFont(platform::FontRole::MsSansSerif, 11));

    ImageSplash = new platform::Picture(this);
    ImageSplash->setObjectName(QStringLiteral("ImageSplash"));
    ImageSplash->setAccessibleName(QStringLiteral("Dravenholm"));
    // The picture itself is drawn when the splash is first shown (showEvent), not at start-up.
    ImageSplash->setGeometry(0, 0, SplashWidth, SplashHeight);
    ImageSplash->setCursor(Qt::ArrowCursor);
    connect(ImageSplash, &platform::Picture::mousePressed, this,
            [this] { ImageSplashMouseDown(); });

    // Placeholder text; FormCreate replaces it with VersionText at the end of the constructor.
    LabellVersion = new QLabel(QStringLiteral("Version 1.01"), this);
    LabellVersion->setObjectName(QStringLiteral("LabellVersion"));
    LabellVersion->setGeometry(146, 70, 85, 11);
    LabellVersion->setAlignment(Qt::AlignCenter);
    LabellVersion->setFont(platform::PlatformFont(platform::FontRole::SmallFonts, 9));
    platform::SetTextColour(LabellVersion, QColor(0xb4, 0xc0, 0xcc)); // on the picture
    // Presses pass through the label to the picture beneath it, so they also end the splash.
    LabellVersion->setAttribute(Qt::WA_TransparentForMouseEvents);

    ImageSupplier_Splash = new platform::Picture(this);
    ImageSupplier_Splash->setObjectName(QStringLiteral("ImageSupplier_Splash"));
    ImageSupplier_Splash->setAccessibleName(QStringLiteral("Supplier's logo"));
    ImageSupplier_Splash->setAccessibleDescription(QStringLiteral("Opens the supplier's web site"));
    ImageSupplier_Splash->setGeometry(15, 126, 350, 65);
    ImageSupplier_Splash->setCursor(Qt::PointingHandCursor);
    // Hidden; DrawSupplierLogo fills it but does not show it.
    ImageSupplier_Splash->hide();
    connect(ImageSupplier_Splash, &platform::Picture::mousePressed, this,
            [this] { ImageSupplier_SplashMouseDown(); });

    LabelDesignedBy = new QLabel(this);
    LabelDesignedBy->setObjectName(QStringLiteral("LabelDesignedBy"));
    LabelDesignedBy->setText(QStringLiteral("Designed and made by ") +
                             QString::fromUtf8(MakerWebAddress));
    LabelDesignedBy->setFont(platform::PlatformFont(platform::FontRole::SmallFonts, 11));
    LabelDesignedBy->setAlignment(Qt::AlignCenter);
    // Grey on a white band as wide as the text and three pixels more on either side.
    platform::SetTextColour(LabelDesignedBy, QColor(0x6d, 0x6d, 0x6d));
    {
        QPalette palette = LabelDesignedBy->palette();
        palette.setColor(QPalette::Window, Qt::white);
        LabelDesignedBy->setPalette(palette);
    }
    LabelDesignedBy->setAutoFillBackground(true);
    LabelDesignedBy->setContentsMargins(3, 0, 3, 0);
    LabelDesignedBy->setCursor(Qt::PointingHandCursor);
    LabelDesignedBy->setToolTip(QString::fromUtf8(MakerWebAddress));
    // The size must be known before the move below, since centring uses the width the text and
    // margins give.
    LabelDesignedBy->adjustSize();
    // Centred on the picture's axis, on the white band.
    LabelDesignedBy->move((SplashWidth - LabelDesignedBy->width()) / 2, 174);
    platform::OnClick(LabelDesignedBy, [this] { LabelDesignedByClick(); });

    TimerSplashOff = new QTimer(this);
    TimerSplashOff->setObjectName(QStringLiteral("TimerSplashOff"));
    // Interval 0 and not started: SetTimerInterval starts it only when a press asks for the close.
    TimerSplashOff->setInterval(0);
    connect(TimerSplashOff, &QTimer::timeout, this, [this] { TimerSplashOffTimer(); });

    // Runs last, once the label it writes to exists.
    FormCreate();
}

void TFormDravenholmSplash::FormCreate() {
    LabellVersion->setText(QString::fromUtf8(VersionText));
}

void TFormDravenholmSplash::showEvent(QShowEvent* event) {
    // A null pixmap means the first show; later shows reuse the painted picture. The window handle
    // can be absent before the native window exists, hence the widget's ratio as fallback, and
    // ratios below 1 are raised to 1.
    if (ImageSplash->pixmap().isNull()) {
        const qreal ratio =
            windowHandle() ? windowHandle()->devicePixelRatio() : devicePixelRatioF();
        ImageSplash->setPixmap(DrawSplashPicture(std::max<qreal>(ratio, 1.0)));
        ImageSplash->setAutoSize(true);
    }
    QDialog::showEvent(event);
}

void TFormDravenholmSplash::OpenSplashForm() {
    ImageSupplier_Splash->setToolTip(SupplierLinkAddress);
    // When the slot holds something, it takes the dialog and no modal loop is run here.
    if (const SplashSession& session = splashSession()) {
        session(*this);
        return;
    }
    // Keeps a second call while the dialog is open from nesting another exec.
    if (isVisible())
        return;
    platform::PlaceOnScreen(this, QPoint(-1, -1)); // centred, inside the free area
    exec();
}

void TFormDravenholmSplash::DrawSupplierLogo(const QPixmap& logo) {
    const QSize size = ImageSupplier_Splash->size();
    // The canvas takes the logo's own pixel ratio so the logo is drawn without scaling; a null
    // logo leaves a white canvas, and a logo larger than the widget is cut at its edges.
    const qreal ratio = logo.isNull() ? 1.0 : logo.devicePixelRatio();
    QPixmap canvas(size * ratio);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
    {
        // Scoped so the painter ends before the canvas is handed to the picture.
        QPainter p(&canvas);
        p.drawPixmap(0, 0, logo);
    }
    ImageSupplier_Splash->setPixmap(canvas);
    ImageSupplier_Splash->setAutoSize(true);
}

void TFormDravenholmSplash::TimerSplashOffTimer() {
    // Stops the timer before closing, so it does not fire again.
    SetTimerInterval(TimerSplashOff, 0);
    close();
}

void TFormDravenholmSplash::ImageSplashMouseDown() {
    // Repeated presses do not push the close back: SetTimerInterval leaves a running timer with
    // this interval alone.
    SetTimerInterval(TimerSplashOff, 10);
}

void TFormDravenholmSplash::LabelDesignedByClick() {
    OpenWebAddress(QString::fromUtf8(MakerWebAddress));
}

void TFormDravenholmSplash::ImageSupplier_SplashMouseDown() {
    OpenWebAddress(SupplierLinkAddress);
}

void TFormDravenholmSplash::keyPressEvent(QKeyEvent* event) {
    // Escape and Enter end the splash the way a press on the picture does.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ImageSplashMouseDown();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

SplashSession& SplashSessionSlot() {
    return splashSession();
}

void CreateFormDravenholmSplash(QWidget* owner) {
    if (!splashInstance())
        splashInstance() = new TFormDravenholmSplash(owner);
}

TFormDravenholmSplash* FormDravenholmSplash() {
    // Creation with no owner argument takes the parameter's default, and only when no dialog
    // exists yet.
    CreateFormDravenholmSplash();
    return splashInstance();
}

// A null timer is ignored; zero or less stops it and sets its interval back to 0.
void SetTimerInterval(QTimer* timer, int msec) {
    if (!timer)
        return;
    if (msec <= 0) {
        timer->stop();
        timer->setInterval(0);
        return;
    }
    // A running timer keeps counting when it is given the interval it already has; one that
    // was stopped some other way starts again.
    if (timer->interval() == msec && timer->isActive())
        return;
    // start restarts the count from now, at the new interval.
    timer->start(msec);
}

} // namespace dravenholm
