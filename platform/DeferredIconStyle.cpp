/*
 * Wraps the application's style in a proxy that hands out its two toolbar extension icons as icons
 * with a lazy engine. The engine asks the base style for the real icon at its first paint, measure
 * or pixmap request and keeps it. Every other icon request and all drawing pass to the wrapped
 * style. UseDeferredIconStyle installs the proxy for the whole application.
 */
#include "DeferredIconStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>

#include <optional>

namespace dravenholm::platform {

namespace {

// Asks the style for the icon the first time the icon is drawn or measured.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(style), which_(which), widget_(widget) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override {
        auto* copy = new DeferredIconEngine(style_, which_, widget_);
        // A clone shares an icon already made, so it does not ask the style again; when none is
        // made yet, each copy makes its own.
        copy->icon_ = icon_;
        return copy;
    }

private:
    // Whichever engine method comes first makes the icon. A style that has gone falls back to the
    // application's current style, and a widget that has gone reads as null.
    const QIcon& icon() {
        if (!icon_) {
            const QStyle* style = style_ ? style_.get() : QApplication::style();
            icon_ = style->standardIcon(which_, nullptr, widget_);
        }
        return *icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<const QWidget> widget_;
    std::optional<QIcon> icon_;
};

// A fresh instance of the current style, looked up by its name, becomes the proxy's base, since
// the proxy owns its base style.
QStyle* CopyOfApplicationStyle() {
    const QString name = QApplication::style()->name();
    if (QStyle* copy = QStyleFactory::create(name))
        return copy;
    return nullptr; // QProxyStyle then takes the platform's own style
}

} // namespace

DeferredIconStyle::DeferredIconStyle() : QProxyStyle(CopyOfApplicationStyle()) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                      const QWidget* widget) const {
    // Only requests without a style option are deferred: the engine keeps no option to pass on
    // later.
    const bool deferred = !option && (icon == SP_ToolBarHorizontalExtensionButton ||
                                      icon == SP_ToolBarVerticalExtensionButton);
    if (deferred)
        return QIcon(new DeferredIconEngine(baseStyle(), icon, widget));
    return QProxyStyle::standardIcon(icon, option, widget);
}

void UseDeferredIconStyle() {
    QApplication::setStyle(new DeferredIconStyle);
}

} // namespace dravenholm::platform
