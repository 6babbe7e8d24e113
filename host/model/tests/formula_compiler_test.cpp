/*
 * Tests the formula compiler: how formulas are split into tokens, which errors tokenising and
 * syntax checking report, how a compiled formula is stored with its token range, how table
 * references are parsed, and how the short-name index matches variables. Each test shares the
 * fixture's form, token table and message sink. Every compile appends its tokens after
 * tokens.last(), so a later formula's range starts where the earlier one ended. A seeded random
 * comparison checks the ShortNames index against a plain walk over all variables.
 */
#include "formula_fixture.h"

#include <random>
#include <utility>
#include <vector>

namespace host::testing {
namespace {

using Errors = std::vector<std::pair<int, int>>; // code, position

class FormulaCompilerTest : public FormulaTest {
protected:
    // Tokenises and checks `formula` of the owner; returns the errors in the order reported.
    Errors errorsOf(const std::string& formula) {
        Errors errors;
        // The sink is called with position then code, but each pair is stored as code then
        // position to match the Errors layout.
        const CompileErrorSink sink = [&](int position, int code) { errors.push_back({code, position}); };
        FormulaCompiler compiler(form, tokens);
        std::string text = formula;
        // Tokens are appended after the current end of the table: first is one past tokens.last(),
        // and last starts at first - 1, an empty range that tokenize widens. Syntax is checked
        // only when tokenize returned 0, so a formula that fails tokenising reports only its
        // tokenising errors.
        const int first = tokens.last() + 1;
        int last = first - 1;
        if (compiler.tokenize(text, first, last, owner, sink) == 0)
            compiler.checkSyntax(first, last, sink);
        return errors;
    }

    // Codes and widths of the tokens of `formula` (tokenising only).
    std::vector<std::pair<int, int>> tokensOf(const std::string& formula) {
        FormulaCompiler compiler(form, tokens);
        std::string text = formula;
        const int first = tokens.last() + 1;
        int last = first - 1;
        // A failed expectation does not stop the test; the tokens produced so far are still
        // returned and compared.
        EXPECT_EQ(compiler.FormelZerlegen(text, first, last, owner), 0) << formula;
        std::vector<std::pair<int, int>> result;
        for (int i = first; i <= last; ++i)
            result.push_back({tokens.Code[i], tokens.Breite[i]});
        return result;
    }
};

// Each pair is a token code and its width in characters. Blanks become tokens of their own. A name
// is split by longest match, so PIA gives a two-character token and a one-character token. '1e5'
// is one three-character token while '1e-5' splits into four.
TEST_F(FormulaCompilerTest, TokensOfFormulas) {
    using T = std::vector<std::pair<int, int>>;
    struct Case {
        const char* formula;
        T tokens;
    } cases[] = {
        {"A+B", {{21, 1}, {1, 1}, {21, 1}}},
        {"AB", {{21, 2}}},
        {"(-A)", {{24, 1}, {18, 1}, {21, 1}, {25, 1}}},
        {"-A+B", {{18, 1}, {21, 1}, {1, 1}, {21, 1}}},
        {"  -A", {{18, 1}, {21, 1}}},
        {"A != B", {{21, 1}, {26, 1}, {13, 2}, {26, 1}, {21, 1}}},
        {"A**2<=B", {{21, 1}, {5, 2}, {23, 1}, {8, 2}, {21, 1}}},
        {"1e5", {{23, 3}}},
        {"1e-5", {{23, 1}, {30, 1}, {2, 1}, {23, 1}}},
        {"PIA", {{54, 2}, {21, 1}}},
        {"Sinus", {{44, 3}, {30, 2}}},
        {"sinh 1", {{32, 4}, {26, 1}, {23, 1}}},
        {"SQRT(0.0)", {{38, 4}, {24, 1}, {23, 3}, {25, 1}}},
        {"SUMME(L)", {{55, 5}, {24, 1}, {21, 1}, {25, 1}}},
        {"INF+e1+NaN", {{30, 3}, {1, 1}, {30, 2}, {1, 1}, {30, 3}}},
        {"0x10", {{23, 1}, {30, 3}}},
        {"n1 A", {{21, 2}, {26, 1}, {21, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(tokensOf(c.formula), c.tokens);
    }
}

// Relies on an empty token table, so the two sign tokens sit at indices 0 and 2; each carries -1
// or +1 as its value and keeps the sign code in UrCode.
TEST_F(FormulaCompilerTest, SignTokensCarryTheirValue) {
    tokensOf("-(+A)");
    EXPECT_EQ(tokens.Wert[0], -1.0);
    EXPECT_EQ(tokens.Wert[2], 1.0);
    EXPECT_EQ(tokens.UrCode[2], token::kSign);
}

// Each pair is an error code and the zero-based position the sink received. A formula may report
// several errors, in order, and the accepted cases must report none.
TEST_F(FormulaCompilerTest, MalformedFormulasReportTheirErrors) {
    struct Case {
        const char* formula;
        Errors errors;
    } cases[] = {
        {"2 X", {{22, 1}}},
        {"(A)B", {{22, 3}}},
        {"A*-B", {{10, 2}}},
        {"SIN", {{15, 0}}},
        {"X+SIN", {{15, 2}}},
        {"X+SIN   ", {{15, 2}}},
        {"(SIN)", {{8, 4}}},
        {"A+   ", {{14, 1}}},
        {"1e-5", {{22, 0}, {12, 1}}},
        {"*A", {{13, 0}}},
        {"()", {{7, 1}}},
        {"(A", {{17, 1}}},
        {"A)", {{18, 1}}},
        {"A))", {{9, 2}, {18, 2}}},
        {"A+(", {{16, 2}}},
        {"A+*B", {{10, 2}}},
        {"(A+)", {{11, 3}}},
        {"A=B", {{4, 1}}},
        {"A+\xE4\xF6", {{12, 2}}},
        {"QWERTYUIOPQWERTYU", {{12, 0}}},
        {"OUT+1", {{21, 0}}},
        {"1 + OUT  ", {{21, 4}}},
        // accepted
        {"5!", {}},
        {"3!+2", {}},
        {"5!3", {}},
        {"A != B", {}},
        {"-", {}},
        {"PI 2", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(errorsOf(c.formula), c.errors);
    }
}

// 'A + B' fills indices 0 to 4, one token per character including the blanks, so the next compile
// starts at 5 and the three tokens of '2*A' end at 7.
TEST_F(FormulaCompilerTest, CompiledFormulaIsStoredWithItsRange) {
    const Compiled c = compile("A + B");
    ASSERT_EQ(c.result, 0);
    ASSERT_EQ(form.stored.size(), 1u);
    EXPECT_EQ(form.stored[0].text, "A + B");
    EXPECT_EQ(form.stored[0].owner, owner);
    EXPECT_EQ(form.stored[0].first, 0);
    EXPECT_EQ(form.stored[0].last, 4);
    const Compiled next = compile("2*A");
    EXPECT_EQ(next.first, 5);
    EXPECT_EQ(form.stored[1].last, 7);
}

// Both errors of 'A))' are shown as separate messages. Shown positions are one higher than the
// sink receives, so the error reported at 2 appears as position 3.
TEST_F(FormulaCompilerTest, FailedCompileShowsEveryErrorAndStoresNothing) {
    form.var(owner).name = "Output";
    EXPECT_NE(compile("A))").result, 0);
    EXPECT_TRUE(form.stored.empty());
    ASSERT_EQ(messages.errors().size(), 2u);
    EXPECT_EQ(messages.errors()[0],
              "Formula error with variable \"Output (OUT)\"\n\nA))\n\nError at position 3:  Opening bracket missing");
    EXPECT_EQ(messages.errors()[1].substr(messages.errors()[1].rfind(':')), ":  Too many closing brackets");
}

// The leading '#' or '$' is dropped from the stored text, and the whole reference becomes a single
// token whose width is the stored length: 'tab 3 Keine' has 11 characters.
TEST_F(FormulaCompilerTest, TableReferences) {
    const Compiled keine = compile("#tab 3 Keine");
    ASSERT_EQ(keine.result, 0);
    EXPECT_EQ(form.stored.back().text, "tab 3 Keine");
    EXPECT_EQ(keine.last, keine.first);
    EXPECT_EQ(tokens.Code[keine.first], token::kTableReference);
    EXPECT_EQ(tokens.Breite[keine.first], 11);

    EXPECT_EQ(compile(" #tab 3 A").result, 0);
    EXPECT_EQ(compile("$C:\\F\\X.DLP A 0").result, 0);
    EXPECT_EQ(form.stored.back().text, "C:\\F\\X.DLP A 0");
    EXPECT_TRUE(messages.boxes().empty());

    // The kind is read from the front of its word, as the link dialog, the listings and the calculation read it;
    // the dependency is the next word.
    struct Case {
        const char* formula;
        const char* missing; // the dependency the message names; none when the link compiles
    };
    // Leading digits after one optional sign are the kind, so '2x' reads as 2. 'x', '+-3' and a
    // number too large fail, with an empty name in the message. The dependency is matched exactly
    // as spelled, so 'keine' fails although 'Keine' compiles.
    const Case cases[] = {
        {"#tab 2 A", nullptr},
        {"#tab  2  A", nullptr},
        {"#tab\t-7\tA", nullptr},
        {"#tab +2 A", nullptr},
        {"#tab 2x A", nullptr},
        {"#tab 2x Nope", "Nope"},
        {"#tab 3 Nope", "Nope"},
        {"#tab 3 keine", "keine"},
        {"#tab x A", ""},
        {"#tab +-3 A", ""},
        {"#tab 99999999999 A", ""},
        {"#tab 3", ""},
        {"#tab", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        messages.clear();
        const int result = compile(c.formula).result;
        // An accepted link must raise no message box; a refused one raises exactly one, naming the
        // dependency.
        if (!c.missing) {
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(messages.boxes().empty());
            continue;
        }
        EXPECT_NE(result, 0);
        ASSERT_EQ(messages.boxes().size(), 1u);
        EXPECT_EQ(messages.boxes()[0], std::string("Table dependence of variables 'OUT' from '") + c.missing +
                                           "' not found!");
    }
}

TEST_F(FormulaCompilerTest, OversizedAndEmptyFormulasAreRefusedWithAMessage) {
    const std::string huge(10000, 'A');
    std::string longSum;
    // Appending 'A+' until the size reaches 10000 and then 'A' gives a formula of 10001
    // characters.
    while (longSum.size() < 10000)
        longSum += "A+";
    longSum += "A";
    // Empty and blank formulas and those past the size limit are each refused with one message
    // before anything is stored.
    for (const std::string& formula : {std::string(), std::string("   "), huge, longSum}) {
        messages.clear();
        EXPECT_NE(compile(formula).result, 0);
        ASSERT_EQ(messages.errors().size(), 1u);
        EXPECT_NE(messages.errors()[0].find("Incorrect formula, cannot be calculated"), std::string::npos);
    }
    // messages is cleared at the start of each round, so the message checked after the loop
    // belongs to longSum, the last formula.
    EXPECT_TRUE(form.stored.empty());
    // The box shows the formula cut to 60 characters.
    EXPECT_NE(messages.errors()[0].find(longSum.substr(0, 60) + "..\n"), std::string::npos);
}

// At 'ABCD', ABC beats any shorter name. At position 1 of 'xABx' a two-character name fits, and
// none added here has two characters, so the form's other variables take part. Of the two Q1
// variables the one added first wins. Matching is case-sensitive, and a position past the end
// matches nothing.
TEST_F(FormulaCompilerTest, LongestShortNameWinsAndTiesGoToTheFirst) {
    form.add("ABC", {1});
    const int first = form.add("Q1", {1});
    form.add("Q1", {2});
    const ShortNames names(form.variables());
    int variable = 0;
    EXPECT_EQ(names.MatchVariable("ABCD", 0, variable), 3u);
    EXPECT_EQ(names.MatchVariable("xABx", 1, variable), 2u);
    EXPECT_EQ(names.MatchVariable("Q1", 0, variable), 2u);
    EXPECT_EQ(variable, first);
    EXPECT_EQ(names.MatchVariable("q1", 0, variable), 0u);
    EXPECT_EQ(names.MatchVariable("A", 1, variable), 0u);
}

// The longest match as a walk over every variable in form order, as the look-up worked before its index.
size_t matchByWalk(const std::vector<FormulaVariable>& variables, std::string_view text, size_t position,
                   int& variable) {
    // A position at or past the end returns 0 and leaves variable untouched.
    if (position >= text.size())
        return 0;
    const std::string_view rest = text.substr(position);
    size_t best = 0;
    for (const FormulaVariable& v : variables) {
        // Empty names and names longer than kMaxLength never match.
        if (v.kurz.empty() || v.kurz.size() > ShortNames::kMaxLength)
            continue;
        // Only a strictly longer match replaces the best, so among equal-length matches the first
        // in form order wins.
        if (v.kurz.size() > best && rest.substr(0, v.kurz.size()) == v.kurz) {
            best = v.kurz.size();
            variable = v.objNr;
        }
    }
    return best;
}

TEST(ShortNamesTest, IndexFindsWhatAWalkOverAllVariablesFinds) {
    // The fixed seed makes every run draw the same forms and texts.
    std::mt19937 random(1212);
    // Draws uniformly from 0 to count - 1; lengths from pick(18) include 0, so empty names are
    // generated as well.
    auto pick = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    // A small alphabet makes names that begin one another and repeat.
    const std::string_view alphabet = "AaB1_\xe4";
    auto word = [&](size_t length) {
        std::string text;
        for (size_t k = 0; k < length; ++k)
            text += alphabet[pick(alphabet.size())];
        return text;
    };
    for (int formIndex = 0; formIndex < 200; ++formIndex) {
        std::vector<FormulaVariable> variables;
        const size_t count = pick(60);
        for (size_t k = 0; k < count; ++k)
            variables.push_back({static_cast<int>(k + 1), word(pick(18))});
        const ShortNames names(variables);
        const std::string text = word(40);
        // The position runs up to text.size() inclusive, so a match at the very end is checked
        // too.
        for (size_t position = 0; position <= text.size(); ++position) {
            // Both start at -1, so on a miss MatchVariable must leave variable unchanged, just as
            // the walk does.
            int expectedVariable = -1;
            int actualVariable = -1;
            const size_t expected = matchByWalk(variables, text, position, expectedVariable);
            ASSERT_EQ(names.MatchVariable(text, position, actualVariable), expected) << text << " at " << position;
            ASSERT_EQ(actualVariable, expectedVariable) << text << " at " << position;
        }
    }
}

// 'Name of OUT' is the name FakeFormulaForm::add gives, since this test does not rename the owner.
TEST_F(FormulaCompilerTest, GermanTextsWhenTheLanguageIsGerman) {
    platform::programStrings().setLanguage(platform::language::kGerman);
    compile("A+(");
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_EQ(messages.errors()[0],
              "Formelfehler bei Variable \"Name of OUT (OUT)\"\n\nA+(\n\nFehler an Position 3:  Letztes Zeichen darf "
              "keine \xF6"
              "ffnende Klammer sein");
}

} // namespace
} // namespace host::testing
