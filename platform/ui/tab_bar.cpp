// Tab bars on QTabBar.
#include "platform/ui/tab_bar.h"

#include "platform/base/encoding.h"
#include "platform/base/qt/qt_text.h"

#include <QTabBar>

namespace platform::ui {

TabBar::TabBar(int id) : id_(id), bar_(new QTabBar) {
    bar_->setObjectName(QString("tabbar%1").arg(id));
    // The widget is named from the id (for id 7 the name is "tabbar7") and carries this object's
    // address as a property.
    bar_->setProperty("suiteTabBar", QVariant::fromValue(static_cast<void*>(this)));
    // Tabs keep their own width instead of spreading across the whole bar.
    bar_->setExpanding(false);
    bar_->setDrawBase(true);
    // The bar is the connection's context, so the lambda dies with it. A press beside the tabs
    // arrives with index -1 and is ignored.
    QObject::connect(bar_, &QTabBar::tabBarClicked, bar_, [this](int index) {
        // Qt reports the press before it moves the highlight; the program reads the current tab.
        if (index < 0)
            return;
        // The index is moved before the handler runs, so a handler calling currentTab() already
        // sees the clicked tab.
        bar_->setCurrentIndex(index);
        if (clicked_)
            clicked_(id_, index);
    });
}

TabBar::~TabBar() { delete bar_.data(); }

QWidget* TabBar::qtWidget() const { return bar_; }

int TabBar::insertTab(int index, std::string_view text) {
    // Inserting into an empty bar makes the new tab current and emits currentChanged. Signals are
    // blocked around the insert, and the previous blocking state is restored so that an outer
    // block stays in force.
    const bool blocked = bar_->blockSignals(true);
    // A negative index appends. QTabBar also appends for an index past the end.
    const int at = bar_->insertTab(index < 0 ? bar_->count() : index, cp1252ToQString(text));
    bar_->blockSignals(blocked);
    return at;
}

Status TabBar::removeTab(int index) {
    if (index < 0 || index >= bar_->count())
        return Error{"removeTab: tab bar " + std::to_string(id_) + " has no tab " + std::to_string(index)};
    bar_->removeTab(index);
    return {};
}

void TabBar::clear() {
    // Tabs are removed from the end until none are left.
    while (bar_->count() > 0)
        bar_->removeTab(bar_->count() - 1);
}

int TabBar::count() const { return bar_->count(); }

Result<std::string> TabBar::tabText(int index) const {
    if (index < 0 || index >= bar_->count())
        return Error{"tabText: tab bar " + std::to_string(id_) + " has no tab " + std::to_string(index)};
    return qStringToCp1252(bar_->tabText(index));
}

int TabBar::currentTab() const { return bar_->currentIndex(); }

void TabBar::setCurrentTab(int index) {
    if (index >= 0 && index < bar_->count())
        bar_->setCurrentIndex(index);
}

Result<Rect> TabBar::tabRect(int index) const {
    if (index < 0 || index >= bar_->count())
        return Error{"tabRect: tab bar " + std::to_string(id_) + " has no tab " + std::to_string(index)};
    const QRect r = bar_->tabRect(index);
    // right and bottom are exclusive here: QRect(10, 0, 50 wide, 20 high) becomes {10, 0, 60, 20}.
    return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

Status TabBar::click(int index) {
    if (index < 0 || index >= bar_->count())
        return Error{"click: tab bar " + std::to_string(id_) + " has no tab " + std::to_string(index)};
    // A disabled bar or tab refuses the click, as it would refuse a user's.
    if (!bar_->isEnabled() || !bar_->isTabEnabled(index))
        return Error{"click: tab " + std::to_string(index) + " of tab bar " + std::to_string(id_) + " is disabled"};
    // Emitting the signal runs the same lambda as a real press: the highlight moves, then the
    // click handler is told.
    emit bar_->tabBarClicked(index);
    return {};
}

} // namespace platform::ui
