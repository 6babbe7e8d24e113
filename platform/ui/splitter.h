// Arranging child windows: a splitter of panes side by side or one above the other, and a column of windows.
#pragma once

#include "platform/base/result.h"
#include "platform/ui/dialog.h"

#include <QPointer>

#include <functional>

class QSplitter;

namespace platform::ui {

// Panes side by side (Horizontal) or stacked (Vertical) with draggable borders. The pane windows belong to the
// program and must outlive the splitter or be destroyed before it.
class Splitter : public Window {
public:
    explicit Splitter(Orientation orientation = Orientation::Horizontal);
    ~Splitter() override;
    Splitter(const Splitter&) = delete;
    Splitter& operator=(const Splitter&) = delete;

    QWidget* qtWidget() const override;

    void addPane(Window& pane);
    int paneCount() const;
    // The pane's width (height when vertical) in pixels as laid out; 0 while it is hidden or collapsed.
    Result<int> paneSize(int index) const;
    // Sizes every pane at once (pixels); the last pane takes what is left over when the window is wider.
    Status setPaneSizes(const std::vector<int>& sizes);
    // The smallest size the user can drag the pane to; below it the pane collapses to 0.
    Status setMinimumPaneSize(int index, int pixels);
    // Hides or shows a pane; the others take its room.
    Status showPane(int index, bool shown);
    Result<bool> isPaneShown(int index) const;
    // Told the pane sizes after the user dragged a border.
    void setResizeHandler(std::function<void(const std::vector<int>& sizes)> handler);

private:
    QPointer<QSplitter> splitter_;
    std::function<void(const std::vector<int>&)> resized_;
};

// Windows stacked top to bottom; the last one takes the height left over. Used to put a bar (page tabs) right
// above a view and exactly as wide as it.
class PaneColumn : public Window {
public:
    PaneColumn();
    ~PaneColumn() override;
    PaneColumn(const PaneColumn&) = delete;
    PaneColumn& operator=(const PaneColumn&) = delete;

    QWidget* qtWidget() const override;
    void add(Window& window);

private:
    QPointer<QWidget> widget_;
};

} // namespace platform::ui
