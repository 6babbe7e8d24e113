// Tests of the limit check, clearing inputs, resetting outputs, STATU and status files.
#include "calculation_fixture.h"

#include "host/model/input_checks.h"
#include "host/model/status_file.h"
#include "platform/testing/temp_dir.h"

namespace host::testing {
namespace {

using Names = std::vector<std::string>;

class InputChecksTest : public CalculationTest {
protected:
    // Sets the check type and the two limit texts; a limit may be a number, a variable name or a
    // negated name.
    void limits(ObjNr variableNr, int typ, const std::string& minimal, const std::string& maximal) {
        store.setInt(tables.Variable, variableNr, "Typ", typ);
        store.setText(tables.Variable, variableNr, "Minimal", minimal);
        store.setText(tables.Variable, variableNr, "Maximal", maximal);
    }
};

TEST_F(InputChecksTest, LimitsAreTestedInTheirOrderAfterACalculationAndUpperFirstInAnEntry) {
    struct Case {
        const char* name;
        int typ;
        const char* minimal;
        const char* maximal;
        double value;
        bool helpTexts;      // the variable has its own texts for both sides
        const char* message; // after a calculation; empty: passes
        const char* entry;   // in an entry dialog
    };
    const Case cases[] = {
        {"above a number", 18, "0", "10", 12, false,
         "Invalid value with Name V (V).\r\nvalue: 12.00 larger than top limit (10.00)", "Invalid value"},
        {"on the limit", 18, "0", "10", 10, false, "", ""},
        {"below a negated name", 1, "-X", "", -6, false,
         "Invalid value with Name V (V).\r\nvalue: -6.00 less than bottom limit (-5.00)", "Invalid value"},
        {"above a name", 8, "", "X", 6, false,
         "Invalid value with Name V (V).\r\nvalue: 6.00 larger than top limit (5.00)", "Invalid value"},
        {"name without value is no limit", 8, "", "NV", 1e9, false, "", ""},
        {"a huge value in exponent form", 18, "0", "10", 1e308, false,
         "Invalid value with Name V (V).\r\nvalue: 1e+308 larger than top limit (10.00)", "Invalid value"},
        {"a huge limit in exponent form", 18, "-1e300", "0", -1e308, false,
         "Invalid value with Name V (V).\r\nvalue: -1e+308 less than bottom limit (-1e+300)", "Invalid value"},
        {"Typ 3 is no check", 3, "5", "5", -100, false, "", ""},
        {"series results are not checked", 18, "0", "10", 99, false, "", ""},
        // Minimum 20 above maximum 10: the side tested first decides which text shows.
        {"both broken", 18, "20", "10", 15, true, "Lower help", "Upper help"},
        {"a limit variable that is gone keeps the number", 17, "GONE", "10", 11, false,
         "Invalid value with Name V (V).\r\nvalue: 11.00 larger than top limit (10.00)", "Invalid value"},
        {"the gone one alone tests nothing", 17, "GONE", "10", -1e9, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The classes are recreated for each case, so variables and values from the case before do
        // not remain.
        KaldorKlasseNeuErzeug(store, tables);
        messages.shown.clear();
        input("X", 5);
        // NV's extra argument 0 leaves it without a usable value, the case where a name limits
        // nothing.
        input("NV", 1, 0);
        const bool series = std::string(c.name).starts_with("series");
        // Only the series case gives V a formula; with it, 99 passes even above a maximum of 10.
        const ObjNr v = variable("V", 0, series ? "#RES.TXT -6 X 0" : "", c.value, 2);
        limits(v, c.typ, c.minimal, c.maximal);
        if (c.helpTexts) {
            // The lengths, 11, include the trailing zero byte that a help block ends with.
            const ObjNr lower = store.insertTextObject(tables.HilfText, std::string_view("Lower help\0", 11));
            const ObjNr upper = store.insertTextObject(tables.HilfText, std::string_view("Upper help\0", 11));
            store.setInt(tables.Variable, v, "Hilf_2", lower);
            store.setInt(tables.Variable, v, "Hilf_3", upper);
        }
        // EingabenPruefen returns 0 in every case; only the messages differ.
        EXPECT_EQ(EingabenPruefen(context), 0);
        EXPECT_EQ(errors(), std::string(c.message).empty() ? Names{} : Names{c.message});
        // After a calculation the lower limit is tested first, in an entry dialog the upper one,
        // so 15 against a minimum of 20 and a maximum of 10 gives a different help text in each.
        EXPECT_EQ(entryLimitMessage(context, v, c.value, 0), c.entry);
    }
}

TEST_F(InputChecksTest, AFormulaWithoutTableReferenceIsChecked) {
    // "%c%s%d" finds no number in "A+1": the value is checked like any other.
    input("A", 1);
    // V is 20 against a maximum of 10, so the check shows one message.
    const ObjNr v = variable("V", 2, "A+1", 20, 2);
    limits(v, 16, "", "10");
    EingabenPruefen(context);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(InputChecksTest, AListIsTestedAgainstTheLimitsValueAtTheSamePosition) {
    // Both lists hold three values, and each element of L is tested against X's element at the
    // same position: 5<=10 and 15<=20 pass, 31>30 fails, and the message numbers that element [3].
    const ObjNr limit = variable("X", 0, {}, 0, 2, 3, true);
    const ObjNr list = variable("L", 0, {}, 0, 2, 3, true);
    const double limitValues[] = {10, 20, 30};
    const double listValues[] = {5, 15, 31};
    int k = 0;
    // Steps from X's first value record with NextObjekt, which relies on the three records
    // following one another.
    for (ObjNr r = firstValue("X"); k < 3; r = store.NextObjekt(tables.VarWert, r), ++k)
        store.setDouble(tables.VarWert, r, "Wert", limitValues[k]);
    k = 0;
    for (ObjNr r = firstValue("L"); k < 3; r = store.NextObjekt(tables.VarWert, r), ++k)
        store.setDouble(tables.VarWert, r, "Wert", listValues[k]);
    limits(list, 8, "", "X");
    (void)limit;
    EingabenPruefen(context);
    EXPECT_EQ(errors(), (Names{"Invalid value with Name L (L)[3].\r\nvalue: 31.00 larger than top limit (30.00)"}));
}

TEST_F(InputChecksTest, AHelpTextReplacesTheMessage) {
    const ObjNr v = variable("V", 0, {}, 12, 2);
    limits(v, 18, "0", "10");
    // A help block ends with its zero byte; the message shows the text without it.
    const ObjNr help = store.insertTextObject(tables.HilfText, std::string_view("Too big for this drive\0", 23));
    store.setInt(tables.Variable, v, "Hilf_3", help);
    EingabenPruefen(context);
    EXPECT_EQ(errors(), (Names{"Too big for this drive"}));
}

TEST_F(InputChecksTest, OneCalculationShowsAtMostOneLimitMessage) {
    // A=20 and C=40 both exceed 10, yet only one message appears.
    input("A", 20);
    const ObjNr c = output("C", "A*2");
    limits(c, 16, "", "10");
    limits(byName("A"), 16, "", "10");
    ASSERT_EQ(BuildZuordnung(context), 1);
    EXPECT_EQ(FormularBerechnen(context), 0);
    EXPECT_EQ(messages.shown.size(), 1u);
    // The shell's check after the calculation adds nothing.
    EXPECT_EQ(EingabenPruefenNachBerechnung(context), 0);
    EXPECT_EQ(messages.shown.size(), 1u);
    // With the input check off, the calculation shows nothing, and only the shell's check
    // afterwards adds a message.
    context.settings.inputCheck = false;
    FormularBerechnen(context);
    EXPECT_EQ(messages.shown.size(), 1u);
    EingabenPruefenNachBerechnung(context);
    EXPECT_EQ(messages.shown.size(), 2u);
}

TEST_F(InputChecksTest, EingabenLoeschenKeepsTheKeepListAndConstants) {
    // DATUM1, _D_12 and PRODUKT are kept; _D_5, _D_19 and IN are cleared, which the checks below
    // show.
    for (const char* kurz : {"DATUM1", "_D_12", "PRODUKT", "_D_5", "_D_19", "IN"})
        input(kurz, 1);
    variable("K", 3, "4", 4, 2);
    variable("OUT", 2, "IN", 1, 2);
    const ObjNr text = variable("TX", 5, {}, 0, 2);
    const ObjNr textPlacement = place(text);
    // A value placed in a picture element whose `PenDich` is 0 is kept.
    const ObjNr kept = input("P", 1);
    const ObjNr element = store.AppendObjekt(tables.FonElement);
    store.setInt(tables.Plazierung, place(kept), "PicObj", element);
    // A value of a variable that was deleted goes away.
    const ObjNr gone = input("GONE", 1);
    store.DeleteObjekt(tables.Variable, gone);

    EingabenLoeschen(context);
    for (const char* kurz : {"DATUM1", "_D_12", "PRODUKT", "K", "P"})
        EXPECT_EQ(status(kurz), 2) << kurz;
    for (const char* kurz : {"_D_5", "_D_19", "IN", "OUT", "TX"})
        EXPECT_EQ(status(kurz), 0) << kurz;
    // The text variable's placement shows asterisks once its value is cleared.
    EXPECT_EQ(context.textOf(tables.Plazierung, textPlacement, "Inhalt"), "********");
    // Values whose variable was deleted are removed as well.
    EXPECT_EQ(store.FindObjekt(tables.VarWert, 0, "VarObj", gone), 0);
    EXPECT_EQ(display.allRepainted, 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(InputChecksTest, AusgabeStatusZuruecksetzenClearsOutputsOnly) {
    input("A", 1);
    const ObjNr out = variable("C", 2, "A", 1, 2);
    const ObjNr placement = place(out);
    AusgabeStatusZuruecksetzen(context);
    // The input keeps status 2, the output drops to 0, and only the output's placement is
    // repainted.
    EXPECT_EQ(status("A"), 2);
    EXPECT_EQ(status("C"), 0);
    EXPECT_EQ(display.repainted, (std::vector<ObjNr>{placement}));
}

TEST_F(InputChecksTest, Statu) {
    // Without a STATU variable, GetStatu gives 1 and SetStatu creates no value record.
    EXPECT_EQ(GetStatu(context), 1);
    SetStatu(context, 0);
    EXPECT_EQ(store.objectCount(tables.VarWert), 0u);

    input("STATU", 0.7);
    EXPECT_EQ(GetStatu(context), 0);
    // SetStatu stores the value with status 2, after which GetStatu gives 1.
    SetStatu(context, -3);
    EXPECT_EQ(value("STATU"), -3);
    EXPECT_EQ(status("STATU"), 2);
    EXPECT_EQ(GetStatu(context), 1);
}

TEST_F(InputChecksTest, AStatusFileSwitchesInputsAndOutputs) {
    platform::testing::TempDir dir;
    // A line starting with # and the blank line are skipped, and only the first word of "A first"
    // names the variable. NOPE is unknown and shows one message, captioned with the file's path.
    // K, a constant, keeps type 3 while A and B swap roles.
    const auto file = dir.write("FORM.STA", "# switch A and B\r\n\r\nA first\r\nNOPE\r\nB\r\nK");
    input("A", 1);
    output("B", "A+1");
    variable("K", 3, "4", 4, 2);
    EXPECT_EQ(StatusDateiLesen(context, file), 1);
    EXPECT_EQ(context.varTyp(byName("A")), 2);
    EXPECT_EQ(context.varTyp(byName("B")), 0);
    EXPECT_EQ(context.varTyp(byName("K")), 3);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Variable abbreviation NOPE is not available!");
    EXPECT_EQ(messages.shown[0].caption, file.string());

    // A file that does not exist returns 0 and shows no message.
    EXPECT_EQ(StatusDateiLesen(context, dir / "missing.sta"), 0);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(InputChecksTest, AStatusFileLastLineKeepsItsLastCharacter) {
    platform::testing::TempDir dir;
    // The last line has no line ending, yet AB is still read whole and found, so no message
    // appears.
    const auto file = dir.write("F.STA", "AB");
    input("AB", 1);
    EXPECT_EQ(StatusDateiLesen(context, file), 1);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace host::testing
