// Standard icons read when first drawn.
#include "platform/ui/deferred_icons.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

namespace platform::ui {
namespace {

// An icon that asks `style` for the standard icon when it is first drawn or measured, and then is that icon.
class DeferredStandardIcon : public QIconEngine {
public:
    // The const_casts only fit QPointer, which holds non-const pointers; neither object is
    // modified through them.
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(const_cast<QStyle*>(style)), which_(which), widget_(const_cast<QWidget*>(widget)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    // The scale is passed through, so a high-DPI request gets a pixmap for that device pixel
    // ratio.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("deferred-standard-icon"); }
    // The copy includes read_ and icon_, so a clone of an engine that has already read its icon
    // does not ask the style again.
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

private:
    // The first call reads the icon and later calls return the cached one. If the style is gone,
    // the application's current style is asked. A proxy is unwrapped to its base style, because
    // asking a DeferredIconStyle would only return another deferred icon.
    const QIcon& icon() {
        if (!read_) {
            const QStyle* style = style_ ? style_.data() : QApplication::style();
            const auto* proxy = qobject_cast<const QProxyStyle*>(style);
            const QStyle* base = proxy ? proxy->baseStyle() : style;
            // The option is null, and the widget is nullptr once it has been deleted.
            icon_ = base->standardIcon(which_, nullptr, widget_.data());
            read_ = true;
        }
        return icon_;
    }

    // Watched, not changed: a style or widget that is gone is not asked.
    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<QWidget> widget_;
    bool read_ = false;
    QIcon icon_;
};

// Intercepts only the two toolbar extension icons; every other standard icon comes from the
// proxied style at once.
class DeferredIconStyle : public QProxyStyle {
public:
    explicit DeferredIconStyle(const QString& name) : QProxyStyle(name) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredStandardIcon(this, which, widget));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

QStyle* makeStyleWithDeferredIcons(const char* name) { return new DeferredIconStyle(QString::fromLatin1(name)); }

void deferRarelyShownIcons() {
    // Only a widget application has a style to replace; with a plain QCoreApplication or no
    // application, nothing changes.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const QString chosen = QApplication::style()->name();
    // QApplication takes ownership of the new style. Building the proxy from the current style's
    // name creates a fresh instance of that style as its base.
    QApplication::setStyle(new DeferredIconStyle(chosen));
}

} // namespace platform::ui
