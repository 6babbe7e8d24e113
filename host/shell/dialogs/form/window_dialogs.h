// The template file of the main window's own dialogs (grid spacing, pages to mail).
#pragma once

#include "platform/base/program_dir.h"
#include "platform/base/result.h"
#include "platform/ui/template_file.h"

#include <filesystem>

namespace host {

namespace raster_control {
inline constexpr int kAbstand = 1003; // the spacings "8" .. "32"
} // namespace raster_control

namespace email_seiten_control {
inline constexpr int kAlle = 1024;
inline constexpr int kSeiten = 1025;
inline constexpr int kErsteSeite = 1026; // the boxes of pages 1 .. 10
inline constexpr int kBoxen = 10;
} // namespace email_seiten_control

// The template file ("host_window.dlg") and the ids of its dialogs.
const platform::ui::ProgramDialogs& windowDialogs();
// Loads the file once (from the program directory by default).
platform::Status registerWindowDialogs(const std::filesystem::path& directory = platform::programDirectory());

} // namespace host
