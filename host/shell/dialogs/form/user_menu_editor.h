// The editor of the form's application menu (`DLG_USER_MENU_EDIT`).
#pragma once

#include "host/shell/dialogs/calls/outside_call_dialogs.h"

#include <filesystem>
#include <string_view>

namespace host {

// `EditUserMenu`: the editor over `owner` for the menu of the form `formFileName` in `directory`. Rows show
// the first ten entries; a box checked means a calculation program. OK needs a command and a bitmap in row 1
// (text 219), writes the file anew (an empty bitmap becomes u_menu.bmp) and gives 1; a row whose box was
// left as it was keeps its kind (an internal command stays one), and entries 11 to 20 are kept. "Löschen
// Alles" deletes the file after text 308 and gives 1. Cancel gives 0.
int EditUserMenu(const platform::ui::Window* owner, const std::filesystem::path& directory,
                 std::string_view formFileName);

} // namespace host
