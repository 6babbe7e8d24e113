// The compiler of the formula language: tokenising, the syntax check and the `Formel` records.
#pragma once

#include "host/model/formula_scanner.h"
#include "host/model/formula_tokens.h"

#include <functional>
#include <string>
#include <string_view>

namespace host {

class FormulaForm;

// Formulas of variables, or free expressions of drawings (which have no owner, always take a leading
// '#' or '$' as a table reference and do not support "SUMME").
enum class FormulaKind { Formula, Expression };

// Receives a compile error: the position in the formula (from its first non-blank character, -1 for
// none) and the error code.
using CompileErrorSink = std::function<void(int position, int code)>;

// Compiles formulas of one form into a token table. Takes a snapshot of the form's short names when
// made: make one per recompile of the form.
class FormulaCompiler {
public:
    // Formulas longer than the `Variable.Formel` field are refused.
    static constexpr size_t kMaxFormulaLength = 255;

    FormulaCompiler(FormulaForm& form, FormelTokens& tokens, FormulaKind kind = FormulaKind::Formula);

    // `FormelUebersetzen`: compiles `text` (a leading '#' or '$' is removed from it in place), checks it
    // and stores the `Formel` object of `owner`. Returns 0 when compiled, 1 when not; every failure but
    // a full token table or store has been shown to the user.
    int FormelUebersetzen(std::string& text, int owner);

    // `FormelZerlegen`: appends the tokens of `text` from index `first`; `last` is the index of the last
    // token appended (also after an error 21). Returns 0 or 1; an empty or blank text fails without a
    // message, a self-reference and an unknown table dependence are shown.
    int FormelZerlegen(std::string& text, int first, int& last, int owner);

    // `FormelSyntaxPruefen`: checks the tokens first ... last; shows every error found. Returns 0 or 1.
    int FormelSyntaxPruefen(int first, int last, int owner);

    // The same two steps reporting to `sink` instead of the formula error box.
    int tokenize(std::string& text, int first, int& last, int owner, const CompileErrorSink& sink);
    int checkSyntax(int first, int last, const CompileErrorSink& sink) const;

    const ShortNames& shortNames() const { return names_; }

private:
    int tokenizeOperand(std::string_view operand, size_t start, int owner, int& last, const CompileErrorSink& sink);
    int tokenizeTableReference(std::string& text, size_t hashAt, int owner, int& last);
    CompileErrorSink formulaSink(int owner) const;

    FormulaForm& form_;
    FormelTokens& tokens_;
    FormulaKind kind_;
    ShortNames names_;
};

// The text of token `index` of a compiled formula whose first token is `first`: the formula's characters
// from the running sum of the widths before it (counted from the formula's first non-blank character).
std::string_view tokenText(const FormelTokens& tokens, std::string_view formula, int first, int index);

} // namespace host
