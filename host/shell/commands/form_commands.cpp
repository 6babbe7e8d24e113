// The user commands on the form file.
#include "host/shell/commands/form_commands.h"

#include "host/data/program_calls.h"
#include "host/draw/page_geometry.h"
#include "host/model/form_file.h"
#include "host/model/form_file_header.h"
#include "host/model/input_checks.h"
#include "host/model/user_messages.h"
#include "host/shell/commands/archive_commands.h"
#include "host/shell/commands/header_mode.h"
#include "host/shell/dialogs/common/file_dialog.h"
#include "host/shell/dialogs/common/form_edits_question.h"
#include "host/shell/dialogs/form/form_dialogs.h"
#include "host/shell/program/command_rules.h"
#include "platform/base/paths.h"
#include "platform/base/program_dir.h"
#include "platform/ui/message_box.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

namespace host {
namespace {

bool hasStatusVariable() {
    // A non-zero object number means a variable with the short name "STATU" exists.
    return recordStore().FindObjekt(formTables().Variable, 0, "Kurz", FieldValue(std::string("STATU"))) != 0;
}

std::string upper(std::string text) {
    // Each char goes through unsigned char, so bytes above 127 reach toupper as valid values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Whether two form paths name one file: the same text without regard to case, or one existing file.
bool sameFile(const std::string& a, const std::string& b) {
    // The cheap text compare comes first; "forms\KEIL.DLP" and "FORMS\keil.dlp" match here.
    if (upper(a) == upper(b))
        return true;
    const std::filesystem::path base = platform::programDirectory();
    const auto first = platform::resolveExisting(a, base);
    const auto second = platform::resolveExisting(b, base);
    std::error_code error;
    // A path that does not resolve, or a failed compare, gives false instead of throwing.
    return first && second && std::filesystem::equivalent(*first, *second, error);
}

} // namespace

void setStatusForMode(HostProgram& program) {
    // Status 0 is set only in user mode (BenutzerModus 1) on a form with a STATU variable; master
    // mode and forms without it get 1.
    const bool userStatus = program.session.BenutzerModus == 1 && hasStatusVariable();
    SetStatu(program.document.document().calculation, userStatus ? 0 : 1);
}

namespace {

// A master's unsaved edits of the form itself: the question names the form and Yes saves its file. Nothing
// when there are none; else false when the question was cancelled or the save failed.
std::optional<bool> askToSaveFormEdits(HostProgram& program, SaveQuestion question) {
    HostDocument& document = program.document;
    // Only a master with edits and a file name is asked; std::nullopt lets the caller go on to the
    // question about values.
    if (!document.formEdited || program.session.BenutzerModus != 0 || document.FormularDateiName.empty())
        return std::nullopt;
    platform::ui::beep();
    const common::MessageAnswer answer = askUser(
        formEditsQuestion(document.document().AktuelleSprache, document.FormularDateiName), kModelCaption,
        question == SaveQuestion::YesNoCancel ? common::MessageButtons::YesNoCancel : common::MessageButtons::YesNo);
    // Cancel stops the caller; No goes on without saving; Yes depends on the save.
    if (answer == common::MessageAnswer::Cancel)
        return false;
    if (answer != common::MessageAnswer::Yes)
        return true;
    return document.save() != 0;
}

} // namespace

bool askToSaveChanges(HostProgram& program, const platform::ui::Window* owner, SaveQuestion question) {
    // When the form edits were asked about, the question about values is skipped.
    if (const std::optional<bool> asked = askToSaveFormEdits(program, question))
        return *asked;
    HostDocument& document = program.document;
    // With no changed values, or no file name to save under, there is nothing to ask.
    if (!document.WerteGeaendert || document.FormularDateiName.empty())
        return true;
    platform::ui::beep();
    const common::MessageAnswer answer = askUser(
        programText(324, "Do you want to save the calculation?"), kModelCaption,
        question == SaveQuestion::YesNoCancel ? common::MessageButtons::YesNoCancel : common::MessageButtons::YesNo);
    if (answer == common::MessageAnswer::Cancel)
        return false;
    if (answer != common::MessageAnswer::Yes)
        return true;
    // A master saves the values into the form's own file.
    if (program.session.BenutzerModus == 0)
        return document.save() != 0;
    // The separator follows the directory's own text: "C:\Forms" gives "C:\Forms\1_KEIL.DLP".
    const std::string separator = document.FormularVerzeichnis.find('\\') != std::string::npos ? "\\" : "/";
    const std::string proposed =
        (document.FormularVerzeichnis.empty() ? "" : document.FormularVerzeichnis + separator) + "1_" +
        document.FormularDateiName;
    std::string path = proposed;
    // Without an installed file chooser the proposed path is used as it is; with one, Cancel or an
    // empty choice returns false and the form stays open.
    if (fileChooserInstalled()) {
        const FileRequest request{.kind = FileRequest::Kind::Save,
                                  .directory = document.FormularVerzeichnis,
                                  .proposedName = "1_" + document.FormularDateiName,
                                  .filters = {{"Formular (*.dlp)", "*.dlp"}, {"Alle Dateien (*.*)", "*.*"}},
                                  .overwritePrompt = true};
        const auto choice = chooseFile(owner, request);
        if (!choice || choice->path.empty())
            return false;
        path = choice->path;
    }
    // User mode never writes over the form it opened, nor over a file the suite ships or its settings.
    if (sameFile(path, document.formPath()) || document.isSuiteFile(path)) {
        askUser(programText(233, "You have no access permission to this file"), kModelCaption,
                common::MessageButtons::Ok);
        return false;
    }
    // The values were wanted in a file: a failed write keeps the form open so that they are not lost.
    return FormularSpeichern(path) != 0;
}

int newFormCommand(HostProgram& program, const platform::ui::Window* owner) {
    // The header mode has to end, with its own question, before the question about values comes.
    if (!masterMode(program.session) || !KopfBeenden(program, owner))
        return 0;
    if (!askToSaveChanges(program, owner))
        return 0;
    NewFormValues values;
    values.directory = program.document.document().settings.FormularOrdner;
    if (!runNewFormDialog(owner, values))
        return 0;
    // Event commands 4 run after the dialog's OK and before the form is created, even if the
    // creation then fails.
    RunEventCommands(4);
    if (!program.document.NeuesFormularAnlegen(values))
        return 0;
    // The new form gets the status for the current mode.
    setStatusForMode(program);
    return 1;
}

namespace {

// NotLoaded is kept apart from Cancelled so that only a path that failed to load leaves the
// recent-file list.
enum class OpenResult { Opened, Cancelled, NotLoaded };

OpenResult openForm(HostProgram& program, const platform::ui::Window* owner, const std::string& path) {
    if (!KopfBeenden(program, owner))
        return OpenResult::Cancelled;
    // A master's edits of the form are offered for the form's file, not for the archive.
    if (const std::optional<bool> asked = askToSaveFormEdits(program, SaveQuestion::YesNoCancel)) {
        if (!*asked)
            return OpenResult::Cancelled;
    } else if (!askToArchiveChanges(program, owner)) {
        return OpenResult::Cancelled;
    }
    if (!program.document.OnOpenDocument(path))
        return OpenResult::NotLoaded;
    // Only a path that loaded is remembered.
    program.rememberOpenedFile(path);
    return OpenResult::Opened;
}

} // namespace

int openFormPath(HostProgram& program, const platform::ui::Window* owner, const std::string& path) {
    return openForm(program, owner, path) == OpenResult::Opened ? 1 : 0;
}

int openRecentFileCommand(HostProgram& program, const platform::ui::Window* owner, int index) {
    const std::vector<std::string>& files = program.recentFiles.files();
    // An index outside the list does nothing, including a negative one.
    if (index < 0 || index >= static_cast<int>(files.size()))
        return 0;
    // This is a copy, so it stays valid while the list is changed by remove.
    const std::string path = files[static_cast<std::size_t>(index)];
    const OpenResult result = openForm(program, owner, path);
    if (result == OpenResult::NotLoaded)
        program.recentFiles.remove(path);
    return result == OpenResult::Opened ? 1 : 0;
}

int openDroppedFile(HostProgram& program, const platform::ui::Window* owner, const std::string& path) {
    // The dropped path is classified like a command-line argument, and the classified path is
    // opened, not the dropped text.
    const StartRequest request = classifyCommandLine({path}, program.document.document().settings.FormularOrdner);
    if (request.kind != StartRequest::Kind::Form) {
        reportUnknownFileType(path);
        return 0;
    }
    return openFormPath(program, owner, request.path);
}

namespace {

// The file dialog of the form commands: form files first, no "ignoriere Verzeichnis".
FileRequest formFileRequest(FileRequest::Kind kind, const std::string& title, const std::string& directory,
                            const std::string& proposedName) {
    // Only a save asks before overwriting.
    return {.kind = kind,
            .title = title,
            .directory = directory,
            .proposedName = proposedName,
            .filters = {{"Formular (*.dlp)", "*.dlp"}, {"Alle Dateien (*.*)", "*.*"}},
            .overwritePrompt = kind == FileRequest::Kind::Save};
}

std::optional<std::string> chooseFormFile(const platform::ui::Window* owner, FileRequest::Kind kind,
                                          const std::string& title, const std::string& directory,
                                          const std::string& proposedName) {
    const auto choice = chooseFile(owner, formFileRequest(kind, title, directory, proposedName));
    // A cancelled dialog and an empty path both count as no choice.
    if (!choice || choice->path.empty())
        return std::nullopt;
    return choice->path;
}

} // namespace

int openFormCommand(HostProgram& program, const platform::ui::Window* owner) {
    const auto path =
        chooseFormFile(owner, FileRequest::Kind::Open, "Open", program.document.document().settings.FormularOrdner,
                       program.document.FormularDateiName);
    return path ? openFormPath(program, owner, *path) : 0;
}

int saveAsFormCommand(HostProgram& program, const platform::ui::Window* owner) {
    HostDocument& document = program.document;
    if (document.AktuellesFormular == 0)
        return 0;
    const auto& settings = document.document().settings;
    const auto path = document.chooseSaveTarget(
        owner,
        formFileRequest(FileRequest::Kind::Save, "Save As", settings.FormularOrdner,
                        (settings.GleicherNameSpeichern ? "" : "1_") + document.FormularDateiName),
        [](std::string chosen) {
            // The dot is looked for only after the last separator, so "C:\a.b\KEIL" still gets
            // ".DLP".
            const std::size_t name = chosen.find_last_of("\\/");
            if (chosen.find('.', name == std::string::npos ? 0 : name + 1) == std::string::npos)
                chosen += ".DLP";
            return chosen;
        });
    return path ? document.saveAs(*path) : 0;
}

int closeFormCommand(HostProgram& program, const platform::ui::Window* owner) {
    if (program.document.AktuellesFormular == 0)
        return 0;
    // The header being edited has no file name: the header mode ends (its own save question) and it closes.
    if (!KopfBeenden(program, owner))
        return 0;
    // Unsaved values are not thrown away without a word.
    if (!askToSaveChanges(program, owner))
        return 0;
    // The values are marked unchanged after closing, so no later question refers to the closed
    // form.
    program.document.FormularSchliessen();
    program.document.WerteGeaendert = 0;
    if (program.document.repaint)
        program.document.repaint();
    return 1;
}

int formInfoCommand(HostProgram& program, const platform::ui::Window* owner) {
    HostDocument& document = program.document;
    if (document.AktuellesFormular == 0)
        return 0;
    FormDocument& form = document.document();
    // The header fields are read from the form record before they are copied into info.
    GetFormularInfo(form.tables.Formular, document.AktuellesFormular);
    FormHeaderValues& header = form.header;
    FormInfo info{document.formPath(), header.shownTitel,      header.shownBeschreib,
                  header.shownGrosse,  header.FormularVersion, header.FormularIdNr};
    // In user mode the information is only shown and nothing can change.
    if (program.session.BenutzerModus == 1) {
        showFormInfo(owner, info);
        return 1;
    }
    // The size from before the dialog is kept so it can be compared afterwards.
    const std::string oldSize = info.grosse;
    if (!runFormChangeDialog(owner, info, program.pages.KopfModus))
        return 0;
    header.FormularIdNr = info.idNr;
    header.FormularVersion = info.version;
    // The id and version go into both the header values and the raw form header, so the two agree.
    writeHeaderIdAndVersion(header.FormularKopf, info.idNr, info.version);
    document.markFormEdited();
    document.TexteGeaendert = 1;
    header.editedTitel = info.titel;
    header.editedBeschreib = info.beschreib;
    header.editedGrosse = info.grosse;
    SetFormularInfo(form.tables.Formular, document.AktuellesFormular);
    // The page format is re-read only outside header mode and only when the size text changed;
    // "a4" after "A4" does not count.
    if (!program.pages.KopfModus && upper(info.grosse) != upper(oldSize)) {
        SeitenFormatLesen();
        SeitenMarkenAnpassen();
    }
    // The page count is worked out again after any change, even when the size stayed the same.
    SeitenAnzahlErmitteln();
    document.pageCount = SeitenAnzahlBerechnen();
    if (document.repaint)
        document.repaint();
    return 1;
}

} // namespace host
