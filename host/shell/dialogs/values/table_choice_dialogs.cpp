// The dialogs of list variables in the shell.
#include "host/shell/dialogs/values/table_choice_dialogs.h"

#include "dialog_ids/TAB_EINGABE.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/values/value_dialogs.h"
#include "platform/ui/dialog_template.h"

namespace host {
namespace {

using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Notification;

// TAB_FREI_EINGABE and ERG_TAB_EINGABE declare their fields under the names of TAB_EINGABE.
using namespace dialog_ids::tab_eingabe;

constexpr int kHelpGrowth = 52; // dialog units the dialog grows by to show a help text

// Keeps references to the request and the choice, so both must outlive the modal run;
// chooseTableRow keeps them alive by holding them as locals. Only OK writes to the choice.
class TableChoiceProcedure final : public platform::ui::OkCancelProcedure {
public:
    TableChoiceProcedure(const TableChoiceRequest& request, TableChoice& choice) : request_(request), choice_(choice) {}

    void init(Dialog& dialog) override {
        dialog.setCaption(request_.caption).logIfFailed();
        // The list of rows uses the fixed-pitch list font.
        dialog.setFont(kRows, ListenSchrift()).logIfFailed();
        for (const auto& entry : request_.entries)
            (void)dialog.addString(kRows, entry);
        // A selected row takes precedence. The preset text is used only when nothing is selected
        // and free text is allowed.
        if (request_.selected >= 0)
            dialog.setCurrentSelection(kRows, request_.selected).logIfFailed();
        else if (request_.freeText)
            dialog.setText(kRows, request_.preset).logIfFailed();
        // The help is handled before centring, so any growth of the dialog is included when it is
        // centred.
        showHelp(dialog);
        CentreDialog(dialog, 0);
    }

    void ok(Dialog& dialog) override {
        // If a list item is selected, its text is taken; otherwise the typed text is.
        const auto selected = dialog.currentSelection(kRows);
        std::string text;
        if (selected && *selected >= 0) {
            const auto item = dialog.itemText(kRows, *selected);
            text = item ? *item : std::string();
        } else {
            const auto typed = dialog.text(kRows);
            text = typed ? *typed : std::string();
        }
        // Only an exact match in the list counts as an entry; anything else gives -1.
        const auto found = dialog.findStringExact(kRows, text);
        choice_.entry = found ? *found : -1;
        choice_.text = text;
        // The index is checked against the request's own entries before it is used on them.
        if (choice_.entry >= 0 && choice_.entry < static_cast<int>(request_.entries.size())) {
            // The entry's text without its number column.
            std::string shown = request_.entries[choice_.entry];
            // Cuts at the last space and then drops the blanks before it. For example, "Steel
            // 12" gives "Steel". Text with no space is kept whole, and text made only of blanks
            // becomes empty.
            const auto end = shown.find_last_not_of(' ', shown.rfind(' '));
            choice_.text = end == std::string::npos ? std::string() : shown.substr(0, end + 1);
        }
        dialog.end(1);
    }

private:
    // The help area lies below the list: with a help text the dialog grows to show it.
    void showHelp(Dialog& dialog) {
        // Without a help text, the help area is hidden and the dialog keeps its size.
        const bool hasHelp = !request_.help.empty();
        dialog.show(kHelp, hasHelp).logIfFailed();
        if (!hasHelp)
            return;
        dialog.setFont(kHelp, ListenSchrift()).logIfFailed();
        dialog.setText(kHelp, request_.help).logIfFailed();
        growDialogDown(dialog, kHelpGrowth);
    }

    const TableChoiceRequest& request_;
    TableChoice& choice_;
};

} // namespace

platform::ui::FontSpec ListenSchrift() { return {.face = "Courier New", .height = -12}; }

int ShellTableInputDialogs::chooseTableRow(const TableChoiceRequest& request, TableChoice& choice) {
    TableChoiceProcedure procedure(request, choice);
    // Series results take precedence, then free text; otherwise the drop-down list TAB_EINGABE is
    // used.
    const char* name = request.seriesResults ? "ERG_TAB_EINGABE" : request.freeText ? "TAB_FREI_EINGABE" : "TAB_EINGABE";
    Dialog dialog(name, &procedure);
    const auto result = dialog.runModal(owner_);
    // A run that fails or ends with any value other than 1 gives 0.
    return result && *result == 1 ? 1 : 0;
}

int ShellTableInputDialogs::inputValue(const ValueInputRequest& request, double& value) {
    EingabeAustausch entry;
    entry.Prompt = request.prompt;
    entry.Hilfe = request.help;
    entry.HilfeVorhanden = request.help.empty() ? 0 : 1;
    entry.Wert = value;
    // Limit checking is off. In the value dialog tests, a value of 900 beyond the limits is taken
    // when this is 0.
    entry.GrenzwertPruefung = 0;
    ShellValueDialogs dialogs(owner_);
    // The caller's value changes only when the numeric dialog ends with 1.
    if (dialogs.numeric(entry) != 1)
        return 0;
    value = entry.Wert;
    return 1;
}

} // namespace host
