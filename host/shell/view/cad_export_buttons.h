// The CAD exports as the form's export symbols start them: the question before an existing export is replaced,
// the save dialog for another name, then the export.
#pragma once

#include <string_view>

namespace host {

enum class OverwriteQuestion { No, Ask };

// `MegaCadExportieren`: the CDL file of the CAD-Script `datei` (a bare name lies in the picture directory) with
// the EINFO block of `titel` unless it is empty. With the question and an existing CDL file: a beep and "File
// exists already. Overwrite?" with Yes (overwrite), No (the save dialog, "MegaCAD" files, in the picture
// directory) and Cancel. 1 when written, 0 when cancelled or after the export's message.
int MegaCadExportieren(std::string_view datei, OverwriteQuestion question, std::string_view titel);

// `DxfExportieren`: the DXF file of `datei`; an existing DXF file is always asked about as above ("*.DXF").
int DxfExportieren(std::string_view datei);

} // namespace host
