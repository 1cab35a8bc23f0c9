/*
 * A fixed-size modal dialog where the results log's text is edited in a plain text area. There is
 * one instance, held in a guarded pointer and made on first use by FormDravenholm_LogText, or with
 * an owner by CreateFormDravenholm_LogText. OpenTextToLogForm clears the accepted flag, places the
 * dialog through the shared window-placement helpers and runs it with exec(). Only the OK handler
 * sets the flag, and only then does the text come back, read through resultslog::LogText.
 */
#include "Dravenholm_AddLogText.h"

#include "Fonts.h"
#include "Glyphs.h"
#include "LogControl.h"
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace dravenholm {

namespace {

// A QPointer goes null when the dialog is destroyed, so the next call makes a new one instead of
// using a dangling pointer.
QPointer<TFormDravenholm_LogText>& theForm() {
    static QPointer<TFormDravenholm_LogText> form;
    return form;
}

} // namespace

TFormDravenholm_LogText::TFormDravenholm_LogText(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FormDravenholm_LogText"));
    setWindowTitle(QStringLiteral("Amend results log"));
    setFont(platform::PlatformFont(platform::FontRole::MsSansSerif, 11));
    setFixedSize(341, 278);
    setSizeGripEnabled(false);

    Memo_TextToResultsLog = new QPlainTextEdit(this);
    Memo_TextToResultsLog->setObjectName(QStringLiteral("Memo_TextToResultsLog"));
    Memo_TextToResultsLog->setAccessibleName(QStringLiteral("Results Log text"));
    Memo_TextToResultsLog->setGeometry(0, 0, 341, 237);
    Memo_TextToResultsLog->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo_TextToResultsLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_TextToResultsLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves focus on to OK rather than typing a tab character into the text.
    Memo_TextToResultsLog->setTabChangesFocus(true);

    BitBtn_AddTextToResultsLog = new QPushButton(QStringLiteral("OK"), this);
    BitBtn_AddTextToResultsLog->setObjectName(QStringLiteral("BitBtn_AddTextToResultsLog"));
    BitBtn_AddTextToResultsLog->setIcon(GlyphIcon(Glyph::Tick));
    BitBtn_AddTextToResultsLog->setGeometry(96, 248, 75, 25);
    // OK is the default button, so Enter outside the text area presses it; with autoDefault off,
    // focusing Cancel does not make Cancel the default.
    BitBtn_AddTextToResultsLog->setDefault(true);
    BitBtn_AddTextToResultsLog->setAutoDefault(false);

    BitBtn_AddTextCancel = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn_AddTextCancel->setObjectName(QStringLiteral("BitBtn_AddTextCancel"));
    BitBtn_AddTextCancel->setGeometry(180, 248, 75, 25);
    BitBtn_AddTextCancel->setAutoDefault(false);

    setTabOrder(Memo_TextToResultsLog, BitBtn_AddTextToResultsLog);
    setTabOrder(BitBtn_AddTextToResultsLog, BitBtn_AddTextCancel);

    connect(BitBtn_AddTextToResultsLog, &QPushButton::clicked, this,
            &TFormDravenholm_LogText::BitBtn_AddTextToResultsLogClick);
    connect(BitBtn_AddTextCancel, &QPushButton::clicked, this,
            &TFormDravenholm_LogText::BitBtn_AddTextCancelClick);
}

// A negative x centres the dialog on the primary screen's free area; otherwise (x, y) is moved
// only as far as needed to keep the frame inside the free area of the screen there.
QPoint TFormDravenholm_LogText::PlacementFor(int x, int y) const {
    // Centred for a negative x, else at (x, y); inside the screen's free area either way.
    const QSize outer = platform::FrameSize(this);
    if (x < 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return platform::CentredIn(outer, screen ? screen->availableGeometry() : QRect());
    }
    return platform::KeptInside(QPoint(x, y), outer, platform::AvailableAreaAt(QPoint(x, y)));
}

std::optional<QString> TFormDravenholm_LogText::OpenTextToLogForm(int x, int y) {
    // Cleared before exec() so that an OK from an earlier opening does not count for this one.
    LogTextAccepted = false;
    move(PlacementFor(x, y));
    Memo_TextToResultsLog->setFocus();
    exec();
    if (!LogTextAccepted)
        return std::nullopt;
    return resultslog::LogText(Memo_TextToResultsLog);
}

void TFormDravenholm_LogText::BitBtn_AddTextToResultsLogClick() {
    LogTextAccepted = true;
    accept();
}

void TFormDravenholm_LogText::BitBtn_AddTextCancelClick() {
    reject();
}

void TFormDravenholm_LogText::keyPressEvent(QKeyEvent* event) {
    // Escape does not close the dialog: notes typed here are not thrown away by a stray key.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Only a bare Escape is swallowed; Escape with a modifier still goes to QDialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

TFormDravenholm_LogText* FormDravenholm_LogText() {
    if (!theForm())
        theForm() = new TFormDravenholm_LogText();
    return theForm();
}

void CreateFormDravenholm_LogText(QWidget* owner) {
    // When the dialog already exists this does nothing, and the owner passed is not used.
    if (!theForm())
        theForm() = new TFormDravenholm_LogText(owner);
}

} // namespace dravenholm
