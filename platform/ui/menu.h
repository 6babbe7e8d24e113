// Menus addressed by command id: a frame window's menu bar, its submenus and popup menus.
#pragma once

#include "platform/base/result.h"
#include "platform/ui/geometry.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QImage;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform::ui {

// Receives the command id of a chosen menu item, pressed toolbar button or accelerator.
using CommandHandler = std::function<void(int id)>;

// A menu bar or a popup menu and the submenus below it. Items are found by command id anywhere in the tree of
// submenus; texts are Windows-1252 with "&" mnemonics, and a tab separates the key text shown on the right
// ("&Save\tCtrl+S"). Check marks and grey states change only when the program sets them, never on a click.
class Menu {
public:
    enum class Kind { Bar, Popup };

    explicit Menu(Kind kind = Kind::Popup);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    Kind kind() const { return kind_; }

    void appendItem(int id, std::string_view text);
    // A separator; an id > 0 makes it a place to insert before.
    void appendSeparator(int id = 0);
    // A new submenu at the end, owned by this menu.
    Menu& appendSubmenu(std::string_view text);
    // Inserts before the item `beforeId` in the (sub)menu that holds it; an error when there is none.
    Status insertItem(int beforeId, int id, std::string_view text);
    Status insertSeparator(int beforeId, int id = 0);
    Status removeItem(int id);

    bool hasItem(int id) const;
    Status checkItem(int id, bool checked);
    Result<bool> isChecked(int id) const;
    // A disabled item is grey: it cannot be chosen.
    Status enableItem(int id, bool enabled);
    Result<bool> isEnabled(int id) const;
    Status setItemText(int id, std::string_view text);
    Result<std::string> itemText(int id) const;
    // Shows a picture with the item (a monochrome line sample, an icon); the text stays for screen readers.
    Status setItemBitmap(int id, const QImage& image);
    // The bitmap of the program's bitmap registry (bitmaps.h) named `bitmapName`.
    Status setItemBitmap(int id, std::string_view bitmapName);
    Result<bool> hasBitmap(int id) const;

    // The submenu at `position` among this menu's entries (0-based, separators counted); nullptr when that
    // entry is no submenu.
    Menu* submenu(int position);
    // Greys or enables a whole submenu of this menu.
    Status enableSubmenu(int position, bool enabled);
    int entryCount() const;

    // Where chosen items go (set by the frame window for its menu bar).
    void setCommandHandler(CommandHandler handler);
    // Whether the user could choose the item: it exists, and neither it nor a submenu above it is grey. An error
    // says which.
    Status canChoose(int id) const;
    // Chooses an item as the user does: an error when it is missing or grey (the handler is then not called).
    Status choose(int id);

    // Shows the menu as a popup at `screen` and waits; returns the chosen item's id, 0 when the menu was
    // dismissed. The handler is not called: the caller routes the id. An active scripted driver answers instead.
    int trackPopup(Point screen);

    // The Qt widget: a QMenuBar for Kind::Bar, else a QMenu.
    QWidget* qtWidget() const;

private:
    struct Found {
        QAction* action = nullptr;
        QWidget* container = nullptr;
        const Menu* owner = nullptr;
    };
    Found find(int id) const;
    Result<QAction*> action(int id, std::string_view operation) const;
    QAction* newItem(int id, std::string_view text);
    void dispatch(int id) const;
    Menu& root();
    const Menu& root() const;

    Kind kind_;
    QPointer<QWidget> widget_;
    Menu* parent_ = nullptr;
    std::vector<std::unique_ptr<Menu>> submenus_;
    CommandHandler handler_;
};

} // namespace platform::ui
