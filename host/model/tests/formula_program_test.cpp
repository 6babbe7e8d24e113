// Formula programs against an evaluator written apart from them: same value, or same error code and position.
#include "formula_fixture.h"
#include "host/model/formula_program.h"
#include "reference_formula_evaluator.h"

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace host::testing {
namespace {

// Values compare bit by bit, so that a sign of zero counts.
void expectSame(const Outcome& expected, const Outcome& actual) {
    // An assert, so that when the results differ neither the values nor the errors are compared.
    ASSERT_EQ(actual.result, expected.result);
    if (expected.result == 0) {
        // Bit patterns tell -0.0 from 0.0, and a NaN matches a NaN with the same bits, which ==
        // would never do.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(actual.value), std::bit_cast<std::uint64_t>(expected.value))
            << actual.value << " instead of " << expected.value;
    } else {
        EXPECT_EQ(actual.error.code, expected.error.code);
        EXPECT_EQ(actual.error.position, expected.error.position);
    }
}

class FormulaProgramTest : public FormulaTest {
protected:
    // Extra variables for edge cases: zero, tiny, huge, negative, one, infinity and one half.
    void SetUp() override {
        FormulaTest::SetUp();
        form.add("Z", {0});
        form.add("TINY", {1e-11});
        form.add("HUGE", {1e200});
        form.add("NEG", {-8});
        form.add("ONE", {1});
        form.add("INF", {std::numeric_limits<double>::infinity()});
        form.add("HALF", {0.5});
    }

    // The reference's outcome of the compiled formula with its operands looked up in the form; nothing when
    // the formula is outside the reference's grammar.
    std::optional<Outcome> referenceOf(const std::string& text, const Compiled& c) {
        const auto lookup = [&](std::string_view name, bool summed) -> std::optional<double> {
            // A name not assigned to the owner, a value that is not found, or a status of 0 gives
            // no value to the reference.
            const int variable = form.assignedVariable(owner, name);
            if (variable == 0)
                return std::nullopt;
            if (summed)
                return form.listSum(variable);
            const OperandValue found = form.operandValue(variable, 0);
            if (found.found != OperandValue::Found::Ok || found.status == 0)
                return std::nullopt;
            return found.wert;
        };
        const auto run = referenceTokensOfFormula(tokens, c.first, c.last, formulaBody(text), lookup);
        // If the reference cannot build its tokens for the range, the result is 2, the same code
        // programOf gives for an operand without a value; an empty optional can come only from
        // referenceEvaluate.
        if (!run)
            return Outcome{2};
        return referenceEvaluate(*run);
    }

    // The program of the compiled formula with its operands bound to the form's values.
    Outcome programOf(const std::string& text, const Compiled& c) {
        // The program records each operand as an offset and width into the formula body, which is
        // how each operand's name is read back here.
        const FormulaProgram program = FormulaProgram::fromCompiledFormula(tokens, c.first, c.last);
        const std::string_view body = formulaBody(text);
        std::vector<double> values;
        for (const FormulaProgram::Operand& operand : program.operands()) {
            const int variable = form.assignedVariable(owner, body.substr(operand.textAt, operand.width));
            const OperandValue found = form.operandValue(variable, 0);
            // Any unresolved operand gives result 2, matching the reference's lookup, so both
            // sides agree on that case.
            if (variable == 0 || found.found != OperandValue::Found::Ok || found.status == 0)
                return {2};
            // Summed operands take the list's sum, other operands the value at index 0.
            values.push_back(operand.summed ? form.listSum(variable) : found.wert);
        }
        // The pointers are taken only after values is complete; one more push_back could move the
        // vector and leave the pointers dangling.
        std::vector<const double*> bound;
        for (const double& v : values)
            bound.push_back(&v);
        Outcome outcome;
        outcome.result = program.run(bound, outcome.value, outcome.error);
        return outcome;
    }

    // Compiles quietly; false when the formula does not compile.
    bool compiles(const std::string& formula, Compiled& c) {
        c = compile(formula);
        // Messages from the compile are cleared, so a test that checks messages only sees its own.
        messages.shown.clear();
        return c.result == 0;
    }

    // True when the formula compiled and the reference has a value or an error for it.
    bool expectSameAsReference(const std::string& formula) {
        SCOPED_TRACE(formula);
        Compiled c;
        if (!compiles(formula, c))
            return false;
        const std::string& text = form.stored.back().text;
        const std::optional<Outcome> expected = referenceOf(text, c);
        if (!expected)
            return false;
        expectSame(*expected, programOf(text, c));
        return true;
    }
};

// Covers precedence and associativity, chained comparisons, factorials near overflow, the sign of
// zero, infinities, domain errors, and results just under and just over the double range.
TEST_F(FormulaProgramTest, EdgeCasesAgreeWithTheReference) {
    const char* formulas[] = {
        "-2 + 3*4",
        "-(2+3)",
        "2^3^2",
        "2**3",
        "8/2/2",
        "2^3!",
        "-2^2",
        "2^(-1)",
        "0^0",
        "(-8)^3",
        "5!3",
        "169!",
        "170!",
        "3.5!",
        "(-3)!",
        "1 < 2 < 3",
        "3 > 2 == 1",
        "1 | 0 & 0",
        "NOT 0",
        "NOT 2",
        "2 & 1",
        "SQRT 4 + 5",
        "-SQRT 4",
        "SQRT(-(-9))",
        "SQRT SQRT 16",
        "COS SIN 0",
        "SIN COS 0",
        "-PI/2",
        "2*PI",
        "ROUND(-2.5)",
        "SIG(-1.5)",
        "SIN 2e10",
        "SQRT(-1)",
        "LN 0",
        "LOG(-1)",
        "ASIN 2",
        "1e200*1e200",
        "10^400",
        "1e999",
        "1e308+1e308",
        "EXP 1000",
        "SINH 1000",
        "SQR 1e200",
        "-",
        "0^(-1)",
        "(-8)^(1/3)",
        "1/0.00000000001",
        "1/0",
        "A/(B-3)",
        "SUMME(L)",
        "SUMME L * 2",
        "SUMME A",
        "SUMME(L)+A",
        "PIA",
        "AB*A",
        "n1/2",
        "P*9550/n1",
        "(d2-d1)^2/(4*a)+2*a+PI/2*(d1+d2)",
        "SQRT(a^2-((d2-d1)/2)^2)",
        "180-2*ASIN((d2-d1)/(2*a))*180/PI",
        "HUGE*HUGE",
        "HUGE*TINY",
        "TINY*HUGE*HUGE",
        "1/TINY",
        "1/Z",
        "Z^(-1)",
        "NEG^HALF",
        "NEG^(1/3)",
        "INF+1",
        "1+INF",
        "1e999+INF",
        "INF*0",
        "-Z",
        "-(Z)",
        "Z*(-1)",
        "-Z*1",
        "-(-Z)",
        "NEG!",
        "HALF!",
        "ONE & Z | HALF",
        "NOT HALF",
        "--1",
        "-(-(-1))",
        "(-(-1))",
        "HUGE^2",
        "TINY^(-40)",
        "HUGE/TINY",
        "(((A)))",
        "-(A)*-(B)",
        "A*-B",
        "A^-B",
        "-A^-B!",
        "SQRT(-Z)",
        "ABS(-HUGE*HUGE)",
        "SUMME(L)^SUMME(L)",
        "SUMME SUMME L",
        "A==A",
        "A!=A",
        "-A<=-A",
        "1e150*1e158",
        "1e150*1e159",
        "-1e150*1e158",
        "1e-11*1e300",
        "1e160*1e-11",
        "HUGE^1.5",
        "1e154^2",
        "1e155^2",
        "1e-150^2",
        "1e-160^(-2)",
        "1e10^30",
        "1e11^30",
        "1e10^31",
        "(-1e10)^30",
        "(-10)^(-2)",
        "TINY^2",
        "TINY^(-2)",
        "SQR 1e154",
        "SQR 1e155",
        "SQR(-1e154)",
        "SQR TINY",
        "SQR Z",
    };
    for (const char* formula : formulas)
        expectSameAsReference(formula);
}

// Formulas drawn from the whole language: numbers of every kind, the form's variables, functions in
// both cases, signs, both kinds of operators and brackets, sometimes out of balance.
class RandomFormula {
public:
    // The seed fixes the whole sequence, so a failing formula repeats on every run.
    explicit RandomFormula(unsigned seed) : random_(seed) {}

    std::string next() {
        std::string text;
        expression(text, 0);
        return text;
    }

private:
    // Uniform over 0..count-1, so count must be at least 1.
    size_t pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random_); }

    template <size_t N>
    const char* oneOf(const char* const (&choices)[N]) {
        return choices[pick(N)];
    }

    void operand(std::string& text, int depth) {
        static const char* const numbers[] = {"0",     "1",   "2",   "3",     "0.5", ".5", "00",    "1e-11",
                                              "1e200", "170", "3.5", "1e308", "2.5", "10", "1e999", "0.0"};
        static const char* const variables[] = {"A", "B", "AB",   "X",    "L",   "PIA", "n1",  "P",    "d1",     "d2",
                                                "a", "Z", "TINY", "HUGE", "NEG", "ONE", "INF", "HALF", "SUMME L"};
        static const char* const functions[] = {"SINH",   "COSH", "tanh",   "ABS",  "SIG",  "NOT",    "SQRT",
                                                "SQR",    "EXP",  "LN",     "LOG",  "SIN",  "ARCSIN", "cos",
                                                "ARCCOS", "TAN",  "ARCTAN", "ASIN", "ACOS", "ATAN",   "ROUND"};
        // Past depth 3 only a number or a variable is chosen, which ends the recursion. Otherwise
        // the six choices give a number 1/6, a variable 2/6, a bracket, a function or PI.
        switch (pick(depth > 3 ? 3 : 6)) {
        case 0:
            text += oneOf(numbers);
            break;
        case 1:
        case 2:
            text += oneOf(variables);
            break;
        case 3:
            text += "(";
            expression(text, depth + 1);
            // One bracket in 20 is left open, to feed the compiler unbalanced text.
            if (pick(20) != 0)
                text += ")";
            break;
        case 4:
            text += oneOf(functions);
            // The function name is followed either by a blank or directly by its operand, so both
            // spellings are tried.
            text += pick(2) ? " " : "";
            operand(text, depth + 1);
            break;
        default:
            text += "PI";
            break;
        }
        // One operand in 8 takes a factorial.
        if (pick(8) == 0)
            text += "!";
    }

    void expression(std::string& text, int depth) {
        static const char* const operators[] = {"+", "-",  "*", "/",  "^",  "**", "&", "|",
                                                "<", "<=", ">", ">=", "==", "!=", "*", "+"};
        // Past depth 2 an expression has 1 or 2 terms, otherwise 1 to 5.
        const size_t terms = 1 + pick(depth > 2 ? 2 : 5);
        for (size_t k = 0; k < terms; ++k) {
            if (k > 0) {
                text += pick(3) == 0 ? " " : "";
                text += oneOf(operators);
                text += pick(3) == 0 ? " " : "";
            }
            // One term in 5 gets a sign in front, + or -.
            if (pick(5) == 0)
                text += pick(2) ? "-" : "+";
            operand(text, depth);
        }
    }

    std::mt19937 random_;
};

// The library's power is one unit off for this value's square; the formula gives the correctly rounded
// product, through the program and the reference alike.
TEST_F(FormulaProgramTest, ASquareIsTheExactProductOfTheValueWithItself) {
    // The expected square is x*x computed in C++, compared bit for bit below.
    const double x = 0x1.dcb70c55aef45p+31;
    form.add("SQ", {x});
    for (const char* formula : {"SQ^2", "(-SQ)^2", "SQ**2"}) {
        SCOPED_TRACE(formula);
        Compiled c;
        ASSERT_TRUE(compiles(formula, c));
        const std::string& text = form.stored.back().text;
        const Outcome program = programOf(text, c);
        ASSERT_EQ(program.result, 0);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(program.value), std::bit_cast<std::uint64_t>(x * x));
        const std::optional<Outcome> expected = referenceOf(text, c);
        ASSERT_TRUE(expected);
        expectSame(*expected, program);
    }
}

TEST_F(FormulaProgramTest, RandomFormulasAgreeWithTheReference) {
    // A fixed seed makes each run of the test draw the same formulas.
    RandomFormula random(20261212);
    int compared = 0;
    // The loop stops at the first failure, so one fault does not flood the output with thousands
    // of reports.
    for (int n = 0; n < 20000 && !HasFailure(); ++n) {
        const std::string formula = random.next();
        if (formula.size() > 200)
            continue;
        if (expectSameAsReference(formula))
            ++compared;
        // The token table and the stored formulas are emptied each round; otherwise both would
        // grow over 20000 compiles.
        tokens.TokensFreigeben();
        form.stored.clear();
    }
    // Most drawn formulas must compile and lie within the reference's grammar, or the comparison would say
    // little.
    EXPECT_GT(compared, 5000);
}

// Raw token ranges that no compiler would make, half of them any codes in any order, half of them runs the
// grammar reads: signs before any operand, blanks anywhere, every operator and function, numbers of any value.
class RandomTokenRange {
public:
    explicit RandomTokenRange(unsigned seed) : random_(seed) {}

    FormelTokens next() {
        FormelTokens table;
        // One half draws raw codes in any order; the other half builds runs that follow the
        // grammar.
        if (pick(2) == 0) {
            const size_t count = 1 + pick(24);
            for (size_t k = 0; k < count; ++k) {
                const int code = kCodes[pick(std::size(kCodes))];
                // Sign tokens get +1 or -1, number tokens a value from kNumbers, and all others 0.
                append(table, code, code == token::kSign ? sign() : code == token::kNumber ? number() : 0.0);
            }
        } else {
            expression(table, 0);
        }
        return table;
    }

private:
    // kSign appears twice and kNumber four times, so these codes are drawn more often than the
    // rest.
    static constexpr int kCodes[] = {token::kNoOperation,
                                     token::kPlus,
                                     token::kMinus,
                                     token::kDivide,
                                     token::kMultiply,
                                     token::kPower,
                                     token::kAnd,
                                     token::kOr,
                                     token::kLessEqual,
                                     token::kLess,
                                     token::kGreaterEqual,
                                     token::kGreater,
                                     token::kEqual,
                                     token::kNotEqual,
                                     token::kFactorial,
                                     token::kSign,
                                     token::kSign,
                                     token::kNumber,
                                     token::kNumber,
                                     token::kNumber,
                                     token::kNumber,
                                     token::kOpenBracket,
                                     token::kCloseBracket,
                                     token::kBlank,
                                     token::kTableReference,
                                     token::kUnmatched,
                                     32,
                                     35,
                                     37,
                                     38,
                                     41,
                                     44,
                                     45,
                                     53,
                                     token::kPi,
                                     token::kSumme};
    // Signed zeros, infinity, NaN and values near the ends of the double range, to reach the
    // overflow and sign-of-zero cases.
    static constexpr double kNumbers[] = {0.0,
                                          -0.0,
                                          1.0,
                                          2.0,
                                          -3.0,
                                          0.5,
                                          1e-11,
                                          -1e-11,
                                          1e200,
                                          -1e200,
                                          170.0,
                                          3.5,
                                          1e308,
                                          std::numeric_limits<double>::infinity(),
                                          std::numeric_limits<double>::quiet_NaN(),
                                          1e150,
                                          1e159};
    // kMultiply is listed twice, doubling its weight.
    static constexpr int kBinary[] = {token::kPlus,         token::kMinus,   token::kDivide, token::kMultiply,
                                      token::kPower,        token::kAnd,     token::kOr,     token::kLessEqual,
                                      token::kLess,         token::kGreater, token::kEqual,  token::kNotEqual,
                                      token::kGreaterEqual, token::kMultiply};
    static constexpr int kFunctions[] = {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 44, 45,
                                         46, 47, 48, 49, 50, 51, 52, 53};

    size_t pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random_); }
    double sign() { return pick(2) ? 1.0 : -1.0; }
    double number() { return kNumbers[pick(std::size(kNumbers))]; }

    void append(FormelTokens& table, int code, double value = 0.0) {
        // Each token gets a random width from 1 to 3.
        table.TokenAnhaengen(code, 1 + static_cast<int>(pick(3)), value);
    }

    void expression(FormelTokens& table, int depth) {
        const size_t terms = 1 + pick(depth > 2 ? 2 : 4);
        for (size_t k = 0; k < terms; ++k) {
            if (k > 0)
                append(table, kBinary[pick(std::size(kBinary))]);
            operand(table, depth);
        }
    }

    void operand(FormelTokens& table, int depth) {
        // One operand in 5 is preceded by a blank, and one in 3 by a sign.
        if (pick(5) == 0)
            append(table, token::kBlank);
        if (pick(3) == 0)
            append(table, token::kSign, sign());
        // Past depth 3 only a number is chosen, through cases 0 and 1, which ends the recursion.
        switch (pick(depth > 3 ? 2 : 6)) {
        case 0:
        case 1:
            append(table, token::kNumber, number());
            break;
        case 2:
        case 3:
            append(table, token::kOpenBracket);
            expression(table, depth + 1);
            append(table, token::kCloseBracket);
            break;
        case 4:
            append(table, kFunctions[pick(std::size(kFunctions))]);
            operand(table, depth + 1);
            break;
        default:
            append(table, token::kPi);
            break;
        }
        if (pick(6) == 0)
            append(table, token::kFactorial);
    }

    std::mt19937 random_;
};

TEST_F(FormulaProgramTest, RandomTokenRangesAgreeWithTheReference) {
    RandomTokenRange random(4711);
    int computed = 0;
    for (int n = 0; n < 20000 && !HasFailure(); ++n) {
        FormelTokens table = random.next();
        // Ranges for which the reference has no outcome are skipped, not compared.
        const std::optional<Outcome> expected = referenceEvaluate(referenceTokens(table, 0, table.last()));
        if (!expected)
            continue;
        Outcome actual;
        // evaluateTokenRange runs over the same full range that the reference was given.
        actual.result = evaluateTokenRange(table, 0, table.last(), actual.value, actual.error);
        SCOPED_TRACE(n);
        expectSame(*expected, actual);
        // Only value results count toward the threshold; error results are compared but do not add
        // to it.
        if (expected->result == 0)
            ++computed;
    }
    // Many ranges must have a value, or the comparison would say little of the operations.
    EXPECT_GT(computed, 2000);
}

TEST_F(FormulaProgramTest, OperandsAreTheVariableTokensInOrder) {
    const Compiled c = compile("SUMME(L) + A*AB - SUMME X");
    ASSERT_EQ(c.result, 0);
    const FormulaProgram program = FormulaProgram::fromCompiledFormula(tokens, c.first, c.last);
    const std::string_view body = formulaBody(form.stored.back().text);
    std::vector<std::pair<std::string, bool>> seen;
    for (const FormulaProgram::Operand& operand : program.operands())
        seen.emplace_back(std::string(body.substr(operand.textAt, operand.width)), operand.summed);
    // SUMME marks both L and X as summed whether or not a bracket follows; the operands are listed
    // in the order they appear in the text.
    const std::vector<std::pair<std::string, bool>> expected = {{"L", true}, {"A", false}, {"AB", false}, {"X", true}};
    EXPECT_EQ(seen, expected);
}

} // namespace
} // namespace host::testing
