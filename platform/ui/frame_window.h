// A frame window: a main window with a menu bar, accelerator table, toolbars, a status bar and one client window
// (a splitter, a view), whose menu items, toolbar buttons and accelerators all send their command id to one
// handler.
//
//     FrameWindow frame("main");
//     Menu& form = frame.menuBar().appendSubmenu("&Form");
//     form.appendItem(57600, "&New\tCtrl+N");
//     frame.setAccelerators({{'N', KeyModifier::Control, 57600}});
//     frame.setCommandHandler([&](int id) { ... });
//     frame.setClient(splitter);
//     frame.show();
#pragma once

#include "platform/base/result.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/virtual_keys.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QMainWindow;
class QObject;

namespace platform::ui {

// One entry of an accelerator table: a virtual key (112 = F1, 45 Insert, 46 Delete, 8 Backspace, 'A'..'Z',
// '0'..'9', ...) with modifiers sends `command`.
struct Accelerator {
    int virtualKey = 0;
    int modifiers = KeyModifier::None;
    int command = 0;
};

class FrameWindow : public Window {
public:
    // `name` is how scripts of the scripted driver address the window ("main").
    explicit FrameWindow(std::string name);
    ~FrameWindow() override;
    FrameWindow(const FrameWindow&) = delete;
    FrameWindow& operator=(const FrameWindow&) = delete;

    const std::string& name() const { return name_; }
    QWidget* qtWidget() const override;

    void setCaption(std::string_view text); // Windows-1252
    std::string caption() const;
    void setIcon(const QImage& image);

    // The menu bar, made on first use.
    Menu& menuBar();
    bool hasMenuBar() const { return menuBar_ != nullptr; }

    // Replaces the accelerator table. Keys pressed in the frame go to the table first (keys typed in a dialog stay
    // the dialog's, and no key reaches the table while a modal dialog is open); an entry whose command is an item
    // the menu bar would refuse (grey, or in a grey submenu) is swallowed without a command.
    void setAccelerators(std::vector<Accelerator> table);
    // Handles a key as the accelerator table does; true when an entry matched (the command sent or refused).
    bool translateAccelerator(int virtualKey, int modifiers);

    // A toolbar made and owned by the frame; `id` addresses it later.
    ToolBar& addToolBar(int id, const ToolBarOptions& options);
    ToolBar* toolBar(int id);
    // The toolbar that holds the button `commandId`, or nullptr.
    ToolBar* toolBarWithButton(int commandId);

    // The status bar, made on first use.
    StatusBar& statusBar();

    // The window that fills the client area; it must outlive the frame or be removed first.
    void setClient(Window& client);

    void setCommandHandler(CommandHandler handler) { handler_ = std::move(handler); }
    // Sends a command as the program's own message would: no grey check.
    void sendCommand(int id);
    // Files dropped on the window (local paths, as the file system spells them); with a handler the window
    // accepts drags of files, without one it refuses them.
    void setDropHandler(std::function<void(const std::vector<std::string>& paths)> handler);
    // The close box and close(): the handler decides (true closes); without one the window closes.
    void setCloseHandler(std::function<bool()> handler) { closeHandler_ = std::move(handler); }

    // How a frame window is shown: at its size, or filling the screen's work area (its size kept for later).
    enum class ShowState { Normal, Maximized };
    // A maximised window is named so in the scripted driver's log ("window <name> maximized").
    void show(ShowState state = ShowState::Normal);
    bool isMaximized() const;
    // Shows the window and serves events until it is closed (the main loop of a program whose main window this
    // is).
    void runUntilClosed();
    // Shows the window as one owned by `owner`'s window (none: no owner) and modal to the program, so that it
    // takes input while a modal dialog below it waits, and serves events until it is closed.
    void runModal(const Window* owner);
    // Asks to close, as the close box does; true when the window closed.
    bool close();
    bool isVisible() const;
    void resize(int width, int height);
    Rect clientRect() const; // the client window's area, origin 0,0

    class QtWindow;

private:
    std::string name_;
    QPointer<QMainWindow> window_;
    std::unique_ptr<Menu> menuBar_;
    std::vector<std::unique_ptr<ToolBar>> toolBars_;
    std::unique_ptr<StatusBar> statusBar_;
    std::vector<Accelerator> accelerators_;
    std::unique_ptr<QObject> acceleratorFilter_;
    QPointer<QWidget> client_;
    CommandHandler handler_;
    std::function<bool()> closeHandler_;
    std::function<void(const std::vector<std::string>&)> dropHandler_;
    std::function<void()> closed_;
};

} // namespace platform::ui
