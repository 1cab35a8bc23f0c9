#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace dravenholm::platform {

namespace {

BoxHandler& currentHandler() {
    static BoxHandler handler;
    return handler;
}

QWidget* dialogParent() {
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    return parent;
}

BoxAnswer ask(const BoxRequest& request) {
    if (const auto& handler = currentHandler())
        return handler(request);

    QMessageBox box(dialogParent());
    box.setWindowTitle(request.title);
    box.setText(request.text);
    switch (request.kind) {
    case BoxKind::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case BoxKind::Confirmation:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case BoxKind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    const int result = box.exec();
    if (request.kind == BoxKind::Confirmation)
        return result == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
    return BoxAnswer::Ok;
}

} // namespace

void ShowInformation(const QString& text) {
    ask({BoxKind::Information, QStringLiteral("Information"), text});
}

bool AskConfirmation(const QString& text) {
    return ask({BoxKind::Confirmation, QStringLiteral("Confirm"), text}) == BoxAnswer::Yes;
}

void ShowError(const QString& text, const QString& title) {
    ask({BoxKind::Error, title.isEmpty() ? QStringLiteral("Dravenholm") : title, text});
}

BoxHandler& BoxHandlerSlot() {
    return currentHandler();
}

} // namespace dravenholm::platform
