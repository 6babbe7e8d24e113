// The status bar of a frame window: a message pane on the left and fixed panes (indicators) on the right.
#pragma once

#include "platform/base/result.h"

#include <QPointer>

#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QStatusBar;

namespace platform::ui {

struct StatusPane {
    int id = 0;
    std::string text;     // Windows-1252
    int minimumWidth = 0; // pixels; 0: as wide as the text
};

// Made by FrameWindow::statusBar(). Pane 0 is the message pane and takes the room left; the others keep their
// width. Pointing at a menu item or toolbar button shows its status text over the message pane for a moment.
class StatusBar {
public:
    explicit StatusBar(QStatusBar* bar);
    ~StatusBar();
    StatusBar(const StatusBar&) = delete;
    StatusBar& operator=(const StatusBar&) = delete;

    // Replaces the panes.
    void setPanes(const std::vector<StatusPane>& panes);
    int paneCount() const { return static_cast<int>(panes_.size()); }
    // The index of the pane `id`, -1 when there is none.
    int paneIndex(int id) const;
    // Fails when there is no pane `index`.
    Status setPaneText(int index, std::string_view text);
    Result<std::string> paneText(int index) const;

    QStatusBar* qtWidget() const;

private:
    QPointer<QStatusBar> bar_;
    std::vector<std::pair<int, QPointer<QLabel>>> panes_;
};

} // namespace platform::ui
