// The print commands: the options, then the pages as a PDF file beside the form (FORM.DLP -> FORM.pdf).
#include "host/shell/print_commands.h"

#include "host/draw/page_geometry.h"
#include "host/model/input_checks.h"
#include "host/model/user_messages.h"
#include "host/shell/print_setup_dialog.h"
#include "platform/base/paths.h"

#include <filesystem>

namespace host {

namespace {

// The PDF of the form: its file name with ".pdf" in its directory.
std::filesystem::path pdfPath(const HostProgram& program) {
    std::filesystem::path name(program.document.FormularDateiName);
    name.replace_extension(".pdf");
    return std::filesystem::path(platform::toSlashes(program.document.FormularVerzeichnis)) / name;
}

} // namespace

int printCommand(HostProgram& program, const platform::ui::Window* owner, DruckArt art) {
    if (program.document.AktuellesFormular == 0)
        return 0;
    if (art == DruckArt::Seiten && GetStatu(calculationContext()) == 0) {
        ShowError(kDriveChangedNoPrint);
        return 0;
    }
    DruckEinstellungen& settings = druckEinstellungen();
    // The job's range is the whole form; the options choose the pages in it.
    settings.DruckVon = 1;
    settings.DruckBis = DruckEinstellungen::kMaxSeiten;
    if (DruckOptionenDialog(owner, settings, program.document.seitenAnzahl, art) != 1)
        return 0;
    return formularAlsPdfDrucken(pdfPath(program), settings, art) ? 1 : 0;
}

int previewCommand(HostProgram& program, const platform::ui::Window* owner) {
    (void)owner;
    if (program.document.AktuellesFormular == 0)
        return 0;
    askUser("The page preview is not available yet.", kModelCaption, common::MessageButtons::Ok);
    return 0;
}

} // namespace host
