// Menus on QMenuBar and QMenu, their items found by command id.
#include "platform/ui/menu.h"

#include "platform/base/encoding.h"
#include "platform/base/qt/qt_text.h"
#include "platform/ui/bitmaps.h"
#include "platform/ui/driver_hooks.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>

namespace platform::ui {
namespace {

// Each item carries its command id as a dynamic property; actions without it, such as a submenu's
// own entry, read as id 0.
constexpr const char* kIdProperty = "suiteCommandId";
// The program's check state lives here rather than in the QAction, because an unchecked item is
// made non-checkable and so cannot hold a state of its own.
constexpr const char* kCheckedProperty = "suiteChecked";

int idOf(const QAction* action) {
    const QVariant id = action->property(kIdProperty);
    return id.isValid() ? id.toInt() : 0;
}

// Makes a menu's picture column as wide as its widest item bitmap, so that line samples show at their size.
class BitmapMenuStyle : public QProxyStyle {
public:
    // Parented to the menu, so it is deleted with it. fit only ever widens: bitmaps 32 and then 16
    // wide leave the column at 32.
    explicit BitmapMenuStyle(QWidget* menu) { setParent(menu); }
    void fit(int width) { width_ = std::max(width_, width); }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        // Only the small icon size changes, and never below what the base style gives.
        return metric == PM_SmallIconSize ? std::max(base, width_) : base;
    }

private:
    int width_ = 0;
};

} // namespace

Menu::Menu(Kind kind) : kind_(kind) {
    // A Bar holds a QMenuBar and a Popup a QMenu; the submenu code static_casts widget_ to QMenu
    // on the strength of this.
    if (kind == Kind::Bar)
        widget_ = new QMenuBar;
    else
        widget_ = new QMenu;
}

Menu::~Menu() {
    // Submenus go first, each deleting its own QMenu, before this menu's widget is deleted.
    submenus_.clear();
    delete widget_.data(); // a menu bar may already be gone with its frame window
}

QWidget* Menu::qtWidget() const { return widget_; }

Menu& Menu::root() { return parent_ ? parent_->root() : *this; }
const Menu& Menu::root() const { return parent_ ? parent_->root() : *this; }

void Menu::dispatch(int id) const {
    // Only the root's handler is called; a handler set on a submenu is never used.
    const Menu& top = root();
    if (top.handler_)
        top.handler_(id);
}

void Menu::setCommandHandler(CommandHandler handler) { handler_ = std::move(handler); }

QAction* Menu::newItem(int id, std::string_view text) {
    // The action is parented to this menu's widget, which deletes it along with itself.
    auto* item = new QAction(cp1252ToQString(text), widget_);
    item->setProperty(kIdProperty, id);
    item->setProperty(kCheckedProperty, false);
    // Only a checked item is checkable: an unchecked one shows no empty box.
    item->setCheckable(false);
    // With the item as context object, the connection ends when the item is deleted; `this` is the
    // menu that made the item, which after insertItem is the submenu that holds it.
    QObject::connect(item, &QAction::triggered, item, [this, item](bool) {
        // Qt flips a checkable action on a click; the program alone sets check marks.
        if (item->isCheckable())
            item->setChecked(item->property(kCheckedProperty).toBool());
        dispatch(idOf(item));
    });
    return item;
}

void Menu::appendItem(int id, std::string_view text) { widget_->addAction(newItem(id, text)); }

// With id 0 the separator can never be found, because find rejects id 0.
void Menu::appendSeparator(int id) {
    auto* separator = new QAction(widget_);
    separator->setSeparator(true);
    separator->setProperty(kIdProperty, id);
    widget_->addAction(separator);
}

Menu& Menu::appendSubmenu(std::string_view text) {
    // parent_ links the submenu to this menu, so its items dispatch to the root's handler; its
    // QMenu's menu action is the entry that appears among this menu's actions.
    auto sub = std::make_unique<Menu>(Kind::Popup);
    sub->parent_ = this;
    auto* qmenu = static_cast<QMenu*>(sub->widget_.data());
    qmenu->setTitle(cp1252ToQString(text));
    widget_->addAction(qmenu->menuAction());
    submenus_.push_back(std::move(sub));
    return *submenus_.back();
}

Menu::Found Menu::find(int id) const {
    // Id 0 never matches. The search is depth first, this menu's own entries before each submenu
    // in order, so with a duplicate id the first one found wins.
    if (id == 0)
        return {};
    for (QAction* a : widget_->actions())
        if (idOf(a) == id)
            return {a, widget_, this};
    for (const auto& sub : submenus_)
        if (Found found = sub->find(id); found.action)
            return found;
    return {};
}

Result<QAction*> Menu::action(int id, std::string_view operation) const {
    Found found = find(id);
    // find also returns separators, but item operations refuse them; insertItem, insertSeparator,
    // removeItem and hasItem do accept a separator with an id.
    if (!found.action || found.action->isSeparator())
        return Error{std::string(operation) + ": the menu has no item " + std::to_string(id)};
    return found.action;
}

bool Menu::hasItem(int id) const { return find(id).action != nullptr; }

Status Menu::insertItem(int beforeId, int id, std::string_view text) {
    Found before = find(beforeId);
    if (!before.action)
        return Error{"insertItem: the menu has no item " + std::to_string(beforeId)};
    // find hands back a const owner; the new item is made by the submenu that owns the anchor, so
    // its click lambda refers to that submenu.
    Menu* owner = const_cast<Menu*>(before.owner);
    owner->widget_->insertAction(before.action, owner->newItem(id, text));
    return {};
}

Status Menu::insertSeparator(int beforeId, int id) {
    Found before = find(beforeId);
    if (!before.action)
        return Error{"insertSeparator: the menu has no item " + std::to_string(beforeId)};
    auto* separator = new QAction(before.container);
    separator->setSeparator(true);
    separator->setProperty(kIdProperty, id);
    before.container->insertAction(before.action, separator);
    return {};
}

Status Menu::removeItem(int id) {
    Found found = find(id);
    if (!found.action)
        return Error{"removeItem: the menu has no item " + std::to_string(id)};
    // A submenu's entry has id 0, so removeItem can never remove a whole submenu.
    found.container->removeAction(found.action);
    delete found.action;
    return {};
}

Status Menu::checkItem(int id, bool checked) {
    // The property records the program's state, checkable is on only while checked so an unchecked
    // item draws no empty box, and setChecked draws the mark.
    auto item = action(id, "checkItem");
    if (!item)
        return Error{item.error()};
    (*item)->setProperty(kCheckedProperty, checked);
    (*item)->setCheckable(checked);
    (*item)->setChecked(checked);
    return {};
}

Result<bool> Menu::isChecked(int id) const {
    auto item = action(id, "isChecked");
    if (!item)
        return Error{item.error()};
    return (*item)->property(kCheckedProperty).toBool();
}

Status Menu::enableItem(int id, bool enabled) {
    // Greying an item leaves the submenu entries of its menu unchanged; enableSubmenu greys a
    // whole submenu.
    auto item = action(id, "enableItem");
    if (!item)
        return Error{item.error()};
    (*item)->setEnabled(enabled);
    return {};
}

Result<bool> Menu::isEnabled(int id) const {
    auto item = action(id, "isEnabled");
    if (!item)
        return Error{item.error()};
    return (*item)->isEnabled();
}

Status Menu::setItemText(int id, std::string_view text) {
    auto item = action(id, "setItemText");
    if (!item)
        return Error{item.error()};
    (*item)->setText(cp1252ToQString(text));
    return {};
}

Result<std::string> Menu::itemText(int id) const {
    auto item = action(id, "itemText");
    if (!item)
        return Error{item.error()};
    return qStringToCp1252((*item)->text());
}

Status Menu::setItemBitmap(int id, const QImage& image) {
    auto item = action(id, "setItemBitmap");
    if (!item)
        return Error{item.error()};
    (*item)->setIcon(QIcon(QPixmap::fromImage(image)));
    (*item)->setIconVisibleInMenu(true);
    // The container is the QMenu or QMenuBar holding the item, which may lie in a submenu below
    // this one.
    QWidget* container = find(id).container;
    BitmapMenuStyle* style = nullptr;
    for (QObject* child : container->children()) // no meta-object of its own: findChild cannot tell it by type
        if (auto* existing = dynamic_cast<BitmapMenuStyle*>(child))
            style = existing;
    // Only a popup QMenu gets the widening style; on a menu bar the icon is set but no style is
    // made.
    if (qobject_cast<QMenu*>(container) && !style) {
        style = new BitmapMenuStyle(container);
        container->setStyle(style);
    }
    if (style)
        style->fit(image.width());
    return {};
}

Status Menu::setItemBitmap(int id, std::string_view bitmapName) {
    // A lookup failure in the registry is returned with its message prefixed, and no item is
    // touched.
    auto image = programBitmaps().find(bitmapName);
    if (!image)
        return Error{"setItemBitmap: " + image.error()};
    return setItemBitmap(id, *image);
}

Result<bool> Menu::hasBitmap(int id) const {
    auto item = action(id, "hasBitmap");
    if (!item)
        return Error{item.error()};
    return !(*item)->icon().isNull();
}

Menu* Menu::submenu(int position) {
    // Positions count every entry of this menu alone, items and separators included. Example:
    // entries Item, Separator, Submenu: position 2 gives the submenu, while 0 and 1 give nullptr.
    const QList<QAction*> entries = widget_->actions();
    if (position < 0 || position >= entries.size())
        return nullptr;
    // A submenu is recognised by its QMenu's menu action being the entry at that position.
    for (const auto& sub : submenus_)
        if (static_cast<QMenu*>(sub->widget_.data())->menuAction() == entries[position])
            return sub.get();
    return nullptr;
}

Status Menu::enableSubmenu(int position, bool enabled) {
    Menu* sub = submenu(position);
    if (!sub)
        return Error{"enableSubmenu: entry " + std::to_string(position) + " is no submenu"};
    // Only the submenu's entry in this menu turns grey; the items inside keep their own states,
    // yet canChoose treats them as unreachable.
    static_cast<QMenu*>(sub->widget_.data())->menuAction()->setEnabled(enabled);
    return {};
}

int Menu::entryCount() const { return static_cast<int>(widget_->actions().size()); }

Status Menu::canChoose(int id) const {
    auto item = action(id, "choose");
    if (!item)
        return Error{item.error()};
    // A grey item, or one inside a grey submenu, cannot be reached.
    for (const Menu* m = find(id).owner; m; m = m->parent_) {
        // The walk starts at the menu holding the item and climbs to the root. The root is always
        // reachable, and each menu below it only while its entry in the parent menu is enabled.
        const bool reachable =
            m->parent_ == nullptr || static_cast<QMenu*>(m->widget_.data())->menuAction()->isEnabled();
        if (!reachable)
            return Error{"choose: the submenu of item " + std::to_string(id) + " is grey"};
    }
    // Submenus are checked first, so a grey submenu is reported even when the item inside it is
    // enabled.
    if (!(*item)->isEnabled())
        return Error{"choose: menu item " + std::to_string(id) + " is grey"};
    return {};
}

Status Menu::choose(int id) {
    // Once the item is reachable, trigger runs the click lambda, which restores the check mark and
    // dispatches to the root's handler.
    if (Status reachable = canChoose(id); !reachable)
        return reachable;
    (*action(id, "choose"))->trigger();
    return {};
}

int Menu::trackPopup(Point screen) {
    // An active scripted driver answers without the menu being shown.
    if (std::optional<int> answer = hooks::popupMenuShown(*this))
        return *answer;
    auto* qmenu = qobject_cast<QMenu*>(widget_.data());
    // A menu bar cannot be tracked as a popup; it returns 0 as if dismissed.
    if (!qmenu)
        return 0;
    // While tracking, chosen items are returned, not dispatched.
    const CommandHandler saved = std::exchange(root().handler_, CommandHandler());
    // The root's handler was cleared just above, so the click lambda dispatches nowhere and the id
    // is only returned; the handler is put back once exec returns.
    QAction* chosen = qmenu->exec(QPoint(screen.x, screen.y));
    root().handler_ = saved;
    return chosen ? idOf(chosen) : 0;
}

} // namespace platform::ui
