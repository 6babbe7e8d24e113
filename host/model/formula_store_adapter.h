// The formula language's view of the open form, read from and written to the record store.
#pragma once

#include "host/model/form_tables.h"
#include "host/model/formula_form.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

// `FormulaForm` over the form Klassen of a record store, plus the look-ups the calculation shares with
// the evaluator.
//
// Look-ups by short name, by variable and by `Zeiger` go through an index that refresh() builds with one
// walk of each Klasse. Every hit is checked against the records before it is used and a miss falls back to
// a walk of the Klasse, so a stale index costs time, never a wrong answer; the `Zuordnung` index and
// misses of the placement index are trusted as they stand. The index is rebuilt when one of these
// Klassen gained or lost records since.
class StoreFormulaForm final : public FormulaForm {
public:
    StoreFormulaForm(RecordStore& store, const FormTables& tables) : store_(store), tables_(tables) {}

    // Rebuilds the index from the records as they are now.
    void refresh();

    std::vector<FormulaVariable> variables() const override;
    int assignedVariable(int owner, std::string_view kurz) const override;
    int variableByShortName(std::string_view kurz) const override;
    OperandValue operandValue(int variable, int listIndex) const override;
    double listSum(int variable) const override;
    FormulaOwnerTexts ownerTexts(int variable) const override;
    bool hasConditions() const override;
    int storeFormula(std::string_view text, int owner, int first, int last) override;

    // The first `VarWert` record of `variable`; 0 when it has none.
    ObjNr firstValueRecord(ObjNr variable) const;

    // The value record of `variable` for `listIndex` (the first record, or for an index other than 0 the
    // next record after it whose `Index` is `listIndex`, whichever variable that record belongs to); 0
    // when there is none. `listIndex` 0 gives the first record.
    ObjNr valueRecordAt(ObjNr variable, int listIndex) const;

    // The first `Plazierung` whose `WertObj` is `valueRecord`; 0 when the value is not placed.
    ObjNr placementOfValue(ObjNr valueRecord) const;

    // The first `Plazierung` of `variable` (`VarObj`); 0 when it is not placed.
    ObjNr placementOfVariable(ObjNr variable) const;

    RecordStore& store() const { return store_; }
    const FormTables& tables() const { return tables_; }

private:
    void ensureIndex() const;
    ObjNr indexedPlacement(const std::unordered_map<ObjNr, ObjNr>& index, std::string_view attribute, ObjNr key) const;

    RecordStore& store_;
    const FormTables& tables_;

    mutable bool indexed_ = false;
    mutable std::size_t indexedCounts_[4] = {};
    mutable std::unordered_map<std::string, ObjNr> variableByKurz_;
    mutable std::unordered_map<ObjNr, ObjNr> firstValue_;
    mutable std::unordered_map<ObjNr, ObjNr> placementByValue_;
    mutable std::unordered_map<ObjNr, ObjNr> placementByVariable_;
    mutable std::unordered_map<ObjNr, std::vector<ObjNr>> zuordnungByZeiger_;
};

} // namespace host
