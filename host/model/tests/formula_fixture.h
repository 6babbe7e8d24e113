// A small form for the formula tests: a few variables, an owner, its compiler and evaluator.
#pragma once

#include "common/testing/recording_messages.h"
#include "formula_fake_form.h"
#include "host/model/formula_compiler.h"
#include "host/model/formula_evaluator.h"
#include "platform/base/string_table.h"

#include <gtest/gtest.h>
#include <string>

namespace host::testing {

// Fixture for the formula tests: SetUp fills a fake form with fixed values, and the helpers
// compile a formula into the shared token table and evaluate it; `a` keeps A's number and `owner`
// keeps OUT's.
class FormulaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The language in use is saved before switching to English so that TearDown can restore
        // it; the English message texts the tests compare depend on the switch.
        previousLanguage_ = platform::programStrings().currentLanguage();
        platform::programStrings().setLanguage(platform::language::kEnglish);
        a = form.add("A", {2});
        form.add("B", {3});
        form.add("AB", {10});
        form.add("X", {4});
        // L gets three values and a true flag; the tests sum it with SUMME.
        form.add("L", {1, 2, 3}, true);
        form.add("PIA", {7});
        form.add("n1", {1450});
        form.add("P", {7.5});
        form.add("d1", {100});
        form.add("d2", {200});
        form.add("a", {500});
        form.add("EMPTY");
        // OUT is added last, and its number is the owner used when no variable is given to
        // compile.
        owner = form.add("OUT", {0});
    }
    void TearDown() override { platform::programStrings().setLanguage(previousLanguage_); }

    struct Compiled {
        int result;
        int first;
        int last;
    };

    // Compiles `formula` as the formula of the owner (or of `variable`).
    Compiled compile(const std::string& formula, int variable = 0) {
        // A variable of 0 means the owner.
        const int who = variable ? variable : owner;
        form.var(who).formel = formula;
        std::string text = formula;
        FormulaCompiler compiler(form, tokens);
        // Taken before compiling, because the token table keeps the tokens of earlier compiles in
        // the same test; first..last then covers only this formula.
        const int first = tokens.last() + 1;
        const int result = compiler.FormelUebersetzen(text, who);
        // On success the range ends where the last stored formula ends; on failure it ends at the
        // table's last token.
        return {result, first, result == 0 ? form.stored.back().last : tokens.last()};
    }

    struct Evaluated {
        int result;
        double value;
    };

    // Compiles and evaluates `formula`; fails the test when it does not compile.
    Evaluated evaluate(const std::string& formula, int listIndex = 0) {
        const Compiled c = compile(formula);
        EXPECT_EQ(c.result, 0) << formula;
        if (c.result != 0)
            return {-1, 0.0};
        FormulaEvaluator evaluator(form, tokens);
        double value = 0.0;
        const int result = evaluator.evaluate(form.stored.back().text, c.first, c.last, owner, listIndex, value);
        return {result, value};
    }

    FakeFormulaForm form;
    common::testing::RecordingMessages messages;
    FormelTokens tokens;
    int a = 0;
    int owner = 0;

private:
    int previousLanguage_ = 0;
};

} // namespace host::testing
