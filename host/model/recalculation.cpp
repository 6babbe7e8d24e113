// The calculation of the open form.
#include "host/model/recalculation.h"

#include "host/model/branches.h"
#include "host/model/calculation_trace.h"
#include "host/model/conditions.h"
#include "host/model/dependencies.h"
#include "host/model/formula_errors.h"
#include "host/model/input_checks.h"
#include "host/model/user_messages.h"
#include "host/model/var_typ.h"
#include "platform/base/numbers.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace host {
namespace {

// On for the first pass of FormularBerechnen, Off for the second pass in NachBerechnen, so only
// the first pass writes the list traces.
enum class Trace { On, Off };

// Every entry gets index 0. The list is only used for traceList.
Berechnungsliste asList(const std::vector<ObjNr>& variables) {
    Berechnungsliste list;
    for (ObjNr variable : variables)
        list.push_back({variable, 0});
    return list;
}

// The dependants of what the conditions changed, without the changed variables themselves.
Berechnungsliste dependantsOfChanged(CalculationContext& context, const std::vector<ObjNr>& changed, Trace trace) {
    // Traces are written only when this pass asks for them and tracing is on.
    const bool traced = trace == Trace::On && tracing(context);
    if (traced)
        traceList(context, "Vor Erweitern", asList(changed));
    std::vector<WalkStart> starts;
    for (ObjNr variable : changed)
        starts.push_back({variable, false, 0});
    Berechnungsliste dependants = collectDependants(context, starts);
    if (traced)
        traceList(context, "Nach Erweitern", dependants);
    // At or above the limit, the user is told and the list is cut to kBerechnungslisteGroesse
    // entries.
    if (dependants.size() >= static_cast<size_t>(kBerechnungslisteGroesse)) {
        showTooManyVariables();
        dependants.resize(kBerechnungslisteGroesse);
    }
    // The changed variables are set to 0 rather than removed; Mark_Formel_Berechnen skips entries
    // with variable 0.
    for (ListEntry& entry : dependants) {
        if (std::find(changed.begin(), changed.end(), entry.variable) != changed.end())
            entry.variable = 0;
    }
    if (traced)
        traceList(context, "Vor Mark_Formel_Berechnen", dependants);
    return dependants;
}

// Steps one pass of a calculation shares with the second pass.
void calculationPass(CalculationContext& context, Trace trace) {
    // The order is: event commands 1, refresh, the "before" branches, the calculation list with
    // bedingungAktiv true, then the dependants of what FormelnAuswerten changed with it false, the
    // "after" branches, and event commands 2. bedingungAktiv selects how formula errors are
    // reported and which trace heading is used.
    context.services().RunEventCommands(1);
    context.form.refresh();
    context.evaluator.bedingungAktiv = true;
    VerzweigungenAuswerten(context, BranchRun::Before);
    Mark_Formel_Berechnen(context, context.berechnungsliste);
    std::vector<ObjNr> changed;
    // Dependants are computed only when FormelnAuswerten returns true.
    if (FormelnAuswerten(context, changed)) {
        const Berechnungsliste dependants = dependantsOfChanged(context, changed, trace);
        context.evaluator.bedingungAktiv = false;
        Mark_Formel_Berechnen(context, dependants);
    }
    VerzweigungenAuswerten(context, BranchRun::After);
    // Both paths leave the pass with bedingungAktiv false.
    context.evaluator.bedingungAktiv = false;
    context.services().RunEventCommands(2);
}

// The value record of `variable` at `listIndex` when it belongs to the variable; 0 otherwise.
ObjNr ownValueRecord(const CalculationContext& context, ObjNr variable, int listIndex) {
    const ObjNr record = context.form.valueRecordAt(variable, listIndex);
    // A record at that index that belongs to another variable is treated as none, so it is never
    // written.
    if (record == 0 || context.intOf(context.tables.VarWert, record, "VarObj") != variable)
        return 0;
    return record;
}

void traceValue(const CalculationContext& context, TraceFile file, std::string_view heading, const std::string& formula,
                const char* label, ObjNr nr, ObjNr variable, double value) {
    const std::string line =
        platform::formatC("%s:%ld. Var:%s. Wert:%lf.", label, static_cast<long>(nr),
                          context.textOf(context.tables.Variable, variable, "Kurz").c_str(), value);
    writeTrace(context, file, std::string(heading) + "*** " + formula + "\n    " + line + "\n");
}

// The low byte is read as signed: a stored 255 gives -1, and 0x102 gives 2.
int asVarTyp(std::int32_t stored) { return static_cast<signed char>(static_cast<unsigned char>(stored)); }

// The text of the variable's formula for a trace line (traces only: evaluations use the plan).
std::string formulaTextOf(const CalculationContext& context, ObjNr variable) {
    std::string formula;
    int first = 0;
    int last = 0;
    // The result is ignored; when FormelHolen fails, the trace shows whatever `formula` holds,
    // possibly empty.
    FormelHolen(context, variable, formula, first, last);
    return formula;
}

// The values of the operands of a planned formula at `listIndex`, as SummenAufloesen and
// OperandenAufloesen find them; false when one has no value.
bool operandValues(CalculationContext& context, const CalculationPlan::Formula& formula, int listIndex,
                   double* values) {
    const CalculationPlan::Fields& fields = context.plan.fields();
    for (size_t k = 0; k < formula.operands.size(); ++k) {
        const CalculationPlan::Operand& operand = formula.operands[k];
        // An operand with variable 0 means the formula cannot be computed now.
        if (operand.variable == 0)
            return false;
        // A summed operand uses the sum of the variable's list values, whatever `listIndex` is.
        if (operand.summed) {
            values[k] = context.form.listSum(operand.variable);
            continue;
        }
        const CalculationPlan::ValueRecord first = context.plan.holds(operand.firstValue, operand.variable);
        // At index 0, or for an operand that is no list, the plan's cached first value record is
        // used. A list operand at a later index is looked up through the form.
        const bool listValue = listIndex != 0 && fields.list.integer(operand.variableData) != 0;
        if (first.nr == 0 || listValue) {
            const OperandValue found = context.form.operandValue(operand.variable, listIndex);
            // A value not found, or with status 0, counts as having no value.
            if (found.found != OperandValue::Found::Ok || found.status == 0)
                return false;
            values[k] = found.wert;
            continue;
        }
        if (fields.status.integer(first.data) == 0)
            return false;
        values[k] = fields.wert.real(first.data);
    }
    return true;
}

// The value of a planned formula at `listIndex`: 0 computed; 1 an evaluation error (shown); 2 an operand
// without value (not shown).
int evaluatePlanned(CalculationContext& context, const CalculationPlan::Formula& formula, int listIndex,
                    double& value) {
    // Up to 64 operand values live in stack arrays; a formula with more uses the vectors. The
    // program takes pointers, so a second array points into `values`.
    constexpr size_t kOnStack = 64;
    const size_t count = formula.operands.size();
    std::array<double, kOnStack> localValues;
    std::array<const double*, kOnStack> localPointers;
    std::vector<double> heapValues;
    std::vector<const double*> heapPointers;
    double* values = localValues.data();
    const double** pointers = localPointers.data();
    if (count > kOnStack) {
        heapValues.resize(count);
        heapPointers.resize(count);
        values = heapValues.data();
        pointers = heapPointers.data();
    }
    if (!operandValues(context, formula, listIndex, values))
        return 2;
    for (size_t k = 0; k < count; ++k)
        pointers[k] = &values[k];
    EvaluationError error;
    // A run returning 0 is a computed value. Otherwise the error's position and code are reported
    // with the current bedingungAktiv.
    if (formula.program.run(std::span<const double* const>(pointers, count), value, error) == 0)
        return 0;
    ReportFormulaError(context.form, context.evaluator.bedingungAktiv, formula.variable, error.position, error.code);
    return 1;
}

// Redraws the placement of a value record; `cached` is the plan's answer when the caller has one.
void repaint(CalculationContext& context, ObjNr valueRecord, ObjNr cached) {
    // A negative `cached` means the plan is asked. A negative answer falls back to repaintValue,
    // and placement 0 draws nothing.
    const ObjNr placement = cached >= 0 ? cached : context.plan.placementOfValue(valueRecord);
    if (placement < 0) {
        context.repaintValue(valueRecord);
        return;
    }
    if (placement != 0)
        context.display().PlazierObjAktuell(placement);
}

// `ListeBerechnen` over the plan: computes values 0 .. count - 1 of `variable` into its consecutive value
// records from `first` on, each stored with `Status` 2 and redrawn. 0 when all were computed; else the code of
// the first that failed (as VariableBerechnen), the values before it stay. The walk ends early, without
// failing, at a record that belongs to another variable, which is never written.
int ListeBerechnen(CalculationContext& context, const CalculationPlan::Formula* formula, ObjNr variable,
                   CalculationPlan::ValueRecord first, int count) {
    // Without a planned formula nothing is computed, and 1 is returned, as from VariableBerechnen.
    if (!formula)
        return 1;
    const CalculationPlan::Fields& fields = context.plan.fields();
    ObjNr record = first.nr;
    // A variable that is no list has one value whatever its count says.
    const int values = std::max(count, 1);
    for (int k = 0; k < values; ++k) {
        std::byte* data = nullptr;
        if (record != 0)
            data = k == 0 && first.data ? first.data : context.store.objectData(context.tables.VarWert, record);
        // The values are expected in consecutive records; one of another variable ends the walk.
        if (record == 0 || fields.valueOwner.integer(data) != variable)
            return 0;
        double value = 0.0;
        // The first failure ends the walk with its code. Records computed before it keep their
        // values and status 2.
        if (const int result = evaluatePlanned(context, *formula, k, value); result != 0)
            return result;
        fields.wert.setReal(data, value);
        fields.status.setInteger(data, 2);
        fields.index.setInteger(data, k);
        // Only the formula's first value record uses the plan's checked placement; every later one
        // passes -1 and is looked up.
        const bool firstOfVariable = record == formula->firstValue.nr;
        repaint(context, record,
                firstOfVariable ? context.plan.checkedPlacement(record, formula->firstValuePlacement) : -1);
        if (tracing(context))
            traceValue(context, TraceFile::ListValues, "", formulaTextOf(context, variable), "WertObj", record,
                       variable, value);
        // Records are taken in store order, so a variable's values must follow each other.
        record = context.store.NextObjekt(context.tables.VarWert, record);
    }
    return 0;
}

void computeAllValues(CalculationContext& context, ObjNr variable) {
    CalculationPlan& plan = context.plan;
    const CalculationPlan::Formula* formula = plan.formulaOf(variable);
    const std::byte* data = formula ? formula->variableData : plan.variableData(variable);
    const CalculationPlan::Fields& fields = plan.fields();
    const int varTyp = asVarTyp(fields.varTyp.integer(data));
    // The plan's first value record is tried first, then the form's.
    CalculationPlan::ValueRecord first =
        formula ? plan.holds(formula->firstValue, variable) : plan.firstValueRecord(variable);
    if (first.nr == 0)
        first = {context.form.firstValueRecord(variable), nullptr};
    // Undefined and input variables, and variables without value records, are left untouched.
    if (varTyp == var_typ::kUndefined || varTyp == var_typ::kInput || first.nr == 0)
        return;
    const int anzahl = fields.anzahl.integer(data);
    // Table variables are filled by the services from their formula text and count, not by the
    // plan.
    if (varTyp == var_typ::kTable) {
        context.services().DispatchListVariable(variable, context.textOf(context.tables.Variable, variable, "Formel"),
                                                anzahl);
    } else {
        // On success, each record was already redrawn in ListeBerechnen. On failure only the first
        // record's status is cleared, then it is redrawn.
        if (ListeBerechnen(context, formula, variable, first, anzahl) == 0)
            return;
        context.storeStatus(first.nr, 0);
    }
    context.repaintValue(first.nr);
}

void computeOneValue(CalculationContext& context, ObjNr variable, int listIndex) {
    const int varTyp = context.varTyp(variable);
    if (varTyp == var_typ::kUndefined || varTyp == var_typ::kInput)
        return;
    // A variable without its own record at `listIndex` is skipped.
    const ObjNr record = ownValueRecord(context, variable, listIndex);
    if (record == 0)
        return;
    // A table variable is filled by the services for that record and redrawn at its placement, if
    // it has one.
    if (varTyp == var_typ::kTable) {
        const ObjNr placement = context.form.placementOfValue(record);
        context.services().InputListVariable(placement, variable, record, listIndex,
                                             context.textOf(context.tables.Variable, variable, "Formel"), 0);
        if (placement != 0)
            context.display().PlazierObjAktuell(placement);
        return;
    }
    double value = 0.0;
    // A computed value is stored with status 2; a failure clears the status. Either way the record
    // is redrawn.
    if (VariableBerechnen(context, variable, listIndex, value) == 0)
        context.storeValue(record, value, 2);
    else
        context.storeStatus(record, 0);
    context.repaintValue(record);
}

} // namespace

int FormularBerechnen(CalculationContext& context) {
    // The counter is raised once per call, before the first pass.
    ++context.calculationNumber;
    calculationPass(context, Trace::On);
    // A non-zero result from event commands 5 runs a second pass without list traces.
    if (context.services().RunEventCommands(5) != 0)
        NachBerechnen(context);
    if (context.display().DoppelWerte())
        context.display().ListenWerteAktualisieren();
    // With input checks switched off, 0 is returned; otherwise the checks' result is returned.
    if (!context.settings.inputCheck)
        return 0;
    return EingabenPruefenNachBerechnung(context);
}

int FormularBerechnen() { return FormularBerechnen(calculationContext()); }

void NachBerechnen(CalculationContext& context) { calculationPass(context, Trace::Off); }

// Variable 0 marks an entry removed by dependantsOfChanged. Index -1 computes every value of the
// variable, any other index only that one.
void Mark_Formel_Berechnen(CalculationContext& context, const Berechnungsliste& list) {
    for (const ListEntry& entry : list) {
        if (entry.variable == 0)
            continue;
        if (entry.index == -1)
            computeAllValues(context, entry.variable);
        else
            computeOneValue(context, entry.variable, entry.index);
    }
}

int VariableBerechnen(CalculationContext& context, ObjNr variable, int listIndex, double& value) {
    const CalculationPlan::Formula* formula = context.plan.formulaOf(variable);
    const std::byte* data = formula ? formula->variableData : context.plan.variableData(variable);
    // A table variable is filled by the services, then its value is read back from the record's
    // Wert. That returns 0 whenever the record exists.
    if (asVarTyp(context.plan.fields().varTyp.integer(data)) == var_typ::kTable) {
        const ObjNr record = ownValueRecord(context, variable, listIndex);
        if (record == 0)
            return 1;
        context.services().InputListVariable(context.form.placementOfValue(record), variable, record, listIndex,
                                             context.textOf(context.tables.Variable, variable, "Formel"), 0);
        value = context.doubleOf(context.tables.VarWert, record, "Wert");
        return 0;
    }
    if (!formula)
        return 1;
    const int result = evaluatePlanned(context, *formula, listIndex, value);
    // Only computed values are traced, under a heading chosen by bedingungAktiv.
    if (result == 0 && tracing(context)) {
        traceValue(context, TraceFile::SingleValues,
                   context.evaluator.bedingungAktiv ? "***** W\xe4hren Bedingung *****\n"
                                                    : "***** Nach Bedingung *****\n",
                   formulaTextOf(context, variable), "VarObj", variable, variable, value);
    }
    return result;
}

int FormelHolen(const CalculationContext& context, ObjNr variable, std::string& formula, int& first, int& last) {
    std::string kurz;
    std::int32_t formelObj = 0;
    // 1 is returned when the variable has no Kurz text, no FormelObj, or FormelObj 0; Kurz is read
    // only for this check.
    if (!context.store.getText(context.tables.Variable, variable, "Kurz", kurz) ||
        !context.store.getInt(context.tables.Variable, variable, "FormelObj", formelObj) || formelObj == 0)
        return 1;
    std::int32_t from = 0;
    std::int32_t to = 0;
    // A later failure can leave `formula` already overwritten. `first` and `last` are set only
    // when every field was read, and 0 is returned.
    if (!context.store.getText(context.tables.Formel, formelObj, "Formel", formula) ||
        !context.store.getInt(context.tables.Formel, formelObj, "First", from) ||
        !context.store.getInt(context.tables.Formel, formelObj, "Last", to))
        return 1;
    first = from;
    last = to;
    return 0;
}

} // namespace host
