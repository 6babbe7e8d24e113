// The user-menu bar `AnwenderLeiste` of the main window: one picture button per entry of the open form's
// application menu.
#pragma once

#include "host/data/user_menu.h"
#include "host/shell/program/command_ids.h"
#include "platform/ui/frame_window.h"

#include <filesystem>
#include <string>
#include <vector>

namespace host {

inline constexpr int kUserMenuBarId = 1147;

class UserMenuBar {
public:
    // Adds the hidden bar with its twenty hidden buttons to the frame.
    void build(platform::ui::FrameWindow& frame);

    // `AnwenderMenueLaden`: reads the form's menu and shows one button per entry with its picture from
    // `pictureDirectory` (a drawn default when it does not load); the other buttons are hidden. Without entries
    // the bar is hidden. An empty form file name reads nothing.
    void AnwenderMenueLaden(const std::filesystem::path& formDirectory, const std::string& formFileName,
                            const std::filesystem::path& pictureDirectory);

    // Command kUserMenuToggle: hides a shown bar, shows a hidden one.
    void toggle();
    // Whether the bar is shown now.
    bool visible() const;
    // Item kUserMenuToggle is enabled only while the form has a menu.
    bool hasEntries() const { return !entries_.empty(); }
    // The entry of button `commandId`, or null.
    const UserMenuEntry* entryOf(int commandId) const;

private:
    platform::ui::ToolBar* bar_ = nullptr;
    std::vector<UserMenuEntry> entries_;
};

} // namespace host
