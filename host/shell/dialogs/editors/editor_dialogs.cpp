// The template file of the editors and the pieces they share.
#include "host/shell/dialogs/editors/editor_dialogs.h"

#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"

#include <algorithm>

namespace host {

using platform::ui::Dialog;

// Example: for the items "abc" and "ABC" and the text "ABC", the first hit 0 does not match
// exactly. The search goes on after 0 and finds 1, which matches, so 1 is returned. Returns -1
// when a query fails, nothing is found, or the hits come back to the first one.
int ComboEintragSuchen(const Dialog& dialog, int id, std::string_view text) {
    // The list search ignores case: step through its hits until one matches exactly or it wraps around.
    int first = -1;
    int after = -1;
    for (;;) {
        auto hit = dialog.findStringExact(id, text, after);
        if (!hit.ok() || *hit < 0 || *hit == first)
            return -1;
        if (first < 0)
            first = *hit;
        auto item = dialog.itemText(id, *hit);
        if (item.ok() && *item == text)
            return *hit;
        after = *hit;
    }
}

// Walks the variable table from NextObjekt(t, 0) until it gives 0, keeping the store's order.
std::vector<EditorVariable> editorVariables(RecordStore& store, const FormTables& tables) {
    std::vector<EditorVariable> result;
    const KlasseHandle t = tables.Variable;
    for (ObjNr nr = store.NextObjekt(t, 0); nr != 0; nr = store.NextObjekt(t, nr)) {
        EditorVariable v;
        std::int32_t varTyp = 0;
        store.getText(t, nr, "Kurz", v.kurz);
        store.getInt(t, nr, "VarTyp", varTyp);
        store.getText(t, nr, "Formel", v.formel);
        v.varTyp = static_cast<std::int8_t>(varTyp); // a signed byte
        result.push_back(std::move(v));
    }
    return result;
}

std::vector<std::string> shortNamesOf(const std::vector<EditorVariable>& variables) {
    std::vector<std::string> names;
    for (const EditorVariable& v : variables)
        names.push_back(v.kurz);
    return names;
}

// Returns the first match. The pointer goes into `variables` and is valid only while that vector
// is unchanged.
const EditorVariable* findVariable(const std::vector<EditorVariable>& variables, std::string_view kurz) {
    auto it = std::find_if(variables.begin(), variables.end(), [&](const EditorVariable& v) { return v.kurz == kurz; });
    return it == variables.end() ? nullptr : &*it;
}

// longest_ is not reset here, so the horizontal extent only grows over the list's life.
void EditorList::fill(Dialog& dialog, const std::vector<std::string>& lines) {
    dialog.resetContent(id_).logIfFailed();
    for (const std::string& line : lines)
        append(dialog, line);
}

void EditorList::append(Dialog& dialog, const std::string& line) {
    (void)dialog.addString(id_, line);
    widen(dialog, line);
}

// Deleting and then inserting at the same index keeps the line in its place in the list.
void EditorList::replace(Dialog& dialog, int index, const std::string& line) {
    dialog.deleteString(id_, index).logIfFailed();
    (void)dialog.insertString(id_, index, line);
    widen(dialog, line);
}

// The width is 9 per character plus 9. For example, a 20-character line gives 189. Shorter lines
// never shrink it.
void EditorList::widen(Dialog& dialog, const std::string& line) {
    if (line.size() <= longest_)
        return;
    longest_ = line.size();
    dialog.setHorizontalExtent(id_, 9 * static_cast<int>(longest_) + 9).logIfFailed();
}

void refuse(Dialog& dialog, int id, int control) {
    // Only 219, 224 and 225 have their own fallback text. Any other id falls back to the memory
    // message.
    const char* fallback = id == 219   ? "Input is not complete!"
                           : id == 224 ? "Invalid option!"
                           : id == 225 ? "Invalid border value"
                                       : "Insufficient memory available!";
    ShowError(programText(id, fallback));
    if (control != 0)
        dialog.setFocus(control).logIfFailed();
}

// A function-local static, so every caller shares this one template file.
const platform::ui::ProgramDialogs& editorDialogs() {
    static const platform::ui::ProgramDialogs dialogs{"host_editors.dlg"};
    return dialogs;
}

platform::Status registerEditorDialogs(const std::filesystem::path& directory) {
    return loadTemplatesOnce(editorDialogs(), directory);
}

// Every run asks for the templates to be registered. loadTemplatesOnce loads them once, and
// runProgramDialog receives its status.
int runEditorDialog(const char* name, platform::ui::DialogProcedure& procedure, const platform::ui::Window* owner) {
    return runProgramDialog(registerEditorDialogs(), name, procedure, owner);
}

} // namespace host
