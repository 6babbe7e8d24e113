// The scripted driver's hands on a frame window (or the help window): menus, toolbar buttons, keys, tabs, trees,
// scroll bars, the status bar and pictures of the window.
#pragma once

#include "platform/base/result.h"
#include "platform/ui/dialog.h"
#include "platform/ui/geometry.h"

#include <QImage>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

class FrameWindow;
class ScrollView;
class TabBar;
class TreeView;

// Every call fails with a message when what it acts on is missing, grey, disabled or hidden; the program then
// hears nothing.
class WindowDriver {
public:
    explicit WindowDriver(Window& window) : window_(window) {}
    Window& window() { return window_; }
    // The frame window, or nullptr when the window is none.
    FrameWindow* frame();

    // Chooses an item of the frame's menu bar.
    Status chooseMenu(int id);
    // Sends the command `id` to the frame as the program's own message would (no menu item needed).
    Status sendCommand(int id);
    // Presses the button `id` of whichever toolbar of the frame holds it.
    Status pressToolButton(int id);
    // Presses a key (virtual key, KeyModifier bits) where the window has its focus; the frame's accelerator
    // table sees it first.
    Status pressKey(int virtualKey, int modifiers = 0);
    Status clickTab(int tabBarId, int index);
    Status rightClickTreeItem(int treeId, int item);
    Status doubleClickTreeItem(int treeId, int item);
    Status scroll(int viewId, Orientation bar, ScrollAction action, int trackPosition = 0);
    // A left click (press and release) at a client point of a view.
    Status clickView(int viewId, Point at);
    // The mouse on a view as the user works it, at a client point with KeyModifier bits: the left button
    // pressed, the mouse moved (with the left button held or not), the left button released, a right click.
    // A point outside the client area is where a held button went.
    Status pressView(int viewId, Point at, int modifiers = 0);
    Status moveView(int viewId, Point at, bool leftDown, int modifiers = 0);
    Status releaseView(int viewId, Point at, int modifiers = 0);
    Status rightClickView(int viewId, Point at, int modifiers = 0);
    // Types the text (Windows-1252) character by character where the window has its focus.
    Status typeText(std::string_view text);
    // Gives the window a new outer size.
    Status resize(int width, int height);
    Result<std::string> statusText(int pane);

    // The child windows of the frame by id (nullptr when there is none), for checks.
    TabBar* tabBar(int id);
    TreeView* treeView(int id);
    ScrollView* scrollView(int id);

    // Drags the files onto the window and drops them there, as a file manager does.
    Status dropFiles(const std::vector<std::filesystem::path>& files);

    Result<QImage> grab() const;
    Status capture(const std::filesystem::path& pngFile) const;
    // A picture of the menu bar's submenu at `position` (0 = the first) as it opens below its title.
    Status captureMenu(int position, const std::filesystem::path& pngFile) const;
    // Asks the window to close, as its close box does.
    Status close();

private:
    Window& window_;
};

// One step of a "window" section of a script (see scripted_driver.h); an error says what is wrong with it.
using WindowStep = std::function<Status(WindowDriver&)>;
Result<WindowStep> parseWindowStep(std::string_view word, std::string_view rest);

} // namespace platform::ui
