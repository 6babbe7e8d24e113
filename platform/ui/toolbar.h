// Toolbars of a frame window: buttons by command id with pictures and tooltips, docked or as a floating tool
// palette.
#pragma once

#include "platform/base/result.h"
#include "platform/ui/menu.h"

#include <QImage>
#include <QPointer>

#include <map>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QActionGroup;
class QWidget;

namespace platform::ui {

enum class ToolButtonKind {
    Push,  // sends its command; shows a check only when the program sets one
    Check, // flips its own check mark on each press
    Group, // one of the toolbar's group buttons: a press checks it and unchecks the others of the group
};

struct ToolButton {
    int id = 0;
    QImage image;           // a null image shows the tooltip as text
    std::string tooltip;    // Windows-1252
    std::string statusText; // shown in the status bar's message pane while the pointer is over the button
    ToolButtonKind kind = ToolButtonKind::Push;
};

enum class ToolBarPlacement { Top, Bottom, Left, Right, Floating };

struct ToolBarOptions {
    std::string title; // Windows-1252; the floating palette's window title
    ToolBarPlacement placement = ToolBarPlacement::Top;
    int columns = 0; // a floating palette's buttons per row (0: one row)
};

// The buttons of a strip of equal-width pictures, left to right (a toolbar bitmap).
std::vector<QImage> splitButtonStrip(const QImage& strip, int buttonWidth);

// A toolbar made by FrameWindow::addToolBar. Every call by id fails when the toolbar has no such button.
class ToolBar {
public:
    ToolBar(int id, const ToolBarOptions& options, QWidget* frame);
    ~ToolBar();
    ToolBar(const ToolBar&) = delete;
    ToolBar& operator=(const ToolBar&) = delete;

    int id() const { return id_; }
    bool isFloating() const { return floating_; }

    void addButton(const ToolButton& button);
    void addSeparator();
    bool hasButton(int id) const;
    int buttonCount() const { return static_cast<int>(buttons_.size()); }

    Status checkButton(int id, bool checked);
    Result<bool> isChecked(int id) const;
    // A disabled button is grey and cannot be pressed.
    Status enableButton(int id, bool enabled);
    Result<bool> isEnabled(int id) const;
    Result<std::string> tooltip(int id) const;
    // Gives a button another picture and tooltip (Windows-1252).
    Status setButtonPicture(int id, const QImage& image, std::string_view tooltip);
    // A hidden button takes no room and cannot be pressed.
    Status showButton(int id, bool shown);
    // Presses the button as the user does: an error when it is missing, grey or the toolbar is hidden.
    Status press(int id);

    void show(bool visible);
    bool isShown() const;

    void setCommandHandler(CommandHandler handler) { handler_ = std::move(handler); }
    // The QToolBar of a docked toolbar, the palette window of a floating one.
    QWidget* qtWidget() const;

private:
    Result<QAction*> action(int id, std::string_view operation) const;

    int id_;
    bool floating_;
    int columns_;
    QPointer<QWidget> widget_;
    QActionGroup* group_ = nullptr;
    std::map<int, QAction*> buttons_;
    int slots_ = 0; // palette grid cells used
    CommandHandler handler_;
};

} // namespace platform::ui
