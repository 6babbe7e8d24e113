// The calculation plan: for each variable with a compiled formula, its program, the variables its operands
// are bound to and the records a calculation reads and writes, prepared once per structure of the form.
#pragma once

#include "host/model/form_tables.h"
#include "host/model/formula_program.h"
#include "host/model/formula_tokens.h"
#include "host/model/record_field.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace host {

class StoreFormulaForm;

// Built from the records when first asked after any object or Klasse was added or deleted, or the token
// table changed length (a compile does both). Values are never cached: `VarTyp`, `Anzahl`, `List`, `Wert`
// and `Status` are read from the records at each use, through typed handles. Records found (a variable's
// first value record, a value's placement) are checked against the records at each use; one that no longer
// holds, or anything the plan does not know, sends the caller to the look-ups by name. A changed
// `FormelObj` rebuilds the plan. Links edited in place without adding or deleting an object (`Kurz`,
// `Zuordnung`, `VarObj`, `WertObj`) are seen at the next change of structure; nothing edits them so.
class CalculationPlan {
public:
    // A `VarWert` record and its data.
    struct ValueRecord {
        ObjNr nr = 0;
        std::byte* data = nullptr;
    };

    // An operand of a formula: the variable its short name stands for in the owner's `Zuordnung`.
    struct Operand {
        ObjNr variable = 0; // 0: not among the owner's `Zuordnung`
        bool summed = false;
        const std::byte* variableData = nullptr;
        ValueRecord firstValue; // as of the build: check with holds()
    };

    struct Formula {
        ObjNr variable = 0;
        ObjNr formelObj = 0;
        const std::byte* variableData = nullptr;
        ValueRecord firstValue;        // as of the build: check with holds()
        ObjNr firstValuePlacement = 0; // as placementOfValue() answers for firstValue
        FormulaProgram program;
        std::vector<Operand> operands;
    };

    // Typed handles of the attributes a calculation reads and writes.
    struct Fields {
        RecordField varTyp, anzahl, list, formelObj; // Variable
        RecordField valueOwner, wert, status, index; // VarWert
        RecordField placedValue;                     // Plazierung.WertObj
    };

    CalculationPlan(RecordStore& store, const FormTables& tables, const FormelTokens& tokens,
                    const StoreFormulaForm& form)
        : store_(store), tables_(tables), tokens_(tokens), form_(form) {}

    // The planned formula of `variable`; nullptr exactly when FormelHolen fails (no variable, no
    // `FormelObj`, no `Formel` object). A token range outside the table plans as an incorrect formula.
    const Formula* formulaOf(ObjNr variable);

    // The data of a `Variable` object; nullptr when missing.
    const std::byte* variableData(ObjNr variable);

    // The first `VarWert` record of `variable` as StoreFormulaForm::firstValueRecord finds it, with its
    // data, when the plan knows it and it still belongs to the variable; {0, nullptr} otherwise (ask
    // firstValueRecord then).
    ValueRecord firstValueRecord(ObjNr variable);

    // `record` when it still belongs to `variable`, else {0, nullptr}.
    ValueRecord holds(const ValueRecord& record, ObjNr variable) const {
        return record.nr != 0 && fields_.valueOwner.integer(record.data) == variable ? record : ValueRecord{};
    }

    // The first `Plazierung` of a value record as StoreFormulaForm::placementOfValue finds it: a cached hit
    // checked against the records, a cached miss trusted as that index trusts it; -1 when the plan does not
    // know the record.
    ObjNr placementOfValue(ObjNr valueRecord);

    // A cached placement of `valueRecord` checked as placementOfValue() checks it.
    ObjNr checkedPlacement(ObjNr valueRecord, ObjNr placement) const;

    const Fields& fields();

private:
    struct VariableEntry {
        std::byte* data = nullptr;
        ValueRecord firstValue;
        ObjNr firstValuePlacement = 0;
        ObjNr formelObj = 0;
        int formula = -1; // index into formulas_
    };

    void ensureCurrent();
    void build();
    VariableEntry* entry(ObjNr variable);

    RecordStore& store_;
    const FormTables& tables_;
    const FormelTokens& tokens_;
    const StoreFormulaForm& form_;

    bool built_ = false;
    std::uint64_t builtVersion_ = 0;
    int builtTokens_ = -1;
    Fields fields_;
    std::unordered_map<ObjNr, VariableEntry> variables_;
    std::unordered_map<ObjNr, ObjNr> placementOfValue_;
    std::vector<Formula> formulas_;
};

} // namespace host
