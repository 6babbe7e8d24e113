// The conditions of a form.
#include "host/model/conditions.h"

#include "host/model/dependencies.h"
#include "host/model/recalculation.h"
#include "host/model/table_link_formula.h"
#include "host/model/user_messages.h"
#include "platform/base/numbers.h"

#include <algorithm>

namespace host {
namespace {

// This marker means "no value". As Formel_2 it lets a condition test a variable that has none; as
// Formel_3 or Formel_4 it clears the target.
constexpr std::string_view kUnbesetzt = "UNBESETZT";

// Go carries on, Skip drops only the current condition, and End stops the whole pass.
enum class Step { Go, Skip, End };

// Operator codes 0 to 5 are >, >=, <, <=, == and !=; any other code never holds.
bool compare(int op, double v, double f) {
    switch (op) {
    case 0:
        return v > f;
    case 1:
        return v >= f;
    case 2:
        return v < f;
    case 3:
        return v <= f;
    case 4:
        return v == f;
    case 5:
        return v != f;
    default:
        return false;
    }
}

// A value that makes comparison `op` hold when `Var_1` has no value.
double holdingValue(int op, double v) {
    // The result is chosen so that v against it satisfies op. For example, with v = 5: op 0 gives
    // 4 (5 > 4), op 2 gives 6 (5 < 6), op 5 gives 6 (5 != 6), and op 4 gives 5 (5 == 5).
    switch (op) {
    case 0:
    case 1:
        return v - 1;
    case 2:
    case 3:
    case 5:
        return v + 1;
    default:
        return v;
    }
}

void showOperatingError(int id, std::string_view fallback, const std::string& name) {
    ShowError(platform::formatC(programText(id, fallback).c_str(), name.c_str()));
}

// Runs one pass over the conditions. Each apply evaluates one condition and may assign its target,
// adding the target to the caller's changed list, and assigned_ remembers whether any assignment
// happened in the pass.
class ConditionPass {
public:
    ConditionPass(CalculationContext& context, std::vector<ObjNr>& changed) : c_(context), changed_(changed) {}

    // Applies one condition; false when the pass ends.
    bool apply(ObjNr condition) { return evaluate(condition) != Step::End; }

    bool assigned() const { return assigned_; }

private:
    std::string field(ObjNr condition, std::string_view name) const {
        return c_.textOf(c_.tables.Bedingung, condition, name);
    }

    // The variable and its first value record named by `name`; messages 194 / 195 when missing.
    Step findNamed(const std::string& name, ObjNr& variable, ObjNr& record) const {
        variable = c_.form.variableByShortName(name);
        // A name with no variable ends the pass with message 194, and a variable with no value
        // record ends it with message 195.
        if (variable == 0) {
            showOperatingError(194, "Operating error.\nVariable %s not available!", name);
            return Step::End;
        }
        record = c_.form.firstValueRecord(variable);
        if (record == 0) {
            showOperatingError(195, "Operating error.\nValues for variable %s not available!", name);
            return Step::End;
        }
        return Step::Go;
    }

    // A comparison operand: a number, or the value of the named variable (skip when it has none).
    Step operand(const std::string& text, double& value) const {
        const NumberOrName read = readNumberOrName(text);
        if (read.number) {
            value = *read.number;
            return Step::Go;
        }
        ObjNr variable = 0;
        return namedValue(read.name, variable, value);
    }

    // The value of the variable named `name`; messages 194 / 195 when missing, skip when it has none.
    Step namedValue(const std::string& name, ObjNr& variable, double& value) const {
        ObjNr record = 0;
        if (const Step found = findNamed(name, variable, record); found != Step::Go)
            return found;
        // Status 0 means the variable has no value, so the condition is skipped without a message.
        if (c_.intOf(c_.tables.VarWert, record, "Status") == 0)
            return Step::Skip;
        value = c_.doubleOf(c_.tables.VarWert, record, "Wert");
        return Step::Go;
    }

    Step evaluate(ObjNr condition) {
        ObjNr tested = 0;
        ObjNr testedRecord = 0;
        if (const Step found = findNamed(field(condition, "Var_1"), tested, testedRecord); found != Step::Go)
            return found;
        // The stored Wert is read even when Status is 0; holdingValue and both comparisons still
        // use it in that case.
        const double v = c_.doubleOf(c_.tables.VarWert, testedRecord, "Wert");
        const bool testedHasValue = c_.intOf(c_.tables.VarWert, testedRecord, "Status") != 0;
        const std::string formel2 = field(condition, "Formel_2");
        // A tested variable without a value skips the condition unless Formel_2 is the marker,
        // that is, unless the condition is about the missing value.
        if (!testedHasValue && formel2 != kUnbesetzt)
            return Step::Skip;

        double f1 = 0.0;
        if (const Step step = operand(field(condition, "Formel_1"), f1); step != Step::Go)
            return step;
        int verknupfen = c_.intOf(c_.tables.Bedingung, condition, "Verknupfen");
        const int op2 = c_.intOf(c_.tables.Bedingung, condition, "Op_2");
        double f2 = 0.0;
        // Verknupfen 0 uses only the first comparison, 1 needs both, 2 needs either, and any other
        // value never holds.
        if (verknupfen != 0) {
            // With the marker as second operand, a tested variable that has a value drops the
            // second comparison. One without a value gets an f2 that makes it hold; for example,
            // with v = 3 and op 0, f2 = 2, so AND reduces to the first comparison and OR always
            // holds.
            if (formel2 == kUnbesetzt) {
                if (testedHasValue)
                    verknupfen = 0;
                else
                    f2 = holdingValue(op2, v);
            } else if (const Step step = operand(formel2, f2); step != Step::Go) {
                return step;
            }
        }
        const bool first = compare(c_.intOf(c_.tables.Bedingung, condition, "Op_1"), v, f1);
        const bool second = compare(op2, v, f2);
        const bool holds = verknupfen == 0   ? first
                           : verknupfen == 1 ? first && second
                           : verknupfen == 2 ? first || second
                                             : false;
        return assign(condition, holds);
    }

    Step assign(ObjNr condition, bool holds) {
        const std::string targetName = field(condition, "Var_2");
        const ObjNr target = c_.form.variableByShortName(targetName);
        if (target == 0) {
            showOperatingError(194, "Operating error.\nVariable %s not available!", targetName);
            return Step::End;
        }
        const ObjNr record = c_.form.firstValueRecord(target);
        // Unlike a missing target variable, which ends the pass, a target without a value record
        // only skips this condition.
        if (record == 0)
            return Step::Skip;
        const std::string text = field(condition, holds ? "Formel_3" : "Formel_4");
        const int varTyp = c_.varTyp(target);
        const bool outputOrConstant = varTyp == 2 || varTyp == 3;
        const std::string formel = c_.textOf(c_.tables.Variable, target, "Formel");
        const bool seriesTarget = tableReferenceKind(formel) == reference_kind::kSeriesResult;
        // A false condition with an empty Formel_4 leaves the target as it is.
        if (!holds && field(condition, "Formel_4").empty())
            return Step::Skip;
        // While a series runs, a true condition does not assign a series-result target unless its
        // VarTyp is 2 or 3.
        if (!outputOrConstant && holds && seriesTarget && c_.services().SerienLaeuft())
            return Step::Skip;

        if (text == kUnbesetzt) {
            // Clearing sets Status to 0 and still counts as a change of the target.
            c_.storeStatus(record, 0);
            c_.repaintValue(record);
            return recordChange(target);
        }
        double value = 0.0;
        int status = 2;
        const NumberOrName read = readNumberOrName(text);
        if (read.number) {
            value = *read.number;
        } else {
            // A series-result target skips a text that names nothing without a message.
            if (!outputOrConstant && holds && seriesTarget && c_.form.variableByShortName(read.name) == 0)
                return Step::Skip;
            ObjNr source = 0;
            if (const Step found = namedValue(read.name, source, value); found != Step::Go)
                return found;
            // A source that is itself in the calculation list is recomputed now. If that fails,
            // the value read before is stored with Status 0 and message 196 is shown.
            if (InBerechnungsliste(c_, source)) {
                double computed = 0.0;
                if (VariableBerechnen(c_, source, 0, computed) == 0) {
                    value = computed;
                } else {
                    status = 0;
                    showOperatingError(196, "Operating error.\nValues for variable %s cannot be calculated!",
                                       read.name);
                }
            }
        }
        c_.storeValue(record, value, status);
        // A VarTyp 4 target also has the value taken through the services, at list index 0 in mode
        // 1, which marks an assignment made by a condition.
        if (!outputOrConstant && varTyp == 4)
            c_.services().InputListVariable(c_.form.placementOfValue(record), target, record, 0, formel, 1);
        c_.repaintValue(record);
        return recordChange(target);
    }

    Step recordChange(ObjNr target) {
        // assigned_ is set even when the target is already listed or the list is full.
        assigned_ = true;
        // Each target is listed once, and at most kMaxGeaenderteVariablen targets are listed;
        // assignments beyond that still happen but are not listed.
        if (std::find(changed_.begin(), changed_.end(), target) == changed_.end() &&
            changed_.size() < static_cast<size_t>(kMaxGeaenderteVariablen))
            changed_.push_back(target);
        return Step::Go;
    }

    CalculationContext& c_;
    std::vector<ObjNr>& changed_;
    bool assigned_ = false;
};

} // namespace

// Conditions run in record order starting from NextObjekt(..., 0). When one ends the pass, the
// result is 0 even if earlier conditions assigned their targets, and those assignments stay.
int FormelnAuswerten(CalculationContext& context, std::vector<ObjNr>& changed) {
    ConditionPass pass(context, changed);
    for (ObjNr condition = context.store.NextObjekt(context.tables.Bedingung, 0); condition != 0;
         condition = context.store.NextObjekt(context.tables.Bedingung, condition)) {
        if (!pass.apply(condition))
            return 0;
    }
    return pass.assigned() ? 1 : 0;
}

} // namespace host
