// Formula programs: a token range turned once into a short list of steps over value slots, so that an
// evaluation neither scans the tokens nor looks up names.
#pragma once

#include "host/model/formula_tokens.h"

#include <cstdint>
#include <span>
#include <vector>

namespace host {

// Where and why an evaluation failed: the error code and the position (running sum of token widths).
struct EvaluationError {
    int code = formula_error::kIncorrectFormula;
    int position = -1;
};

// The evaluation of one token range, prepared once. Brackets, functions, the eight operator levels and
// the result are resolved when the program is built, in the order the token scan takes them, so running
// the program computes the same operations in the same order and fails with the same code at the same
// position. Steps whose arguments are all constants are done while building (those that would fail stay
// as a failure at their place).
class FormulaProgram {
public:
    // One value the program reads at each run: a variable token of a compiled formula.
    struct Operand {
        int token = 0;          // index in the token table
        std::size_t textAt = 0; // where its short name starts in the formula body
        int width = 0;          // the short name's length
        bool summed = false;    // follows "SUMME": the sum of the variable's values is wanted
    };

    FormulaProgram() = default;

    // The range first ... last as it stands, every `kNumber` token with its value in `Wert`: a range whose
    // operands have been resolved into the table. Has no operands.
    static FormulaProgram fromPreparedRange(const FormelTokens& tokens, int first, int last);

    // The compiled formula first ... last (its `UrCode`): number tokens take their literal values, each
    // variable token becomes an operand in token order, and a variable after "SUMME" a summed operand
    // ("SUMME" itself then drops out).
    static FormulaProgram fromCompiledFormula(const FormelTokens& tokens, int first, int last);

    // The operands, in token order.
    std::span<const Operand> operands() const { return operands_; }

    // Runs with one value per operand (in operand order). 0 with `value` set, or 1 with `error` set.
    int run(std::span<const double* const> operandValues, double& value, EvaluationError& error) const;
    int run(double& value, EvaluationError& error) const { return run({}, value, error); }

    // How many steps a run takes at most (for the benchmarks' counters).
    std::size_t stepCount() const { return steps_.size(); }

private:
    friend class ProgramBuilder;

    // Plain operators on two registers, or with a constant (held in the step) on one side; Operator is
    // any operator with the operands' signs as factors.
    enum class Op : std::uint8_t {
        Add,
        Subtract,
        Multiply,
        Divide,
        Power,
        AddConstant,
        SubtractConstant,
        MultiplyConstant,
        DivideConstant,
        PowerConstant,
        Square, // the left operand to the power 2
        ConstantAdd,
        ConstantSubtract,
        ConstantMultiply,
        ConstantDivide,
        ConstantPower,
        Operator,
        Function,
        Factorial,
        Fail,
        End // the result: the left register times leftSign
    };
    struct Step {
        Op op = Op::Fail;
        std::int16_t code = 0;      // operator or function code; the error code of a failure
        std::uint16_t left = 0;     // register of the left operand or of the argument
        std::uint16_t right = 0;    // register of the right operand, written with the result
        std::int32_t position = -1; // error position of the step
        double leftSign = 1.0;      // factor of the left operand or of the argument; a left constant
        double rightSign = 1.0;     // factor of the right operand or of a function's result; a right constant
    };

    std::vector<double> initial_; // values of the first registers before a run: operands, constants
    std::size_t registerCount_ = 0;
    std::vector<std::int32_t> operandAt_; // error position of each operand that is not finite
    std::size_t checkedOperands_ = 0;     // operands before the first literal that is not finite
    std::int32_t literalFailAt_ = -1;     // position of that literal, -1 when none
    std::vector<Operand> operands_;
    std::size_t operandCount_ = 0; // operands_.size()
    // Ending in a failure or in End; a program that was never built fails as an incorrect formula.
    std::vector<Step> steps_ = {Step{Op::Fail, formula_error::kIncorrectFormula, 0, 0, -1, 1.0, 1.0}};
};

} // namespace host
