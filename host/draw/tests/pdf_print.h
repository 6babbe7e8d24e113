// The form printed into a PDF file as the print command prints it once the user picked a PDF file in the print
// dialog: the job on the chosen printer's canvas, and the file taking its name only when printed to its end.
#pragma once

#include "host/draw/form_printing.h"
#include "platform/ui/print_dialog.h"

#include <filesystem>
#include <vector>

namespace host::testing {

// A4, portrait or, for two pages to a sheet, landscape. Fails as the job fails, or when the file cannot take
// its name.
inline Result<std::vector<PrintedPage>> printIntoPdf(const std::filesystem::path& path, const PrintSettings& settings,
                                                     DruckArt art = DruckArt::Pages, ObjNr formular = 0) {
    platform::ui::PrinterChoice choice;
    choice.setOrientation(settings.ZweiSeitenProBlatt ? platform::ui::PageOrientation::Landscape
                                                      : platform::ui::PageOrientation::Portrait);
    choice.choosePdfFile(path);
    Result<std::vector<PrintedPage>> printed = Error{""};
    {
        const auto canvas = choice.beginJob();
        printed = runFormPrintJob(*canvas, settings, art, formular);
    }
    if (platform::Status ended = choice.endJob(printed.ok()); !ended)
        return Error{ended.error()};
    return printed;
}

} // namespace host::testing
