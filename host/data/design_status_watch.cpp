// The design status of the open form across a program run.
#include "host/data/design_status_watch.h"

#include "host/data/design_results.h"
#include "host/draw/placed_values.h"
#include "host/draw/result_text_files.h"
#include "host/model/form_document.h"
#include "host/model/input_checks.h"
#include "host/model/var_typ.h"

#include <set>

namespace host {
namespace {

// Every program of the suite writes `STATU` with status 2; the mark only has to differ from what they write.
constexpr char kUnwrittenMark = 99;

// A unit written as a reference in braces with at least one character inside, such as "{len}";
// "{}" does not count.
bool isUnitReference(std::string_view einheit) {
    return einheit.size() >= 3 && einheit.front() == '{' && einheit.back() == '}';
}

bool isTextVariable(const VariableView& variable) {
    return variable.VarTyp == var_typ::kTextInput || variable.VarTyp == var_typ::kTextOutput;
}

// The form's STATU variable; 0 on a form without one, which turns the watch off.
ObjNr statuVariable() {
    FormDocument& document = currentFormDocument();
    return document.store.FindObjekt(document.tables.Variable, 0, "Kurz", FieldValue(std::string("STATU")));
}

} // namespace

// Sets the calculation status to 0, disowns the result files and clears the design's results
// except those of the changed variables; does nothing without STATU.
void designInputsChanged(const std::set<ObjNr>& changedVariables) {
    if (statuVariable() == 0)
        return;
    SetStatu(currentFormDocument().calculation, 0);
    disownResultFiles();
    clearDesignResults(changedVariables);
}

// Takes a snapshot before a run. It finds STATU's slot among the first `slotsHandedOver` entries
// of `table`, indexed like the value records in store order, and marks that slot. It also keeps
// each non-text value and the shown text of each unit reference for settle.
DesignStatusWatch::DesignStatusWatch(DLL6Variable* table, int slotsHandedOver) {
    FormDocument& document = currentFormDocument();
    RecordStore& store = document.store;
    const ObjNr statu = statuVariable();
    if (statu == 0 || table == nullptr)
        return;
    int index = 0;
    for (ObjNr nr = store.NextObjekt(document.tables.VarWert, 0); nr != 0;
         nr = store.NextObjekt(document.tables.VarWert, nr), ++index) {
        ValueRecord value;
        VariableView variable;
        if (!readValue(nr, value) || !readVariable(value.VarObj, variable))
            continue;
        if (value.VarObj == statu) {
            if (statuRecord_ == 0 && index < slotsHandedOver) {
                statuRecord_ = nr;
                statuStatus_ = value.Status;
                statuSlot_ = &table[index];
                // A program that writes STATU replaces this mark; outcome() checks for it.
                statuSlot_->Status = kUnwrittenMark;
            }
            continue;
        }
        if (isUnitReference(variable.Einheit))
            unitTexts_.try_emplace(variable.Einheit, shownUnit(variable.Einheit));
        if (!isTextVariable(variable))
            values_.push_back({nr, value.VarObj, value.Wert, value.Status});
    }
}

DesignStatusWatch::Outcome DesignStatusWatch::outcome() const {
    if (statuSlot_ == nullptr || statuSlot_->Status == kUnwrittenMark)
        return Outcome::Unsaid;
    // Designed when the run wrote a nonzero STATU value.
    return statuSlot_->Wert != 0 ? Outcome::Designed : Outcome::NotDesigned;
}

// Restores STATU's saved status if the mark is still in its record. Unless the design succeeded,
// it compares values and units with the snapshot and clears the design results on any change, or
// when the run wrote a not-designed STATU.
void DesignStatusWatch::settle(Outcome outcome) const {
    if (statuRecord_ == 0)
        return;
    ValueRecord statu;
    if (readValue(statuRecord_, statu) && statu.Status == kUnwrittenMark) {
        statu.Status = statuStatus_;
        writeValue(statu);
    }
    if (outcome == Outcome::Designed)
        return;
    std::set<ObjNr> changed;
    std::set<ObjNr> changedVariables;
    for (const Value& before : values_) {
        ValueRecord now;
        if (readValue(before.record, now) && (now.Wert != before.wert || now.Status != before.status)) {
            changed.insert(before.record);
            changedVariables.insert(before.variable);
        }
    }
    std::set<std::string> switchedUnits;
    for (const auto& [reference, text] : unitTexts_)
        if (shownUnit(reference) != text)
            switchedUnits.insert(reference);
    if (outcome == Outcome::Unsaid && changed.empty() && switchedUnits.empty()) {
        // A run that chose no drive changed nothing the design depends on: the form keeps its status. Not designed,
        // it has no list of its own either, even when the run listed the solutions of its inputs.
        if (GetStatu(currentFormDocument().calculation) == 0)
            disownResultFiles();
        return;
    }
    designInputsChanged(changedVariables);
    for (const Value& before : values_) {
        VariableView variable;
        ValueRecord now;
        // Values whose shown unit switched also lose their status, except the ones the run itself
        // changed.
        if (changed.contains(before.record) || !readVariable(before.variable, variable) ||
            !switchedUnits.contains(variable.Einheit) || !readValue(before.record, now) || now.Status == 0)
            continue;
        now.Status = 0;
        writeValue(now);
    }
}

} // namespace host
