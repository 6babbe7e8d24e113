// Tree views on QTreeWidget.
#include "platform/ui/tree_view.h"

#include "platform/base/encoding.h"
#include "platform/base/qt/qt_text.h"
#include "platform/ui/toolbar.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>

#include <algorithm>

namespace platform::ui {
namespace {

// Each item keeps its handle, its program data and its picture index in its own user role of
// column 0. The handle role is what handleOf reads to turn a Qt item back into the number the
// program uses.
constexpr int kHandleRole = Qt::UserRole + 1;
constexpr int kDataRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 2;

} // namespace

// Tree widget that reports right clicks and the Enter key to its owning TreeView instead of
// handling them itself.
class TreeView::QtTree : public QTreeWidget {
public:
    explicit QtTree(TreeView& view) : view_(view) {}

protected:
    // Reports the item under the point, or 0 over empty space, with the point as received. The
    // event is accepted so it goes no further. TreeView::rightClick reaches this handler by
    // sending a context-menu event to the viewport.
    void contextMenuEvent(QContextMenuEvent* event) override {
        const TreeHit hit = view_.hitTest({event->pos().x(), event->pos().y()});
        view_.notify(TreeEvent::RightClick, hit.item, {event->pos().x(), event->pos().y()});
        event->accept();
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Return and Enter are consumed here and never reach QTreeWidget's own key handling. Every
        // other key goes on to the base class.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            view_.notify(TreeEvent::Return, view_.selectedItem());
            return;
        }
        QTreeWidget::keyPressEvent(event);
    }

private:
    TreeView& view_;
};

// The "suiteTreeView" property carries a pointer to this TreeView, so WindowDriver's findPiece can
// go from any widget back to the view and its id. Double clicks only report DoubleClicked and
// never open or close an item.
TreeView::TreeView(int id) : id_(id), tree_(new QtTree(*this)) {
    tree_->setObjectName(QString("tree%1").arg(id));
    tree_->setProperty("suiteTreeView", QVariant::fromValue(static_cast<void*>(this)));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setRootIsDecorated(true);
    tree_->setExpandsOnDoubleClick(false);
    // Selection changes are reported whoever makes them, so select() and sortChildren's restoring
    // of the current item also reach the handler. Expand and collapse are silenced while quiet_ is
    // set, that is, while the program opens items itself.
    QObject::connect(
        tree_, &QTreeWidget::currentItemChanged, tree_,
        [this](QTreeWidgetItem* current, QTreeWidgetItem*) { notify(TreeEvent::SelChanged, handleOf(current)); });
    QObject::connect(tree_, &QTreeWidget::itemExpanded, tree_, [this](QTreeWidgetItem* item) {
        if (!quiet_)
            notify(TreeEvent::Expanded, handleOf(item));
    });
    QObject::connect(tree_, &QTreeWidget::itemCollapsed, tree_, [this](QTreeWidgetItem* item) {
        if (!quiet_)
            notify(TreeEvent::Collapsed, handleOf(item));
    });
    QObject::connect(tree_, &QTreeWidget::itemDoubleClicked, tree_,
                     [this](QTreeWidgetItem* item, int) { notify(TreeEvent::DoubleClicked, handleOf(item)); });
}

// The QPointer yields null if the widget was already destroyed elsewhere, and deleting null does
// nothing.
TreeView::~TreeView() { delete tree_.data(); }

QWidget* TreeView::qtWidget() const { return tree_; }

void TreeView::notify(TreeEvent event, int item, Point at) {
    if (handler_)
        handler_(event, item, at);
}

// Items outside the tree (nullptr) map to 0. So the parent of a root item, or a sibling past the
// end, comes out as 0.
int TreeView::handleOf(const QTreeWidgetItem* item) const { return item ? item->data(0, kHandleRole).toInt() : 0; }

// The error names the operation, the tree and the handle, for example "select: tree 3 has no item
// 9".
Result<QTreeWidgetItem*> TreeView::find(int item, std::string_view operation) const {
    auto it = items_.find(item);
    if (it == items_.end())
        return Error{std::string(operation) + ": tree " + std::to_string(id_) + " has no item " + std::to_string(item)};
    return it->second;
}

// Each item's stored index is applied again, so items inserted before the strip was set get their
// pictures now. The icon size follows the first picture, since all pieces of the strip are the
// same width.
void TreeView::setImages(const QImage& strip, int imageWidth) {
    images_ = splitButtonStrip(strip, imageWidth);
    if (!images_.empty())
        tree_->setIconSize(images_.front().size());
    for (auto& [handle, item] : items_)
        setItemImage(handle, item->data(0, kImageRole).toInt()).logIfFailed();
}

// The new item is appended as the last child of its parent, or at the end of the root level for
// parent 0.
Result<int> TreeView::insertItem(int parent, std::string_view text, long data, int image) {
    QTreeWidgetItem* item = nullptr;
    if (parent == 0) {
        item = new QTreeWidgetItem(tree_.data());
    } else {
        auto under = find(parent, "insertItem");
        if (!under)
            return Error{under.error()};
        item = new QTreeWidgetItem(*under);
    }
    // Handles count up from 1 and are never reused, not even after deleteAll, so 0 can always mean
    // "none" and a stale handle fails lookup.
    const int handle = nextHandle_++;
    item->setText(0, cp1252ToQString(text));
    item->setData(0, kHandleRole, handle);
    item->setData(0, kDataRole, QVariant::fromValue<qlonglong>(data));
    items_[handle] = item;
    // The index is recorded even when there is no such picture yet, so a later setImages can show
    // it.
    setItemImage(handle, image).logIfFailed();
    return handle;
}

// Deleting a Qt item also deletes its children. Every handle in the subtree is therefore removed
// from items_ first, or the map would keep pointers to freed items.
Status TreeView::deleteItem(int item) {
    auto found = find(item, "deleteItem");
    if (!found)
        return Error{found.error()};
    std::vector<QTreeWidgetItem*> pending{*found};
    while (!pending.empty()) {
        QTreeWidgetItem* next = pending.back();
        pending.pop_back();
        items_.erase(handleOf(next));
        for (int i = 0; i < next->childCount(); ++i)
            pending.push_back(next->child(i));
    }
    delete *found;
    return {};
}

void TreeView::deleteAll() {
    // The items are destroyed by clear(). nextHandle_ keeps counting, so old handles stay invalid.
    tree_->clear();
    items_.clear();
}

int TreeView::count() const { return static_cast<int>(items_.size()); }

Result<std::string> TreeView::itemText(int item) const {
    auto found = find(item, "itemText");
    if (!found)
        return Error{found.error()};
    return qStringToCp1252((*found)->text(0));
}

Status TreeView::setItemText(int item, std::string_view text) {
    auto found = find(item, "setItemText");
    if (!found)
        return Error{found.error()};
    (*found)->setText(0, cp1252ToQString(text));
    return {};
}

Result<long> TreeView::itemData(int item) const {
    auto found = find(item, "itemData");
    if (!found)
        return Error{found.error()};
    // The data is stored as a qlonglong and narrowed back to long on the way out.
    return static_cast<long>((*found)->data(0, kDataRole).toLongLong());
}

Status TreeView::setItemData(int item, long data) {
    auto found = find(item, "setItemData");
    if (!found)
        return Error{found.error()};
    (*found)->setData(0, kDataRole, QVariant::fromValue<qlonglong>(data));
    return {};
}

Status TreeView::setItemImage(int item, int image) {
    auto found = find(item, "setItemImage");
    if (!found)
        return Error{found.error()};
    (*found)->setData(0, kImageRole, image);
    // An index outside the strip, such as the default -1, clears the icon but keeps the index.
    if (image >= 0 && image < static_cast<int>(images_.size()))
        (*found)->setIcon(0, QIcon(QPixmap::fromImage(images_[image])));
    else
        (*found)->setIcon(0, QIcon());
    return {};
}

Result<int> TreeView::itemImage(int item) const {
    auto found = find(item, "itemImage");
    if (!found)
        return Error{found.error()};
    return (*found)->data(0, kImageRole).toInt();
}

int TreeView::parent(int item) const {
    auto found = find(item, "parent");
    return found ? handleOf((*found)->parent()) : 0;
}

// For item 0, an empty tree gives topLevelItem(0) == nullptr, so the result is 0.
int TreeView::firstChild(int item) const {
    if (item == 0)
        return handleOf(tree_->topLevelItem(0));
    auto found = find(item, "firstChild");
    return found && (*found)->childCount() > 0 ? handleOf((*found)->child(0)) : 0;
}

int TreeView::nextSibling(int item) const {
    auto found = find(item, "nextSibling");
    if (!found)
        return 0;
    // Root items have no Qt parent, so their next sibling is looked up among the top-level items.
    // An index past the end yields nullptr, and so 0.
    QTreeWidgetItem* up = (*found)->parent();
    if (!up)
        return handleOf(tree_->topLevelItem(tree_->indexOfTopLevelItem(*found) + 1));
    return handleOf(up->child(up->indexOfChild(*found) + 1));
}

bool TreeView::hasChildren(int item) const {
    auto found = find(item, "hasChildren");
    return found && (*found)->childCount() > 0;
}

Status TreeView::expand(int item, bool open) {
    auto found = find(item, "expand");
    if (!found)
        return Error{found.error()};
    // quiet_ makes the itemExpanded/itemCollapsed handlers skip notifying, so the handler never
    // hears of opening done by the program.
    quiet_ = true;
    (*found)->setExpanded(open);
    quiet_ = false;
    return {};
}

Result<bool> TreeView::isExpanded(int item) const {
    auto found = find(item, "isExpanded");
    if (!found)
        return Error{found.error()};
    return (*found)->isExpanded();
}

Status TreeView::sortChildren(int item) {
    QTreeWidgetItem* parentItem = nullptr;
    if (item != 0) {
        auto found = find(item, "sortChildren");
        if (!found)
            return Error{found.error()};
        parentItem = *found;
    }
    // Taken out and put back in order (QTreeWidget's own sorting would sort every level and keep sorting);
    // the view forgets what was open in a taken item, so that is noted first.
    std::vector<QTreeWidgetItem*> open;
    std::vector<QTreeWidgetItem*> pending;
    // Taking the items out moves the current item away from them: it comes back afterwards.
    QTreeWidgetItem* current = tree_->currentItem();
    // The walk covers the sorted level and every level below it. Taking items out collapses any
    // open descendant, not just the items of the sorted level.
    const int n = parentItem ? parentItem->childCount() : tree_->topLevelItemCount();
    for (int i = 0; i < n; ++i)
        pending.push_back(parentItem ? parentItem->child(i) : tree_->topLevelItem(i));
    while (!pending.empty()) {
        QTreeWidgetItem* next = pending.back();
        pending.pop_back();
        if (next->isExpanded())
            open.push_back(next);
        for (int i = 0; i < next->childCount(); ++i)
            pending.push_back(next->child(i));
    }
    QList<QTreeWidgetItem*> children = parentItem ? parentItem->takeChildren() : QList<QTreeWidgetItem*>();
    if (!parentItem)
        while (tree_->topLevelItemCount() > 0)
            children.push_back(tree_->takeTopLevelItem(0));
    // Stable and case-insensitive: equal texts keep their old order. For example "b", "A", "a"
    // becomes "A", "a", "b".
    std::stable_sort(children.begin(), children.end(), [](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return a->text(0).compare(b->text(0), Qt::CaseInsensitive) < 0;
    });
    if (parentItem)
        parentItem->addChildren(children);
    else
        tree_->addTopLevelItems(children);
    // Items are reopened without telling the handler, as in expand().
    quiet_ = true;
    for (QTreeWidgetItem* again : open)
        again->setExpanded(true);
    quiet_ = false;
    // The current item is restored with quiet_ off, so if it had moved the handler hears
    // SelChanged.
    if (current && tree_->currentItem() != current)
        tree_->setCurrentItem(current);
    return {};
}

Status TreeView::select(int item) {
    // Handle 0 clears the current item, and the handler hears SelChanged with item 0.
    if (item == 0) {
        tree_->setCurrentItem(nullptr);
        return {};
    }
    auto found = find(item, "select");
    if (!found)
        return Error{found.error()};
    tree_->setCurrentItem(*found);
    return {};
}

int TreeView::selectedItem() const { return handleOf(tree_->currentItem()); }

Result<Rect> TreeView::itemRect(int item) const {
    auto found = find(item, "itemRect");
    if (!found)
        return Error{found.error()};
    // An empty row rectangle means the item is not shown, for example because it sits under a
    // closed parent.
    const QRect row = tree_->visualItemRect(*found);
    if (row.isEmpty())
        return Error{"itemRect: item " + std::to_string(item) + " of tree " + std::to_string(id_) + " is not visible"};
    // The label is the icon (plus 4 pixels) and the text (plus 6), clipped to the row. Example:
    // row left 20, right edge 199, a 16-pixel icon and 50-pixel text give right = min(200, 20 + 20
    // + 56) = 96. Right and bottom are exclusive.
    const int iconWidth = (*found)->icon(0).isNull() ? 0 : tree_->iconSize().width() + 4;
    const int textWidth = tree_->fontMetrics().horizontalAdvance((*found)->text(0)) + 6;
    const int right = std::min(row.right() + 1, row.left() + iconWidth + textWidth);
    return Rect{row.left(), row.top(), right, row.bottom() + 1};
}

TreeHit TreeView::hitTest(Point client) const {
    QTreeWidgetItem* item = tree_->itemAt(client.x, client.y);
    if (!item)
        return {};
    TreeHit hit;
    hit.item = handleOf(item);
    // The label test is half-open, matching itemRect's exclusive right and bottom edges. A point
    // past the text but still in the row gives onLabel false.
    if (auto label = itemRect(hit.item))
        hit.onLabel =
            client.x >= label->left && client.x < label->right && client.y >= label->top && client.y < label->bottom;
    return hit;
}

Status TreeView::rightClick(int item) {
    auto label = itemRect(item);
    if (!label)
        return Error{"rightClick: " + label.error()};
    // The click lands at the label's centre; a label from 20 to 96 gives x = 58. The event goes to
    // the viewport, where a real right click arrives, and so it reaches QtTree::contextMenuEvent.
    const QPoint at((label->left + label->right) / 2, (label->top + label->bottom) / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree_->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(tree_->viewport(), &event);
    return {};
}

Status TreeView::doubleClick(int item) {
    auto found = find(item, "doubleClick");
    if (!found)
        return Error{found.error()};
    if (!tree_->isEnabled())
        return Error{"doubleClick: tree " + std::to_string(id_) + " is disabled"};
    // The item becomes current first, as a real double click would select it. Emitting the signal
    // then runs the constructor's DoubleClicked handler.
    tree_->setCurrentItem(*found);
    emit tree_->itemDoubleClicked(*found, 0);
    return {};
}

} // namespace platform::ui
