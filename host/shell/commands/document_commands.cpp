// The document commands on the open form.
#include "host/shell/commands/document_commands.h"

#include "host/draw/html_formula_export.h"
#include "host/draw/page_geometry.h"
#include "host/draw/placed_values.h"
#include "host/draw/xml_export.h"
#include "host/model/input_checks.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/file_dialog.h"
#include "host/shell/dialogs/form/config_dialog.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/program/command_rules.h"
#include "platform/base/paths.h"
#include "platform/base/program_dir.h"

#include <filesystem>
#include <functional>

namespace host {
namespace {

// A form number of 0 means no form is open.
bool formOpen(const HostProgram& program) { return program.document.AktuellesFormular != 0; }

// The form's file name with its extension replaced ("KEIL.DLP" -> "KEIL.XML"); a name without one gets it.
std::string withExtension(const std::string& fileName, const std::string& extension) {
    // The last dot counts, so "A.B.DLP" keeps "A.B" and becomes "A.B.XML".
    const std::size_t dot = fileName.find_last_of('.');
    return (dot == std::string::npos ? fileName : fileName.substr(0, dot)) + "." + extension;
}

// "KEIL.DLP" gives "KEIL", the base for export names such as "KEIL_formel.htm".
std::string withoutExtension(const std::string& fileName) {
    const std::size_t dot = fileName.find_last_of('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

// Gives a chosen file name without an extension the `extension` (".XML").
std::function<std::string(std::string)> extensionWhenMissing(const char* extension) {
    // The extension keeps the case given here, so "out" becomes "out.XML", while "out.xml" stays
    // as chosen.
    return [extension](std::string chosen) {
        return std::filesystem::path(chosen).has_extension() ? chosen : chosen + extension;
    };
}

// Command ids map to values by their offset from the first id: with firstId F, low 1 and current
// value 1, command F+2 gives 3 and moves the check from F to F+2. Ids before F give a value below
// low and ids past the range one above high, so both are refused.
std::optional<CheckMove> choose(int& value, int firstId, int low, int high, int commandId) {
    const int chosen = low + commandId - firstId;
    if (chosen < low || chosen > high || chosen == value)
        return std::nullopt;
    // The id to uncheck comes from the current value, so it must be taken before the value is
    // overwritten.
    const CheckMove move{firstId + value - low, commandId};
    value = chosen;
    return move;
}

} // namespace

std::filesystem::path formDirectoryPath(HostProgram& program) {
    const std::string& formDirectory = program.document.document().settings.FormularOrdner;
    const auto resolved = platform::resolveExisting(formDirectory, platform::programDirectory());
    // A folder that exists wins; otherwise the path is where it would be written, both with the
    // program directory as base.
    return resolved ? *resolved : platform::resolveForWrite(formDirectory, platform::programDirectory());
}

std::optional<CheckMove> chooseLineStyle(FormPages& pages, int commandId) {
    // Five styles, values 0 to 4.
    return choose(pages.LinienStil, command::kFirstLineStyle, 0, 4, commandId);
}

std::optional<CheckMove> chooseLineWidth(FormPages& pages, int commandId) {
    // Five widths, values 1 to 5.
    return choose(pages.LinienBreite, command::kFirstLineWidth, 1, 5, commandId);
}

int pageLabelsCommand(HostProgram& program, const platform::ui::Window*) {
    // The checks short-circuit, so the dialog opens only in master mode with a form open.
    if (!masterMode(program.session) || !formOpen(program) || !SeitenBeschriftungDialog())
        return 0;
    program.document.TexteGeaendert = 1;
    program.document.markFormEdited();
    // The labels may change how many pages there are, so the count is worked out again and stored
    // in pageCount.
    SeitenAnzahlErmitteln();
    program.document.pageCount = SeitenAnzahlBerechnen();
    return 1;
}

int clearInputsCommand(HostProgram& program, const platform::ui::Window*) {
    if (!formOpen(program))
        return 0;
    const auto answer = common::messageSink().ask(programText(308, "Are you sure!"), std::string(kModelCaption),
                                                  common::MessageButtons::OkCancel, common::MessageIcon::Error);
    // Any answer but OK leaves the status and the inputs as they were.
    if (answer != common::MessageAnswer::Ok)
        return 0;
    CalculationContext& context = program.document.document().calculation;
    // The status is reset before the inputs are cleared, and the values then count as changed.
    SetStatu(context, 0);
    EingabenLoeschen(context);
    program.document.WerteGeaendert = 1;
    return 1;
}

int newIdDeleteValuesCommand(HostProgram& program, const platform::ui::Window*) {
    if (!formOpen(program))
        return 0;
    // Never a save question: the values are to go.
    program.document.WerteGeaendert = 0;
    if (!program.document.OnOpenDocument(program.document.formPath()))
        return 0;
    // The status is reset only after a successful reload, so it applies to the reloaded
    // calculation.
    SetStatu(program.document.document().calculation, 0);
    return 1;
}

int newIdKeepValuesCommand(HostProgram& program, const platform::ui::Window*) {
    if (!formOpen(program))
        return 0;
    program.document.NeueBerechnungsNr();
    // The lists are renewed after the number changes; repaint is an optional callback and runs
    // only when set.
    ListenWerteAktualisieren();
    if (program.document.repaint)
        program.document.repaint();
    return 1;
}

int xmlExportCommand(HostProgram& program, const platform::ui::Window* owner) {
    if (!formOpen(program))
        return 0;
    FileRequest request;
    request.kind = FileRequest::Kind::Save;
    request.title = "XML-File";
    // The dialog opens in the form's own directory, not in the form folder of the settings.
    request.directory = program.document.FormularVerzeichnis;
    request.proposedName = withExtension(program.document.FormularDateiName, "XML");
    request.filters = {{"XML-Dateien (*.xml)", "*.xml"}, {"Alle Dateien (*.*)", "*.*"}};
    request.overwritePrompt = true;
    // The chosen name goes through the extension rule before it is returned as the target.
    const auto target = program.document.chooseSaveTarget(owner, request, extensionWhenMissing(".XML"));
    if (!target)
        return 0;
    XmlExportRequest xml;
    xml.target = *target;
    // The export gets the base name without its extension, the form number and the resolved form
    // directory.
    xml.formBaseName = withoutExtension(program.document.FormularDateiName);
    xml.formular = program.document.AktuellesFormular;
    xml.formDirectory = formDirectoryPath(program);
    const Parameter& settings = program.document.document().settings;
    xml.htmlDirectory = settings.HtmlOrdner;
    xml.htmlPictureDirectory = settings.HtmlBildOrdner;
    // The connection is looked up only when the export asks for a kind of data source.
    xml.dataSource = [](int kind) { return common::installed<XmlDataSources>().connection(kind); };
    if (!XmlExportieren(xml))
        return 0;
    // The success message shows only after the export returns true.
    common::showMessage("Export XML ist OK", std::string("Export XML"));
    return 1;
}

int htmlExportCommand(HostProgram& program, const platform::ui::Window* owner) {
    if (!formOpen(program))
        return 0;
    FileRequest request;
    request.kind = FileRequest::Kind::Save;
    request.title = "HTML Export";
    const std::filesystem::path formel = formDirectoryPath(program) / "Formel";
    std::error_code error;
    // The error_code overload keeps is_directory from throwing; a missing or unreadable "Formel"
    // folder falls back to the form's directory.
    request.directory =
        std::filesystem::is_directory(formel, error) ? formel.string() : program.document.FormularVerzeichnis;
    request.proposedName = withoutExtension(program.document.FormularDateiName) + "_formel.htm";
    request.filters = {{"HTML-Files (*.htm)", "*.htm"}, {"All Files (*.*)", "*.*"}};
    request.overwritePrompt = true;
    const auto target = program.document.chooseSaveTarget(owner, request, extensionWhenMissing(".HTM"));
    if (!target)
        return 0;
    HtmlFormelExport writer(*target);
    // The writer's result is the command's result.
    return writer.WriteHtmlFormulaTable();
}

int parametersCommand(HostProgram& program, const platform::ui::Window* owner) {
    // BenutzerModus 0 is master mode and gets master access; any other value gets user access.
    return runConfigDialog(owner, program.session.BenutzerModus == 0 ? ConfigAccess::Master : ConfigAccess::User);
}

} // namespace host
