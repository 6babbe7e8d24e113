// The dialog's window icon and its window menu, which stands in for the system menu: a right click on the
// dialog's background or Alt+Space opens it.
#include "platform/ui/dialog_internal.h"

#include "platform/base/encoding.h"
#include "platform/ui/bitmaps.h"
#include "platform/ui/menu.h"
#include "platform/ui/scripted_driver.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

namespace platform::ui {
namespace {

// Lives as a child of the dialog's window, so its entries go with the window.
class WindowMenu : public QObject {
public:
    // The menu is parented to the window, so Qt deletes it with the window, and its filter and
    // entries end together.
    WindowMenu(Dialog::Impl& impl, DialogWindow* window) : QObject(window), impl_(impl), window_(window) {
        window->installEventFilter(this);
    }

    Menu& menu() { return menu_; }

    // Only positive ids reach the dialog procedure's systemCommand. A zero or negative result of
    // trackPopup does nothing.
    void choose(int id) {
        if (id > 0)
            impl_.proc().systemCommand(*impl_.self, id);
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        // Only events delivered to the window itself open the menu; anything else passes on
        // unfiltered.
        if (target != window_)
            return false;
        if (event->type() == QEvent::ContextMenu) {
            open(static_cast<QContextMenuEvent*>(event)->globalPos());
            // Consuming the event keeps the window from handling the right click itself.
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Modifiers must equal Alt exactly, so Ctrl+Alt+Space or Shift+Alt+Space does not open
            // the menu.
            if (key->key() == Qt::Key_Space && key->modifiers() == Qt::AltModifier) {
                // Opened from the keyboard, the menu appears at the window's top-left corner in
                // screen coordinates.
                open(window_->mapToGlobal(QPoint(0, 0)));
                return true;
            }
        }
        return false;
    }

private:
    void open(const QPoint& at) { choose(menu_.trackPopup({at.x(), at.y()})); }

    Dialog::Impl& impl_;
    DialogWindow* window_;
    Menu menu_;
};

// A window holds at most one WindowMenu, because addSystemMenuItem makes one only when this finds
// none.
WindowMenu* windowMenuOf(DialogWindow* window) {
    if (!window)
        return nullptr;
    // WindowMenu has no meta-object of its own, so findChild cannot tell it by type.
    for (QObject* child : window->children())
        if (auto* menu = dynamic_cast<WindowMenu*>(child))
            return menu;
    return nullptr;
}

} // namespace

Status Dialog::setIcon(const QImage& image) {
    if (!d->window)
        return Error{"setIcon: dialog " + d->templateName + " is not open"};
    d->window->setWindowIcon(QIcon(QPixmap::fromImage(image)));
    return {};
}

Status Dialog::setIcon(std::string_view bitmapName) {
    auto image = programBitmaps().find(bitmapName);
    if (!image)
        return Error{"setIcon: dialog " + d->templateName + ": " + image.error()};
    return setIcon(*image);
}

Status Dialog::addSystemMenuItem(int id, std::string_view text) {
    if (!d->window)
        return Error{"addSystemMenuItem: dialog " + d->templateName + " is not open"};
    WindowMenu* windowMenu = windowMenuOf(d->window);
    if (!windowMenu)
        windowMenu = new WindowMenu(*d, d->window);
    // Id 0 adds a separator and ignores `text`.
    if (id == 0)
        windowMenu->menu().appendSeparator();
    else
        windowMenu->menu().appendItem(id, text);
    return {};
}

bool Dialog::hasSystemMenuItem(int id) const {
    WindowMenu* windowMenu = windowMenuOf(d->window);
    // False both for a dialog that is not open and for one without window menu entries.
    return windowMenu && windowMenu->menu().hasItem(id);
}

Status DialogDriver::systemCommand(int id) {
    WindowMenu* windowMenu = windowMenuOf(dialog_.d->window);
    if (!windowMenu || !windowMenu->menu().hasItem(id))
        return Error{"systemCommand: dialog " + dialog_.templateName() + " has no window menu entry " +
                     std::to_string(id)};
    auto enabled = windowMenu->menu().isEnabled(id);
    // A grey entry is refused here rather than passed to the dialog procedure.
    if (!*enabled)
        return Error{"systemCommand: the window menu entry " + std::to_string(id) + " is grey"};
    // This goes through the same choose path as a mouse choice, so the dialog procedure sees the
    // same systemCommand call.
    windowMenu->choose(id);
    return {};
}

} // namespace platform::ui
