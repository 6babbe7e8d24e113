// The user's print commands.
#include "host/shell/commands/print_commands.h"

#include "host/data/archive_form.h"
#include "host/data/host_archive.h"
#include "host/draw/page_geometry.h"
#include "host/draw/print_config_file.h"
#include "host/model/calculation_context.h"
#include "host/model/file_messages.h"
#include "host/model/input_checks.h"
#include "host/model/user_messages.h"
#include "host/shell/commands/archive_commands.h"
#include "host/shell/dialogs/common/print_abort_dialog.h"
#include "host/shell/dialogs/common/print_setup_dialog.h"
#include "platform/base/text_file.h"
#include "platform/ui/print_dialog.h"

#include <fstream>
#include <functional>

namespace host {

namespace {

using platform::ui::PageOrientation;
using platform::ui::PrinterChoice;

constexpr const char* kPrintCaption = "ZERVOLAN - Print";

// Shows the print dialog until the printer gives landscape sheets where two pages go to a sheet (message 247
// between the showings). False when the user cancelled.
bool choosePrinter(PrinterChoice& choice, const platform::ui::Window* owner, bool twoPagesPerSheet,
                   const std::string& note) {
    choice.setOrientation(twoPagesPerSheet ? PageOrientation::Landscape : PageOrientation::Portrait);
    while (choice.exec(owner, {kPrintCaption, note})) {
        if (!twoPagesPerSheet || choice.landscape())
            return true;
        common::showMessage(programText(247, "You have set the '2 pages in one' option, you will now have to "
                                             "apply Landscape in the Setup"));
    }
    return false;
}

// Whether a PDF file can be written at `target` (tried with a new file beside it, which is removed again); the
// reason when it cannot.
Status writable(const std::filesystem::path& target) {
    const platform::FileReplacement probe(target);
    return probe.created();
}

// One job on the chosen printer, with the abort dialog open over `owner` while it prints; 1 when it was
// printed to its end. A PDF file takes its name only then.
int runJob(PrinterChoice& choice, const PrintSettings& settings, DruckArt art, ObjNr formular,
           const platform::ui::Window* owner) {
    const auto file = choice.outputFile();
    if (file)
        if (const Status probed = writable(*file); !probed) {
            ShowError(notWrittenMessage(file->string(), probed.error()));
            return 0;
        }
    bool printed = false;
    {
        PrintAbortDialog abortDialog(owner, formular);
        if (!abortDialog.isOpen()) {
            ShowError(programText(161, "Insufficient memory available!"));
            return 0;
        }
        auto canvas = choice.beginJob();
        printed =
            runFormPrintJob(*canvas, settings, art, formular, [&] { return abortDialog.continuePrinting(); }).ok();
    }
    if (Status done = choice.endJob(printed); !done) {
        ShowError(file ? notWrittenMessage(file->string(), done.error()) : done.error());
        return 0;
    }
    return printed ? 1 : 0;
}

bool formOpen(const HostProgram& program) { return program.document.AktuellesFormular != 0; }

// Whether the open form is a calculation of a connected archive (it places DBSID).
bool numbersArchivedCalculations() {
    HostArchive* archive = hostArchive();
    return archivePlacementText("DBSID") && archive && archive->connected();
}

// The landscape pass's PDF file beside the portrait pass's: "name-2.pdf".
std::filesystem::path secondFile(const std::filesystem::path& file) {
    return file.parent_path() / (file.stem().string() + "-2" + file.extension().string());
}

// Prints the form's pages with `print` (1 when printed to the end). A printed calculation goes into the archive,
// marked as printed; a form without a calculation number (no placed DBSID) is no calculation of the archive, and
// without an archive set up the print is all. The record is stored before the job, so that a sheet shows only the
// number of a stored record: Cancel to "replace?" or in the Edit Record dialog, or a failed save, prints nothing.
// A job that then fails leaves the record stored with the printed mark it had.
int printStoredCalculation(HostProgram& program, const platform::ui::Window* owner, const std::function<int()>& print) {
    const int printedBefore = program.document.Gedruckt;
    const bool stores = numbersArchivedCalculations();
    if (stores) {
        const auto number = fixArchiveNumber(program);
        if (!number)
            return 0;
        program.document.Gedruckt = 1;
        if (storeCalculation(program, owner, *number) != 1) {
            program.document.Gedruckt = printedBefore;
            return 0;
        }
    }
    const int printed = print();
    program.document.Gedruckt = printed == 1 ? 1 : printedBefore;
    if (stores && printed != 1 && printedBefore != 1) {
        HostArchive* archive = hostArchive();
        if (Status marked = archive->store()->markPrinted(program.document.AktuelleBerechnungsNr, printedBefore);
            !marked)
            archive->ShowArchiveError(marked.error());
    }
    return printed;
}

} // namespace

int printCommand(HostProgram& program, const platform::ui::Window* owner, DruckArt art) {
    if (printJobRunning() || !formOpen(program))
        return 0;
    if (art == DruckArt::Pages && GetStatu(calculationContext()) == 0) {
        common::showMessage(programText(376, "You have changed the drive details since the last drive "
                                             "calculation.\nThis prevents you printing or saving.\nPlease start "
                                             "a new calculation!"),
                            std::string(kModelCaption), common::MessageIcon::Warning);
        return 0;
    }
    PrintJobLock lock;
    PrintSettings& settings = printSettings();
    const int seitenZahl = SeitenAnzahlBerechnen();
    preselectPrintSettings(settings, art, seitenZahl);
    if (runPrintOptionsDialog(owner, settings, seitenZahl, art) != 1)
        return 0;
    if (art == DruckArt::Pages) {
        if (settings.AlleSeiten)
            settings.DruckVon = 1;
        settings.DruckBis = seitenZahl;
    }
    PrinterChoice choice;
    if (!choosePrinter(choice, owner, art == DruckArt::Pages && settings.ZweiSeitenProBlatt, {}))
        return 0;
    if (art != DruckArt::Pages)
        return runJob(choice, settings, art, program.document.AktuellesFormular, owner);
    return printStoredCalculation(program, owner, [&] {
        return runJob(choice, settings, art, program.document.AktuellesFormular, owner);
    });
}

int previewCommand(HostProgram& program, const platform::ui::Window* owner) {
    if (printJobRunning() || !formOpen(program))
        return 0;
    platform::ui::PreviewResult result = platform::ui::PreviewResult::Closed;
    {
        PrintJobLock lock;
        // The preview shows what a print would start with and changes no setting.
        PrintSettings settings = printSettings();
        const int seitenZahl = SeitenAnzahlBerechnen();
        preselectPrintSettings(settings, DruckArt::Pages, seitenZahl);
        if (settings.AlleSeiten) {
            settings.SeitenAuswahl.fill(true);
            settings.DruckVon = 1;
        }
        PrinterChoice choice;
        choice.setOrientation(settings.ZweiSeitenProBlatt ? PageOrientation::Landscape : PageOrientation::Portrait);
        result =
            platform::ui::showPrintPreview(owner, choice, kPrintCaption, [&](platform::canvas::PrinterCanvas& canvas) {
                return runFormPrintJob(canvas, settings).ok();
            });
    }
    if (result == platform::ui::PreviewResult::Print)
        return printCommand(program, owner, DruckArt::Pages);
    return 0;
}

int DruckenNachKonfigDatei(HostProgram& program, const platform::ui::Window* owner, const std::filesystem::path& path) {
    if (printJobRunning() || !formOpen(program))
        return 0;
    auto config = readPrintConfigFile(path);
    if (!config.ok())
        return 0;
    PrintJobLock lock;
    PrintSettings& settings = printSettings();
    const auto portraitPass = printConfigSettings(*config, PrintConfigPass::Portrait, settings);
    const auto landscapePass = printConfigSettings(*config, PrintConfigPass::Landscape, settings);
    if (!portraitPass && !landscapePass)
        return 1;
    const ObjNr formular = program.document.AktuellesFormular;
    PrinterChoice choice;
    choice.setOrientation(PageOrientation::Portrait);
    if (!choice.exec(owner, {kPrintCaption, summarizePrintConfig(*config)}))
        return 0;
    const auto file = choice.outputFile();
    return printStoredCalculation(program, owner, [&] {
        if (portraitPass) {
            settings = *portraitPass;
            if (runJob(choice, settings, DruckArt::Pages, formular, owner) != 1)
                return 0;
        }
        if (landscapePass) {
            choice.setOrientation(PageOrientation::Landscape);
            if (!choice.landscape()) {
                common::showMessage(programText(247, "You have set the '2 pages in one' option, you will now have "
                                                     "to apply Landscape in the Setup"));
                return 0;
            }
            // A second job into the same file would replace the first.
            if (portraitPass && file)
                choice.setOutputFile(secondFile(*file));
            settings = *landscapePass;
            if (runJob(choice, settings, DruckArt::Pages, formular, owner) != 1)
                return 0;
        }
        return 1;
    });
}

} // namespace host
