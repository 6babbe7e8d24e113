// What D_DEFINI and D_VEDIT share: the Greek letter picker, the limit lists, the help-text boxes, and reading
// the limits into `Typ`.
#pragma once

#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/variables/variable_fields.h"
#include "platform/ui/dialog.h"

#include <string>
#include <vector>

namespace host {

// The ids of the four text fields of one of the dialogs.
struct VariableTextFields {
    int name, kurz, einheit, formel;
};

class VariableEditing {
public:
    explicit VariableEditing(VariableTextFields fields) : fields_(fields) {}

    // The Greek picker, the text fields' limits, filters and font, the limit lists (leaving out `leaveOut`), the
    // help boxes as `fields` has them.
    void init(platform::ui::Dialog& dialog, ObjNr leaveOut, const VariableEditRecord& fields);

    // Handles the commands of the shared controls; true when it did.
    bool command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code);

    // Reads both limits into `fields` (`Minimal`, `Maximal`, `Typ`); false after message 225 with the focus on
    // the field.
    bool readLimits(platform::ui::Dialog& dialog, VariableEditRecord& fields) const;

    // Adds a new variable's short name to both limit lists, and shows "Keine" in both.
    void addLimitChoice(platform::ui::Dialog& dialog, const std::string& kurz);
    void resetLimits(platform::ui::Dialog& dialog);
    // Clears the help boxes for the next variable.
    void resetHelp(platform::ui::Dialog& dialog);

    // Shows a limit text: the list entry when it is one, else the text.
    void showLimit(platform::ui::Dialog& dialog, int id, const std::string& text);

    PendingHelpTexts& help() { return help_; }
    VariableEditRecord* current = nullptr; // the record whose help texts "Edit.." starts from

private:
    void takeGreek(platform::ui::Dialog& dialog);
    void forgetField(platform::ui::Dialog& dialog);

    VariableTextFields fields_;
    std::vector<std::string> choices_;
    PendingHelpTexts help_;
    int remembered_ = 0;
};


// Fills `list` with one entry "Name (Kurz)" per variable in record order, wide enough to scroll to the longest,
// in the dialog text font (with `name`, the static that shows the chosen variable's name).
void fillVariableList(platform::ui::Dialog& dialog, int list, int name);
// The `Name` of a variable; empty for none.
std::string variableName(ObjNr variable);

// Registers the variable dialogs' templates and runs one modally; its result, 0 when it could not be shown.
int runVariableDialog(const char* name, platform::ui::DialogProcedure& procedure, const platform::ui::Window* owner);

} // namespace host
