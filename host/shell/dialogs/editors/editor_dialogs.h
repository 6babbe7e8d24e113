// The condition and branch editors (VAR_BEDINGUNG, VAR_VERZWEIGUNG) and the formula solver's choice
// (SOLVE_FORMULA): their template file, which also holds the element dialogs, and the pieces the editors share.
#pragma once

#include "host/draw/form_printing.h"
#include "host/model/form_tables.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/base/program_dir.h"
#include "platform/ui/dialog.h"
#include "platform/ui/template_file.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// What an editor works on and what it reports back.
struct EditorRun {
    RecordStore& store;
    const FormTables& tables;
    // `FormularDrucken` of a listing (kind 3 conditions, 4 branches) with the dialog as owner.
    std::function<void(const platform::ui::Window* owner, DruckArt art)> print;
    // Set after a new record, an edit or a deletion.
    bool DialogGeaendert = false;
    bool WerteGeaendert = false;
};

// The condition editor VAR_BEDINGUNG; ends with 0.
int runConditionEditor(EditorRun& run, const platform::ui::Window* owner);
// The branch editor VAR_VERZWEIGUNG; ends with 0.
int runBranchEditor(EditorRun& run, const platform::ui::Window* owner);

// `ComboEintragSuchen`: the index of the entry of combo `id` that equals `text` byte for byte; -1 when none.
int ComboEintragSuchen(const platform::ui::Dialog& dialog, int id, std::string_view text);

// A variable as the editors list it, in `Variable` record order.
struct EditorVariable {
    std::string kurz;
    int varTyp = 0;
    std::string formel;
};
std::vector<EditorVariable> editorVariables(RecordStore& store, const FormTables& tables);
std::vector<std::string> shortNamesOf(const std::vector<EditorVariable>& variables);
const EditorVariable* findVariable(const std::vector<EditorVariable>& variables, std::string_view kurz);

// A list box of lines that widens its horizontal extent to 9 x the longest line + 9 pixels.
class EditorList {
public:
    explicit EditorList(int id) : id_(id) {}
    void fill(platform::ui::Dialog& dialog, const std::vector<std::string>& lines);
    void append(platform::ui::Dialog& dialog, const std::string& line);
    void replace(platform::ui::Dialog& dialog, int index, const std::string& line);

private:
    void widen(platform::ui::Dialog& dialog, const std::string& line);
    int id_;
    size_t longest_ = 0;
};

// Shows message `id` in the error box and puts the focus on `control` (none for 0).
void refuse(platform::ui::Dialog& dialog, int id, int control);

const platform::ui::ProgramDialogs& editorDialogs();
// Loads host_editors.dlg once (from the program directory by default).
platform::Status registerEditorDialogs(const std::filesystem::path& directory = platform::programDirectory());
// Runs template `name` with `procedure`; 0 after a message when the templates cannot be loaded.
int runEditorDialog(const char* name, platform::ui::DialogProcedure& procedure, const platform::ui::Window* owner);

} // namespace host
