// Building formula programs from token ranges and running them.
#include "host/model/formula_program.h"

#include "host/model/formula_operations.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace host {

using namespace formula_error;

// Follows the evaluation's scan of the token codes (brackets from the last opening one, functions from
// right to left, operators level by level from left to right) and records each operation as a step
// instead of doing it, unless its arguments are constants.
class ProgramBuilder {
public:
    // position_[i] is the sum of the widths before token i, so widths 1, 3, 1 give 0, 1, 4, 5. The
    // extra entry holds the total. last_ is the index of the last slot.
    ProgramBuilder(FormulaProgram& program, std::vector<std::int32_t> codes, std::vector<double> values,
                   std::vector<bool> constant, const std::vector<std::int32_t>& widths)
        : program_(program), code_(std::move(codes)), value_(std::move(values)), constant_(std::move(constant)),
          last_(static_cast<int>(code_.size()) - 1) {
        program_.steps_.clear();
        position_.resize(code_.size() + 1);
        for (size_t i = 0; i < code_.size(); ++i)
            position_[i + 1] = position_[i] + widths[i];
    }

    // The order matters. checkNumbers may stop the scan. run records steps and the result slot.
    // assignRegisters then rewrites the slot numbers in the steps as registers and appends End.
    // Every program ends in a Fail or an End step, and FormulaProgram::run relies on that to stop.
    void build() {
        checkNumbers();
        run();
        assignRegisters();
        // A literal that is not finite fails before any step: the steps still end.
        if (program_.steps_.empty())
            failAtPosition(-1, kIncorrectFormula);
    }

private:
    // The values before any operation: every operand is checked at run time, constants now; checks
    // after the first constant that fails are never reached.
    void checkNumbers() {
        // Operands are number slots that are not constant. Their token positions go to operandAt_
        // so that run can report a non-finite value at its token. checkedOperands_ counts only the
        // operands before a failing literal.
        for (int i = 0; i <= last_; ++i) {
            if (code_[i] != token::kNumber)
                continue;
            if (!constant_[i]) {
                operandSlots_.push_back(i);
                program_.operandAt_.push_back(position_[i]);
                ++program_.checkedOperands_;
            } else if (!std::isfinite(value_[i])) {
                program_.literalFailAt_ = position_[i];
                stopped_ = true;
                break;
            }
        }
        // Operands after a literal that fails are never checked, but still loaded.
        for (int i = operandSlots_.empty() ? 0 : operandSlots_.back() + 1; stopped_ && i <= last_; ++i) {
            if (code_[i] == token::kNumber && !constant_[i]) {
                operandSlots_.push_back(i);
                program_.operandAt_.push_back(position_[i]);
            }
        }
    }

    // Gives each slot that a run reads or writes a register: first the operands (operand k is register k),
    // then the constants that a step or the result reads from a register (a slot is folded only before
    // any step touches it, so its value as the build left it is the one read), then the rest, which a
    // step writes before any reads it.
    void assignRegisters() {
        // registerOf maps a token slot to its register, -1 until first needed. count hands
        // registers out in order of first need.
        std::vector<int> registerOf(code_.size(), -1);
        int count = 0;
        auto registerFor = [&](int slot) {
            if (registerOf[slot] < 0)
                registerOf[slot] = count++;
            return static_cast<std::uint16_t>(registerOf[slot]);
        };
        // A new slot gets the next register together with a starting value in initial_. While only
        // this is used, initial_ grows with count, so register k starts from initial_[k].
        auto initialised = [&](int slot) {
            if (registerOf[slot] < 0)
                program_.initial_.push_back(value_[slot]);
            registerFor(slot);
        };
        // Operands come first, in token order, so operand k is register k and run fills them
        // straight from operandValues.
        for (int slot : operandSlots_)
            initialised(slot);
        // Only Operator steps read constants from registers. The other forms carry a constant in
        // leftSign or rightSign.
        for (size_t k = 0; k < program_.steps_.size(); ++k) {
            if (constantsInRegisters_[k].first)
                initialised(program_.steps_[k].left);
            if (constantsInRegisters_[k].second)
                initialised(program_.steps_[k].right);
        }
        // A result left in a constant slot needs its value: "2+3" folds to 5 in the slot of 3, and
        // End reads a register that starts at 5.
        if (resultSlot_ >= 0 && constant_[resultSlot_])
            initialised(resultSlot_);
        // Up to here, left and right hold token slots; after this loop they hold registers.
        for (FormulaProgram::Step& step : program_.steps_) {
            switch (step.op) {
            case Op::Fail:
            case Op::End:
                break;
            case Op::Function:
            // Function and Factorial read and write their left slot only.
            case Op::Factorial:
                step.left = registerFor(step.left);
                break;
            case Op::ConstantAdd:
            case Op::ConstantSubtract:
            case Op::ConstantMultiply:
            case Op::ConstantDivide:
            // These forms carry the left constant in leftSign and read and write only the right
            // slot.
            case Op::ConstantPower:
                step.right = registerFor(step.right);
                break;
            // The …Constant forms and Square read the left register and write their result to the
            // right one. A constant right slot therefore still gets a register, which is written
            // before anything reads it.
            default:
                step.left = registerFor(step.left);
                step.right = registerFor(step.right);
                break;
            }
        }
        if (resultSlot_ >= 0) {
            FormulaProgram::Step end;
            end.op = Op::End;
            end.left = registerFor(resultSlot_);
            end.leftSign = resultSign_;
            program_.steps_.push_back(end);
        }
        // This count sizes the register array in FormulaProgram::run.
        program_.registerCount_ = static_cast<std::size_t>(count);
        program_.operandCount_ = program_.operands_.size();
    }

    // Brackets are resolved innermost first. The last "(" has no "(" after it, so the first ")"
    // after it closes it. Each pair's inside reduces to one number before both brackets are
    // blanked, so a function in front then finds that number as its argument.
    void run() {
        if (stopped_)
            return;
        for (;;) {
            int open = -1;
            for (int i = last_; i >= 0 && open < 0; --i) {
                if (code_[i] == token::kOpenBracket)
                    open = i;
            }
            if (open < 0)
                break;
            int close = open + 1;
            while (close <= last_ && code_[close] != token::kCloseBracket)
                ++close;
            // A "(" with no ")" after it fails at the bracket.
            if (close > last_) {
                fail(open, kCloseBracketMissing);
                return;
            }
            if (!functions(open, close) || !operators(open, close))
                return;
            code_[open] = code_[close] = token::kBlank;
        }
        // Then the whole range, whose brackets are blank by now.
        if (!functions(0, last_) || !operators(0, last_))
            return;
        result();
    }

    bool fail(int index, int code) {
        failAtPosition(position_[index], code);
        return false;
    }

    void failAtPosition(int position, int code) {
        FormulaProgram::Step step;
        step.op = Op::Fail;
        step.code = static_cast<std::int16_t>(code);
        step.position = position;
        emit(step, false, false);
    }

    int nextNumber(int from, int to) const {
        for (int i = from; i <= to; ++i) {
            if (code_[i] == token::kNumber)
                return i;
        }
        return -1;
    }

    // Returns the sign token directly before index, skipping blanks and never looking before from;
    // -1 when the nearest non-blank token is anything else. A sign's value is used as a factor.
    int signBefore(int index, int from) const {
        int i = index - 1;
        while (i >= from && code_[i] == token::kBlank)
            --i;
        return i >= from && code_[i] == token::kSign ? i : -1;
    }

    // Functions are applied right to left, so in "SIN COS X" COS runs first and SIN then reads the
    // slot COS wrote. A sign before a function scales its result. Signs between a function and its
    // argument scale the argument, so -SIN -X computes the sign's factor times SIN of the factor
    // times X.
    bool functions(int from, int to) {
        for (int i = to; i >= from; --i) {
            const int function = code_[i];
            if (!token::isFunction(function))
                continue;
            code_[i] = token::kBlank;
            double sign = 1.0;
            if (int s = signBefore(i, from); s >= 0) {
                sign = value_[s];
                code_[s] = token::kBlank;
            }
            // PI takes no argument. Its own token becomes a constant number.
            if (function == token::kPi) {
                code_[i] = token::kNumber;
                value_[i] = sign * applyFunction(function, 0.0).value;
                constant_[i] = true;
                continue;
            }
            double argumentSign = 1.0;
            int argument = i + 1;
            for (; argument <= to && code_[argument] != token::kNumber; ++argument) {
                if (code_[argument] == token::kSign) {
                    argumentSign *= value_[argument];
                    code_[argument] = token::kBlank;
                }
            }
            // No number follows before to, so the function has nothing to apply to.
            if (argument > to)
                return fail(i, kFunctionWithoutArgument);
            // A constant argument folds now. The result replaces the argument's value and stays
            // constant, so later operators can fold it too.
            if (constant_[argument]) {
                const OperationResult r = applyFunction(function, argumentSign * value_[argument]);
                if (!r.ok())
                    return fail(i, r.error);
                value_[argument] = sign * r.value;
                continue;
            }
            // At run time the result is written back into the argument's slot, which the operators
            // then read.
            FormulaProgram::Step step;
            step.op = Op::Function;
            step.code = static_cast<std::int16_t>(function);
            step.left = static_cast<std::uint16_t>(argument);
            step.leftSign = argumentSign;
            step.rightSign = sign;
            step.position = position_[i];
            emit(step, false, false);
        }
        return true;
    }

    bool operators(int from, int to) {
        // Bit n is set when an operator of level n occurs in the range, so levels that do not
        // occur cost no pass.
        unsigned levels = 0;
        for (int i = from; i <= to; ++i) {
            if (token::isOperator(code_[i]))
                levels |= 1u << operatorLevel(code_[i]);
        }
        for (int level = 1; level <= 8; ++level) {
            if ((levels & (1u << level)) && !operatorPass(level, from, to))
                return false;
        }
        return true;
    }

    int nextOperator(int from, int to) const {
        for (int i = from; i <= to; ++i) {
            if (token::isOperator(code_[i]))
                return i;
        }
        return -1;
    }

    // left is the number before the next operator. An operator of this level combines left with
    // the next number, writes into the right number's slot and blanks left. A-B-C thus leaves A-B
    // in B's slot and then (A-B)-C in C's slot. Operators of other levels are stepped over, and
    // left moves past them.
    bool operatorPass(int level, int from, int to) {
        int left = nextNumber(from, to);
        int searchFrom = left + 1;
        while (left >= 0) {
            const int op = nextOperator(searchFrom, to);
            if (op < 0)
                return true;
            const int code = code_[op];
            if (operatorLevel(code) != level) {
                left = nextNumber(op + 1, to);
                searchFrom = left + 1;
                continue;
            }
            // The left operand's sign is taken only at the operator's level, so -X**2 squares -X,
            // as the inversion parser's Negate node does.
            const int leftSign = signBefore(left, from);
            const double leftFactor = leftSign >= 0 ? value_[leftSign] : 1.0;
            if (leftSign >= 0)
                code_[leftSign] = token::kBlank;
            code_[op] = token::kBlank;
            // Factorial reads no right operand and left stays where it is, so a second ! in X!!
            // applies to the same slot.
            if (code == token::kFactorial) {
                if (!factorial(left, leftFactor, op))
                    return false;
                searchFrom = op + 1;
                continue;
            }
            const int right = nextNumber(op + 1, to);
            // An operator at the end of the range has no right operand.
            if (right < 0)
                return fail(op, kIncorrectFormula);
            double rightFactor = 1.0;
            // The search for the right operand's sign starts after the operator, so the operator
            // is never read as that sign.
            if (int rightSign = signBefore(right, op + 1); rightSign >= 0) {
                rightFactor = value_[rightSign];
                code_[rightSign] = token::kBlank;
            }
            if (!binary(code, left, leftFactor, right, rightFactor, op))
                return false;
            code_[left] = token::kBlank;
            left = right;
            searchFrom = right + 1;
        }
        return true;
    }

    // A constant folds in place. Otherwise a step keeps the result in the left slot, with the sign
    // as a factor.
    bool factorial(int left, double leftFactor, int op) {
        if (constant_[left]) {
            const OperationResult r = applyOperator(token::kFactorial, value_[left] * leftFactor, 0.0);
            if (!r.ok())
                return fail(op, r.error);
            value_[left] = r.value;
            return true;
        }
        FormulaProgram::Step step;
        step.op = Op::Factorial;
        step.code = token::kFactorial;
        step.left = static_cast<std::uint16_t>(left);
        step.leftSign = leftFactor;
        step.position = position_[op];
        emit(step, false, false);
        return true;
    }

    bool binary(int code, int left, double leftFactor, int right, double rightFactor, int op) {
        // Two constants fold into the right slot, which stays constant so a chain keeps folding:
        // 2*3*X folds 6 before the step with X.
        if (constant_[left] && constant_[right]) {
            const OperationResult r = applyOperator(code, value_[left] * leftFactor, value_[right] * rightFactor);
            if (!r.ok())
                return fail(op, r.error);
            value_[right] = r.value;
            return true;
        }
        FormulaProgram::Step step;
        step.code = static_cast<std::int16_t>(code);
        step.left = static_cast<std::uint16_t>(left);
        step.right = static_cast<std::uint16_t>(right);
        step.leftSign = leftFactor;
        step.rightSign = rightFactor;
        step.position = position_[op];
        // Most operands carry no sign: those steps skip the two factors, and a constant operand travels in
        // the step (in the place of its factor) instead of a register.
        const bool plain = leftFactor == 1.0 && rightFactor == 1.0 && binaryOp(code) != Op::Operator;
        // Signed operands, and operators other than + - * / **, keep the general Operator step. It
        // reads both sides from registers and multiplies each by its factor.
        if (!plain) {
            step.op = Op::Operator;
        } else if (constant_[left]) {
            step.op = withConstant(binaryOp(code), Side::Left);
            step.leftSign = value_[left];
        } else if (constant_[right]) {
            step.op = withConstant(binaryOp(code), Side::Right);
            step.rightSign = value_[right];
            // A square fails where the product of the value with itself fails, with the same code.
            if (step.op == Op::PowerConstant && step.rightSign == 2.0)
                step.op = Op::Square;
        } else {
            step.op = binaryOp(code);
        }
        // Only Operator steps read constants from registers. assignRegisters gives those registers
        // their folded values.
        emit(step, !plain && constant_[left], !plain && constant_[right]);
        // The right slot holds the step's result at run time, so it no longer folds.
        constant_[right] = false;
        return true;
    }

    // The first number left after all passes is the value. Signs before it, which no operator
    // took, multiply into resultSign_.
    void result() {
        double sign = 1.0;
        for (int i = 0; i <= last_; ++i) {
            if (code_[i] == token::kSign) {
                sign *= value_[i];
            } else if (code_[i] == token::kNumber) {
                resultSlot_ = i;
                resultSign_ = sign;
                return;
            }
        }
        // A formula with no operand (a lone sign) has no value.
        failAtPosition(-1, kIncorrectFormula);
    }

    using Op = FormulaProgram::Op;

    enum class Side { Left, Right };

    // The plain operator of `code` with a constant on one side (Operator stays as it is).
    static Op withConstant(Op op, Side side) {
        const bool left = side == Side::Left;
        switch (op) {
        case Op::Add:
            return left ? Op::ConstantAdd : Op::AddConstant;
        case Op::Subtract:
            return left ? Op::ConstantSubtract : Op::SubtractConstant;
        case Op::Multiply:
            return left ? Op::ConstantMultiply : Op::MultiplyConstant;
        case Op::Divide:
            return left ? Op::ConstantDivide : Op::DivideConstant;
        case Op::Power:
            return left ? Op::ConstantPower : Op::PowerConstant;
        default:
            return op;
        }
    }

    // constantsInRegisters_ stays one-to-one with steps_, and assignRegisters indexes it by step.
    void emit(const FormulaProgram::Step& step, bool leftInRegister, bool rightInRegister) {
        program_.steps_.push_back(step);
        constantsInRegisters_.emplace_back(leftInRegister, rightInRegister);
    }

    static Op binaryOp(int code) {
        switch (code) {
        case token::kPlus:
            return Op::Add;
        case token::kMinus:
            return Op::Subtract;
        case token::kMultiply:
            return Op::Multiply;
        case token::kDivide:
            return Op::Divide;
        case token::kPower:
            return Op::Power;
        default:
            return Op::Operator;
        }
    }

    FormulaProgram& program_;
    // The token slots of the run-time operands, in token order; operand k gets register k.
    std::vector<int> operandSlots_;
    std::vector<std::pair<bool, bool>> constantsInRegisters_; // per step: its constant operands held in registers
    std::vector<std::int32_t> code_;
    std::vector<double> value_;
    // Whether a slot's value is known at build time.
    std::vector<bool> constant_;
    std::vector<int> position_;
    int last_;
    // Stays -1 until result() finds the value. assignRegisters appends End only after that.
    int resultSlot_ = -1;
    double resultSign_ = 1.0;
    // Set by a failing literal. run then records nothing, and build ends the program with a Fail
    // step.
    bool stopped_ = false;
};

// Takes the prepared Code and Wert with every slot constant, so the whole range folds during the
// build and the program has no operands. A run gives the folded value or the error the fold met.
FormulaProgram FormulaProgram::fromPreparedRange(const FormelTokens& tokens, int first, int last) {
    FormulaProgram program;
    // A range outside the table leaves the program failing as an incorrect formula.
    if (first < 0 || last > tokens.last() || first > last)
        return program;
    const auto from = static_cast<size_t>(first);
    const auto to = static_cast<size_t>(last) + 1;
    std::vector<std::int32_t> codes(tokens.Code.begin() + from, tokens.Code.begin() + to);
    std::vector<double> values(tokens.Wert.begin() + from, tokens.Wert.begin() + to);
    const std::vector<std::int32_t> widths(tokens.Breite.begin() + from, tokens.Breite.begin() + to);
    ProgramBuilder(program, std::move(codes), std::move(values), std::vector<bool>(to - from, true), widths).build();
    return program;
}

FormulaProgram FormulaProgram::fromCompiledFormula(const FormelTokens& tokens, int first, int last) {
    FormulaProgram program;
    // A range outside the table leaves the program failing as an incorrect formula.
    if (first < 0 || last > tokens.last() || first > last)
        return program;
    const auto count = static_cast<size_t>(last - first + 1);
    std::vector<std::int32_t> codes(count);
    std::vector<double> values(count, 0.0);
    std::vector<bool> constant(count, true);
    const std::vector<std::int32_t> widths(tokens.Breite.begin() + first, tokens.Breite.begin() + last + 1);
    // As the evaluator prepares the range: "SUMME" and the variable after it become the variable's sum,
    // literals and operands become numbers.
    int summe = -1;
    size_t textAt = 0;
    for (size_t k = 0; k < count; ++k) {
        const int i = first + static_cast<int>(k);
        // The codes as compiled. Each kind takes its value from its own source.
        const int code = tokens.UrCode[static_cast<size_t>(i)];
        codes[k] = code;
        if (code == token::kSign) {
            values[k] = tokens.Wert[static_cast<size_t>(i)];
        } else if (code == token::kNumber) {
            values[k] = tokens.literal(i);
        } else if (code == token::kSumme) {
            summe = static_cast<int>(k);
        } else if (code == token::kVariable) {
            const bool summed = summe >= 0;
            if (summed)
                codes[static_cast<size_t>(summe)] = token::kBlank;
            summe = -1;
            codes[k] = token::kNumber;
            // Each variable becomes a run-time number slot and an operand record: its token index,
            // its text offset, its width and whether it is summed. Its value comes from
            // operandValues at run time.
            constant[k] = false;
            program.operands_.push_back({i, textAt, widths[k], summed});
        }
        // textAt is the running sum of widths, the text offset of the next token.
        textAt += static_cast<size_t>(widths[k]);
    }
    ProgramBuilder(program, std::move(codes), std::move(values), std::move(constant), widths).build();
    return program;
}

namespace {

OperationResult checked(double r) {
    return std::isfinite(r) ? OperationResult{r, -1} : OperationResult{0.0, kArgumentTooLarge};
}

// The common operators computed as applyOperator computes them, skipping its overflow checks where the
// operands are far inside their bounds.
OperationResult multiply(double a, double b) {
    // Two factors of at most 1e150 cannot pass 1e300, so only the finite check remains. Larger
    // factors take the full check.
    return std::fabs(a) <= 1e150 && std::fabs(b) <= 1e150 ? checked(a * b) : applyOperator(token::kMultiply, a, b);
}

OperationResult divide(double a, double b) {
    return std::fabs(b) < kFormulaTolerance ? OperationResult{0.0, kDivisionByZero} : checked(a / b);
}

OperationResult power(double a, double b) {
    // The fast path takes only bases above the tolerance, so the zero-base and negative-base rules
    // cannot apply, and only within the ranges where the full check would skip its logarithm.
    const bool plain =
        a > kFormulaTolerance && ((a <= 1e150 && std::fabs(b) <= 2) || (a <= 1e10 && std::fabs(b) <= 30));
    return plain ? checked(raise(a, b)) : applyOperator(token::kPower, a, b);
}

// Used by the general Operator step after the sign factors are applied. Operators other than + - *
// / ** go to applyOperator.
OperationResult operate(int code, double a, double b) {
    switch (code) {
    case token::kPlus:
        return checked(a + b);
    case token::kMinus:
        return checked(a - b);
    case token::kMultiply:
        return multiply(a, b);
    case token::kDivide:
        return divide(a, b);
    case token::kPower:
        return power(a, b);
    default:
        return applyOperator(code, a, b);
    }
}

} // namespace

// Fills the registers, then executes steps until a Fail or an End. There is no step count: the
// Fail or End that ends every program stops the loop.
int FormulaProgram::run(std::span<const double* const> operandValues, double& value, EvaluationError& error) const {
    // Formulas hold at most 255 characters, so their registers fit on the stack; longer expression ranges
    // take the heap. The operands hold the first registers, in order.
    double local[256];
    std::unique_ptr<double[]> heap;
    double* slot = local;
    if (registerCount_ > std::size(local)) {
        heap = std::make_unique<double[]>(registerCount_);
        slot = heap.get();
    }
    // With fewer values than operands, the rest keep their initial_ values; extra values are
    // ignored.
    const size_t given = std::min(operandValues.size(), operandCount_);
    const size_t checkedCount = std::min(given, checkedOperands_);
    size_t k = 0;
    // Only the operands before a failing literal are checked, so a non-finite one among them is
    // reported at its own position before the literal's error.
    for (; k < checkedCount; ++k) {
        const double operand = *operandValues[k];
        if (!std::isfinite(operand)) {
            error = {kArgumentTooLarge, operandAt_[k]};
            return 1;
        }
        slot[k] = operand;
    }
    for (; k < given; ++k)
        slot[k] = *operandValues[k];
    // After the operands come the registers that start from folded constants. Registers beyond
    // initial_ are written by a step before any step reads them.
    for (; k < initial_.size(); ++k)
        slot[k] = initial_[k];
    if (literalFailAt_ >= 0) {
        error = {kArgumentTooLarge, literalFailAt_};
        return 1;
    }
    for (const Step* next = steps_.data();; ++next) {
        const Step& step = *next;
        OperationResult r;
        switch (step.op) {
        case Op::Add:
            r = checked(slot[step.left] + slot[step.right]);
            break;
        case Op::Subtract:
            r = checked(slot[step.left] - slot[step.right]);
            break;
        case Op::Multiply:
            r = multiply(slot[step.left], slot[step.right]);
            break;
        case Op::Divide:
            r = divide(slot[step.left], slot[step.right]);
            break;
        case Op::Power:
            r = power(slot[step.left], slot[step.right]);
            break;
        case Op::AddConstant:
            r = checked(slot[step.left] + step.rightSign);
            break;
        case Op::SubtractConstant:
            r = checked(slot[step.left] - step.rightSign);
            break;
        case Op::MultiplyConstant:
            r = multiply(slot[step.left], step.rightSign);
            break;
        case Op::DivideConstant:
            r = divide(slot[step.left], step.rightSign);
            break;
        case Op::PowerConstant:
            r = power(slot[step.left], step.rightSign);
            break;
        case Op::Square:
            r = multiply(slot[step.left], slot[step.left]);
            break;
        case Op::ConstantAdd:
            r = checked(step.leftSign + slot[step.right]);
            break;
        case Op::ConstantSubtract:
            r = checked(step.leftSign - slot[step.right]);
            break;
        case Op::ConstantMultiply:
            r = multiply(step.leftSign, slot[step.right]);
            break;
        case Op::ConstantDivide:
            r = divide(step.leftSign, slot[step.right]);
            break;
        case Op::ConstantPower:
            r = power(step.leftSign, slot[step.right]);
            break;
        case Op::Operator:
            r = operate(step.code, slot[step.left] * step.leftSign, slot[step.right] * step.rightSign);
            break;
        case Op::Function:
            // The argument is scaled by leftSign and the result by rightSign, then written back in
            // place. continue skips the common write to the right register.
            r = applyFunction(step.code, step.leftSign * slot[step.left]);
            if (!r.ok())
                break;
            slot[step.left] = step.rightSign * r.value;
            continue;
        case Op::Factorial:
            r = applyOperator(token::kFactorial, slot[step.left] * step.leftSign, 0.0);
            if (!r.ok())
                break;
            slot[step.left] = r.value;
            continue;
        case Op::Fail:
            error = {step.code, step.position};
            return 1;
        case Op::End:
            // The result register, times the signs gathered before the final number.
            value = step.leftSign * slot[step.left];
            return 0;
        }
        if (!r.ok()) {
            error = {r.error, step.position};
            return 1;
        }
        // Every binary form writes to its right register, which was its right operand's slot at
        // build time.
        slot[step.right] = r.value;
    }
}

} // namespace host
