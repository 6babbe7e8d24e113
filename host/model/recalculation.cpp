// The calculation of the open form.
#include "host/model/recalculation.h"

#include "host/model/branches.h"
#include "host/model/calculation_trace.h"
#include "host/model/conditions.h"
#include "host/model/dependencies.h"
#include "host/model/input_checks.h"
#include "host/model/user_messages.h"
#include "platform/base/numbers.h"

#include <algorithm>

namespace host {
namespace {

enum class Trace { On, Off };

Berechnungsliste asList(const std::vector<ObjNr>& variables) {
    Berechnungsliste list;
    for (ObjNr variable : variables)
        list.push_back({variable, 0});
    return list;
}

// The dependants of what the conditions changed, without the changed variables themselves.
Berechnungsliste dependantsOfChanged(CalculationContext& context, const std::vector<ObjNr>& changed,
                                     Trace trace) {
    const bool traced = trace == Trace::On && tracing(context);
    if (traced)
        traceList(context, "Vor Erweitern", asList(changed));
    std::vector<WalkStart> starts;
    for (ObjNr variable : changed)
        starts.push_back({variable, false, 0});
    Berechnungsliste dependants = collectDependants(context, starts);
    if (traced)
        traceList(context, "Nach Erweitern", dependants);
    if (dependants.size() >= static_cast<size_t>(kBerechnungslisteGroesse)) {
        showTooManyVariables();
        dependants.resize(kBerechnungslisteGroesse);
    }
    for (ListenEintrag& entry : dependants) {
        if (std::find(changed.begin(), changed.end(), entry.variable) != changed.end())
            entry.variable = 0;
    }
    if (traced)
        traceList(context, "Vor Mark_Formel_Berechnen", dependants);
    return dependants;
}

// Steps one pass of a calculation shares with the second pass.
void calculationPass(CalculationContext& context, Trace trace) {
    context.services().RunEventCommands(1);
    context.form.refresh();
    context.evaluator.bedingungAktiv = true;
    VerzweigungenAuswerten(context, BranchRun::Before);
    Mark_Formel_Berechnen(context, context.berechnungsliste);
    std::vector<ObjNr> changed;
    if (FormelnAuswerten(context, changed)) {
        const Berechnungsliste dependants = dependantsOfChanged(context, changed, trace);
        context.evaluator.bedingungAktiv = false;
        Mark_Formel_Berechnen(context, dependants);
    }
    VerzweigungenAuswerten(context, BranchRun::After);
    context.evaluator.bedingungAktiv = false;
    context.services().RunEventCommands(2);
}

// The value record of `variable` at `listIndex` when it belongs to the variable; 0 otherwise.
ObjNr ownValueRecord(const CalculationContext& context, ObjNr variable, int listIndex) {
    const ObjNr record = context.form.valueRecordAt(variable, listIndex);
    if (record == 0 || context.intOf(context.tables.VarWert, record, "VarObj") != variable)
        return 0;
    return record;
}

void traceValue(const CalculationContext& context, TraceFile file, std::string_view heading,
                const std::string& formula, const char* label, ObjNr nr, ObjNr variable, double value) {
    const std::string line = platform::formatC("%s:%ld. Var:%s. Wert:%lf.", label, static_cast<long>(nr),
                                               context.textOf(context.tables.Variable, variable, "Kurz").c_str(),
                                               value);
    writeTrace(context, file, std::string(heading) + "*** " + formula + "\n    " + line + "\n");
}

void computeAllValues(CalculationContext& context, ObjNr variable) {
    const int varTyp = context.varTyp(variable);
    const ObjNr first = context.form.firstValueRecord(variable);
    if (varTyp == 0 || varTyp == 1 || first == 0)
        return;
    const int anzahl = context.intOf(context.tables.Variable, variable, "Anzahl");
    if (varTyp == 4) {
        context.services().DispatchListVariable(variable, context.textOf(context.tables.Variable, variable, "Formel"),
                                                anzahl);
    } else {
        if (ListeBerechnen(context, variable, first, anzahl) == 0)
            return;
        context.storeStatus(first, 0);
    }
    context.repaintValue(first);
}

void computeOneValue(CalculationContext& context, ObjNr variable, int listIndex) {
    const int varTyp = context.varTyp(variable);
    if (varTyp == 0 || varTyp == 1)
        return;
    const ObjNr record = ownValueRecord(context, variable, listIndex);
    if (record == 0)
        return;
    if (varTyp == 4) {
        const ObjNr placement = context.form.placementOfValue(record);
        context.services().InputListVariable(placement, variable, record, listIndex,
                                             context.textOf(context.tables.Variable, variable, "Formel"), 0);
        if (placement != 0)
            context.display().PlazierObjAktuell(placement);
        return;
    }
    double value = 0.0;
    if (VariableBerechnen(context, variable, listIndex, value) == 0)
        context.storeValue(record, value, 2);
    else
        context.storeStatus(record, 0);
    context.repaintValue(record);
}

} // namespace

int FormularBerechnen(CalculationContext& context) {
    ++context.calculationNumber;
    calculationPass(context, Trace::On);
    if (context.services().RunEventCommands(5) != 0)
        NachBerechnen(context);
    if (context.display().DoppelWerte())
        context.display().ListenWerteAktualisieren();
    if (!context.settings.inputCheck)
        return 0;
    return EingabenPruefenNachBerechnung(context);
}

int FormularBerechnen() {
    return FormularBerechnen(calculationContext());
}

void NachBerechnen(CalculationContext& context) {
    calculationPass(context, Trace::Off);
}

void Mark_Formel_Berechnen(CalculationContext& context, const Berechnungsliste& list) {
    for (const ListenEintrag& entry : list) {
        if (entry.variable == 0)
            continue;
        if (entry.index == -1)
            computeAllValues(context, entry.variable);
        else
            computeOneValue(context, entry.variable, entry.index);
    }
}

int VariableBerechnen(CalculationContext& context, ObjNr variable, int listIndex, double& value) {
    if (context.varTyp(variable) == 4) {
        const ObjNr record = ownValueRecord(context, variable, listIndex);
        if (record == 0)
            return 1;
        context.services().InputListVariable(context.form.placementOfValue(record), variable, record, listIndex,
                                             context.textOf(context.tables.Variable, variable, "Formel"), 0);
        value = context.doubleOf(context.tables.VarWert, record, "Wert");
        return 0;
    }
    std::string formula;
    int first = 0;
    int last = 0;
    if (FormelHolen(context, variable, formula, first, last) != 0)
        return 1;
    const int result = context.evaluator.evaluate(formula, first, last, variable, listIndex, value);
    if (result == 0 && tracing(context)) {
        traceValue(context, TraceFile::SingleValues,
                   context.evaluator.bedingungAktiv ? "***** W\xe4hren Bedingung *****\n"
                                                    : "***** Nach Bedingung *****\n",
                   formula, "VarObj", variable, variable, value);
    }
    return result;
}

int ListeBerechnen(CalculationContext& context, ObjNr variable, ObjNr valueRecord, int count) {
    std::string formula;
    int first = 0;
    int last = 0;
    if (FormelHolen(context, variable, formula, first, last) != 0)
        return 1;
    FormulaEvaluator& evaluator = context.evaluator;
    ObjNr record = valueRecord;
    for (int k = 0; k < count; ++k) {
        // The values are expected in consecutive records; one of another variable ends the walk.
        if (record == 0 || context.intOf(context.tables.VarWert, record, "VarObj") != variable)
            return 0;
        evaluator.SummenAufloesen(first, last, formula, variable);
        if (evaluator.OperandenAufloesen(formula, k, first, last, variable) != 0) {
            evaluator.restore(first, last);
            return 2;
        }
        double value = 0.0;
        if (evaluator.TokensAuswerten(first, last, variable, value) != 0) {
            evaluator.restore(first, last);
            return 1;
        }
        context.storeValue(record, value, 2);
        context.store.setInt(context.tables.VarWert, record, "Index", k);
        context.repaintValue(record);
        if (tracing(context))
            traceValue(context, TraceFile::ListValues, "", formula, "WertObj", record, variable, value);
        record = context.store.NextObjekt(context.tables.VarWert, record);
        evaluator.restore(first, last);
    }
    return 0;
}

int FormelHolen(const CalculationContext& context, ObjNr variable, std::string& formula, int& first, int& last) {
    std::string kurz;
    std::int32_t formelObj = 0;
    if (!context.store.getText(context.tables.Variable, variable, "Kurz", kurz) ||
        !context.store.getInt(context.tables.Variable, variable, "FormelObj", formelObj) || formelObj == 0)
        return 1;
    std::int32_t from = 0;
    std::int32_t to = 0;
    if (!context.store.getText(context.tables.Formel, formelObj, "Formel", formula) ||
        !context.store.getInt(context.tables.Formel, formelObj, "First", from) ||
        !context.store.getInt(context.tables.Formel, formelObj, "Last", to))
        return 1;
    first = from;
    last = to;
    return 0;
}

} // namespace host
