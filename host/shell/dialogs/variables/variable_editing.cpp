// The shared parts of the variable definition dialogs.
#include "host/shell/dialogs/variables/variable_editing.h"

#include "dialog_ids/D_VEDIT.h"
#include "host/model/form_tables.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_text_font.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"
#include "platform/ui/dialog_typing.h"

#include <algorithm>

namespace host {
namespace {

// D_DEFINI declares the fields it shares with D_VEDIT under the same names.
using namespace dialog_ids::d_vedit;
// The compile stops if the two ids of the Greek label differ, since this file sets that label
// through `kGreekLabelControl`.
static_assert(kGreekLabel == kGreekLabelControl);
using platform::ui::Dialog;
using platform::ui::Notification;

// Parallel tables: index k of each holds the check box and the "Edit.." button of help text k, the
// same k as in `Hilf[k]`.
constexpr int kHelpBoxes[3] = {kHelpInput, kHelpBelow, kHelpAbove};
constexpr int kHelpEdits[3] = {kHelpInputEdit, kHelpBelowEdit, kHelpAboveEdit};
// `takeGreek` subtracts this same shift from a picked entry, so the list entries and the typed
// character depend on one value.
constexpr int kGreekShift = 62;
// Both limit combos are limited to this length in `init`, and `readLimits` cuts their text to it
// as well.
constexpr int kLimitLength = 15;

// `command` uses this to turn a clicked box or button id into its help text number k; -1 means the
// id is in neither table.
int helpIndex(const int (&ids)[3], int id) {
    for (int k = 0; k < 3; ++k)
        if (ids[k] == id)
            return k;
    return -1;
}

} // namespace

std::string variableName(ObjNr variable) {
    std::string name;
    if (variable != 0)
        recordStore().getText(formTables().Variable, variable, "Name", name);
    return name;
}

void fillVariableList(Dialog& dialog, int list, int name) {
    if (DialogTextFont) {
        dialog.setFont(list, *DialogTextFont).logIfFailed();
        dialog.setFont(name, *DialogTextFont).logIfFailed();
    }
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().Variable;
    // Tracks the longest entry in characters; the horizontal extent below is (longest + 1) times
    // `TextFontCharWidth`, so "Druck (p)" (9 characters) gives 10 widths.
    size_t longest = 0;
    for (ObjNr v = store.NextObjekt(table, 0); v != 0; v = store.NextObjekt(table, v)) {
        std::string kurz;
        store.getText(table, v, "Kurz", kurz);
        const std::string entry = variableName(v) + " (" + kurz + ")";
        longest = std::max(longest, entry.size());
        (void)dialog.addString(list, entry);
    }
    dialog.setHorizontalExtent(list, static_cast<int>(longest + 1) * TextFontCharWidth).logIfFailed();
}

int runVariableDialog(const char* name, platform::ui::DialogProcedure& procedure, const platform::ui::Window* owner) {
    // Registration runs on every call because later calls do nothing; its status goes to
    // `runProgramDialog` with the template name.
    return runProgramDialog(registerVariableDialogs(), name, procedure, owner);
}

void VariableEditing::init(Dialog& dialog, ObjNr leaveOut, const VariableEditRecord& fields) {
    // The Greek letters: the codes of A-Z and a-z raised by 62.
    for (int c = 'A' + kGreekShift; c <= 'Z' + kGreekShift; ++c)
        (void)dialog.addString(kGreekChoice, std::string(" ") + static_cast<char>(c));
    for (int c = 'a' + kGreekShift; c <= 'z' + kGreekShift; ++c)
        (void)dialog.addString(kGreekChoice, std::string(" ") + static_cast<char>(c));
    // Entries 0 to 25 come from the first loop, so 26 selects the first entry of the second loop.
    dialog.setCurrentSelection(kGreekChoice, 26).logIfFailed();
    const struct {
        int id;
        int limit;
    } texts[] = {{fields_.name, 255}, {fields_.kurz, 15}, {fields_.einheit, 31}, {fields_.formel, 255}};
    for (const auto& text : texts) {
        dialog.setTextLimit(text.id, text.limit).logIfFailed();
        dialog.addKeyFilter(text.id, GreekEditProc).logIfFailed();
        if (DialogTextFont)
            dialog.setFont(text.id, *DialogTextFont).logIfFailed();
    }
    // Filters added later see a keystroke first: the short name takes name characters only.
    dialog.addKeyFilter(fields_.kurz, NameCharEditProc).logIfFailed();
    if (DialogTextFont) {
        for (int id : {kGreekChoice, kMinimal, kMaximal})
            dialog.setFont(id, *DialogTextFont).logIfFailed();
    }
    // Kept in the object because `readLimits` checks typed limits against it and `addLimitChoice`
    // appends to it.
    choices_ = limitChoices(leaveOut);
    for (int id : {kMinimal, kMaximal}) {
        dialog.setTextLimit(id, kLimitLength).logIfFailed();
        for (const std::string& choice : choices_)
            (void)dialog.addString(id, choice);
    }
    showLimit(dialog, kMinimal, fields.Minimal);
    showLimit(dialog, kMaximal, fields.Maximal);
    // Each help wish starts from whether the record already has that text, and its "Edit.." button
    // is enabled only then.
    for (int k = 0; k < 3; ++k) {
        help_.setWanted(k, fields.Hilf[k] != 0);
        dialog.setCheck(kHelpBoxes[k], fields.Hilf[k] != 0).logIfFailed();
        dialog.enable(kHelpEdits[k], fields.Hilf[k] != 0).logIfFailed();
    }
    remembered_ = fields_.name;
    // `forgetField` clears the label and disables the take button but also zeroes `remembered_`.
    // The next line points it at the name field again.
    forgetField(dialog);
    remembered_ = fields_.name;
}

void VariableEditing::showLimit(Dialog& dialog, int id, const std::string& text) {
    // Entry 0 is "Keine": an empty text selects it, and a text found further down is selected.
    // Anything else, such as a number, clears the selection and is put into the edit part as text.
    auto index = dialog.findStringExact(id, text);
    if (!text.empty() && index.ok() && *index > 0) {
        dialog.setCurrentSelection(id, *index).logIfFailed();
    } else if (text.empty()) {
        dialog.setCurrentSelection(id, 0).logIfFailed();
    } else {
        dialog.setCurrentSelection(id, -1).logIfFailed();
        dialog.setText(id, text).logIfFailed();
    }
}

void VariableEditing::forgetField(Dialog& dialog) {
    // With 0, `takeGreek` shows message 228 until one of the four text fields sends a command
    // again.
    remembered_ = 0;
    dialog.setText(kGreekLabelControl, " ").logIfFailed();
    dialog.enable(kGreekTake, false).logIfFailed();
}

bool VariableEditing::command(Dialog& dialog, int id, Notification code) {
    // Any notification from one of the four text fields makes it the target of the Greek picker
    // and enables the take button.
    if (id == fields_.name || id == fields_.kurz || id == fields_.einheit || id == fields_.formel) {
        remembered_ = id;
        showGreekModeLabel(dialog);
        dialog.enable(kGreekTake, true).logIfFailed();
        return true;
    }
    if (id == kGreekTake) {
        if (code == Notification::Clicked)
            takeGreek(dialog);
        return true;
    }
    if (id == kGreekChoice)
        return true;
    // Of the notifications that are not clicks, only those from the limit combos count as handled.
    // The others go back to the caller.
    if (code != Notification::Clicked) {
        return id == kMinimal || id == kMaximal;
    }
    // Any other click ends the Greek target, so taking a letter afterwards needs a text field to
    // be chosen again.
    forgetField(dialog);
    if (const int k = helpIndex(kHelpBoxes, id); k >= 0) {
        // The wish is flipped from its stored state, not read from the box, and then the box and
        // the "Edit.." button are set from it.
        help_.setWanted(k, !help_.wanted(k));
        dialog.setCheck(id, help_.wanted(k)).logIfFailed();
        dialog.enable(kHelpEdits[k], help_.wanted(k)).logIfFailed();
        return true;
    }
    if (const int k = helpIndex(kHelpEdits, id); k >= 0) {
        // Editing starts from `current`'s own help text when a record is set; with no record, 0 is
        // passed.
        help_.edit(&dialog, k, current ? current->Hilf[k] : 0);
        return true;
    }
    return false;
}

void VariableEditing::takeGreek(Dialog& dialog) {
    if (remembered_ == 0) {
        ShowError(programText(228, "Where to!"));
        return;
    }
    auto index = dialog.currentSelection(kGreekChoice);
    auto entry = index.ok() && *index >= 0 ? dialog.itemText(kGreekChoice, *index) : platform::Result<std::string>(std::string());
    // Entries are a blank plus one letter, so a missing selection or a shorter entry leaves the
    // field untouched.
    if (!entry.ok() || entry->size() < 2)
        return;
    // The letter is typed at the caret in Greek mode: the field's filters give back the code it stands for.
    dialog.setFocus(remembered_).logIfFailed();
    // The user's Greek mode is saved and restored around the one typed character, so taking a
    // letter does not change it.
    const int mode = GreekMode;
    GreekMode = 1;
    platform::ui::typeCharacter(dialog, remembered_,
                                static_cast<char>(static_cast<unsigned char>((*entry)[1]) - kGreekShift))
        .logIfFailed();
    GreekMode = mode;
    showGreekModeLabel(dialog);
}

bool VariableEditing::readLimits(Dialog& dialog, VariableEditRecord& fields) const {
    int typ = 0;
    // The minimum is read first. If the maximum then fails, `fields.Minimal` is already set but
    // `Typ` is not, because `Typ` is assigned only after both pass.
    for (const auto& [id, side] : {std::pair{kMinimal, LimitSide::Minimum}, std::pair{kMaximal, LimitSide::Maximum}}) {
        const std::string text = controlText(dialog, id).substr(0, kLimitLength);
        const std::optional<int> bits = limitBits(text, choices_, side);
        if (!bits) {
            ShowError(programText(225, "Invalid border value"));
            dialog.setFocus(id).logIfFailed();
            return false;
        }
        // The bits of both sides are combined: a minimum "0" (0x02) with a listed maximum "-p"
        // (0x08) gives `Typ` 0x0A.
        typ |= *bits;
        (side == LimitSide::Minimum ? fields.Minimal : fields.Maximal) = text;
    }
    fields.Typ = typ;
    return true;
}

void VariableEditing::addLimitChoice(Dialog& dialog, const std::string& kurz) {
    // Both the short name and its negated form are appended, so `readLimits` accepts either one at
    // once.
    for (const std::string& choice : {kurz, "-" + kurz}) {
        choices_.push_back(choice);
        for (int id : {kMinimal, kMaximal})
            (void)dialog.addString(id, choice);
    }
}

void VariableEditing::resetLimits(Dialog& dialog) {
    for (int id : {kMinimal, kMaximal}) {
        // Entry 0 of both lists is "Keine", the first entry `limitChoices` makes.
        dialog.setCurrentSelection(id, 0).logIfFailed();
        dialog.setText(id, "Keine").logIfFailed();
    }
}

void VariableEditing::resetHelp(Dialog& dialog) {
    // The pending records now belong to the new variable, so they are dropped without being
    // deleted. The boxes are then cleared to match the cleared wishes.
    help_.handedOver();
    for (int k = 0; k < 3; ++k) {
        dialog.setCheck(kHelpBoxes[k], false).logIfFailed();
        dialog.enable(kHelpEdits[k], false).logIfFailed();
    }
}

} // namespace host
