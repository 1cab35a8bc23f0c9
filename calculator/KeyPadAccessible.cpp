/*
 * Gives Qt's accessibility layer interfaces for the calculator's pictures through a factory that
 * Qt asks for each object: a CalculatorKeyPad gets a grouping interface and a CalculatorPicture a
 * button interface. The grouping creates the interface for a key only when a tool first asks for
 * that child, registers it with Qt and keeps its id, so later queries return the same object. Key
 * interfaces hold the keypad through a guarded pointer and read geometry, state and the press
 * action from the keypad on each call; apart from the ids, nothing is cached.
 */
#include "KeyPadAccessible.h"

#include "CalculatorKeys.h"
#include "CalculatorPicture.h"
#include "Utf16Text.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <array>

namespace dravenholm {

namespace {

QString spokenName(int code) {
    return platform::ToQString(KeyPadKeySpokenName(code));
}

// A picture that takes presses: a button.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(CalculatorPicture* picture)
        : QAccessibleWidget(picture, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    // The press action clicks the picture at the centre of its rectangle, as a mouse click there
    // would; every other action goes to the default widget handling.
    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            static_cast<CalculatorPicture*>(widget())->click(widget()->rect().center());
        else
            QAccessibleWidget::doAction(actionName);
    }
};

// One key of the keypad.
class KeyAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // A key has no QObject of its own (object() returns null), so the factory never sees it; it is
    // reached only as a child of the keypad interface and is identified by its key code.
    KeyAccessible(CalculatorKeyPad* keyPad, int code) : keyPad_(keyPad), code_(code) {}

    // When the keypad is destroyed, the QPointer becomes null. The key then reports itself
    // invalid, rect() and state() come back empty, and doAction does nothing.
    bool isValid() const override { return keyPad_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(keyPad_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // Only the Name role has a value, the spoken name of the key code; every other text role is
    // empty, and setText ignores changes.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? spokenName(code_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The key table gives the key's rectangle in keypad coordinates; it is moved to screen
    // coordinates because accessibility rectangles are global.
    QRect rect() const override {
        if (!keyPad_)
            return {};
        const QRect key = CalculatorKeyPad::keyRect(code_);
        return QRect(keyPad_->mapToGlobal(key.topLeft()), key.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!keyPad_)
            return s;
        s.invisible = !keyPad_->isVisible();
        s.disabled = !keyPad_->isEnabled();
        s.focusable = keyPad_->focusPolicy() & Qt::TabFocus;
        // At most one key counts as focused: the keypad's current key, and only while the keypad
        // itself has focus.
        s.focused = keyPad_->hasFocus() && keyPad_->currentKey() == code_;
        s.pressed = keyPad_->pressedKey() == code_;
        return s;
    }

    // Only the action interface is offered, so tools can press a key but find no value or text
    // interfaces on it.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override {
        if (keyPad_ && actionName == pressAction())
            keyPad_->clickKey(code_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<CalculatorKeyPad> keyPad_;
    int code_;
};

// The keypad: a group of its keys, in the order of the key table (row by row).
class KeyPadAccessible : public QAccessibleWidget {
public:
    explicit KeyPadAccessible(CalculatorKeyPad* keyPad)
        : QAccessibleWidget(keyPad, QAccessible::Grouping) {}
    // Only ids that were registered are deleted; a zero slot means that child was never asked for.
    ~KeyPadAccessible() override {
        for (const QAccessible::Id id : keys_)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(KeyPadKeys.size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // keys_ is mutable because child() is const; the first request for an index registers a
        // new key interface and stores its id in place.
        QAccessible::Id& id = keys_[static_cast<size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(
                new KeyAccessible(keyPad(), KeyPadKeys[static_cast<size_t>(index)].code));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] != 0 && QAccessible::accessibleInterface(keys_[i]) == child)
                return static_cast<int>(i);
        return -1;
    }
    // The screen point is mapped into keypad coordinates and looked up in the key table; a point
    // between keys or outside them gives no child.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = keyPad()->mapFromGlobal(QPoint(x, y));
        const auto code = KeyPadKeyCode(local.x(), local.y());
        return code ? child(KeyPadKeyIndex(*code)) : nullptr;
    }
    // The focused child follows the keypad's current key, and there is none while the keypad lacks
    // focus.
    QAccessibleInterface* focusChild() const override {
        return keyPad()->hasFocus() ? child(KeyPadKeyIndex(keyPad()->currentKey())) : nullptr;
    }

private:
    CalculatorKeyPad* keyPad() const { return static_cast<CalculatorKeyPad*>(widget()); }

    // The array is sized from KeyPadKeys at compile time, so it always has one slot per key; zero
    // marks an interface not yet created.
    mutable std::array<QAccessible::Id, std::tuple_size_v<decltype(KeyPadKeys)>> keys_{};
};

QAccessibleInterface* calculatorAccessibleFactory(const QString&, QObject* object) {
    if (auto* keyPad = qobject_cast<CalculatorKeyPad*>(object))
        return new KeyPadAccessible(keyPad);
    if (auto* picture = qobject_cast<CalculatorPicture*>(object))
        return new PictureAccessible(picture);
    return nullptr;
}

} // namespace

// The static local runs installFactory once per process, however often this is called; C++ makes
// that first initialisation happen only once, even across threads.
void InstallCalculatorAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(calculatorAccessibleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace dravenholm
