// The value dialogs as a user fills them: numbers that are refused (no number, beyond a limit) keep the dialog
// open with their message, "No Input" and Cancel, texts cut to their limit, a list fill.
#include "host/shell/value_dialogs.h"

#include "host/shell/shell_dialogs.h"
#include "host/shell/tests/view_fixture.h"
#include "platform/ui/scripted_driver.h"

namespace host {
namespace {

using namespace platform::ui;
using testing::ViewTest;

class ValueDialogTest : public ViewTest {
protected:
    // The order matters: the base starts the program, then the shell dialogs' templates are loaded
    // from the build directory, and only then is the form VIEW.DLP made and loaded.
    void SetUp() override {
        ViewTest::SetUp();
        ASSERT_TRUE(registerShellDialogs(SUITE_BUILD_DIR));
        load(makeForm("VIEW.DLP"));
    }
    // The exchange of a numeric entry of P (7.5, limits 0 .. 100).
    EingabeAustausch powerEntry() {
        EingabeAustausch entry;
        entry.Variable = variableOf("P");
        entry.WertObjekt = valueOf("P").nr;
        // WertStatus 2 and Wert 7.5 match P's stored value, which the dialog shows as the previous
        // value "(7.50)".
        entry.WertStatus = 2;
        entry.Wert = 7.5;
        entry.Prompt = "Power :";
        return entry;
    }

    ShellValueDialogs dialogs;
};

TEST_F(ValueDialogTest, NumericEntryRefusesWhatTheVariableCannotTake) {
    struct Case {
        const char* name;
        std::vector<std::string> typed; // each followed by OK
        int limitCheck;
        int button;
        int result;
        double wert;
        std::vector<std::string> messages;
    };
    const std::string tooLarge = "Invalid value with Power (P).\r\nvalue: 900.00 larger than top limit (100.00)";
    // In the first case "abc" and the empty text give the incomplete-input message, 900 and -1
    // each give their limit message, and " 42 " is taken despite its spaces, so four messages
    // precede a result of 1. With limits off 900 is taken. "No input" (button 1105) returns 2 and
    // Cancel returns 0, each leaving Wert at 7.5.
    const Case cases[] = {
        {"refused, then taken",
         {"abc", "", "900", "-1", " 42 "},
         1,
         IDOK,
         1,
         42,
         {kInputNotComplete, kInputNotComplete, tooLarge,
          "Invalid value with Power (P).\r\nvalue: -1.00 less than bottom limit (0.00)"}},
        {"limits off", {"900"}, 0, IDOK, 1, 900, {}},
        {"no input", {}, 1, 1105, 2, 7.5, {}},
        {"cancel", {"12"}, 1, IDCANCEL, 0, 7.5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        EingabeAustausch entry = powerEntry();
        entry.GrenzwertPruefung = c.limitCheck;
        ScriptedDriver driver;
        // The previous value is shown with two decimals, while the limits are shown as given in
        // the variable.
        driver.onDialog("D_EINGABE", [&](DialogDriver& d) {
            EXPECT_EQ(*d.dialog().text(value_control::kPrevious), "(7.50)");
            EXPECT_EQ(*d.dialog().text(value_control::kLimits), "[0 .. 100]");
            for (const std::string& text : c.typed) {
                EXPECT_TRUE(d.setText(value_control::kText, text));
                // OK is pressed after each text only in cases that end with OK; in the others the
                // texts are typed and the closing button is pressed once at the end, so "12" is
                // typed and then cancelled.
                if (c.button == IDOK) {
                    EXPECT_TRUE(d.click(IDOK));
                }
            }
            if (c.button != IDOK) {
                EXPECT_TRUE(d.click(c.button));
            }
        });
        EXPECT_EQ(dialogs.numeric(entry), c.result);
        EXPECT_DOUBLE_EQ(entry.Wert, c.wert);
        EXPECT_EQ(messages.texts(), c.messages);
        EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
    }
}

// TextVorgabe 1 with "a" keeps the typed character as the whole text; a replaced note is taken as
// typed; 300 typed characters are cut to 255.
TEST_F(ValueDialogTest, TextEntryStartsWithTheTypedCharacterAndKeepsItsLimit) {
    struct Case {
        std::string start;
        int vorgabe;
        std::string typed;
        std::string expected;
    };
    for (const Case& c : {Case{"a", 1, "", "a"}, Case{"old note", 0, "new note", "new note"},
                          Case{"", 0, std::string(300, 'x'), std::string(255, 'x')}}) {
        SCOPED_TRACE(c.expected.substr(0, 10));
        EingabeAustausch entry;
        entry.Prompt = "Note";
        entry.Text = c.start;
        entry.TextVorgabe = c.vorgabe;
        ScriptedDriver driver;
        driver.onDialog("D_STRING_EINGABE", [&](DialogDriver& d) {
            EXPECT_EQ(*d.dialog().text(value_control::kText), c.start);
            if (!c.typed.empty()) {
                EXPECT_TRUE(d.setText(value_control::kText, c.typed));
            }
            EXPECT_TRUE(d.click(IDOK));
        });
        EXPECT_EQ(dialogs.text(entry), 1);
        EXPECT_EQ(entry.Text, c.expected);
        EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
    }
}

// The To field starts from BisIndex, 4. The start "x" is refused with one incomplete-input message
// and the dialog stays open; the second OK writes start 2.5, step 0.5 and end index 9 back into
// the exchange.
TEST_F(ValueDialogTest, ListFillTakesItsFourNumbers) {
    EingabeAustausch entry;
    entry.Schrittweite = 1;
    entry.VonIndex = 1;
    entry.BisIndex = 4;
    ScriptedDriver driver;
    driver.onDialog("LIST_EINGABE", [](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().text(value_control::kTo), "4");
        EXPECT_TRUE(d.setText(value_control::kStart, "x"));
        EXPECT_TRUE(d.click(IDOK)); // refused: no number
        EXPECT_TRUE(d.setText(value_control::kStart, "2.5"));
        EXPECT_TRUE(d.setText(value_control::kStep, "0.5"));
        EXPECT_TRUE(d.setText(value_control::kTo, "9"));
        EXPECT_TRUE(d.click(IDOK));
    });
    EXPECT_EQ(dialogs.listFill(entry), 1);
    EXPECT_DOUBLE_EQ(entry.Anfangswert, 2.5);
    EXPECT_DOUBLE_EQ(entry.Schrittweite, 0.5);
    EXPECT_EQ(entry.BisIndex, 9);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kInputNotComplete});
}

} // namespace
} // namespace host
