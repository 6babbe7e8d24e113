// Operations on list boxes, combo boxes, scroll bars, list views, tree views and tab controls by id.
#include "platform/ui/dialog_internal.h"

#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>

namespace platform::ui {
namespace {

// Holds the handle of a tree item. insertTreeItem gives each new item one more than the highest
// handle in the tree, starting at 1, so 0 names the root.
constexpr int kTreeHandleRole = Qt::UserRole + 1;

// The kinds whose items are handled by index. A list view is a QTreeWidget, and only its top-level
// rows count as items.
constexpr std::initializer_list<ControlKind> kLists = {ControlKind::ListBox, ControlKind::ComboBox,
                                                       ControlKind::ListView};

// For tree widgets only top-level rows are counted. Any other widget counts 0, so every index
// check on it fails.
int itemCount(const Control& c) {
    if (auto* list = qobject_cast<QListWidget*>(c.widget))
        return list->count();
    if (auto* combo = qobject_cast<QComboBox*>(c.widget))
        return combo->count();
    if (auto* tree = qobject_cast<QTreeWidget*>(c.widget))
        return tree->topLevelItemCount();
    return 0;
}

// The caller must have checked index against itemCount first. For a tree widget, this reads column
// 0 of a top-level row.
QString itemQtText(const Control& c, int index) {
    if (auto* list = qobject_cast<QListWidget*>(c.widget))
        return list->item(index)->text();
    if (auto* combo = qobject_cast<QComboBox*>(c.widget))
        return combo->itemText(index);
    return static_cast<QTreeWidget*>(c.widget)->topLevelItem(index)->text(0);
}

} // namespace

// Signals are blocked so clearing raises no change notifications. typedIntoCombo is reset so
// currentSelection reads the combo's index again.
Status Dialog::resetContent(int id) {
    auto found = d->controlOf(id, "resetContent", kLists);
    if (!found)
        return found.failure();
    QWidget* w = (*found)->widget;
    QSignalBlocker block(w);
    if (auto* list = qobject_cast<QListWidget*>(w))
        list->clear();
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->clear();
    else
        static_cast<QTreeWidget*>(w)->clear();
    (*found)->typedIntoCombo = false;
    return {};
}

// Returns the index the string got. List boxes always append. A combo box with style::Sorted
// inserts after every item that compares case-insensitively less or equal, so equal strings keep
// the order they were added in: with items "a" and "c", adding "B" gives index 1.
Result<int> Dialog::addString(int id, std::string_view text) {
    auto found = d->controlOf(id, "addString", {ControlKind::ListBox, ControlKind::ComboBox});
    if (!found)
        return found.failure();
    Control& c = **found;
    const QString shown = c.toQt(text);
    if (auto* list = qobject_cast<QListWidget*>(c.widget)) {
        QSignalBlocker block(list);
        auto* item = new QListWidgetItem(shown);
        list->addItem(item);
        return list->row(item);
    }
    // Only list boxes and combo boxes pass controlOf here, so a widget that is not a QListWidget
    // is a combo box.
    auto* combo = static_cast<QComboBox*>(c.widget);
    QSignalBlocker block(combo);
    int index = combo->count();
    if (c.style & style::Sorted) {
        index = 0;
        while (index < combo->count() && combo->itemText(index).compare(shown, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    // Qt may make an inserted item current in a combo that had no selection. The index is set back
    // to -1 afterwards, and an editable combo's typed text is restored, so adding items never
    // selects one.
    const bool keepEdit = combo->isEditable();
    const QString edit = keepEdit ? combo->currentText() : QString();
    const int selected = combo->currentIndex();
    combo->insertItem(index, shown);
    if (selected < 0) {
        combo->setCurrentIndex(-1);
        if (keepEdit)
            combo->setEditText(edit);
    }
    return index;
}

// Index -1 appends; 0 to count inserts before that item. With 3 items, index 3 appends at 3 and
// index 4 fails. Sorted combos are not reordered here, and a combo without a selection keeps none,
// as in addString.
Result<int> Dialog::insertString(int id, int index, std::string_view text) {
    auto found = d->controlOf(id, "insertString", {ControlKind::ListBox, ControlKind::ComboBox});
    if (!found)
        return found.failure();
    Control& c = **found;
    const int count = itemCount(c);
    if (index > count || index < -1)
        return d->failure("insertString", id, "index " + std::to_string(index) + " outside the list");
    const int at = index < 0 ? count : index;
    if (auto* list = qobject_cast<QListWidget*>(c.widget)) {
        QSignalBlocker block(list);
        list->insertItem(at, c.toQt(text));
    } else {
        auto* combo = static_cast<QComboBox*>(c.widget);
        QSignalBlocker block(combo);
        const int selected = combo->currentIndex();
        const QString edit = combo->currentText();
        combo->insertItem(at, c.toQt(text));
        if (selected < 0) {
            combo->setCurrentIndex(-1);
            if (combo->isEditable())
                combo->setEditText(edit);
        }
    }
    return at;
}

// For a list view, this removes a top-level row. takeItem and takeTopLevelItem hand ownership of
// the item back, so it is deleted here.
Status Dialog::deleteString(int id, int index) {
    auto found = d->controlOf(id, "deleteString", kLists);
    if (!found)
        return found.failure();
    Control& c = **found;
    if (index < 0 || index >= itemCount(c))
        return d->failure("deleteString", id, "index " + std::to_string(index) + " outside the list");
    QSignalBlocker block(c.widget);
    if (auto* list = qobject_cast<QListWidget*>(c.widget))
        delete list->takeItem(index);
    else if (auto* combo = qobject_cast<QComboBox*>(c.widget))
        combo->removeItem(index);
    else
        delete static_cast<QTreeWidget*>(c.widget)->takeTopLevelItem(index);
    return {};
}

Result<int> Dialog::count(int id) const {
    auto found = d->controlOf(id, "count", kLists);
    if (!found)
        return found.failure();
    return itemCount(**found);
}

Result<std::string> Dialog::itemText(int id, int index) const {
    auto found = d->controlOf(id, "itemText", kLists);
    if (!found)
        return found.failure();
    if (index < 0 || index >= itemCount(**found))
        return d->failure("itemText", id, "index " + std::to_string(index) + " outside the list");
    return (*found)->fromQt(itemQtText(**found, index));
}

// Multi-select list boxes report the current (caret) row, selected or not. Single-select ones
// report the first selected row, or -1. A combo the user typed into reports -1 even when an item
// is still current.
Result<int> Dialog::currentSelection(int id) const {
    auto found = d->controlOf(id, "currentSelection", kLists);
    if (!found)
        return found.failure();
    const Control& c = **found;
    if (auto* list = qobject_cast<QListWidget*>(c.widget)) {
        auto selected = list->selectedItems();
        if (c.style & style::MultiSelect)
            return list->currentRow();
        return selected.isEmpty() ? -1 : list->row(selected.first());
    }
    if (auto* combo = qobject_cast<QComboBox*>(c.widget))
        return c.typedIntoCombo ? -1 : combo->currentIndex();
    auto* tree = static_cast<QTreeWidget*>(c.widget);
    auto selected = tree->selectedItems();
    return selected.isEmpty() ? -1 : tree->indexOfTopLevelItem(selected.first());
}

// Index -1 clears the selection. The selection model is blocked on its own because the widget's
// blocker does not silence signals of the model.
Status Dialog::setCurrentSelection(int id, int index) {
    auto found = d->controlOf(id, "setCurrentSelection", kLists);
    if (!found)
        return found.failure();
    Control& c = **found;
    if (index < -1 || index >= itemCount(c))
        return d->failure("setCurrentSelection", id, "index " + std::to_string(index) + " outside the list");
    QSignalBlocker block(c.widget);
    if (auto* list = qobject_cast<QListWidget*>(c.widget)) {
        QSignalBlocker blockModel(list->selectionModel());
        list->clearSelection();
        if (index >= 0) {
            list->setCurrentRow(index);
            list->item(index)->setSelected(true);
            list->scrollToItem(list->item(index));
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(c.widget)) {
        combo->setCurrentIndex(index);
        c.typedIntoCombo = false;
    } else {
        auto* tree = static_cast<QTreeWidget*>(c.widget);
        QSignalBlocker blockModel(tree->selectionModel());
        tree->clearSelection();
        if (index >= 0) {
            tree->setCurrentItem(tree->topLevelItem(index));
            tree->topLevelItem(index)->setSelected(true);
        }
    }
    // The widget is repainted explicitly since all its signals were blocked during the change.
    c.widget->update();
    return {};
}

// The search wraps: with 4 items and startAfter 2, it checks 3, 0, 1, 2. A negative startAfter
// starts at 0. An empty list returns -1 without entering the loop, so the modulo never sees 0.
// Texts match whole and case-insensitively.
Result<int> Dialog::findStringExact(int id, std::string_view text, int startAfter) const {
    auto found = d->controlOf(id, "findStringExact", kLists);
    if (!found)
        return found.failure();
    const Control& c = **found;
    const QString wanted = c.toQt(text);
    const int n = itemCount(c);
    for (int k = 1; k <= n; ++k) {
        // The search wraps around after the end, starting behind `startAfter`.
        const int index = ((startAfter < 0 ? -1 : startAfter) + k) % n;
        if (itemQtText(c, index).compare(wanted, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

// Data is stored under Qt::UserRole, which itemData and sortItems read. An item never given data
// reads back 0, as an empty QVariant converts to 0.
Status Dialog::setItemData(int id, int index, long data) {
    auto found = d->controlOf(id, "setItemData", kLists);
    if (!found)
        return found.failure();
    Control& c = **found;
    if (index < 0 || index >= itemCount(c))
        return d->failure("setItemData", id, "index " + std::to_string(index) + " outside the list");
    const QVariant value = QVariant::fromValue<qlonglong>(data);
    if (auto* list = qobject_cast<QListWidget*>(c.widget))
        list->item(index)->setData(Qt::UserRole, value);
    else if (auto* combo = qobject_cast<QComboBox*>(c.widget))
        combo->setItemData(index, value);
    else
        static_cast<QTreeWidget*>(c.widget)->topLevelItem(index)->setData(0, Qt::UserRole, value);
    return {};
}

Result<long> Dialog::itemData(int id, int index) const {
    auto found = d->controlOf(id, "itemData", kLists);
    if (!found)
        return found.failure();
    const Control& c = **found;
    if (index < 0 || index >= itemCount(c))
        return d->failure("itemData", id, "index " + std::to_string(index) + " outside the list");
    if (auto* list = qobject_cast<QListWidget*>(c.widget))
        return static_cast<long>(list->item(index)->data(Qt::UserRole).toLongLong());
    if (auto* combo = qobject_cast<QComboBox*>(c.widget))
        return static_cast<long>(combo->itemData(index).toLongLong());
    return static_cast<long>(
        static_cast<QTreeWidget*>(c.widget)->topLevelItem(index)->data(0, Qt::UserRole).toLongLong());
}

// Only the one item changes; other selected items stay selected. Signals are blocked, so this
// raises no notification.
Status Dialog::setItemSelected(int id, int index, bool selected) {
    auto found = d->controlOf(id, "setItemSelected", {ControlKind::ListBox, ControlKind::ListView});
    if (!found)
        return found.failure();
    Control& c = **found;
    if (index < 0 || index >= itemCount(c))
        return d->failure("setItemSelected", id, "index " + std::to_string(index) + " outside the list");
    QSignalBlocker block(c.widget);
    if (auto* list = qobject_cast<QListWidget*>(c.widget))
        list->item(index)->setSelected(selected);
    else
        static_cast<QTreeWidget*>(c.widget)->topLevelItem(index)->setSelected(selected);
    c.widget->update();
    return {};
}

// Every item is checked in order, so the indices come out ascending. A widget that is not a
// QListWidget is read as a list view.
Result<std::vector<int>> Dialog::selectedItems(int id) const {
    auto found = d->controlOf(id, "selectedItems", {ControlKind::ListBox, ControlKind::ListView});
    if (!found)
        return found.failure();
    std::vector<int> rows;
    const Control& c = **found;
    for (int i = 0; i < itemCount(c); ++i) {
        const bool on = qobject_cast<QListWidget*>(c.widget)
                            ? static_cast<QListWidget*>(c.widget)->item(i)->isSelected()
                            : static_cast<QTreeWidget*>(c.widget)->topLevelItem(i)->isSelected();
        if (on)
            rows.push_back(i);
    }
    return rows;
}

// rows = (templateHeight - frame) / row, rounded down and at least 1. With a template height of
// 90, a frame width of 1 (frame 2) and a row of 16, that is 88 / 16 = 5 rows, giving a height of 2
// + 80 = 82. A row height of 0 or less leaves the size as it is.
void Dialog::Impl::fitListBoxHeight(Control& control) {
    auto* list = static_cast<QListWidget*>(control.widget);
    int row = 0;
    if (list->count() > 0) {
        row = list->sizeHintForRow(0);
    } else {
        // The height of a row of the list's font, measured on a row that lives only for this.
        QSignalBlocker block(list);
        list->addItem(QStringLiteral("X"));
        row = list->sizeHintForRow(0);
        delete list->takeItem(0);
    }
    if (row <= 0)
        return;
    const int frame = 2 * list->frameWidth();
    const int rows = std::max(1, (control.templateHeight - frame) / row);
    list->resize(list->width(), frame + rows * row);
}

Status Dialog::setHorizontalExtent(int id, int pixels) {
    auto found = d->controlOf(id, "setHorizontalExtent", {ControlKind::ListBox});
    if (!found)
        return found.failure();
    // Qt sizes the horizontal scroll range from the items: from their text, or from this extent where the
    // program draws them.
    (*found)->horizontalExtent = pixels;
    auto* list = static_cast<QListWidget*>((*found)->widget);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lays the items out again at once so the scroll range takes the new extent without waiting
    // for the next layout pass.
    list->doItemsLayout();
    return {};
}

// Signals are blocked, so a range the program sets raises no scroll notification. If maximum is
// below minimum, Qt sets the maximum to the minimum, and the current position is clamped into the
// new range.
Status Dialog::setScrollRange(int id, int minimum, int maximum) {
    auto found = d->controlOf(id, "setScrollRange", {ControlKind::ScrollBar});
    if (!found)
        return found.failure();
    QSignalBlocker block((*found)->widget);
    static_cast<QScrollBar*>((*found)->widget)->setRange(minimum, maximum);
    return {};
}

// QScrollBar clamps the position into its range, so scrollPos may read back a value other than the
// one set.
Status Dialog::setScrollPos(int id, int position) {
    auto found = d->controlOf(id, "setScrollPos", {ControlKind::ScrollBar});
    if (!found)
        return found.failure();
    QSignalBlocker block((*found)->widget);
    static_cast<QScrollBar*>((*found)->widget)->setValue(position);
    return {};
}

Result<int> Dialog::scrollPos(int id) const {
    auto found = d->controlOf(id, "scrollPos", {ControlKind::ScrollBar});
    if (!found)
        return found.failure();
    return static_cast<QScrollBar*>((*found)->widget)->value();
}

// QTreeWidget cannot insert a header column in the middle. All titles and widths are read, the new
// ones spliced in at `column`, and the header rebuilt. For A(80), B(60), inserting "X" at 1 with
// 40 gives A(80), X(40), B(60). Column equal to the count appends.
Status Dialog::insertColumn(int id, int column, std::string_view title, int widthPixels) {
    auto found = d->controlOf(id, "insertColumn", {ControlKind::ListView});
    if (!found)
        return found.failure();
    auto* tree = static_cast<QTreeWidget*>((*found)->widget);
    const int columns = tree->columnCount();
    if (column < 0 || column > columns)
        return d->failure("insertColumn", id, "column " + std::to_string(column) + " outside the view");
    QStringList titles;
    for (int i = 0; i < columns; ++i)
        titles << tree->headerItem()->text(i);
    std::vector<int> widths;
    for (int i = 0; i < columns; ++i)
        widths.push_back(tree->columnWidth(i));
    titles.insert(column, (*found)->toQt(title));
    widths.insert(widths.begin() + column, widthPixels);
    tree->setColumnCount(columns + 1);
    tree->setHeaderLabels(titles);
    for (int i = 0; i <= columns; ++i)
        tree->setColumnWidth(i, widths[static_cast<size_t>(i)]);
    return {};
}

// A row that is negative or past the end appends. The row actually used is returned.
Result<int> Dialog::insertItem(int id, int row, std::string_view text) {
    auto found = d->controlOf(id, "insertItem", {ControlKind::ListView});
    if (!found)
        return found.failure();
    auto* tree = static_cast<QTreeWidget*>((*found)->widget);
    const int count = tree->topLevelItemCount();
    const int at = row < 0 || row > count ? count : row;
    auto* item = new QTreeWidgetItem;
    item->setText(0, (*found)->toQt(text));
    QSignalBlocker block(tree);
    tree->insertTopLevelItem(at, item);
    return at;
}

// std::max(1, ...) lets column 0 be written even when columnCount reports none.
Status Dialog::setItemText(int id, int row, int column, std::string_view text) {
    auto found = d->controlOf(id, "setItemText", {ControlKind::ListView});
    if (!found)
        return found.failure();
    auto* tree = static_cast<QTreeWidget*>((*found)->widget);
    if (row < 0 || row >= tree->topLevelItemCount() || column < 0 || column >= std::max(1, tree->columnCount()))
        return d->failure("setItemText", id, "row or column outside the view");
    tree->topLevelItem(row)->setText(column, (*found)->toQt(text));
    return {};
}

Result<std::string> Dialog::itemText(int id, int row, int column) const {
    auto found = d->controlOf(id, "itemText", {ControlKind::ListView});
    if (!found)
        return found.failure();
    auto* tree = static_cast<QTreeWidget*>((*found)->widget);
    if (row < 0 || row >= tree->topLevelItemCount() || column < 0 || column >= std::max(1, tree->columnCount()))
        return d->failure("itemText", id, "row or column outside the view");
    return (*found)->fromQt(tree->topLevelItem(row)->text(column));
}

// List view rows are top-level items of a QTreeWidget, which deleteString already removes by
// index.
Status Dialog::deleteItem(int id, int row) { return deleteString(id, row); }

// Sorts by each row's Qt::UserRole data through the program's `less`, not by text. The sort is
// stable, so rows with equal data keep their order. Every row is taken out, sorted and put back
// with signals blocked.
Status Dialog::sortItems(int id, const std::function<bool(long a, long b)>& less) {
    auto found = d->controlOf(id, "sortItems", {ControlKind::ListView});
    if (!found)
        return found.failure();
    auto* tree = static_cast<QTreeWidget*>((*found)->widget);
    QSignalBlocker block(tree);
    QList<QTreeWidgetItem*> items;
    while (tree->topLevelItemCount() > 0)
        items.append(tree->takeTopLevelItem(0));
    std::stable_sort(items.begin(), items.end(), [&less](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return less(static_cast<long>(a->data(0, Qt::UserRole).toLongLong()),
                    static_cast<long>(b->data(0, Qt::UserRole).toLongLong()));
    });
    tree->addTopLevelItems(items);
    return {};
}

// Walks every item depth-first to find both the parent and the highest handle. The new handle is
// that highest plus one, so handles 1, 2 and 5 give 6. Parent 0 means a top-level item. Any other
// handle not found fails.
Result<int> Dialog::insertTreeItem(int id, int parent, std::string_view text) {
    auto found = d->controlOf(id, "insertTreeItem", {ControlKind::TreeView});
    if (!found)
        return found.failure();
    auto* tree = static_cast<QTreeWidget*>((*found)->widget);
    QTreeWidgetItem* parentItem = nullptr;
    int handles = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const int handle = (*it)->data(0, kTreeHandleRole).toInt();
        handles = std::max(handles, handle);
        if (handle == parent)
            parentItem = *it;
    }
    if (parent != 0 && !parentItem)
        return d->failure("insertTreeItem", id, "no tree item " + std::to_string(parent));
    auto* item = new QTreeWidgetItem;
    item->setText(0, (*found)->toQt(text));
    item->setData(0, kTreeHandleRole, handles + 1);
    QSignalBlocker block(tree);
    if (parentItem)
        parentItem->addChild(item);
    else
        tree->addTopLevelItem(item);
    return handles + 1;
}

// An index out of range appends. The index Qt actually gave the tab is returned.
Result<int> Dialog::insertTab(int id, int index, std::string_view text) {
    auto found = d->controlOf(id, "insertTab", {ControlKind::TabControl});
    if (!found)
        return found.failure();
    auto* tabs = static_cast<QTabBar*>((*found)->widget);
    if (index < 0 || index > tabs->count())
        index = tabs->count();
    QSignalBlocker block(tabs);
    return tabs->insertTab(index, (*found)->toQt(text));
}

// Signals are blocked, so a tab the program selects raises no change notification.
Status Dialog::setCurrentTab(int id, int index) {
    auto found = d->controlOf(id, "setCurrentTab", {ControlKind::TabControl});
    if (!found)
        return found.failure();
    auto* tabs = static_cast<QTabBar*>((*found)->widget);
    if (index < 0 || index >= tabs->count())
        return d->failure("setCurrentTab", id, "tab " + std::to_string(index) + " outside the control");
    QSignalBlocker block(tabs);
    tabs->setCurrentIndex(index);
    return {};
}

// Reads -1 when the control has no tabs, as QTabBar reports for an empty bar.
Result<int> Dialog::currentTab(int id) const {
    auto found = d->controlOf(id, "currentTab", {ControlKind::TabControl});
    if (!found)
        return found.failure();
    return static_cast<QTabBar*>((*found)->widget)->currentIndex();
}

} // namespace platform::ui
