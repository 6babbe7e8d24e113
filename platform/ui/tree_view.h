// A tree of items addressed by handle, with item data, images, expanding and hit tests, that tells the program
// what the user did.
#pragma once

#include "platform/base/result.h"
#include "platform/ui/dialog.h"

#include <QImage>
#include <QPointer>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace platform::ui {

enum class TreeEvent {
    SelChanged,    // the selection moved (by the user or the program)
    Expanded,      // the user opened an item
    Collapsed,     // the user closed an item
    DoubleClicked, // on an item
    Return,        // the Enter key
    RightClick,    // anywhere in the tree; the point is in client coordinates, hitTest tells what is there
};

// What lies under a point of the tree's client area.
struct TreeHit {
    int item = 0;         // 0: no item's row
    bool onLabel = false; // on the item's picture or text
};

class TreeView : public Window {
public:
    // `item` is the handle concerned (0 when none), `at` the point of a right click.
    using EventHandler = std::function<void(TreeEvent event, int item, Point at)>;

    explicit TreeView(int id);
    ~TreeView() override;
    TreeView(const TreeView&) = delete;
    TreeView& operator=(const TreeView&) = delete;

    int id() const { return id_; }
    QWidget* qtWidget() const override;

    // Pictures that items show by index: a strip of equal-width images (index 0 at the left).
    void setImages(const QImage& strip, int imageWidth);

    // Adds an item after the last child of `parent` (0: the root level); returns its handle (> 0), or an error
    // when the parent does not exist.
    Result<int> insertItem(int parent, std::string_view text, long data = 0, int image = -1);
    Status deleteItem(int item); // with its children
    void deleteAll();
    int count() const; // all items
    Result<std::string> itemText(int item) const;
    Status setItemText(int item, std::string_view text);
    Result<long> itemData(int item) const;
    Status setItemData(int item, long data);
    Status setItemImage(int item, int image);
    Result<int> itemImage(int item) const;
    // Relatives; 0 when there is none.
    int parent(int item) const;
    int firstChild(int item) const; // item 0: the first root item
    int nextSibling(int item) const;
    bool hasChildren(int item) const;

    // Opens or closes an item without telling the handler.
    Status expand(int item, bool open);
    Result<bool> isExpanded(int item) const;
    // Sorts the children of `item` (0: the root level) by text without regard to case; one level only.
    Status sortChildren(int item);
    // Selects an item (0 clears); the handler hears SelChanged.
    Status select(int item);
    int selectedItem() const;              // 0 when none
    Result<Rect> itemRect(int item) const; // the label's rectangle, client coordinates

    TreeHit hitTest(Point client) const;

    void setEventHandler(EventHandler handler) { handler_ = std::move(handler); }

    // As the user does: an error when the item does not exist or is not visible.
    Status rightClick(int item);
    Status doubleClick(int item);

    class QtTree;

private:
    Result<QTreeWidgetItem*> find(int item, std::string_view operation) const;
    int handleOf(const QTreeWidgetItem* item) const;
    void notify(TreeEvent event, int item, Point at = {});

    int id_;
    QPointer<QtTree> tree_;
    std::vector<QImage> images_;
    std::map<int, QTreeWidgetItem*> items_;
    int nextHandle_ = 1;
    bool quiet_ = false; // expanding by the program
    EventHandler handler_;
};

} // namespace platform::ui
