// What the formula compiler and evaluator need of the open form's records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

// A variable as the compiler sees it: its `ObjNr` and short name (`Kurz`).
struct FormulaVariable {
    int objNr = 0;
    std::string kurz;
};

// A value looked up for an operand.
struct OperandValue {
    enum class Found {
        Ok,            // the record exists and belongs to the variable
        NoRecord,      // the variable has no `VarWert` record
        NoIndex,       // no record for the list index
        OtherVariable, // the record found belongs to another variable
    };
    Found found = Found::NoRecord;
    double wert = 0.0;
    int status = 0; // the record's `Status`; 0 means no value
};

// The texts of a variable that the formula error box shows.
struct FormulaOwnerTexts {
    std::string name;   // `Name`
    std::string kurz;   // `Kurz`
    std::string formel; // `Formel` as the variable holds it
};

// The form's records seen by the formula language. The host implements it over the record store
// (Klassen `Variable`, `VarWert`, `Zuordnung`, `Formel`, `Bedingung`); tests use an in-memory form.
class FormulaForm {
public:
    virtual ~FormulaForm() = default;

    // Every variable in `Variable` order.
    virtual std::vector<FormulaVariable> variables() const = 0;

    // Among the `Zuordnung` records whose `Zeiger` is `owner`, in record order, the first whose
    // `VarObj` has the short name `kurz` (same length, same bytes): that `VarObj`; 0 when none.
    virtual int assignedVariable(int owner, std::string_view kurz) const = 0;

    // The first variable in `Variable` order with the short name `kurz`; 0 when none.
    virtual int variableByShortName(std::string_view kurz) const = 0;

    // The value record of `variable` for `listIndex`: its first `VarWert` record, or, when `listIndex`
    // is not 0 and the variable is a list (`List` not 0), the next record after the first one whose
    // `Index` is `listIndex`.
    virtual OperandValue operandValue(int variable, int listIndex) const = 0;

    // The sum of `Wert` over the value records of `variable` with `Index` 0, 1, 2, ... in turn (the first
    // record, then for each further index the next record after the first with that index), ending at the
    // first index without a record or at a record of another variable; `Status` is not looked at. For a
    // variable that is not a list the sum is its single value.
    virtual double listSum(int variable) const = 0;

    // `Name`, `Kurz` and `Formel` of a variable (empty texts when it does not exist).
    virtual FormulaOwnerTexts ownerTexts(int variable) const = 0;

    // Whether the form holds at least one `Bedingung` object.
    virtual bool hasConditions() const = 0;

    // Creates the `Formel` object (text, owner as `FormelObj`, `First`, `Last`) and sets the owner's
    // `Variable.FormelObj` to its `ObjNr`. Returns that `ObjNr`, 0 when it could not be stored.
    virtual int storeFormula(std::string_view text, int owner, int first, int last) = 0;
};

} // namespace host
