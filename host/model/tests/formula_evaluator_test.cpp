/*
 * Tests formula evaluation through the fixture: the values formulas give, the messages evaluation
 * raises, when failures stay silent, how the list index selects a value, and that evaluation
 * leaves the token table as compilation left it. The expected values imply the form's variables: A
 * is 2, B is 3, AB is 10, n1 is 1450, d1 and d2 are 100 and 200, and the list L holds 1, 2 and 3
 * at indices 0 to 2.
 */
#include "formula_fixture.h"

#include <cmath>

namespace host::testing {
namespace {

// Powers associate to the left, so 2^3^2 is 8^2 = 64. The sign binds tighter than ^, so -2^2 is 4.
// '!' applies to the whole power, so 2^3! is 8! = 40320.
TEST_F(FormulaTest, FormulasGiveTheirValues) {
    const double pi = 4 * std::atan(1.0);
    // '1 | 0 & 0' gives 1, so & binds before |; read left to right it would be 0. 'SIN COS 0'
    // gives sin 1, so stacked functions apply from the right. 169! is accepted while 170! is
    // reported too large below.
    struct Case {
        const char* formula;
        double value;
    } cases[] = {
        // precedence and association
        {"-2 + 3*4", 10},
        {"(-2 + 3*4)", 10},
        {"-(2+3)", -5},
        {"2^3^2", 64},
        {"2**3", 8},
        {"8/2/2", 2},
        {"2^3!", 40320},
        {"-2^2", 4},
        {"2^(-1)", 0.5},
        {"0^0", 1},
        {"(-8)^3", -512},
        {"2+3*4^2", 50},
        {"((1+2)*(3+4))", 21},
        {"5!", 120},
        {"3!+2", 8},
        {"5!3", 120},
        {"169!", std::tgamma(170.0)},
        // comparisons and logic, level by level
        {"1 < 2 < 3", 1},
        {"3 > 2 == 1", 1},
        {"2 >= 2", 1},
        {"2 <= 1", 0},
        {"A != B", 1},
        {"A == 2", 1},
        {"1 & 0", 0},
        {"1 | 0", 1},
        {"1 | 0 & 0", 1},
        {"NOT 0", 1},
        // functions bind before operators and take the sign before them
        {"SQRT 4 + 5", 7},
        {"-SQRT 4", -2},
        {"SQRT(-(-9))", 3},
        {"SQRT SQRT 16", 2},
        {"COS SIN 0", 1},
        {"SIN COS 0", std::sin(1.0)},
        {"sin(0)+Cos(0)", 1},
        {"PI", pi},
        {"-PI/2", -pi / 2},
        {"2*PI", 2 * pi},
        {"ROUND 2.5", 3},
        {"ROUND(-2.5)", -3},
        {"ROUND(-0.7)", -1},
        {"ROUND 0.7", 1},
        {"SIG(-1.5)", -2},
        {"ABS(-3)", 3},
        {"SQR 3", 9},
        {"EXP 0", 1},
        {"LN 1", 0},
        {"LOG 1000", 3},
        {"SIN(-2e10)", std::sin(-2e10)},
        {"ASIN 1", pi / 2},
        {"ARCCOS 1", 0},
        {"ATAN 1", pi / 4},
        {"TANH 0", 0},
        {"COSH 0", 1},
        // variables: longest match, names that begin with a function name, numbers
        {"A+B", 5},
        {"AB", 10},
        {"AB*A", 20},
        {"PIA", pi},
        {"n1/2", 725},
        {"a*2", 1000},
        {"1e3", 1000},
        {"0.5*4", 2},
        {".5+0", 0.5},
        {"00", 0},
        // engineering shapes
        {"P*9550/n1", 7.5 * 9550 / 1450},
        {"(d2-d1)^2/(4*a)+2*a+PI/2*(d1+d2)", 100.0 * 100 / 2000 + 1000 + pi / 2 * 300},
        {"SUMME(L)", 6},
        {"SUMME L * 2", 12},
        {"SUMME A", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const Evaluated e = evaluate(c.formula);
        EXPECT_EQ(e.result, 0);
        // The tolerance is relative 1e-12 plus an absolute 1e-12, so cases whose expected value is
        // 0 still compare.
        EXPECT_NEAR(e.value, c.value, std::fabs(c.value) * 1e-12 + 1e-12);
    }
    EXPECT_TRUE(messages.errors().empty());
}

// Each failing evaluation returns 1 and shows exactly one message, matched here by substring.
TEST_F(FormulaTest, EvaluationErrorsShowTheirCode) {
    struct Case {
        const char* formula;
        const char* text;
    } cases[] = {
        {"0^(-1)", "Dividing by 0"},
        {"(-8)^(1/3)", "Argument is not an integer (factorial)"},
        {"170!", "Argument too large"},
        {"3.5!", "Argument is not an integer (factorial)"},
        {"(-3)!", "Argument < 0"},
        {"1/0.00000000001", "Dividing by 0"},
        {"2 & 1", "Only 0 or 1 allowed with argument, due to boolean operation"},
        {"NOT 2", "Only 0 or 1 allowed with argument, due to boolean operation"},
        {"SIN 2e10", "Argument too large"},
        {"SQRT(-1)", "Argument < 0"},
        {"LN 0", "Argument < 0"},
        {"LOG(-1)", "Argument < 0"},
        {"ASIN 2", "Argument value > 1   (arcsin, arccos)"},
        {"1e200*1e200", "Argument too large"},
        {"10^400", "Argument too large"},
        {"1e999", "Argument too large"},
        {"1e308+1e308", "Argument too large"},
        {"EXP 1000", "Argument too large"},
        {"SINH 1000", "Argument too large"},
        {"SQR 1e200", "Argument too large"},
        {"-", "Incorrect formula, cannot be calculated"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        messages.clear();
        const Evaluated e = evaluate(c.formula);
        EXPECT_EQ(e.result, 1);
        ASSERT_EQ(messages.errors().size(), 1u);
        EXPECT_NE(messages.errors()[0].find(c.text), std::string::npos) << messages.errors()[0];
    }
}

// The '/' at zero-based index 3 is shown as position 4.
TEST_F(FormulaTest, ErrorBoxNamesVariableFormulaAndPosition) {
    form.var(owner).name = "Output";
    evaluate("1+2/0");
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_EQ(messages.errors()[0],
              "Formula error with variable \"Output (OUT)\"\n\n1+2/0\n\nError at position 4:  Dividing by 0");
}

// The error stays silent only when both the form's conditions and the evaluator's bedingungAktiv
// are set; the result is 1 either way.
TEST_F(FormulaTest, ArgumentErrorsAreSilentWhileConditionsRun) {
    form.conditions = true;
    const Compiled c = compile("1/0");
    FormulaEvaluator evaluator(form, tokens);
    evaluator.bedingungAktiv = true;
    double value = 0;
    EXPECT_EQ(evaluator.evaluate("1/0", c.first, c.last, owner, 0, value), 1);
    EXPECT_TRUE(messages.errors().empty());
    // Without conditions in the form the flag alone silences nothing.
    form.conditions = false;
    EXPECT_EQ(evaluator.evaluate("1/0", c.first, c.last, owner, 0, value), 1);
    EXPECT_EQ(messages.errors().size(), 1u);
}

// OperandenAufloesen returns 2 when the variable has no value record, 3 when the list has no value
// at the index, and 0 when the value is found.
TEST_F(FormulaTest, OperandsWithoutValueFailSilently) {
    struct Case {
        const char* formula;
        int listIndex;
        int result;
    } cases[] = {
        {"EMPTY+1", 0, 2}, // no value record
        {"L*2", 3, 3},     // no record for the index
        {"L*2", 2, 0},     // the list value at index 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const Compiled compiled = compile(c.formula);
        FormulaEvaluator evaluator(form, tokens);
        const int result = evaluator.OperandenAufloesen(c.formula, c.listIndex, compiled.first, compiled.last, owner);
        evaluator.restore(compiled.first, compiled.last);
        EXPECT_EQ(result, c.result);
    }
    // A status of 0 fails with 2 just like an absent record; the fake form's default status is 2.
    form.var(a).status = 0;
    EXPECT_EQ(evaluate("A+1").result, 2);
    form.var(a).status = 2;
    // An empty Zuordnung leaves the owner no variables, so A cannot be resolved. None of these
    // silent failures shows a message.
    form.assign(owner, {});
    EXPECT_EQ(evaluate("A+1").result, 2);
    EXPECT_TRUE(messages.errors().empty());
    EXPECT_EQ(evaluate("L*2", 2).result, 2); // not among the owner's Zuordnung
}

// L holds 2 at index 1 and 3 at index 2, so L*A gives 4 and 6. SUMME adds all of L (6) whatever
// the index, so the last case is 6 + 2 = 8.
TEST_F(FormulaTest, ListIndexPicksTheValue) {
    form.assign(owner, {form.variableByShortName("L"), a});
    EXPECT_DOUBLE_EQ(evaluate("L*A", 1).value, 4);
    EXPECT_DOUBLE_EQ(evaluate("L*A", 2).value, 6);
    EXPECT_DOUBLE_EQ(evaluate("SUMME(L)+A", 2).value, 8);
}

TEST_F(FormulaTest, EvaluationRestoresTheTokenTable) {
    // The expected value is -(2 + 0) * (2^3)! = -2 * 40320. Two rounds show that a second
    // evaluation of the same range still finds the original codes and values.
    const Compiled c = compile("-(A+SIN 0)*2^3!");
    // Snapshots are taken right after compiling. Evaluation rewrites Code and Wert while it runs
    // and must put them back.
    const auto urCode = tokens.UrCode;
    const auto wert = tokens.Wert;
    FormulaEvaluator evaluator(form, tokens);
    double value = 0;
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(evaluator.evaluate(form.stored.back().text, c.first, c.last, owner, 0, value), 0);
        EXPECT_DOUBLE_EQ(value, -2 * 40320);
        EXPECT_EQ(tokens.Code, urCode);
        EXPECT_EQ(tokens.Wert, wert);
    }
    // An error on the way restores it as well.
    const Compiled bad = compile("A/(B-3)");
    // B is 3, so the divisor is 0 and evaluation fails with 1. Afterwards every Code equals its
    // UrCode again, and every Wert is 0 except those of sign tokens, which keep their sign value.
    ASSERT_EQ(evaluator.evaluate(form.stored.back().text, bad.first, bad.last, owner, 0, value), 1);
    EXPECT_EQ(tokens.Code, tokens.UrCode);
    for (int i = 0; i <= tokens.last(); ++i)
        EXPECT_EQ(tokens.Wert[i], tokens.UrCode[i] == token::kSign ? tokens.Wert[i] : 0.0);
}

// An end past tokens.last() and a negative start are both refused with 1; the error code is
// checked only after the second call.
TEST_F(FormulaTest, RangesOutsideTheTableAreRefused) {
    compile("A+B");
    EvaluationError error;
    double value = 0;
    EXPECT_EQ(evaluateTokenRange(tokens, 0, tokens.last() + 5, value, error), 1);
    EXPECT_EQ(evaluateTokenRange(tokens, -1, 1, value, error), 1);
    EXPECT_EQ(error.code, formula_error::kIncorrectFormula);
}

} // namespace
} // namespace host::testing
