// The template file of the host's outside-call dialogs (the application-menu editor and the program-interface
// dialogs) and the ids their code uses.
#pragma once

#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/base/program_dir.h"
#include "platform/base/result.h"
#include "platform/ui/dialog.h"
#include "platform/ui/template_file.h"

#include <filesystem>
#include <string>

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

namespace program_call_control {
inline constexpr int kDirectory = 305;
inline constexpr int kName = 306;
inline constexpr int kPrograms = 307;
inline constexpr int kDirectories = 308;
inline constexpr int kCancel = 309;
inline constexpr int kOk = 311;
inline constexpr int kFormat = 312;
inline constexpr int kLabel = 316;
inline constexpr int kIgnoreDirectory = 317;
inline constexpr int kAutoCall = 980;
inline constexpr int kFirstEvent = 981; // 981..986: events 1..6
inline constexpr int kLastEvent = 986;
inline constexpr int kLanguageChange = 987;
} // namespace program_call_control

// The template file ("host_outside_calls.dlg") and the ids of its dialogs.
const platform::ui::ProgramDialogs& outsideCallDialogs();
platform::Status registerOutsideCallDialogs(const std::filesystem::path& directory = platform::programDirectory());

// Adds an item to a list or combo box; a failure goes to standard error.
void addListItem(platform::ui::Dialog& dialog, int list, const std::string& text);

// Runs the dialog `name` of the file modally over `owner`: its result, or 0 (after the error box) when the
// templates cannot be loaded.
int runOutsideCallDialog(const char* name, platform::ui::DialogProcedure& procedure,
                         const platform::ui::Window* owner);

} // namespace host
