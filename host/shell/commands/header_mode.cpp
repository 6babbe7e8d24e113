// Header mode and the insertion of header templates.
#include "host/shell/commands/header_mode.h"

#include "host/draw/form_records.h"
#include "host/model/form_file_paths.h"
#include "host/model/user_messages.h"
#include "host/shell/commands/document_commands.h"
#include "host/shell/commands/form_commands.h"
#include "host/draw/header_templates.h"
#include "platform/ui/event_loop.h"

#include <optional>

namespace host {
namespace {

constexpr const char* kDiscardHeaderQuestion = "The header has not been saved.\nDiscard it?";

// The directory (or the forms directory when empty) joined with the name.
std::string fullName(HostProgram& program, const std::string& directory, const std::string& name) {
    return joinPath(directory.empty() ? formDirectoryPath(program).string() : directory, name);
}

// A name the dialog gave without an extension takes `extension`.
std::string withDefaultExtension(std::string path, const char* extension) {
    const PathPieces parts = PfadZerlegen(path);
    if (parts.extension.empty() && !path.ends_with('.'))
        path += extension;
    return path;
}

struct DirectoryAndName {
    std::string directory; // drive and directory, without a trailing separator
    std::string name;      // name and extension
};

DirectoryAndName splitChosen(const std::string& path) {
    const std::size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos)
        return {{}, path};
    return {path.substr(0, separator), path.substr(separator + 1)};
}

bool headHasElements() {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().FonElement;
    if (table == nullptr)
        return false;
    for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
        Element element;
        if (readElement(nr, element) && element.Typ != 'P')
            return true;
    }
    return false;
}

// The marked regions belong to the form that goes.
void forgetMarking(HostProgram& program) {
    leaveMarking(program.editing);
    program.editing.markiert.clear();
}

// A form that has never been written gets a file first, so that it can come back; a changed one is offered
// for saving. False when the user cancelled or the save failed: the form stays as it was.
bool keepOpenForm(HostProgram& program, const platform::ui::Window* owner) {
    HostDocument& document = program.document;
    if (document.AktuellesFormular == 0)
        return true;
    if (document.FormularDateiName.empty()) {
        const FileRequest request{.kind = FileRequest::Kind::Save,
                                  .title = "Speichern unter",
                                  .directory = formDirectoryPath(program).string(),
                                  .filters = {{"Formular (*.dlp)", "*.dlp"}, {"Alle Dateien (*.*)", "*.*"}},
                                  .overwritePrompt = true};
        const std::optional<FileChoice> choice = chooseFile(owner, request);
        if (!choice || choice->path.empty())
            return false;
        return document.saveAs(withDefaultExtension(choice->path, ".DLP")) == 1;
    }
    const std::string path = fullName(program, document.FormularVerzeichnis, document.FormularDateiName);
    if (!existingFile(path))
        return document.saveAs(path) == 1;
    return askToSaveChanges(program, owner, SaveQuestion::YesNoCancel);
}

// Opens the remembered form again; one that is gone or cannot be read is named.
void reopenRemembered(HostProgram& program) {
    const HeaderModeMemory& memory = headerModeMemory();
    if (memory.GemerkteDatei.empty())
        return;
    const std::string path = fullName(program, memory.GemerkterPfad, memory.GemerkteDatei);
    const std::optional<std::filesystem::path> file = existingFile(path);
    bool opened = false;
    if (file) {
        platform::ui::WaitCursor cursor;
        opened = program.document.OnOpenDocument(file->string()) == 1;
    }
    if (!opened) {
        ShowError(programText(197, "File cannot be loaded!") + "\n" + path);
        return;
    }
    program.rememberOpenedFile(file->string());
}

// Writes the head as the chosen template. False when the user cancelled or the file could not be written.
bool saveHead(HostProgram& program, const platform::ui::Window* owner) {
    const std::optional<FileChoice> choice = chooseFile(owner, headerTemplateRequest(program, FileRequest::Kind::Save));
    if (!choice || choice->path.empty())
        return false;
    const DirectoryAndName chosen = splitChosen(withDefaultExtension(choice->path, ".KOP"));
    HostDocument& document = program.document;
    RecordStore& store = recordStore();
    const KlasseHandle formular = formTables().Formular;
    store.setText(formular, document.AktuellesFormular, "Pfad", chosen.directory);
    store.setText(formular, document.AktuellesFormular, "FileName", chosen.name);
    store.setText(formular, document.AktuellesFormular, "Grosse", "DIN-A4");
    store.setText(formular, document.AktuellesFormular, "Titel", "");
    store.setText(formular, document.AktuellesFormular, "Beschreib", "");
    document.FormularVerzeichnis = chosen.directory;
    document.FormularDateiName = chosen.name;
    platform::ui::WaitCursor cursor;
    if (KopfSpeichern(chosen.directory, chosen.name) != 1)
        return false;
    document.WerteGeaendert = 0;
    document.formEdited = false;
    return true;
}

bool leaveHeaderMode(HostProgram& program, const platform::ui::Window* owner) {
    if (headHasElements() && !saveHead(program, owner)) {
        // The head is the master's work: it goes only when the master says so.
        if (askUser(kDiscardHeaderQuestion, kModelCaption, common::MessageButtons::YesNo) != common::MessageAnswer::Yes)
            return false;
        program.document.WerteGeaendert = 0;
        program.document.formEdited = false;
    }
    forgetMarking(program);
    program.pages.KopfModus = false;
    if (!headerModeMemory().KopfOhneNeuladen)
        reopenRemembered(program);
    return true;
}

bool enterHeaderMode(HostProgram& program, const platform::ui::Window* owner) {
    if (!keepOpenForm(program, owner))
        return false;
    HeaderModeMemory& memory = headerModeMemory();
    const HostDocument& document = program.document;
    memory.GemerkterPfad = document.AktuellesFormular != 0 ? document.FormularVerzeichnis : std::string();
    memory.GemerkteDatei = document.AktuellesFormular != 0 ? document.FormularDateiName : std::string();
    forgetMarking(program);
    NewFormValues values;
    values.directory = program.document.document().settings.FormularOrdner;
    // The caption says that a header, not a form, is being edited now.
    values.title = programText(115, "Create KALDOR - File-Header");
    if (!program.document.NeuesFormularAnlegen(values)) {
        reopenRemembered(program);
        return false;
    }
    program.pages.KopfModus = true;
    return true;
}

} // namespace

HeaderModeMemory& headerModeMemory() {
    static HeaderModeMemory memory;
    return memory;
}

FileRequest headerTemplateRequest(HostProgram& program, FileRequest::Kind kind) {
    FileRequest request;
    request.kind = kind;
    request.title = kind == FileRequest::Kind::Save ? "Kopf Speichern" : std::string();
    request.directory = formDirectoryPath(program).string();
    request.filters = {{programText(114, "KALDOR-File-Header") + " (*.kop)", "*.kop"}, {"All Files (*.*)", "*.*"}};
    request.overwritePrompt = kind == FileRequest::Kind::Save;
    return request;
}

int KopfBearbeiten(HostProgram& program, const platform::ui::Window* owner) {
    const bool changed = program.pages.KopfModus ? leaveHeaderMode(program, owner) : enterHeaderMode(program, owner);
    repressTool(program.editing);
    return changed ? 1 : 0;
}

bool KopfBeenden(HostProgram& program, const platform::ui::Window* owner) {
    if (!program.pages.KopfModus)
        return true;
    HeaderModeMemory& memory = headerModeMemory();
    memory.KopfOhneNeuladen = true;
    KopfBearbeiten(program, owner);
    memory.KopfOhneNeuladen = false;
    return !program.pages.KopfModus;
}

int KopfLaden(HostProgram& program, const platform::ui::Window* owner) {
    int inserted = 0;
    if (program.document.AktuellesFormular != 0) {
        const std::optional<FileChoice> choice =
            chooseFile(owner, headerTemplateRequest(program, FileRequest::Kind::Open));
        if (choice && !choice->path.empty()) {
            const DirectoryAndName chosen = splitChosen(choice->path);
            // The head's elements get new regions: the marked ones would name others.
            forgetMarking(program);
            inserted = KopfEinfuegen(chosen.directory, chosen.name);
            if (inserted == 1) {
                program.document.markFormEdited();
                if (program.document.repaint)
                    program.document.repaint();
            }
        }
    }
    repressTool(program.editing);
    return inserted;
}

} // namespace host
