// Tests of solving an output's formula for its inputs: each solution compiled and evaluated back.
#include "calculation_fixture.h"
#include "formula_fixture.h"

#include "host/model/dependencies.h"
#include "host/model/formula_inversion.h"
#include "host/model/recalculation.h"

#include <cmath>

namespace host::testing {
namespace {

class FormulaInversionTest : public FormulaTest {
protected:
    void SetUp() override {
        FormulaTest::SetUp();
        form.add("S", {0.5});
        form.add("Y", {1.75});
    }

    // Compiles `formula` as OUT's and solves it for `input`.
    FormulaSolution solve(const std::string& formula, const std::string& input) {
        const Compiled c = compile(formula);
        EXPECT_EQ(c.result, 0) << formula;
        return solveFormulaFor(tokens, form.stored.back().text, c.first, c.last, input, "OUT");
    }
};

struct SolvedCase {
    const char* formula;
    const char* input;
};

// OUT takes the formula's value; the solution, evaluated with that OUT, gives the input back.
TEST_F(FormulaInversionTest, EachSolutionGivesTheInputBack) {
    // Each solution is checked by evaluating it. For example, A+B with A=2 and B=3 gives OUT=5,
    // and the solution for A, evaluated with OUT=5 and B=3, must give 2 back.
    const SolvedCase cases[] = {
        {"A+B", "A"},
        {"A+B", "B"},
        {"A-B", "B"},
        {"B-A", "B"},
        {"A*B", "A"},
        {"A*B", "B"},
        {"A/B", "A"},
        {"A/B", "B"},
        {"X**2", "X"},
        {"X^3+A", "X"},
        {"B*X**0.5", "X"},
        {"SQRT(X)", "X"},
        {"SQR(X)", "X"},
        {"EXP(A)", "A"},
        {"LN(X)", "X"},
        {"LOG(X)", "X"},
        {"SIN(S)", "S"},
        {"COS(S)", "S"},
        {"TAN(S)", "S"},
        {"ARCSIN(S)", "S"},
        {"ASIN(S)", "S"},
        {"ACOS(S)", "S"},
        {"ATAN(S)", "S"},
        {"ARCTAN(Y)", "Y"},
        {"-X+A", "X"},
        {"-(A+X)", "X"},
        {"A-(B+X)*2", "X"},
        {"d1/(X**2+A)", "X"},
        {"2*(A+3*(B-X))/d1", "X"},
        {"EXP(2*X)-A", "X"},
        {"SQRT(X+A)*B", "X"},
        {"((Y))", "Y"},
        {"PI*d1**2/4", "d1"},
        {"(d2-d1)/(2*A)", "d1"},
        {"A+SUMME(L)*X", "X"},
        {"-SIN(S)*3", "S"},
    };
    for (const SolvedCase& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " for " + c.input);
        const Evaluated forward = evaluate(c.formula);
        ASSERT_EQ(forward.result, 0);
        const FormulaSolution solution = solve(c.formula, c.input);
        ASSERT_TRUE(solution.solved()) << solution.error;
        const int input = form.variableByShortName(c.input);
        const double original = form.var(input).values[0];
        // OUT must hold the forward value before the solution is evaluated; otherwise it keeps its
        // 0 from SetUp.
        form.var(owner).values = {forward.value};
        // The solution is compiled as the input's own formula, so the evaluator runs it with that
        // input as owner.
        const Compiled back = compile(solution.text, input);
        ASSERT_EQ(back.result, 0) << solution.text;
        double value = 0.0;
        FormulaEvaluator evaluator(form, tokens);
        ASSERT_EQ(evaluator.evaluate(form.stored.back().text, back.first, back.last, input, 0, value), 0)
            << solution.text;
        // The tolerance absorbs rounding through the inverse functions, such as LN after EXP or
        // ASIN after SIN.
        EXPECT_NEAR(value, original, 1e-9) << solution.text;
    }
    // None of the forward evaluations, solutions or compiles may have shown a message.
    EXPECT_TRUE(messages.shown.empty());
}

struct FailedCase {
    const char* formula;
    const char* input;
    int error;
    int position;
};

TEST_F(FormulaInversionTest, InputsWithoutInverseAreErrors) {
    // Positions are character offsets from 0. In A+X**0 the exponent 0 stands at offset 5; in
    // X**0.00000000001 the number starts at offset 3. Self-reference, where X occurs twice, has no
    // position and gives -1.
    const FailedCase cases[] = {
        {"X*A+X", "X", formula_error::kSelfReference, -1},
        {"ABS(X)", "X", formula_error::kNotReversible, 0},
        {"SINH(X)+1", "X", formula_error::kNotReversible, 0},
        {"ROUND(X)", "X", formula_error::kNotReversible, 0},
        {"SUMME(L)+1", "L", formula_error::kNotReversible, 0},
        {"2**X", "X", formula_error::kNotReversible, 0},
        {"X>2", "X", formula_error::kNotReversible, 0},
        {"X!", "X", formula_error::kNotReversible, 0},
        {"A+X**0", "X", formula_error::kExponentZero, 5},
        {"X**0.00000000001", "X", formula_error::kExponentZero, 3},
        {"0**X", "X", formula_error::kBaseZero, 0},
    };
    for (const FailedCase& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " for " + c.input);
        const FormulaSolution solution = solve(c.formula, c.input);
        EXPECT_EQ(solution.error, c.error);
        EXPECT_EQ(solution.position, c.position);
    }
}

TEST_F(FormulaInversionTest, AnInputThatDoesNotOccurIsLeftAlone) {
    // X does not occur in A+B, so the solve succeeds with an empty text.
    const FormulaSolution solution = solve("A+B", "X");
    EXPECT_TRUE(solution.solved());
    EXPECT_TRUE(solution.text.empty());
}

class SolveFormulaTest : public CalculationTest {};

// Every input of the output gets its solved formula; outputs, constants and a failing input keep theirs.
TEST_F(SolveFormulaTest, WritesTheSolvedFormulasAndReportsTheFailures) {
    input("A", 2);
    input("B", 3);
    variable("C", 1, {}, 4, 2);
    variable("K", 3, "7", 7, 2);
    input("D", 5);
    output("OUT", "A*B+C-K+ABS(D)");
    output("OTHER", "A+1");
    // The assignment table must be built, with a result of 1, before SolveFormula can find the
    // output's inputs.
    ASSERT_EQ(BuildZuordnung(context), 1);
    ASSERT_EQ(SolveFormula(context, byName("OUT")), 0);
    auto formel = [&](const char* kurz) { return context.textOf(tables.Variable, byName(kurz), "Formel"); };
    // The solution for A moves each other term across to OUT, in reverse order and with its sign
    // flipped, and then divides by the factor B.
    EXPECT_EQ(formel("A"), "(OUT-ABS(D)+K-C)/B");
    EXPECT_EQ(formel("B"), "(OUT-ABS(D)+K-C)/A");
    EXPECT_EQ(formel("C"), "OUT-ABS(D)+K-A*B");
    EXPECT_EQ(formel("K"), "7");
    // D sits inside ABS, which has no inverse; its formula stays empty and gives the single
    // message checked below.
    EXPECT_EQ(formel("D"), "");
    EXPECT_EQ(formel("OTHER"), "A+1");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("Function cannot b reversed"), std::string::npos);
    // Called on A, an input and not an output, SolveFormula returns 1.
    EXPECT_EQ(SolveFormula(context, byName("A")), 1);
}

// A solution the evaluator cannot compute with the form's values is refused; with values it can compute, the
// same formula is stored.
TEST_F(SolveFormulaTest, ARootOfANegativeValueIsRefused) {
    struct Case {
        double a;
        const char* formelA;
        std::size_t messages;
    };
    const Case cases[] = {
        {0, "", 2}, // OUT = -8: no cube root the evaluator computes, for A nor for X
        {4, "OUT**(1/3)+X", 0},
    };
    input("A", 0);
    input("X", 2);
    output("OUT", "(A-X)**3");
    ASSERT_EQ(BuildZuordnung(context), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        // Messages and A's formula are reset on each round, so a solution stored in the round
        // before cannot pass for this one.
        messages.clear();
        store.setText(tables.Variable, byName("A"), "Formel", "");
        setInput("A", c.a);
        FormularBerechnen(context);
        // With a=0 OUT is (0-2)^3 = -8; with a=4 OUT is 8, whose cube root is 2, so A = 2+2 = 4.
        ASSERT_EQ(value("OUT"), (c.a - 2) * (c.a - 2) * (c.a - 2));
        ASSERT_EQ(SolveFormula(context, byName("OUT")), 0);
        EXPECT_EQ(context.textOf(tables.Variable, byName("A"), "Formel"), c.formelA);
        // With a=0 both A and X are refused, one message each; with a=4 none is shown.
        ASSERT_EQ(messages.shown.size(), c.messages);
        for (const auto& shown : messages.shown)
            EXPECT_NE(shown.text.find("Function cannot b reversed"), std::string::npos) << shown.text;
    }
}

// Switched to an output, the input calculates its solved formula from the former output.
TEST_F(SolveFormulaTest, ASolvedFormulaComputesTheInputBack) {
    input("A", 3);
    input("B", 5);
    output("OUT", "A*B");
    ASSERT_EQ(BuildZuordnung(context), 1);
    FormularBerechnen(context);
    // With A=3 and B=5, OUT = 15; the solution for A is then OUT divided by B.
    ASSERT_EQ(value("OUT"), 15);
    ASSERT_EQ(SolveFormula(context, byName("OUT")), 0);
    // VarTyp 2 makes A the output and VarTyp 0 makes OUT an input; the assignment table is rebuilt
    // afterwards, so the new roles take effect.
    store.setInt(tables.Variable, byName("A"), "VarTyp", 2);
    store.setInt(tables.Variable, byName("OUT"), "VarTyp", 0);
    setInput("OUT", 20);
    ASSERT_EQ(BuildZuordnung(context), 1);
    FormularBerechnen(context);
    // 20/5 = 4.
    EXPECT_EQ(value("A"), 4);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace host::testing
