// The element dialogs of the form editor: the file and window of a dynamic drawing (D_INTERAKTIV_GRAFIK), the
// file of a text-from-file element (TEXT_DATEI) and the picture viewer (D_GRAFIK).
#pragma once

#include "platform/ui/dialog.h"

#include <string>
#include <string_view>

namespace host {

// The `CAD-Script` of a dynamic drawing and its window (CAD units).
struct DynamicDrawing {
    std::string name; // bare (looked up in the picture directory) or directory\name
    int w = 0, h = 0, ox = 0, oy = 0;
};

// D_INTERAKTIV_GRAFIK: picks the script and window, starting from `drawing`. A script that names its own
// window fills the four values and locks them. 1 after OK with `drawing` changed; 0 on Cancel.
int runDynamicDrawingDialog(const platform::ui::Window* owner, DynamicDrawing& drawing);

// TEXT_DATEI: picks a text file, starting from `datei` (a pattern such as "*.TXT" or a previous choice).
// "View" opens the file in the configured editor. 1 after OK with `datei` as directory\name, or the name
// alone with "ignore Directory" (it then lies in the form directory); 0 on Cancel.
int runTextFileDialog(const platform::ui::Window* owner, std::string& datei);

// D_GRAFIK: shows the picture `name` in a window of its size captioned `title` ("ZERVOLAN" when empty); a
// click or a key ends it. A picture that cannot be described is reported with message 220 instead.
void showPictureDialog(const platform::ui::Window* owner, std::string_view name, std::string_view title);

} // namespace host
