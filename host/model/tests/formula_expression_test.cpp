/*
 * Tests ExpressionEvaluator, which evaluates free expression text against the form using a token
 * table of its own. Each call returns 0 with a value, 2 when an operand has no value, or 1 with an
 * error box. The box shows the expression text without the variable header that formula errors
 * carry.
 */
#include "formula_fixture.h"
#include "host/model/formula_expression.h"

namespace host::testing {
namespace {

// A list index past L's values gives 2 here, not the 3 OperandenAufloesen returns for it. Table
// references and empty text are refused with the generic message rather than the link's message
// box.
TEST_F(FormulaTest, ExpressionsOfDrawings) {
    ExpressionEvaluator expressions(form);
    struct Case {
        const char* text;
        int listIndex;
        int result;
        double value;
        const char* shown; // the error box, or nullptr for none
    } cases[] = {
        {"A*2", 0, 0, 4, nullptr},
        {"(d2-d1)/2+OUT", 0, 0, 50, nullptr},
        {"L+1", 2, 0, 4, nullptr},
        {"EMPTY+1", 0, 2, 0, nullptr},
        {"L", 5, 2, 0, nullptr},
        {"1/0", 0, 1, 0, "1/0\n\nError at position 2:  Dividing by 0"},
        {"A+", 0, 1, 0, "A+\n\nError at position 2:  Last character cannot be an operand"},
        {"Unknown+1", 0, 1, 0,
         "Unknown+1\n\nError at position 1:  Variable not allowed (curr. character up to next operand or end)"},
        {"#tab 3 Nope", 0, 1, 0, "#tab 3 Nope\nIncorrect formula, cannot be calculated"},
        {"", 0, 1, 0, "\nIncorrect formula, cannot be calculated"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        messages.clear();
        double value = 0;
        EXPECT_EQ(expressions.AusdruckAuswerten(c.text, c.listIndex, value), c.result);
        if (c.result == 0) {
            EXPECT_DOUBLE_EQ(value, c.value);
        }
        if (c.shown) {
            ASSERT_EQ(messages.errors().size(), 1u);
            EXPECT_EQ(messages.errors()[0], c.shown);
        } else {
            EXPECT_TRUE(messages.errors().empty());
        }
    }
    EXPECT_TRUE(messages.boxes().empty());
}

// A sum of 10001 characters exceeds the table and is refused with one message; a short expression
// afterwards still evaluates to 2 + 3 = 5.
TEST_F(FormulaTest, ExpressionsBeyondThePrivateTableAreRefused) {
    ExpressionEvaluator expressions(form);
    std::string text;
    while (text.size() < 10000)
        text += "A+";
    text += "A";
    double value = 0;
    EXPECT_EQ(expressions.AusdruckAuswerten(text, 0, value), 1);
    ASSERT_EQ(messages.errors().size(), 1u);
    // The table is usable again afterwards.
    EXPECT_EQ(expressions.AusdruckAuswerten("A+B", 0, value), 0);
    EXPECT_DOUBLE_EQ(value, 5);
}

} // namespace
} // namespace host::testing
