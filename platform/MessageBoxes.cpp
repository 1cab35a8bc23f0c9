#include "MessageBoxes.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <vector>

namespace dravenholm::platform {

namespace {

BoxHandler& currentHandler() {
    static BoxHandler handler;
    return handler;
}

// Longest a box waits for its window to reach the screen (a slow start on a busy machine takes
// seconds; a window that never gets there must not keep its box away for good).
constexpr int HoldLimitMs = 20000;

QWidget* dialogParent() {
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    return parent;
}

BoxAnswer ask(const BoxRequest& request, QWidget* parent = nullptr);

// The boxes that wait for a window to reach the screen.
class BoxHold : public QObject {
public:
    static BoxHold*& current() {
        static BoxHold* hold = nullptr;
        return hold;
    }

    explicit BoxHold(QWidget* window) : window_(window) {
        current() = this;
        if (QWindow* handle = window->windowHandle())
            handle->installEventFilter(this);
        // A window that goes away takes the boxes that waited for it along: nothing is left to
        // show them over, and they must not turn up later over something else.
        connect(window, &QObject::destroyed, this, [this] {
            waiting_.clear();
            release();
        });
        QTimer::singleShot(HoldLimitMs, this, [this] { release(); });
    }
    ~BoxHold() override {
        if (current() == this)
            current() = nullptr;
    }

    bool holds(const BoxRequest& request) const {
        const bool question =
            request.kind == BoxKind::Confirmation || request.kind == BoxKind::SaveChanges;
        return !question && capturing_ && window_;
    }
    // No more boxes are taken in; those taken wait for the window, if there are any.
    void endCapture() {
        capturing_ = false;
        if (waiting_.empty())
            release();
        else if (window_ && window_->windowHandle() && window_->windowHandle()->isExposed())
            QTimer::singleShot(0, this, [this] { release(); });
    }
    void add(const BoxRequest& request) { waiting_.push_back(request); }
    bool pending() const { return !waiting_.empty(); }

    // Shows the boxes that waited, over the window, and ends the hold.
    void release() {
        if (released_)
            return;
        released_ = true;
        if (current() == this)
            current() = nullptr;
        const std::vector<BoxRequest> waiting = std::move(waiting_);
        waiting_.clear();
        for (const BoxRequest& request : waiting)
            ask(request, window_);
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !capturing_ && window_ &&
            window_->windowHandle() == watched && window_->windowHandle()->isExposed())
            QTimer::singleShot(0, this, [this] { release(); }); // once the window is drawn
        return false;
    }

private:
    QPointer<QWidget> window_;
    std::vector<BoxRequest> waiting_;
    bool capturing_ = true;
    bool released_ = false;
};

int& openBoxes() {
    static int count = 0;
    return count;
}

BoxAnswer ask(const BoxRequest& request, QWidget* parent) {
    if (BoxHold* hold = BoxHold::current(); hold && hold->holds(request)) {
        hold->add(request);
        return BoxAnswer::Ok;
    }
    ++openBoxes();
    struct Closed {
        ~Closed() { --openBoxes(); }
    } closed;
    if (const auto& handler = currentHandler())
        return handler(request);

    QMessageBox box(parent ? parent : dialogParent());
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
    case BoxKind::SaveChanges:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    const int result = box.exec();
    if (request.kind == BoxKind::Confirmation)
        return result == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
    if (request.kind == BoxKind::SaveChanges)
        return result == QMessageBox::Save      ? BoxAnswer::Save
               : result == QMessageBox::Discard ? BoxAnswer::Discard
                                                : BoxAnswer::Cancel;
    return BoxAnswer::Ok;
}

} // namespace

BoxesAfterShow::BoxesAfterShow(QWidget* window) {
    if (BoxHold* earlier = BoxHold::current())
        earlier->release();
    if (window && qApp)
        new BoxHold(window);
}

BoxesAfterShow::~BoxesAfterShow() {
    if (BoxHold* hold = BoxHold::current())
        hold->endCapture();
}

bool BoxesPending() {
    return openBoxes() > 0 || (BoxHold::current() && BoxHold::current()->pending());
}

void ShowInformation(const QString& text) {
    ask({BoxKind::Information, QStringLiteral("Information"), text});
}

bool AskConfirmation(const QString& text) {
    return ask({BoxKind::Confirmation, QStringLiteral("Confirm"), text}) == BoxAnswer::Yes;
}

BoxAnswer AskSaveChanges(const QString& text) {
    const BoxAnswer answer = ask({BoxKind::SaveChanges, QStringLiteral("Confirm"), text});
    return answer == BoxAnswer::Save || answer == BoxAnswer::Discard ? answer : BoxAnswer::Cancel;
}

void ShowError(const QString& text, const QString& title) {
    ask({BoxKind::Error, title.isEmpty() ? QStringLiteral("Dravenholm") : title, text});
}

BoxHandler& BoxHandlerSlot() {
    return currentHandler();
}

} // namespace dravenholm::platform
