// The four kinds of value entry.
#include "host/shell/dialogs/values/value_entry.h"

#include "host/data/design_status_watch.h"
#include "host/data/program_calls.h"
#include "host/draw/graphic_windows.h"
#include "host/draw/placed_values.h"
#include "host/model/calculation_services.h"
#include "host/model/recalculation.h"

#include <algorithm>

namespace host {

namespace {

// The number's prompt names the unit the form shows beside the value ("Power [kW] :"), so that it is typed in the
// unit the form means, whichever unit system the form is in.
std::string numberPrompt(const VariableView& variable) {
    // Blanks are trimmed from both ends of the unit. Name "Power" with unit " kW " gives "Power
    // [kW] :", and an empty or all-blank unit gives "Power :".
    std::string unit = shownUnit(variable.Einheit);
    unit.erase(0, unit.find_first_not_of(' '));
    unit.erase(unit.find_last_not_of(' ') + 1);
    return unit.empty() ? variable.Name + " :" : variable.Name + " [" + unit + "] :";
}

RecordStore& store() { return recordStore(); }
const FormTables& tables() { return formTables(); }

// Redraws every placement that shows value record `value`.
void redrawPlacementsOf(ObjNr value) {
    // Each search continues after the previous hit until `FindObjekt` returns 0.
    for (ObjNr p = store().FindObjekt(tables().Plazierung, 0, "WertObj", FieldValue(value)); p != 0;
         p = store().FindObjekt(tables().Plazierung, p, "WertObj", FieldValue(value)))
        PlazierObjAktuell(p, true);
}

// The value records of `variable` with list index `index`.
std::vector<ValueRecord> valuesWithIndex(ObjNr variable, int index) {
    // More than one value record of the variable can carry the same index; all readable ones are
    // returned.
    std::vector<ValueRecord> found;
    for (ObjNr w = store().FindObjekt(tables().VarWert, 0, "VarObj", FieldValue(variable)); w != 0;
         w = store().FindObjekt(tables().VarWert, w, "VarObj", FieldValue(variable))) {
        ValueRecord value;
        if (readValue(w, value) && value.Index == index)
            found.push_back(value);
    }
    return found;
}

// The characters a number can start with. Any other typed character, including 0 for none, does
// not seed the number field.
bool startsNumber(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; }

} // namespace

std::string firstHelpText(ObjNr variable) {
    std::int32_t help = 0;
    // A help number of 0, or one that can't be read, means no help. The block is cut at its first
    // NUL.
    if (!store().getInt(tables().Variable, variable, "Hilf_1", help) || help == 0)
        return {};
    std::string_view text = store().textBlock(tables().HilfText, help);
    return std::string(text.substr(0, text.find('\0')));
}

std::string linkedProgramCommand(ObjNr variable) {
    // The `VarUndDll` table may be absent, and then no variable has a linked program.
    if (tables().VarUndDll == nullptr)
        return {};
    const ObjNr link = store().FindObjekt(tables().VarUndDll, 0, "VarObj", FieldValue(variable));
    if (link == 0)
        return {};
    std::string name, param;
    store().getText(tables().VarUndDll, link, "DllName", name);
    store().getText(tables().VarUndDll, link, "Param", param);
    // Name "prog" with param "a" gives "prog a"; both empty give " ", which is not empty.
    return name + " " + param;
}

bool ValueEntry::entersVariable(const VariableView& variable) const {
    // `VarTyp` 0, 1, 4 and 6 always open an entry. Type 3 opens one only with `KonstantenFrei`
    // set. Type 5 does so except for three short names in user mode or with the toolbar hidden.
    // Any other type opens none.
    switch (variable.VarTyp) {
    case 0:
    case 1:
    case 4:
    case 6:
        return true;
    case 3:
        return settings_.KonstantenFrei != 0;
    case 5:
        // The archive id, the date and the editor's name are the program's own in user mode.
        if (program_.session.BenutzerModus != 0 || !settings_.WerkzeugleisteSichtbar)
            return variable.Kurz != "DBSID" && variable.Kurz != "DATUM" && variable.Kurz != "BEARB";
        return true;
    default:
        return false;
    }
}

EntryResult ValueEntry::run(const Placement& placement, const VariableView& variable, char typed) {
    // The exchange starts fresh, so nothing carries over from the last entry. `AktiveRegion` is
    // set for the length of the entry and reset to -1 afterwards.
    entry_ = EingabeAustausch{};
    entry_.AktiveRegion = placement.RgnNr;
    entry_.Variable = variable.nr;
    entry_.GrenzwertPruefung = settings_.GrenzwertPruefung;
    ValueRecord value;
    // An unreadable value record opens no dialog.
    if (!readValue(placement.WertObj, value))
        return EntryResult::Unchanged;
    EntryResult result = EntryResult::Unchanged;
    switch (variable.VarTyp) {
    case 0:
    case 1:
    case 3:
        // Type 3 gets 0 for `typed`, so a typed character never seeds its field.
        result = numeric(placement, variable, value, variable.VarTyp == 3 ? 0 : typed);
        break;
    case 4:
        result = table(placement, variable, value);
        break;
    case 5:
        result = text(placement, variable, value, typed);
        break;
    case 6:
        result = listChoice(placement, variable, value);
        break;
    default:
        break;
    }
    // The help and active region are cleared afterwards; `exchange()` still shows the rest of this
    // entry.
    entry_.Hilfe.clear();
    entry_.HilfeVorhanden = 0;
    entry_.AktiveRegion = -1;
    return result;
}

void ValueEntry::setHelp(const VariableView& variable) {
    entry_.Hilfe = firstHelpText(variable.nr);
    entry_.HilfeVorhanden = entry_.Hilfe.empty() ? 0 : 1;
}

std::optional<EntryResult> ValueEntry::linkedProgram(const VariableView& variable) {
    const std::string command = linkedProgramCommand(variable.nr);
    if (command.empty())
        return std::nullopt;
    // A start that returns 0 changes nothing. Otherwise the form is recalculated and every
    // placement refreshed, whatever `AutoBerechnung` is.
    if (StartCalculationProgram(command) == 0)
        return EntryResult::Unchanged;
    FormularBerechnen();
    AllePlazierungenAktualisieren();
    program_.document.WerteGeaendert = 1;
    return EntryResult::Stored;
}

void ValueEntry::recalculate() {
    if (!settings_.AutoBerechnung)
        return;
    FormularBerechnen();
    // Every value the calculation changed shows at once, not only the one typed.
    AllePlazierungenAktualisieren();
    GrafikFensterNeuZeichnen();
}

void ValueEntry::inputsChanged(ObjNr variable) { designInputsChanged({variable}); }

// Writes every record of the variable with the same index, including `value`'s own, and redraws
// each one's placements.
void ValueEntry::storeValue(const ValueRecord& value, double wert, int status) {
    for (ValueRecord same : valuesWithIndex(value.VarObj, value.Index)) {
        same.Wert = wert;
        same.Status = status;
        writeValue(same);
        redrawPlacementsOf(same.nr);
    }
}

EntryResult ValueEntry::numeric(const Placement& placement, const VariableView& variable, const ValueRecord& value,
                                char typed) {
    // A list variable opens the fill dialog instead of the number dialog.
    if (variable.List != 0)
        return listFill(variable);
    if (auto ran = linkedProgram(variable))
        return *ran;
    entry_.Prompt = numberPrompt(variable);
    // Only a character that can start a number seeds the field.
    if (startsNumber(typed)) {
        entry_.Text = std::string(1, typed);
        entry_.TextVorgabe = 1;
    }
    entry_.Wert = value.Wert;
    entry_.WertObjekt = value.nr;
    entry_.valueStatus = value.Status;
    setHelp(variable);
    const int answer = dialogs_.numeric(entry_);
    // Cancel (0) or any unknown answer stores nothing.
    if (answer != 1 && answer != 2)
        return EntryResult::Unchanged;
    // "No Input" keeps the number but marks it as not given.
    const double wert = answer == 1 ? entry_.Wert : value.Wert;
    const int status = answer == 1 ? 2 : 0;
    // `changed` is decided before the store. `inputsChanged` runs only then, but the recalculation
    // and `WerteGeaendert` happen after every stored answer.
    const bool changed = wert != value.Wert || status != value.Status;
    storeValue(value, wert, status);
    (void)placement;
    if (changed)
        inputsChanged(variable.nr);
    recalculate();
    program_.document.WerteGeaendert = 1;
    return EntryResult::Stored;
}

EntryResult ValueEntry::listFill(const VariableView& variable) {
    // The defaults fill from 1 to `Anzahl`, starting at 0 and rising by 1.
    entry_.Anfangswert = 0.0;
    entry_.Schrittweite = 1.0;
    entry_.VonIndex = 1;
    entry_.BisIndex = variable.Anzahl;
    if (dialogs_.listFill(entry_) == 0)
        return EntryResult::Unchanged;
    // The range is kept within 1..`Anzahl`: with `Anzahl` 10, a typed 0..20 becomes 1..10.
    entry_.BisIndex = std::min(entry_.BisIndex, variable.Anzahl);
    entry_.VonIndex = std::max(entry_.VonIndex, 1);
    if (ListWerteFuellen(variable.nr, entry_.Anfangswert, entry_.Schrittweite, entry_.VonIndex, entry_.BisIndex) == 0)
        return EntryResult::Unchanged;
    inputsChanged(variable.nr);
    recalculate();
    program_.document.WerteGeaendert = 1;
    return EntryResult::Stored;
}

EntryResult ValueEntry::listChoice(const Placement& placement, const VariableView& variable, const ValueRecord& value) {
    entry_.Prompt = variable.Name;
    entry_.Wert = value.Wert;
    entry_.WertObjekt = value.nr;
    entry_.valueStatus = value.Status;
    entry_.ListenIndex = value.Index;
    setHelp(variable);
    if (dialogs_.listChoice(entry_) == 0)
        return EntryResult::Unchanged;
    // The dialog has already written the list records it visited; the placement's own record then
    // gets the starting entry's value and `Status` 2.
    ValueRecord chosen = value;
    chosen.Wert = entry_.Wert;
    chosen.Status = 2;
    writeValue(chosen);
    PlazierObjAktuell(placement.nr, true);
    // The inputs count as changed when the value differs or the record was not yet `Status` 2.
    if (chosen.Wert != value.Wert || value.Status != 2)
        inputsChanged(variable.nr);
    recalculate();
    program_.document.WerteGeaendert = 1;
    return EntryResult::Stored;
}

EntryResult ValueEntry::table(const Placement& placement, const VariableView& variable, const ValueRecord& value) {
    CalculationServices& services = common::installed<CalculationServices>();
    // A service result of 0 changes nothing. Afterwards the record is read again, and its `Wert`
    // is spread with `Status` 2 to every record of the same index.
    if (services.InputListVariable(placement.nr, variable.nr, value.nr, value.Index, variable.Formel, 0) == 0)
        return EntryResult::Unchanged;
    ValueRecord taken;
    if (readValue(value.nr, taken))
        storeValue(taken, taken.Wert, 2);
    inputsChanged(variable.nr);
    recalculate();
    program_.document.WerteGeaendert = 1;
    return EntryResult::Stored;
}

EntryResult ValueEntry::text(const Placement& placement, const VariableView& variable, const ValueRecord& value,
                             char typed) {
    if (auto ran = linkedProgram(variable))
        return *ran;
    entry_.Prompt = variable.Name;
    // Any typed character seeds the text, unlike the number entry; a click starts with the
    // placement's current text.
    if (typed != 0) {
        entry_.Text = std::string(1, typed);
        entry_.TextVorgabe = 1;
    } else {
        entry_.Text = placement.Inhalt;
    }
    setHelp(variable);
    if (dialogs_.text(entry_) == 0)
        return EntryResult::Unchanged;
    // The text is cut to 255 characters whatever the dialog returned.
    if (entry_.Text.size() > EingabeAustausch::kTextLimit)
        entry_.Text.resize(EingabeAustausch::kTextLimit);
    // A text changes no value record and starts no calculation: only the placements show it.
    for (const ValueRecord& same : valuesWithIndex(value.VarObj, value.Index)) {
        // Every placement showing any record of this variable and index takes the new text and is
        // redrawn.
        for (ObjNr p = store().FindObjekt(tables().Plazierung, 0, "WertObj", FieldValue(same.nr)); p != 0;
             p = store().FindObjekt(tables().Plazierung, p, "WertObj", FieldValue(same.nr))) {
            Placement shown;
            if (!readPlacement(p, shown))
                continue;
            shown.Inhalt = entry_.Text;
            writePlacement(shown);
            PlazierObjAktuell(p, true);
        }
    }
    program_.document.WerteGeaendert = 1;
    return EntryResult::Stored;
}

} // namespace host
