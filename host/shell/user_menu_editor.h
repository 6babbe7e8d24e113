// The editor of the form's application menu (`DLG_USER_MENU_EDIT`) and the template file of the host's
// outside-call dialogs.
#pragma once

#include "platform/base/program_dir.h"
#include "platform/base/result.h"
#include "platform/ui/dialog.h"
#include "platform/ui/template_file.h"

#include <filesystem>
#include <string_view>

namespace host {

namespace user_menu_control {
inline constexpr int kCommand = 540; // + row, 0..9
inline constexpr int kCommandBrowse = 550;
inline constexpr int kBitmap = 560;
inline constexpr int kBitmapBrowse = 570;
inline constexpr int kHelp = 580;
inline constexpr int kCalculation = 590;
inline constexpr int kDeleteAll = 192;
inline constexpr int kRows = 10;
} // namespace user_menu_control

// The template file of these dialogs ("host_outside_calls.dlg").
const platform::ui::ProgramDialogs& outsideCallDialogs();
platform::Status registerOutsideCallDialogs(const std::filesystem::path& directory = platform::programDirectory());

// `EditUserMenu`: the editor over `owner` for the menu of the form `formFileName` in `directory`. Rows show
// the first ten entries; a box checked means a calculation program. OK needs a command and a bitmap in row 1
// (text 219), writes the file anew (an empty bitmap becomes u_menu.bmp) and gives 1; a row whose box was
// left as it was keeps its kind (an internal command stays one), and entries 11 to 20 are kept. "Löschen
// Alles" deletes the file after text 308 and gives 1. Cancel gives 0.
int EditUserMenu(const platform::ui::Window* owner, const std::filesystem::path& directory,
                 std::string_view formFileName);

} // namespace host
