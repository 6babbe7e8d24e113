// The CAD exports of the form's export symbols, with the question before an existing file is replaced.
#include "host/shell/view/cad_export_buttons.h"

#include "host/draw/cad_export.h"
#include "host/draw/draw_services.h"
#include "host/model/parameter_file.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/file_dialog.h"
#include "platform/base/paths.h"
#include "platform/ui/message_box.h"

namespace host {
namespace {

// Both exports run here; the result is writeCadExport's, or 0 when the user cancels.
int exportScript(std::string_view datei, CadFormat format, OverwriteQuestion question, std::string_view titel) {
    std::string output = cadExportName(datei, format);
    const std::filesystem::path base = settingsProgramDirectory();
    // The question comes only with Ask and when the export name resolves to an existing file
    // against the program settings directory; otherwise the file is written directly.
    if (question == OverwriteQuestion::Ask && platform::resolveExisting(output, base)) {
        platform::ui::beep();
        const common::MessageAnswer answer = askUser(programText(305, "File exists already. Overwrite?"),
                                                     kModelCaption, common::MessageButtons::YesNoCancel);
        if (answer == common::MessageAnswer::Cancel)
            return 0;
        if (answer == common::MessageAnswer::No) {
            const auto pictures = platform::resolveExisting(parameter().BildOrdner, base);
            // The save dialog opens in the picture directory resolved against the same base, or in
            // the setting as it stands when that directory is not found there.
            const std::string directory = pictures ? pictures->string() : parameter().BildOrdner;
            const bool megaCad = format == CadFormat::MegaCad;
            // A dialog result of 0 ends with 0; after any other result, and after Yes, the export
            // writes to `output`.
            if (DateiDialog(nullptr, output, 1, megaCad ? "MegaCAD" : "DXF", megaCad ? "*.CDL" : "*.DXF",
                            std::string(kModelCaption) + " - CAD-Exportieren", directory) == 0)
                return 0;
        }
    }
    return writeCadExport(
        {.scriptName = std::string(datei), .format = format, .output = output, .title = std::string(titel)});
}

} // namespace

int MegaCadExportieren(std::string_view datei, OverwriteQuestion question, std::string_view titel) {
    return exportScript(datei, CadFormat::MegaCad, question, titel);
}

int DxfExportieren(std::string_view datei) {
    return exportScript(datei, CadFormat::Dxf, OverwriteQuestion::Ask, {});
}

} // namespace host
