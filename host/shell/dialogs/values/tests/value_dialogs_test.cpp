// The value dialogs as a user fills them: numbers that are refused (no number, beyond a limit) keep the dialog
// open with their message, "No Input" and Cancel, texts cut to their limit, a list fill.
#include "host/shell/dialogs/values/value_dialogs.h"

#include "dialog_ids/D_EINGABE.h"
#include "dialog_ids/D_LIST_EINGABE.h"
#include "dialog_ids/D_STRING_EINGABE.h"
#include "dialog_ids/LIST_EINGABE.h"
#include "host/model/form_document.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/testing/view_fixture.h"
#include "platform/ui/scripted_driver.h"

#include <cstdlib>

namespace host {
namespace {

namespace fill_ids = dialog_ids::list_eingabe;
namespace list_ids = dialog_ids::d_list_eingabe;
namespace string_ids = dialog_ids::d_string_eingabe;
namespace value_ids = dialog_ids::d_eingabe;
using namespace platform::ui;
using testing::ViewTest;

// Loads the shell dialogs from the build directory and opens VIEW.DLP. Each test then drives one
// dialog and checks the exchange it fills.
class ValueDialogTest : public ViewTest {
protected:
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
        entry.valueStatus = 2;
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
    // The entry's own message: the variable has no help texts.
    const std::string invalid = "Invalid value";
    // Trace of the first case: "abc" and "" both give the incomplete-input text. 900 is above 100
    // and -1 is below 0, so both give the entry's own invalid message. " 42 " is taken despite its
    // blanks, and the result is 1.
    const Case cases[] = {
        {"refused, then taken",
         {"abc", "", "900", "-1", " 42 "},
         1,
         IDOK,
         1,
         42,
         {kInputNotComplete, kInputNotComplete, invalid, invalid}},
        {"limits off", {"900"}, 0, IDOK, 1, 900, {}},
        {"no input", {"12"}, 1, value_ids::kValueNoInput, 2, 7.5, {}},
        {"cancel", {"12"}, 1, IDCANCEL, 0, 7.5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        EingabeAustausch entry = powerEntry();
        entry.GrenzwertPruefung = c.limitCheck;
        ScriptedDriver driver;
        driver.onDialog("D_EINGABE", [&](DialogDriver& d) {
            EXPECT_EQ(*d.dialog().text(value_ids::kValuePrevious), "7.5");
            EXPECT_EQ(*d.dialog().text(value_ids::kValueMinimum), "0");
            EXPECT_EQ(*d.dialog().text(value_ids::kValueMaximum), "100");
            for (const std::string& text : c.typed) {
                EXPECT_TRUE(d.setText(value_ids::kValueText, text));
                // Each typed text is confirmed with OK only in the OK cases. Otherwise the chosen
                // button follows the last text.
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
    }
}

TEST_F(ValueDialogTest, TextEntryStartsWithTheTypedCharacterAndKeepsItsLimit) {
    struct Case {
        std::string start;
        int vorgabe;
        std::string typed;
        std::string expected;
    };
    // With TextVorgabe 1, the start "a" is kept as it stands. A 300-character text comes back cut
    // to 255.
    for (const Case& c : {Case{"a", 1, "", "a"}, Case{"old note", 0, "new note", "new note"},
                          Case{"", 0, std::string(300, 'x'), std::string(255, 'x')}}) {
        SCOPED_TRACE(c.expected.substr(0, 10));
        EingabeAustausch entry;
        entry.Prompt = "Note";
        entry.Text = c.start;
        entry.TextVorgabe = c.vorgabe;
        ScriptedDriver driver;
        driver.onDialog("D_STRING_EINGABE", [&](DialogDriver& d) {
            EXPECT_EQ(*d.dialog().text(string_ids::kValueText), c.start);
            if (!c.typed.empty()) {
                EXPECT_TRUE(d.setText(string_ids::kValueText, c.typed));
            }
            EXPECT_TRUE(d.click(IDOK));
        });
        EXPECT_EQ(dialogs.text(entry), 1);
        EXPECT_EQ(entry.Text, c.expected);
    }
}

TEST_F(ValueDialogTest, NumericEntryLabelsFollowTheLanguageAndTheHelpAreaGrows) {
    struct Case {
        int language;
        std::vector<std::string> labels; // previous, Cancel, No Input, OK, minimum, maximum
    };
    // The test expects 40 to give German labels, and both 30 and the unknown 99 to give English
    // ones.
    const Case cases[] = {
        {40, {"bisheriger Wert :", "Abbrechen", "Keine Angabe", "OK", "Minimal :", "Maximal :"}},
        {30, {"Previous Value :", "Cancel", "No Input", "OK", "Minimum :", "Maximum :"}},
        {99, {"Previous Value :", "Cancel", "No Input", "OK", "Minimum :", "Maximum :"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is read from the current document when the dialog opens, so it is set
        // before each run.
        currentFormDocument().AktuelleSprache = c.language;
        ScriptedDriver driver;
        driver.onDialog("D_EINGABE", [&](DialogDriver& d) {
            const int ids[] = {value_ids::kValuePreviousLabel, IDCANCEL,
                               value_ids::kValueNoInput,       IDOK,
                               value_ids::kValueMinimumLabel,  value_ids::kValueMaximumLabel};
            for (size_t i = 0; i < c.labels.size(); ++i)
                EXPECT_EQ(*d.dialog().text(ids[i]), c.labels[i]);
            EXPECT_TRUE(d.click(IDCANCEL));
        });
        EingabeAustausch entry = powerEntry();
        EXPECT_EQ(dialogs.numeric(entry), 0);
    }

    // Ten significant digits for the previous value, a help text below the fields.
    int plainHeight = 0;
    // The first pass, without help, records the plain height. The second pass measures the growth
    // against it.
    for (int help : {0, 1}) {
        EingabeAustausch entry = powerEntry();
        entry.Wert = 1234567.891234;
        entry.HilfeVorhanden = help;
        entry.Hilfe = "Power at the motor";
        ScriptedDriver driver;
        driver.onDialog("D_EINGABE", [&](DialogDriver& d) {
            // 1234567.891234 has ten significant digits shown, so it appears as "1234567.891".
            EXPECT_EQ(*d.dialog().text(value_ids::kValuePrevious), "1234567.891");
            const int height = d.dialog().windowRect().height();
            if (help) {
                EXPECT_EQ(height - plainHeight, 85); // 52 dialog units of 1.625 pixels
                EXPECT_EQ(*d.dialog().text(value_ids::kValueHelp), "Power at the motor");
                if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
                    EXPECT_TRUE(d.capture(std::filesystem::path(keep) / "D_EINGABE.png"));
                }
            } else {
                plainHeight = height;
            }
            EXPECT_TRUE(d.click(IDCANCEL));
        });
        dialogs.numeric(entry);
    }
}

TEST_F(ValueDialogTest, LimitsNamingAVariableShowItsValue) {
    struct Case {
        int typ;
        const char* minimal;
        const char* maximal;
        const char* shownMinimum;
        const char* shownMaximum;
    };
    // C is the constant 5; M has no value.
    const Case cases[] = {
        {9, "-C", "M", "-5", "M"},
        {18, "0.123456789", "Keine", "0.123456789", "-----"},
        {0, "", "", "-----", "-----"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minimal);
        RecordStore& store = recordStore();
        const ObjNr p = variableOf("P");
        // The type and limits are written to P's variable record, which is the one powerEntry
        // refers to.
        store.setInt(formTables().Variable, p, "Typ", c.typ);
        store.setText(formTables().Variable, p, "Minimal", c.minimal);
        store.setText(formTables().Variable, p, "Maximal", c.maximal);
        ScriptedDriver driver;
        driver.onDialog("D_EINGABE", [&](DialogDriver& d) {
            EXPECT_EQ(*d.dialog().text(value_ids::kValueMinimum), c.shownMinimum);
            EXPECT_EQ(*d.dialog().text(value_ids::kValueMaximum), c.shownMaximum);
            EXPECT_TRUE(d.click(IDCANCEL));
        });
        EingabeAustausch entry = powerEntry();
        dialogs.numeric(entry);
    }
}

// Pressing OK on an empty text is refused once with the incomplete-input text. The dialog then
// takes "belt".
TEST_F(ValueDialogTest, AnEmptyTextIsRefused) {
    EingabeAustausch entry;
    entry.Variable = variableOf("T");
    entry.Prompt = "Note :";
    ScriptedDriver driver;
    driver.onDialog("D_STRING_EINGABE", [](DialogDriver& d) {
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_TRUE(d.setText(string_ids::kValueText, "belt"));
        EXPECT_TRUE(d.click(IDOK));
    });
    EXPECT_EQ(dialogs.text(entry), 1);
    EXPECT_EQ(entry.Text, "belt");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kInputNotComplete});
}

TEST_F(ValueDialogTest, ListEntryWrapsOnEnterAndStoresUpToTheHighestVisited) {
    RecordStore& store = recordStore();
    const ObjNr list = variableOf("M");
    // Turns M into a list of four entries with a maximum of 50.
    store.setInt(formTables().Variable, list, "VarTyp", 6);
    store.setInt(formTables().Variable, list, "List", 1);
    store.setInt(formTables().Variable, list, "Anzahl", 4);
    store.setInt(formTables().Variable, list, "Typ", 16);
    store.setText(formTables().Variable, list, "Maximal", "50");
    // Old value records of M are deleted until none is found, so only the four appended below
    // belong to the list.
    while (const ObjNr old = store.FindObjekt(formTables().VarWert, 0, "VarObj", FieldValue(list)))
        store.DeleteObjekt(formTables().VarWert, old);
    std::vector<ObjNr> records;
    for (int i = 0; i < 4; ++i)
        records.push_back(appendValue({0, 1.0 + i, i, list, 0}));

    EingabeAustausch entry;
    entry.Variable = list;
    entry.Prompt = "Lengths";
    // The index starts at 0. Index 2 is shown as "[3]" with its value 3.
    entry.ListenIndex = 2;
    ScriptedDriver driver;
    driver.onDialog("D_LIST_EINGABE", [](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().text(list_ids::kValuePrompt), "Lengths [3]:");
        EXPECT_EQ(*d.dialog().text(list_ids::kValueText), "3.000000");
        EXPECT_EQ(*d.dialog().text(list_ids::kValueMaximum), "50");
        EXPECT_TRUE(d.setText(list_ids::kValueText, "30"));
        // From entry 3, 30 is entered and Enter moves to entry 4. There 400 is entered and Enter
        // wraps to entry 1, where 10 is entered.
        d.enter(); // entry 4
        EXPECT_TRUE(d.setText(list_ids::kValueText, "400"));
        d.enter(); // wraps to entry 1
        EXPECT_EQ(*d.dialog().text(list_ids::kValuePrompt), "Lengths [1]:");
        EXPECT_TRUE(d.setText(list_ids::kValueText, "10"));
        // OK refuses because entry 4 holds 400, above the maximum of 50. Entry 4 is selected so it
        // can be corrected to 40.
        EXPECT_TRUE(d.click(list_ids::kValueListOk)); // refused: 400 is above 50, entry 4 selected
        EXPECT_EQ(*d.dialog().text(list_ids::kValuePrompt), "Lengths [4]:");
        EXPECT_TRUE(d.setText(list_ids::kValueText, "40"));
        EXPECT_TRUE(d.click(list_ids::kValueListOk));
    });
    currentFormDocument().AktuelleSprache = 30;
    EXPECT_EQ(dialogs.listChoice(entry), 1);
    // The only message is the one refusing 400.
    EXPECT_EQ(messages.texts().size(), 1u);
    std::vector<double> values;
    std::vector<int> statuses;
    for (ObjNr nr : records) {
        ValueRecord value;
        readValue(nr, value);
        values.push_back(value.Wert);
        statuses.push_back(value.Status);
    }
    // Entry 2 was never visited and keeps its 2. The test expects all four statuses to be 2.
    EXPECT_EQ(values, (std::vector<double>{10, 2, 30, 40}));
    EXPECT_EQ(statuses, (std::vector<int>{2, 2, 2, 2}));
    // Wert ends as 30, the value of entry 3, which the dialog opened on.
    EXPECT_DOUBLE_EQ(entry.Wert, 30);

    // Cancel stores nothing; OK without Enter stores only up to the entry started with.
    ScriptedDriver cancel;
    cancel.onDialog("D_LIST_EINGABE", [](DialogDriver& d) {
        EXPECT_TRUE(d.setText(list_ids::kValueText, "7"));
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    // Starting at entry 1, the typed 7 is dropped by Cancel, so the first record keeps 10.
    entry.ListenIndex = 0;
    EXPECT_EQ(dialogs.listChoice(entry), 0);
    ValueRecord first;
    readValue(records[0], first);
    EXPECT_EQ(first.Wert, 10);
}

TEST_F(ValueDialogTest, ListFillTakesItsFourNumbers) {
    EingabeAustausch entry;
    // Presets of step 1 from index 1 to 4. The dialog shows the "to" value 4.
    entry.Schrittweite = 1;
    entry.VonIndex = 1;
    entry.BisIndex = 4;
    ScriptedDriver driver;
    driver.onDialog("LIST_EINGABE", [](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().text(fill_ids::kListTo), "4");
        EXPECT_TRUE(d.setText(fill_ids::kListStart, "x"));
        // "x" is not a number, so the first OK is refused. The second OK takes 2.5, 0.5 and 9.
        EXPECT_TRUE(d.click(IDOK)); // refused: no number
        EXPECT_TRUE(d.setText(fill_ids::kListStart, "2.5"));
        EXPECT_TRUE(d.setText(fill_ids::kListStep, "0.5"));
        EXPECT_TRUE(d.setText(fill_ids::kListTo, "9"));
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
