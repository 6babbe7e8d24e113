// An in-memory form and a recording message sink for the formula tests.
#pragma once

#include "host/model/formula_form.h"
#include "host/model/user_messages.h"

#include <map>
#include <string>
#include <vector>

namespace host::testing {

// Keeps variables in insertion order and answers every FormulaForm query by scanning them.
// Formulas passed to storeFormula are only recorded in stored for the tests to inspect.
class FakeFormulaForm : public FormulaForm {
public:
    struct Var {
        int objNr = 0;
        std::string kurz;
        std::string name;
        std::string formel;
        std::vector<double> values; // one per list index; empty: no value record
        // Reported with each found value. The evaluator tests get result 2 when it is 0, and
        // evaluation succeeds at this default of 2.
        int status = 2;
        // When false, the list index is ignored: operandValue uses the first value and listSum
        // adds only that one.
        bool list = false;
    };
    struct StoredFormula {
        std::string text;
        int owner;
        int first;
        int last;
    };

    // Adds a variable with one value (or the values of a list); returns its ObjNr.
    int add(const std::string& kurz, std::vector<double> values = {}, bool list = false) {
        Var v;
        // ObjNr values start at 1, so 0 stays free as the "not found" answer of the look-ups
        // below.
        v.objNr = nextObjNr_++;
        v.kurz = kurz;
        v.name = "Name of " + kurz;
        v.values = std::move(values);
        v.list = list;
        vars_.push_back(v);
        return v.objNr;
    }
    Var& var(int objNr) {
        for (auto& v : vars_)
            if (v.objNr == objNr)
                return v;
        return vars_.front();
    }
    // Restricts the `Zuordnung` of `owner` to these variables (by default every variable is assigned).
    void assign(int owner, std::vector<int> used) { zuordnung_[owner] = std::move(used); }

    bool conditions = false;
    std::vector<StoredFormula> stored;

    std::vector<FormulaVariable> variables() const override {
        std::vector<FormulaVariable> result;
        for (const auto& v : vars_)
            result.push_back({v.objNr, v.kurz});
        return result;
    }
    // Without a Zuordnung entry for owner, the first variable with that short name is returned.
    // With an entry, the first such variable also listed there is returned, else 0.
    int assignedVariable(int owner, std::string_view kurz) const override {
        auto it = zuordnung_.find(owner);
        for (const auto& v : vars_) {
            if (v.kurz != kurz)
                continue;
            if (it == zuordnung_.end())
                return v.objNr;
            for (int used : it->second)
                if (used == v.objNr)
                    return v.objNr;
        }
        return 0;
    }
    int variableByShortName(std::string_view kurz) const override {
        for (const auto& v : vars_)
            if (v.kurz == kurz)
                return v.objNr;
        return 0;
    }
    OperandValue operandValue(int variable, int listIndex) const override {
        const Var& v = const_cast<FakeFormulaForm*>(this)->var(variable);
        if (v.values.empty())
            return {OperandValue::Found::NoRecord};
        // For a list with three values, index 5 is past the end and gives NoIndex; an empty values
        // vector always gives NoRecord, whatever the index.
        const size_t index = v.list ? static_cast<size_t>(listIndex) : 0;
        if (index >= v.values.size())
            return {OperandValue::Found::NoIndex};
        return {OperandValue::Found::Ok, v.values[index], v.status};
    }
    double listSum(int variable) const override {
        const Var& v = const_cast<FakeFormulaForm*>(this)->var(variable);
        double sum = 0;
        for (size_t i = 0; i < v.values.size() && (v.list || i == 0); ++i)
            sum += v.values[i];
        return sum;
    }
    FormulaOwnerTexts ownerTexts(int variable) const override {
        for (const auto& v : vars_)
            if (v.objNr == variable)
                return {v.name, v.kurz, v.formel};
        return {};
    }
    bool hasConditions() const override { return conditions; }
    int storeFormula(std::string_view text, int owner, int first, int last) override {
        stored.push_back({std::string(text), owner, first, last});
        // Ids count up from 1001 with each stored formula.
        return 1000 + static_cast<int>(stored.size());
    }

private:
    int nextObjNr_ = 1;
    std::vector<Var> vars_;
    // Keyed by owner ObjNr; an owner without an entry has every variable assigned.
    std::map<int, std::vector<int>> zuordnung_;
};

} // namespace host::testing
