// The state a form's calculation works on: the records, the token table, the calculation list and the
// settings, with the small record helpers that dependencies, conditions, branches and checks share.
#pragma once

#include "host/model/calculation_plan.h"
#include "host/model/calculation_services.h"
#include "host/model/form_tables.h"
#include "host/model/formula_evaluator.h"
#include "host/model/formula_store_adapter.h"
#include "host/model/formula_tokens.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Entries of the calculation list and of the dependants list; 502 at most.
inline constexpr int kBerechnungslisteGroesse = 502;
// The number message 123 names as the most variables a calculation handles.
inline constexpr int kMaxBerechneteVariablen = 500;

// One entry: a variable and a list index (-1: all values). Variable 0 is an empty slot.
struct ListEntry {
    ObjNr variable = 0;
    int index = -1;
    bool operator==(const ListEntry&) const = default;
};
using Berechnungsliste = std::vector<ListEntry>;

// Settings of the calculation; they live as long as the document (the program's for the whole run).
struct CalculationSettings {
    // Above 10 the calculation writes the trace files "vorx.$$1" to "vorx.$$4"; at 11 the build also
    // dumps the `Zuordnung`. Starts at 0; the debug command of the main frame changes it.
    int debugLevel = 0;
    // Whether every calculation ends with the limit check (on after start-up).
    bool inputCheck = true;
    // Where the trace files go; the current directory when empty.
    std::filesystem::path traceDirectory;
};

// The calculation of one form.
class CalculationContext {
public:
    CalculationContext(RecordStore& store, const FormTables& tables, FormelTokens& tokens)
        : store(store), tables(tables), tokens(tokens), form(store, tables), evaluator(form, tokens),
          plan(store, tables, tokens, form) {}
    CalculationContext(const CalculationContext&) = delete;
    CalculationContext& operator=(const CalculationContext&) = delete;

    RecordStore& store;
    const FormTables& tables;
    FormelTokens& tokens;
    StoreFormulaForm form;
    FormulaEvaluator evaluator; // its `bedingungAktiv` is the calculation's condition flag
    CalculationPlan plan;       // rebuilt by itself when the form's structure changed
    Berechnungsliste berechnungsliste;
    CalculationSettings settings;

    // Counts calculations; the limit check remembers the one it has checked.
    int calculationNumber = 0;
    int checkedCalculation = -1;

    CalculationServices& services() const { return common::installed<CalculationServices>(); }
    PlacedValueDisplay& display() const { return common::installed<PlacedValueDisplay>(); }

    // --- Record helpers ---

    // `VarTyp` as a signed byte (-128..127); 0 when the variable is missing.
    int varTyp(ObjNr variable) const;
    int intOf(KlasseHandle klasse, ObjNr nr, std::string_view name) const;
    double doubleOf(KlasseHandle klasse, ObjNr nr, std::string_view name) const;
    std::string textOf(KlasseHandle klasse, ObjNr nr, std::string_view name) const;
    bool variableExists(ObjNr variable) const;

    // Stores `Wert` and `Status` of a value record.
    void storeValue(ObjNr valueRecord, double wert, int status) const;
    void storeStatus(ObjNr valueRecord, int status) const;

    // Redraws the placement that shows `valueRecord`, when there is one.
    void repaintValue(ObjNr valueRecord) const;
};

// The calculation of the current document (form_document.h), over its store, tables and token table.
CalculationContext& calculationContext();

// A value text of a condition or branch: a number when the whole text reads as one (an empty text is 0),
// otherwise the short name of a variable.
struct NumberOrName {
    std::optional<double> number;
    std::string name;
};
NumberOrName readNumberOrName(std::string_view text);

} // namespace host
