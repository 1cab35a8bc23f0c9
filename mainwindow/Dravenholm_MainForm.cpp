// The main window at work: its window events (the key preview that hands the entry its keys),
// its creation and the branding pictures. Its construction is in Dravenholm_MainFormBuild.cpp.
#include "Dravenholm_MainForm.h"

#include "Dravenholm_Branding_001.h"
#include "ErrorReport.h"
#include "LinkAddresses.h"
#include "MessageBoxes.h"
#include "NumericEntryQt.h"
#include "Picture.h"
#include "Utf16Text.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include <memory>

namespace dravenholm {

using platform::FromUtf8;

// --- Window events ----------------------------------------------------------------------------

bool TFormDravenholm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // The entry takes no typed character for these keys (it has no undo of its own): they
        // reach the results log's Undo and Redo.
        if (watched != EditFromValue)
            break;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(keyEvent->keyCombination());
        const QList<QKeySequence> logKeys = Undo1->shortcuts() + Redo1->shortcuts();
        if (logKeys.contains(pressed)) {
            event->ignore();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        if (!watched->isWidgetType())
            break;
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        // Key preview: once per key press, when it reaches the control that has the focus.
        if (widget->window() != this || (widget != focus && !(focus == nullptr && widget == this)))
            break;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        platform::RunReported([&] { FormKeyDown(keyEvent->key(), keyEvent->modifiers()); });
        if (widget == EditFromValue && keyEvent->matches(QKeySequence::Paste)) {
            platform::RunReported(
                [&] { EditFromValuePaste(QGuiApplication::clipboard()->text()); });
            return true;
        }
        if (widget == EditFromValue && !keyEvent->matches(QKeySequence::Copy) &&
            !keyEvent->matches(QKeySequence::SelectAll)) {
            QChar key = TypedCharacter(keyEvent);
            if (key.isNull())
                break;
            const QChar typed = key;
            bool swallow = false;
            platform::RunReported([&] {
                EditFromValueKeyPress(key);
                if (key.isNull()) {
                    swallow = true;
                } else if (key != typed) {
                    EditFromValue->insert(QString(key));
                    swallow = true;
                }
            });
            if (swallow)
                return true;
        }
        break;
    }
    case QEvent::FocusIn:
        if (watched == EditFromValue) {
            platform::RunReported([&] { EditFromValueEnter(); });
            // A mouse press that gave the focus places the caret after this; select again
            // once it has been handled.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, EditFromValue, [this] { EditFromValueEnter(); });
        }
        break;
    case QEvent::ContextMenu:
        if (watched == EditFromValue) {
            const std::unique_ptr<QMenu> menu(EditFromValueContextMenu());
            menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        break;
    case QEvent::Drop:
        if (watched == EditFromValue) {
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop->mimeData()->hasText()) {
                EditFromValue->setCursorPosition(
                    EditFromValue->cursorPositionAt(drop->position().toPoint()));
                platform::RunReported([&] { EditFromValuePaste(drop->mimeData()->text()); });
            }
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            return true;
        }
        break;
    case QEvent::FocusOut:
        if (watched == EditFromValue)
            platform::RunReported([&] { EditFromValueExit(); });
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A new press on a list: whether it changes the row is decided afresh.
        ListPressed(watched);
        if (watched == LabelProvidedByWebAddress) {
            platform::RunReported([&] { LabelProvidedByWebAddressMouseDown(); });
            return true;
        }
        if (watched == client_) {
            QWidget* child = client_->childAt(mouse->position().toPoint());
            if (child == nullptr || child == Bevel1)
                platform::RunReported([&] {
                    FormMouseDown(mouse->button(), mouse->modifiers(), mouse->position().toPoint());
                });
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // A middle click pastes the selection where the desktop has one.
        if (watched == EditFromValue &&
            static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            platform::RunReported([&] {
                EditFromValue->setCursorPosition(EditFromValue->cursorPositionAt(
                    static_cast<QMouseEvent*>(event)->position().toPoint()));
                EditFromValuePaste(QGuiApplication::clipboard()->text(QClipboard::Selection));
            });
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFormDravenholm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // A box about the saved entry comes up over the window, once that is on the screen.
    const platform::BoxesAfterShow boxesAfterShow(this);
    platform::RunReported([this] { FormShow(); });
}

void TFormDravenholm::closeEvent(QCloseEvent* event) {
    // A failure while asking or saving keeps the window, and with it the log.
    bool mayClose = false;
    platform::RunReported([&] { mayClose = FormCloseQuery(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    platform::RunReported([this] { FormClose(); });
    QMainWindow::closeEvent(event);
}

// --- Creation ---------------------------------------------------------------------------------

void TFormDravenholm::FormCreate() {
    SupplierLinkAddress = QString::fromLatin1(SupplierWebAddress);
    LabelGiveAwayYourOwn->hide();
    GiveAwayYourOwnBrandedVersion1->setVisible(ShowGiveAway);
    GiveAwaySpacing->setVisible(ShowGiveAway);
    LabelProvidedByWebAddress->setText(QString::fromLatin1(SupplierWebAddress));
    LabelScientificFormat->move(LabelScientificFormat->x(), DecimalsRowTop);
    ImageSupplier_MainForm->setToolTip(SupplierLinkAddress);

    ListBoxConvertCategory->clear();
    for (std::string_view name : CategoryNames)
        ListBoxConvertCategory->addItem(FromUtf8(name));

    BitBtnDivideBy2->setText(QStringLiteral("÷2"));
    BitBtnDivideBy3->setText(QStringLiteral("÷3"));
    BitBtnDivideBy4->setText(QStringLiteral("÷4"));
    BitBtnDivideBy5->setText(QStringLiteral("÷5"));
    BitBtnDivideBy10->setText(QStringLiteral("÷10"));

    SetListItemHeight(ListBoxConvertCategory, ListFontPoints(ListBoxConvertCategory) + 12);
    ComboBoxDecimalPlaces->setCurrentIndex(6);

    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, QColor(255, 255, 168));
    hints.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(hints);
}

void TFormDravenholm::DrawBrandingPictures() {
    const TFormDravenholmBranding* branding = FormDravenholmBranding();

    // The banner: a picture of the image's own size (the width of the client area), onto
    // which the wider branding banner is drawn and so cut at the right edge.
    const QPixmap& banner = branding->ImageDravenholmBanner->pixmap();
    const qreal ratio = banner.isNull() ? qApp->devicePixelRatio() : banner.devicePixelRatio();
    QPixmap bannerPicture(ImageDravenholmBanner->size() * ratio);
    bannerPicture.setDevicePixelRatio(ratio);
    bannerPicture.fill(Qt::transparent);
    {
        QPainter painter(&bannerPicture);
        painter.drawPixmap(0, 0, banner);
    }
    ImageDravenholmBanner->setPixmap(bannerPicture);

    // The supplier logo over the placeholder picture, which keeps its size.
    QPixmap logo = ImageSupplier_MainForm->pixmap();
    if (logo.isNull()) {
        logo = QPixmap(SupplierLogoSize * ratio);
        logo.setDevicePixelRatio(ratio);
        logo.fill(Qt::transparent);
    }
    {
        QPainter painter(&logo);
        painter.drawPixmap(0, 0, branding->ImageSupplierBranding->pixmap());
    }
    ImageSupplier_MainForm->setPixmap(logo);
    ImageSupplier_MainForm->setAutoSize(true);
}

} // namespace dravenholm
