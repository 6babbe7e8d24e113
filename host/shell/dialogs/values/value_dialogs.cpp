// The value dialogs of the form view.
#include "host/shell/dialogs/values/value_dialogs.h"

#include "common/message_sink.h"
#include "dialog_ids/D_EINGABE.h"
#include "dialog_ids/D_LIST_EINGABE.h"
#include "dialog_ids/D_STRING_EINGABE.h"
#include "dialog_ids/LIST_EINGABE.h"
#include "host/draw/draw_services.h"
#include "host/draw/form_records.h"
#include "host/draw/placed_values.h"
#include "host/model/form_document.h"
#include "host/model/input_checks.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/values/value_dialog_texts.h"
#include "platform/base/numbers.h"

#include <algorithm>
#include <array>

namespace host {

namespace {

using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Notification;
// D_STRING_EINGABE and D_LIST_EINGABE declare their fields under the names of D_EINGABE.
using namespace dialog_ids::d_eingabe;
using namespace dialog_ids::list_eingabe;
using dialog_ids::d_list_eingabe::kValueList;
using dialog_ids::d_list_eingabe::kValueListOk;
// The text dialog's Greek label is addressed by the name brought in by the using-directives above.
// This assert keeps D_STRING_EINGABE's own id equal to it.
static_assert(dialog_ids::d_string_eingabe::kGreekLabel == kGreekLabelControl);

// The help area below the fields: the dialog grows by this many dialog units when there is a help text.
constexpr int kHelpGrowth = 52;

// A text that can't be read comes back empty, so callers treat it like an empty field, which both
// OK handlers refuse.
std::string textOf(Dialog& dialog, int id) {
    auto text = dialog.text(id);
    return text ? *text : std::string();
}

// Strips spaces and tabs from both ends; "  12.5\t" gives "12.5". An all-blank text makes both
// finds npos and gives an empty string.
std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The help area lies below the visible fields: with a help text the dialog grows to show it.
void showHelp(Dialog& dialog, const EingabeAustausch& entry) {
    // A dialog template without the help control is left as it is.
    if (!dialog.hasControl(kValueHelp))
        return;
    dialog.setReadOnly(kValueHelp, true).logIfFailed();
    if (!entry.HilfeVorhanden) {
        dialog.show(kValueHelp, false).logIfFailed();
        return;
    }
    dialog.setText(kValueHelp, entry.Hilfe).logIfFailed();
    // The growth happens before `CentreDialog` in `showPromptAndHelp`, so the centring uses the
    // grown size.
    growDialogDown(dialog, kHelpGrowth);
}

// The shared start of the dialogs: the prompt, the help text, centred last.
void showPromptAndHelp(Dialog& dialog, const EingabeAustausch& entry, const std::string& prompt) {
    dialog.setText(kValuePrompt, prompt).logIfFailed();
    showHelp(dialog, entry);
    CentreDialog(dialog, 0);
}

void showLimits(Dialog& dialog, ObjNr variable) {
    const ShownLimits limits = shownLimitsOf(variable);
    dialog.setText(kValueMinimum, limits.minimum).logIfFailed();
    dialog.setText(kValueMaximum, limits.maximum).logIfFailed();
}

// The number of a typed text; nothing for an empty text or one that is no number.
std::optional<double> typedNumber(const std::string& text) {
    const std::string number = trimmed(text);
    // An empty text after trimming is refused without parsing. Otherwise `parseNumber` decides,
    // and its empty result is refused too.
    return number.empty() ? std::nullopt : platform::parseNumber(platform::withDecimalPoint(number));
}

// D_EINGABE for one number. It ends with 1 after an accepted OK (`Wert` set), 2 on "No Input" and
// 0 on Cancel; `ValueEntry::numeric` reads these codes.
class NumericProcedure final : public platform::ui::DialogProcedure {
public:
    explicit NumericProcedure(EingabeAustausch& entry) : entry_(entry) {}
    void init(Dialog& dialog) override {
        const std::array<std::string, 6> labels = valueInputLabels(currentFormDocument().AktuelleSprache);
        // The ids are in the order of `valueInputLabels`. An empty label (unknown language) leaves
        // the template's text.
        const int ids[] = {kValuePreviousLabel, IDCANCEL, kValueNoInput, IDOK, kValueMinimumLabel, kValueMaximumLabel};
        for (size_t i = 0; i < labels.size(); ++i)
            if (!labels[i].empty())
                dialog.setText(ids[i], labels[i]).logIfFailed();
        // The previous value shows only when the record's status is not 0, with 10 significant
        // digits: 3.14159265358979 shows "3.141592654".
        const std::string previous = entry_.valueStatus != 0 ? formatSignificantDigits(entry_.Wert, 10) : std::string();
        dialog.setText(kValuePrevious, previous).logIfFailed();
        dialog.setTextLimit(kValueText, kTypedLength).logIfFailed();
        dialog.addKeyFilter(kValueText, NumberEditProc).logIfFailed();
        // A typed starting character seeds the field; otherwise it starts with the previous value,
        // which is empty when there is none.
        if (entry_.TextVorgabe)
            dialog.setText(kValueText, entry_.Text).logIfFailed();
        else
            dialog.setText(kValueText, previous).logIfFailed();
        showLimits(dialog, entry_.Variable);
        showPromptAndHelp(dialog, entry_, entry_.Prompt);
        dialog.setFocus(kValueText).logIfFailed();
        // Start 0 selects the whole previous value, so typing replaces it. A typed starting
        // character gets start -1 instead of being selected whole.
        dialog.setEditSelection(kValueText, entry_.TextVorgabe ? -1 : 0, -1).logIfFailed();
    }
    void command(Dialog& dialog, int id, Notification code) override {
        // Only button clicks matter; other notifications such as edit changes are ignored.
        if (code != Notification::Clicked)
            return;
        if (id == IDCANCEL)
            dialog.end(0);
        else if (id == kValueNoInput)
            dialog.end(2);
        else if (id == IDOK)
            ok(dialog);
    }

private:
    // The longest number text the edit field accepts.
    static constexpr int kTypedLength = 49;

    // The number is checked first, then the limits. On either failure the dialog stays open with
    // the focus back in the field and `entry_.Wert` untouched.
    void ok(Dialog& dialog) {
        const std::optional<double> value = typedNumber(textOf(dialog, kValueText));
        if (!value) {
            ShowError(kInputNotComplete);
            dialog.setFocus(kValueText).logIfFailed();
            return;
        }
        if (entry_.GrenzwertPruefung) {
            ValueRecord record;
            readValue(entry_.WertObjekt, record);
            // The limit check gets the index of the value record being edited, so a list element
            // is checked under its own index.
            const std::string broken = entryLimitMessage(calculationContext(), entry_.Variable, *value, record.Index);
            if (!broken.empty()) {
                ShowError(broken);
                dialog.setFocus(kValueText).logIfFailed();
                return;
            }
        }
        // `Wert` is written only after both checks pass, so a Cancel after a refused OK leaves the
        // caller's value.
        entry_.Wert = *value;
        dialog.end(1);
    }

    EingabeAustausch& entry_;
};

// D_STRING_EINGABE for a text variable. It ends with 1 and the edited `Text`, or 0 on Cancel.
class TextProcedure final : public platform::ui::DialogProcedure {
public:
    explicit TextProcedure(EingabeAustausch& entry) : entry_(entry) {}
    void init(Dialog& dialog) override {
        VariableView variable;
        readVariable(entry_.Variable, variable);
        // Field width 40 gives 40, 300 gives 255, and 0 or less gives 255.
        limit_ = variable.Feldweite > 0 ? std::min<size_t>(variable.Feldweite, EingabeAustausch::kTextLimit)
                                        : EingabeAustausch::kTextLimit;
        dialog.setTextLimit(kValueText, static_cast<int>(limit_)).logIfFailed();
        dialog.addKeyFilter(kValueText, GreekEditProc).logIfFailed();
        dialog.setText(kValueText, entry_.Text).logIfFailed();
        dialog.setEditSelection(kValueText, entry_.TextVorgabe ? -1 : 0, -1).logIfFailed();
        showGreekModeLabel(dialog);
        showPromptAndHelp(dialog, entry_, entry_.Prompt);
        dialog.setFocus(kValueText).logIfFailed();
    }
    void command(Dialog& dialog, int id, Notification code) override {
        if (code != Notification::Clicked)
            return;
        if (id == IDCANCEL) {
            dialog.end(0);
        } else if (id == IDOK) {
            // Form texts are Windows-1252: a character outside it is refused rather than stored as "?".
            if (const auto unstorable = dialog.unstorableCharacter(kValueText)) {
                common::messageSink().ask(platform::formatC("The text cannot hold the character %s (character %d "
                                                            "of the text). Please replace it.",
                                                            unstorable->name().c_str(), unstorable->position),
                                          std::nullopt, common::MessageButtons::Ok, common::MessageIcon::Warning);
                dialog.setFocus(kValueText).logIfFailed();
                return;
            }
            // The text is cut to `limit_` on top of the control's own limit. Blanks are not
            // trimmed, so a text of only spaces passes the empty check.
            const std::string text = textOf(dialog, kValueText).substr(0, limit_);
            if (text.empty()) {
                ShowError(kInputNotComplete);
                dialog.setFocus(kValueText).logIfFailed();
                return;
            }
            entry_.Text = text;
            dialog.end(1);
        }
    }

private:
    EingabeAustausch& entry_;
    size_t limit_ = EingabeAustausch::kTextLimit;
};

// Every entry of a list: the one being edited is in the edit field; Enter goes to the next.
class ListChoiceProcedure final : public platform::ui::DialogProcedure {
public:
    explicit ListChoiceProcedure(EingabeAustausch& entry) : entry_(entry) {}
    void init(Dialog& dialog) override {
        readVariable(entry_.Variable, variable_);
        RecordStore& store = recordStore();
        const KlasseHandle table = formTables().VarWert;
        // Collects the variable's value records in `FindObjekt` order, at most `Anzahl` of them,
        // skipping unreadable ones. List position i therefore matches `records_[i]`, `values_[i]`
        // and list item i. "%lf" shows six decimals, so 2.5 shows "2.500000".
        for (ObjNr w = store.FindObjekt(table, 0, "VarObj", FieldValue(entry_.Variable));
             w != 0 && static_cast<int>(records_.size()) < variable_.Anzahl;
             w = store.FindObjekt(table, w, "VarObj", FieldValue(entry_.Variable))) {
            ValueRecord value;
            if (!readValue(w, value))
                continue;
            records_.push_back(value);
            values_.push_back(value.Wert);
            (void)dialog.addString(kValueList, platform::formatC("%lf", value.Wert));
        }
        // With no readable record the dialog ends with 0 at once, which the caller treats as
        // Cancel.
        if (values_.empty()) {
            insufficientMemory();
            dialog.end(0);
            return;
        }
        // Keeps the starting position inside the list: `ListenIndex` 7 with 5 values becomes 4.
        // `values_` is not empty here, so the upper bound is at least 0, as `std::clamp` needs.
        start_ = std::clamp(entry_.ListenIndex, 0, static_cast<int>(values_.size()) - 1);
        showLimits(dialog, entry_.Variable);
        showPromptAndHelp(dialog, entry_, prompt(start_));
        select(dialog, start_);
    }
    void command(Dialog& dialog, int id, Notification code) override {
        // Choosing another list item goes through `select`, which first takes the field's text
        // into the entry being left. A failed read or -1 (no selection) is ignored.
        if (id == kValueList && code == Notification::SelChange) {
            auto selected = dialog.currentSelection(kValueList);
            if (selected.ok() && *selected >= 0 && *selected < static_cast<int>(values_.size()))
                select(dialog, *selected);
            return;
        }
        if (code != Notification::Clicked)
            return;
        if (id == IDCANCEL) {
            dialog.end(0);
        } else if (id == IDOK) { // Enter: the next entry, after the last the first
            // `editing_` is at least 0 once `init` has selected. With 5 values, Enter on position
            // 4 goes to 0.
            select(dialog, (editing_ + 1) % static_cast<int>(values_.size()));
        } else if (id == kValueListOk) {
            // This button accepts the list; Enter only moves on.
            ok(dialog);
        }
    }

private:
    // The position shows 1-based: index 2 gives "Name [3]:".
    std::string prompt(int index) const { return platform::formatC("%s [%d]:", entry_.Prompt.c_str(), index + 1); }

    // Takes the edited text into its entry (a text that is no number leaves the entry as it was).
    void takeEdited(Dialog& dialog) {
        // `editing_` is -1 before the first select and when `ok()` reselects after a refused
        // entry; nothing is taken then.
        if (editing_ < 0)
            return;
        // The text is cut to 300 characters before parsing. A text that is no number leaves both
        // the value and the list item as they were. The item is replaced by delete and insert at
        // the same position, so the list order holds.
        if (const auto value = typedNumber(textOf(dialog, kValueText).substr(0, 300))) {
            values_[editing_] = *value;
            dialog.deleteString(kValueList, editing_).logIfFailed();
            (void)dialog.insertString(kValueList, editing_, platform::formatC("%lf", *value));
        }
        // A visited position counts toward `highest_` even when its text was no number.
        highest_ = std::max(highest_, editing_);
    }

    // The old edit is taken before `editing_` moves on; otherwise the field's text would go into
    // the new position. The field is then filled from the list item, so it shows the "%lf" form.
    void select(Dialog& dialog, int index) {
        takeEdited(dialog);
        editing_ = index;
        highest_ = std::max(highest_, index);
        dialog.setCurrentSelection(kValueList, index).logIfFailed();
        auto item = dialog.itemText(kValueList, index);
        dialog.setText(kValueText, item.ok() ? *item : std::string()).logIfFailed();
        dialog.setText(kValuePrompt, prompt(index)).logIfFailed();
        dialog.setFocus(kValueText).logIfFailed();
        dialog.setEditSelection(kValueText, 0, -1).logIfFailed();
    }

    void ok(Dialog& dialog) {
        takeEdited(dialog);
        if (entry_.GrenzwertPruefung) {
            // Checks positions 0 to `highest_` in order, each under its list position as index. At
            // the first broken one, `editing_` is set to -1 so `select` doesn't take the field
            // again, since that was done at the start of `ok()`. The dialog then moves to that
            // entry and stays open.
            for (int i = 0; i <= highest_; ++i) {
                const std::string broken = entryLimitMessage(calculationContext(), entry_.Variable, values_[i], i);
                if (!broken.empty()) {
                    ShowError(broken);
                    editing_ = -1;
                    select(dialog, i);
                    return;
                }
            }
        }
        // Every visited position up to `highest_` is written with `Status` 2, changed or not.
        // Positions beyond it are not written.
        for (int i = 0; i <= highest_; ++i) {
            ValueRecord record = records_[i];
            record.Wert = values_[i];
            record.Status = 2;
            writeValue(record);
        }
        // `ListenIndex` becomes the last edited position. `Wert` becomes the value at the starting
        // position, which may itself have been edited.
        entry_.ListenIndex = editing_;
        entry_.Wert = values_[start_];
        dialog.end(1);
    }

    EingabeAustausch& entry_;
    VariableView variable_;
    std::vector<ValueRecord> records_;
    std::vector<double> values_;
    int start_ = 0;
    int editing_ = -1;
    int highest_ = 0;
};

// LIST_EINGABE: start value, step and a from/to index range for filling a list.
class ListFillProcedure final : public platform::ui::OkCancelProcedure {
public:
    explicit ListFillProcedure(EingabeAustausch& entry) : entry_(entry) {}
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        // The start and step show with six decimals ("%lf"); the indexes show as integers.
        dialog.setText(kListStart, platform::formatC("%lf", entry_.Anfangswert)).logIfFailed();
        dialog.setText(kListStep, platform::formatC("%lf", entry_.Schrittweite)).logIfFailed();
        dialog.setInt(kListFrom, entry_.VonIndex).logIfFailed();
        dialog.setInt(kListTo, entry_.BisIndex).logIfFailed();
        for (int id : {kListStart, kListStep})
            dialog.addKeyFilter(id, NumberEditProc).logIfFailed();
        for (int id : {kListFrom, kListTo})
            dialog.addKeyFilter(id, DigitEditProc).logIfFailed();
    }
    void ok(Dialog& dialog) override {
        std::optional<double> values[4];
        const int ids[] = {kListStart, kListStep, kListFrom, kListTo};
        // Reads the four fields in order, and the first refused one gets the focus. The indexes
        // must lie in -128..127, so 200 is refused. The range check allows a negative from-index;
        // `ValueEntry::listFill` raises it to at least 1.
        for (int k = 0; k < 4; ++k) {
            values[k] = typedNumber(textOf(dialog, ids[k]));
            // The indexes are kept in a signed byte.
            if (!values[k] || (k >= 2 && (*values[k] < -128 || *values[k] > 127))) {
                ShowError(kInputNotComplete);
                dialog.setFocus(ids[k]).logIfFailed();
                return;
            }
        }
        entry_.Anfangswert = *values[0];
        entry_.Schrittweite = *values[1];
        // The cast truncates, so a typed 3.7 becomes index 3.
        entry_.VonIndex = static_cast<int>(*values[2]);
        entry_.BisIndex = static_cast<int>(*values[3]);
        dialog.end(1);
    }

private:
    EingabeAustausch& entry_;
};

// A failed modal run returns 0, the same as Cancel.
int runDialog(const char* name, platform::ui::DialogProcedure& procedure, const platform::ui::Window* owner) {
    Dialog dialog(name, &procedure);
    auto result = dialog.runModal(owner);
    return result ? *result : 0;
}

} // namespace

// Each dialog's procedure lives on the stack for the modal run and changes `entry` in place.
int ShellValueDialogs::numeric(EingabeAustausch& entry) {
    NumericProcedure procedure(entry);
    return runDialog("D_EINGABE", procedure, owner_);
}

int ShellValueDialogs::listFill(EingabeAustausch& entry) {
    ListFillProcedure procedure(entry);
    return runDialog("LIST_EINGABE", procedure, owner_);
}

int ShellValueDialogs::listChoice(EingabeAustausch& entry) {
    ListChoiceProcedure procedure(entry);
    return runDialog("D_LIST_EINGABE", procedure, owner_);
}

int ShellValueDialogs::text(EingabeAustausch& entry) {
    TextProcedure procedure(entry);
    return runDialog("D_STRING_EINGABE", procedure, owner_);
}

} // namespace host
