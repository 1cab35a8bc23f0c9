#include "Dravenholm_AddLogText.h"

#include "Fonts.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace dravenholm {

bool LogTextAccepted = false;

namespace {

QPointer<TFormDravenholm_LogText>& theForm() {
    static QPointer<TFormDravenholm_LogText> form;
    return form;
}

// The OK glyph: a green tick drawn on a 16 x 16 grid, sharp at every screen scale.
QIcon tickIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 16.0, size / 16.0);
        QPainterPath tick;
        tick.moveTo(2.5, 8.5);
        tick.lineTo(6.5, 12.5);
        tick.lineTo(13.5, 3.5);
        painter.setPen(
            QPen(QColor(0x1E, 0x7B, 0x34), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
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
    Memo_TextToResultsLog->setTabChangesFocus(true);

    BitBtn_AddTextToResultsLog = new QPushButton(QStringLiteral("OK"), this);
    BitBtn_AddTextToResultsLog->setObjectName(QStringLiteral("BitBtn_AddTextToResultsLog"));
    BitBtn_AddTextToResultsLog->setIcon(tickIcon());
    BitBtn_AddTextToResultsLog->setGeometry(96, 248, 75, 25);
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

QPoint TFormDravenholm_LogText::PlacementFor(int x, int y) const {
    if (x >= 0)
        return {x, y};
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize();
    const QSize outer = frameGeometry().size();
    // Integer division rounds toward zero, as the placement rule asks.
    return {(screenSize.width() - outer.width()) / 2, (screenSize.height() - outer.height()) / 2};
}

void TFormDravenholm_LogText::OpenTextToLogForm(int x, int y) {
    LogTextAccepted = false;
    move(PlacementFor(x, y));
    Memo_TextToResultsLog->setFocus();
    exec();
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
    if (!theForm())
        theForm() = new TFormDravenholm_LogText(owner);
}

} // namespace dravenholm
