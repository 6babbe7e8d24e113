// A row of tabs addressed by index, with a control id, that tells the program which tab the user clicked.
#pragma once

#include "platform/base/result.h"
#include "platform/ui/dialog.h"

#include <QPointer>

#include <functional>
#include <string>
#include <string_view>

class QTabBar;

namespace platform::ui {

class TabBar : public Window {
public:
    // Told the control id and the index of the tab clicked, after it became the current tab.
    using ClickHandler = std::function<void(int id, int index)>;

    explicit TabBar(int id);
    ~TabBar() override;
    TabBar(const TabBar&) = delete;
    TabBar& operator=(const TabBar&) = delete;

    int id() const { return id_; }
    QWidget* qtWidget() const override;

    // Inserts a tab at `index`; an index past the end appends. Returns the index it got.
    int insertTab(int index, std::string_view text); // Windows-1252
    Status removeTab(int index);
    void clear();
    int count() const;
    Result<std::string> tabText(int index) const;
    // The current tab, -1 when there is none.
    int currentTab() const;
    // Moves the highlight only: no click is reported. An index outside the tabs changes nothing.
    void setCurrentTab(int index);
    // The tab's rectangle in the bar's coordinates.
    Result<Rect> tabRect(int index) const;

    void setClickHandler(ClickHandler handler) { clicked_ = std::move(handler); }
    // Clicks a tab as the user does; an error when there is no such tab.
    Status click(int index);

private:
    int id_;
    QPointer<QTabBar> bar_;
    ClickHandler clicked_;
};

} // namespace platform::ui
