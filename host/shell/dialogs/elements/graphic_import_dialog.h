// The graphic import/export dialog B_OPEN: picks a picture to import into the form (BMP, PCX) or a CAD-Script to
// export (MegaCAD, DXF), with its title; and BITMAP_INFO, the size and colours of a picture.
#pragma once

#include "host/draw/picture_files.h"
#include "platform/base/result.h"
#include "platform/ui/dialog.h"
#include "platform/ui/template_file.h"

#include <filesystem>
#include <string>

namespace host {

// What B_OPEN chose, kept for the whole run of the program and shown again at the next opening.
struct GraphicChoice {
    enum class Mode { Import, Export };
    // The format codes of the choice.
    static constexpr int kBmp = 0, kPcx = 1, kMegaCad = 2, kDxf = 4;

    Mode mode = Mode::Import;
    int format = kBmp;
    bool showOnForm = false;      // show the picture on the form
    bool originalSize = false;    // at the picture's own size
    std::string verzeichnis;      // empty: the file lies in the picture directory
    std::string fileName;
    std::string titel;
};
GraphicChoice& graphicChoice();

// The template file of the two dialogs, "host_graphics.dlg".
const platform::ui::ProgramDialogs& graphicDialogs();

// `GrafikImportExportProc`: B_OPEN over `owner`; 1 after "Laden" with the choice in graphicChoice(), 0 on Cancel.
int runGraphicImportExportDialog(const platform::ui::Window* owner);

// `BitmapInfoProc`: BITMAP_INFO with the picture's width, height and colours until OK or Cancel.
void showBitmapInfo(const platform::ui::Window* owner, const PictureFileInfo& info);

} // namespace host
