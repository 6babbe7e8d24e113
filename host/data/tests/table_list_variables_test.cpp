/*
 * Tests the table lookups that fill list variables, from the row search itself up to whole forms.
 * It first checks the pure parts: rounding, interpolation and exact row search, reading numeric,
 * text and vellum table files, and parsing formulas of the form "#file code dependency kind". The
 * fixture tests then write table files into the test directory, build variables with the fixture's
 * builder, and call the fill and lookup functions on the fixture's form. Dialogs are replaced by
 * ScriptedTableDialogs for each fixture test, and shown messages are compared as texts.
 */
#include "host/data/list_formula.h"
#include "host/data/table_files.h"
#include "host/data/table_input_dialogs.h"
#include "host/data/table_list_variables.h"
#include "host/data/table_lookup.h"
#include "host/data/tests/list_form_fixture.h"

#include "common/testing/recording_messages.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace host {
namespace {

using common::testing::RecordingMessages;

TEST(TableLookup, RoundsAndInterpolatesBetweenNeighbouringRows) {
    const std::vector<double> dependency{10, 20};
    const std::vector<double> own{1, 3};
    struct Case {
        double x;
        std::optional<std::size_t> rounded;
        std::optional<double> interpolated;
    };
    // Each case gives the dependency value x, the expected rounded row index and the expected
    // interpolated value; nullopt means that lookup has no result.
    const Case cases[] = {
        {14.9, 0, 1.98}, {15, 1, 2}, {5, 0, 0}, {10, 0, 1}, {20, 1, 3}, {25, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundedRow(dependency, c.x), c.rounded) << c.x;
        const auto value = interpolatedValue(dependency, own, c.x);
        // This is an ASSERT, not an EXPECT, so that the dereference below never runs on an empty
        // optional.
        ASSERT_EQ(value.has_value(), c.interpolated.has_value()) << c.x;
        if (value) {
            EXPECT_NEAR(*value, *c.interpolated, 1e-12) << c.x;
        }
    }
}

// With a single row there is no second row to take a slope from. The value below it, 3, still maps
// to row 0 and gives its own value 7, while 11 above it gives nothing. Between the equal rows 10,
// 10 the first row wins, with value 1 and no division by their zero distance.
TEST(TableLookup, SingleRowsAndEqualNeighboursNeverDivideByZero) {
    const std::vector<double> single{10};
    EXPECT_EQ(roundedRow(single, 3), 0u);
    EXPECT_EQ(interpolatedValue(single, std::vector<double>{7}, 3), 7);
    EXPECT_EQ(roundedRow(single, 11), std::nullopt);

    const std::vector<double> equal{10, 10, 20};
    EXPECT_EQ(roundedRow(equal, 10), 0u);
    EXPECT_EQ(interpolatedValue(equal, std::vector<double>{1, 2, 3}, 10), 1);
    EXPECT_EQ(exactRow(equal, 20), 2u);
    EXPECT_EQ(exactRow(equal, 21), std::nullopt);
}

// A numeric table file holds a title line, then the column count followed by that many short
// names, then rows of numbers. Rows are read until the first one that is short or has a
// non-number, and the rows before it are kept. A count of 0, a count of 11, a word as the count
// and an empty file are all refused with ColumnCount and no rows.
TEST(TableFiles, NumericTablesStopAtBadRowsAndRefuseColumnCounts) {
    struct Case {
        const char* text;
        TableError error;
        std::size_t rows;
    };
    const Case cases[] = {
        {"Titel\n2 D L\n10 1\n20 3\n", TableError::None, 2},
        {"Titel\r\n2\r\nD L\r\n10 1 20 3\r\n", TableError::None, 2}, // white space of any kind separates
        {"Titel\n2 D L\n10 1\n20\n", TableError::None, 1},         // a short row ends the table
        {"Titel\n2 D L\n10 1\nx 3\n30 4\n", TableError::None, 1},  // so does a word
        {"Titel\n2 D L\n10 inf\n", TableError::None, 0},           // and what the number reader refuses
        {"Titel\n0\n", TableError::ColumnCount, 0},
        {"Titel\n11 a b c d e f g h i j k\n1 2 3 4 5 6 7 8 9 10 11\n", TableError::ColumnCount, 0},
        {"Titel\nzwei\n", TableError::ColumnCount, 0},
        {"", TableError::ColumnCount, 0},
    };
    for (const auto& c : cases) {
        const auto table = readNumericTable(c.text);
        EXPECT_EQ(table.error, c.error) << c.text;
        EXPECT_EQ(table.rows.size(), c.rows) << c.text;
    }
}

// A text table holds a title, an optional option line, a header and then rows of a text and a
// number. The line "  [option]IO=free" sets freeInput. The 120-character line loses its number
// when it is cut, so reading ends before it. shownTableText turns the stored underscores into
// blanks and converts the stored character codes back for display.
TEST(TableFiles, TextTablesMarkFreeInputAndCutLongLines) {
    const std::string longText(120, 'x');
    const auto table = readTextTable("Titel\n  [option]IO=free\nText Nr\nM\x81ller_Hans 3\n" + longText + " 4\nEnde\n");
    EXPECT_TRUE(table.freeInput);
    ASSERT_EQ(table.rows.size(), 1u) << "the cut line has no number, which ends the rows";
    EXPECT_EQ(shownTableText(table.rows[0].text), "M\xfcller Hans");
    // Without the two leading blanks the option text sits at the start of the line, and it is not
    // recognised.
    EXPECT_FALSE(readTextTable("T\n[option]IO=free\nN\n").freeInput) << "the mark starts at the third character";
    // This is the writing direction: the text is converted to the stored character codes first,
    // then blanks become underscores.
    EXPECT_EQ(BlanksToUnderscores(AnsiToOemUmlauts("\xc4 \xd6 \xdc")), "\x8e_\x99_\x9a");
}

// A vellum table's first line names its columns, the first being the cell column. Each row holds
// the cell text up to a tab, then one number per remaining column, so "SPZ 1000" keeps its blank.
// The row "kurz\t1" has one number for two number columns and ends the table. column() compares
// only the first five characters of each heading: "Breit" finds "Breite" and "Hoehe" finds
// "Hoehe_mm", but the six letters "Breite" match no five-character prefix.
TEST(TableFiles, VellumColumnsMatchOnTheirFirstFiveCharacters) {
    const auto table = readVellumTable("Profil Breite Hoehe_mm\nSPZ 1000\t9.7 8\nSPA 1250\t12.7 10\nkurz\t1\n");
    ASSERT_EQ(table.columns.size(), 3u);
    ASSERT_EQ(table.rows.size(), 2u) << "a short row ends the table";
    EXPECT_EQ(table.rows[1].cell, "SPA 1250");
    EXPECT_EQ(table.rows[1].numbers, (std::vector<double>{12.7, 10}));
    EXPECT_EQ(table.column("Breit"), 1u);
    EXPECT_EQ(table.column("Hoehe"), 2u);
    EXPECT_EQ(table.column("Breite"), std::nullopt) << "a six-letter short name never finds its column";
}

// The four fields are file, code, dependency short name and kind. With a negative code such as -3
// a fifth field is read as the column name. The broken texts are empty, a bare '#', a missing
// kind, a code that is not a number and a kind that is not a number.
TEST(ListFormula, ReadsTheFieldsAndRefusesBrokenFormulas) {
    const auto formula = parseListFormula("#riemen.tab 2 D 0");
    ASSERT_TRUE(formula);
    EXPECT_EQ(formula->file, "riemen.tab");
    EXPECT_EQ(formula->code, 2);
    EXPECT_EQ(formula->dependency, "D");
    EXPECT_EQ(formula->kind, 0);
    const auto database = parseListFormula("#Riemen -3 Nr 2 Bezeichnung");
    ASSERT_TRUE(database);
    EXPECT_EQ(database->column, "Bezeichnung");
    for (const char* broken : {"", "#", "#a 1 b", "#a x b 0", "#a 1 b x"})
        EXPECT_FALSE(parseListFormula(broken)) << broken;
}

// Dialogs that answer as a test says and remember what they were asked.
class ScriptedTableDialogs final : public TableInputDialogs {
public:
    // Records the request. Returns 0, as a cancelled dialog would, when no answer is set;
    // otherwise it hands out the answer and returns 1.
    int chooseTableRow(const TableChoiceRequest& request, TableChoice& choice) override {
        asked = request;
        if (!answer)
            return 0;
        choice = *answer;
        return 1;
    }
    // Records each prompt in order. Returns 0 without a typed value, and otherwise 1 with the
    // value.
    int inputValue(const ValueInputRequest& request, double& value) override {
        prompts.push_back(request.prompt);
        if (!typed)
            return 0;
        value = *typed;
        return 1;
    }
    // The choice chooseTableRow gives; empty means the dialog is cancelled.
    std::optional<TableChoice> answer;
    // The last request chooseTableRow received, so a test can check its caption, help, selection
    // and entries.
    std::optional<TableChoiceRequest> asked;
    // The number inputValue gives; empty means the input is cancelled.
    std::optional<double> typed;
    std::vector<std::string> prompts;
};

// Runs every lookup with the scripted dialogs in place of the real ones.
class TableListVariableTest : public testing::ListFormTest {
protected:
    ScriptedTableDialogs dialogs;
    // Declared after dialogs, so dialogs exists when it is installed. Members are destroyed in
    // reverse order, so the installation ends before dialogs is destroyed.
    common::ScopedInstall<TableInputDialogs> installDialogs{dialogs};
};

// riemen.tab maps D=10 to L=1 and D=20 to L=3, and D holds {14.9, 15, 5, 25}. Code 2 rounds,
// giving 1, 3, 1, and leaves 25 at -1. Code 3 interpolates to 1.98, 2, 0. Code 1 needs exact
// values, and none of the four is 10 or 20, so every entry stays -1. Code 0 with dependency
// "Keine" copies the table's L column in row order, and entries past its two rows stay -1.
TEST_F(TableListVariableTest, WholeListsRoundInterpolateAndStopAtTheirLastEntry) {
    dir.write("riemen.tab", "Riemen\r\n3 D L K\r\n10 1 100\r\n20 3 200\r\n");
    struct Case {
        const char* formel;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"#riemen.tab 2 D 0", {1, 3, 1, -1}},
        {"#riemen.tab 3 D 0", {1.98, 2, 0, -1}},
        {"#riemen.tab 1 D 0", {-1, -1, -1, -1}},
        {"#riemen.tab 0 Keine 0", {1, 3, -1, -1}},
    };
    for (const auto& c : cases) {
        FormBuilder(document.store, document.tables); // empties the form
        const ObjNr dep = build.variable({.Name = "Durchmesser", .Kurz = "D", .list = {14.9, 15, 5, 25}});
        const ObjNr l = build.variable({.Name = "Laenge", .Kurz = "L", .Formel = c.formel, .list = {-1, -1, -1, -1}});
        ASSERT_NE(dep, 0);
        // Each call passes the count 4 for the four-entry lists. Every case returns 1, even when
        // no entry changes.
        EXPECT_EQ(FillListFromTable(form(), l, *parseListFormula(c.formel), 4), 1) << c.formel;
        const auto got = values(l);
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-12) << c.formel << " entry " << i;
    }
    EXPECT_TRUE(messages.texts().empty());
}

// Each bad formula must return 0, show exactly one message and leave the entry at 7. The cases are
// a table with 11 columns, a missing file, an undefined dependency Q, a variable X that is not a
// table column, and a vellum lookup whose code is 2.
TEST_F(TableListVariableTest, BadTablesShowTheirMessageAndKeepTheEntries) {
    dir.write("elf.tab", "T\n11 a b c d e f g h i j k\n");
    dir.write("ok.tab", "T\n2 D L\n10 1\n");
    build.variable({.Name = "Durchmesser", .Kurz = "D", .list = {10}});
    const ObjNr l = build.variable({.Name = "Laenge", .Kurz = "L", .list = {7}});
    const ObjNr x = build.variable({.Name = "Fremd", .Kurz = "X", .list = {7}});
    struct Case {
        ObjNr variable;
        const char* formel;
        const char* message;
    };
    const Case cases[] = {
        {l, "#elf.tab 1 D 0", "ANZ < 1 U. > 10"},
        {l, "#fehlt.tab 1 D 0", "File cannot be loaded!"},
        {l, "#ok.tab 1 Q 0", "Dependency variable 'Q' not yet defined!"},
        {x, "#ok.tab 1 D 0", "Variable name 'X' is not included in table 'ok.tab'!"},
        {l, "#ok.tab 2 D 1", "VELLUM must be exact !"},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        const auto formula = *parseListFormula(c.formel);
        // Calls the same fill function that the formula's kind would select.
        const int result = formula.kind == kVellumTable
                               ? FillListFromVellumTable(form(), c.variable, formula, 1)
                               : FillListFromTable(form(), c.variable, formula, 1);
        EXPECT_EQ(result, 0) << c.formel;
        EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message}) << c.formel;
        EXPECT_EQ(values(c.variable), std::vector<double>{7}) << c.formel;
    }
}

// "Breit" names a number column, so the dependency value 12.7 selects row SPA and Hoehe becomes
// 10, while 99 matches no row and stays -1. "Profi" matches the first five letters of "Profil",
// the text column. Its value is then taken as a row number: 3 selects SPB, giving 13.
TEST_F(TableListVariableTest, VellumListsFollowTheirDependencyAndCountRowsInTheFirstColumn) {
    dir.write("profil.vel", "Profil Breit Hoehe\nSPZ\t9.7 8\nSPA\t12.7 10\nSPB\t16.3 13\n");
    build.variable({.Name = "Breite", .Kurz = "Breit", .list = {12.7, 99}});
    build.variable({.Name = "Profilnummer", .Kurz = "Profi", .list = {3, 7}});
    const ObjNr h = build.variable({.Name = "Hoehe", .Kurz = "Hoehe", .list = {-1, -1}});
    EXPECT_EQ(FillListFromVellumTable(form(), h, *parseListFormula("#profil.vel 1 Breit 1"), 2), 1);
    EXPECT_EQ(values(h), (std::vector<double>{10, -1}));
    EXPECT_EQ(FillListFromVellumTable(form(), h, *parseListFormula("#profil.vel 1 Profi 1"), 2), 1);
    EXPECT_EQ(values(h), (std::vector<double>{13, -1})) << "row 3 by number; row 7 does not exist";
    EXPECT_TRUE(messages.texts().empty());
}

// Code -4 rounds N to the nearest row number, so 2 gives row 2 and 2.6 gives row 3. The list keeps
// those row numbers, and each placement shows its row's text with underscores shown as blanks.
TEST_F(TableListVariableTest, TextListsShowTheRowTextOfTheirDependency) {
    dir.write("werk.tab", "Werkstoffe\n1\nText Nr\nGrauguss 1\nStahl_gesch\x84rtet 2\nM\x81ller 3\n");
    build.variable({.Name = "Nummer", .Kurz = "N", .list = {2, 2.6}});
    const ObjNr w = build.variable({.Name = "Werkstoff", .Kurz = "W", .list = {0, 0}});
    // The third argument gives the list entry each placement shows, 0 and 1, so the two placements
    // show different rows.
    const auto p0 = build.place(w, {.x = 10, .y = 10}, 0).plazierung;
    const auto p1 = build.place(w, {.x = 10, .y = 30}, 1).plazierung;
    EXPECT_EQ(FillListFromTable(form(), w, *parseListFormula("#werk.tab -4 N 0"), 2), 1);
    EXPECT_EQ(values(w), (std::vector<double>{2, 3}));
    EXPECT_EQ(inhalt(p0), "Stahl gesch\xe4rtet") << inhalt(p0);
    EXPECT_EQ(inhalt(p1), "M\xfcller");

    messages.shown.clear();
    const ObjNr record = firstValue(w);
    // Code -3 needs an exact row number. N's first value, 2, is one, so this returns 1. After N is
    // set to 9 below, the lookup returns 0 and shows the message.
    EXPECT_EQ(LookupTableEntry(form(), p0, w, record, 0, *parseListFormula("#werk.tab -3 N 0"), false), 1);
    document.store.setDouble(document.tables.VarWert, firstValue(document.store.FindObjekt(document.tables.Variable, 0, "Kurz", FieldValue(std::string("N")))), "Wert", 9);
    EXPECT_EQ(LookupTableEntry(form(), p0, w, record, 0, *parseListFormula("#werk.tab -3 N 0"), false), 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Value of dependence 'N' not found!"});
}

// Dependency "Eing." with code -1 opens the table dialog for the variable itself. In the first
// case the dialog answers index -1 with a typed text and the user declines to add it. The value
// then becomes kFreeTextMark, and the placement shows the typed text.
TEST_F(TableListVariableTest, FreeTextRunsFromTheTableDialogToTheValueInput) {
    dir.write("frei.tab", "Freie Eingabe\n  [option]IO=free\nText Nr\nSPZ 1\nSPA 2\n");
    dir.write("werte.tab", "Werte\n2 T V\n1 9.7\n2 12.7\n");
    const ObjNr t = build.variable({.Name = "Profil", .Kurz = "T", .list = {1}, .hilfe = "Profil des Riemens"});
    const ObjNr v = build.variable({.Name = "Breite", .Kurz = "V", .list = {0}});
    const auto placed = build.place(t, {.x = 10, .y = 10, .inhalt = "SPZ"}).plazierung;
    const auto formula = *parseListFormula("#frei.tab -1 Eing. 0");

    // The user types a text that is not in the table and does not add it.
    dialogs.answer = TableChoice{-1, "Sonder profil"};
    messages.answer = common::MessageAnswer::No;
    EXPECT_EQ(LookupTableEntry(form(), placed, t, firstValue(t), 0, formula, false), 1);
    ASSERT_TRUE(dialogs.asked);
    EXPECT_TRUE(dialogs.asked->freeText);
    EXPECT_EQ(dialogs.asked->caption, "Profil");
    EXPECT_EQ(dialogs.asked->help, "Profil des Riemens");
    // The current value 1 is the number of row SPZ, the first of the two entries, so index 0 is
    // selected.
    EXPECT_EQ(dialogs.asked->selected, 0) << "value 1 and text SPZ";
    EXPECT_EQ(dialogs.asked->entries.size(), 2u);
    EXPECT_EQ(wert(firstValue(t)), kFreeTextMark);
    EXPECT_EQ(inhalt(placed), "Sonder profil");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Do you wish to add this text to the table ?"});

    // A lookup that depends on it: quiet, nothing changes; otherwise the value input asks.
    const auto exact = *parseListFormula("#werte.tab 1 T 0");
    document.store.setDouble(document.tables.VarWert, firstValue(v), "Wert", 5);
    EXPECT_EQ(LookupTableEntry(form(), 0, v, firstValue(v), 0, exact, true), 1);
    EXPECT_EQ(wert(firstValue(v)), 5);
    EXPECT_TRUE(dialogs.prompts.empty());
    dialogs.typed = 11.5;
    EXPECT_EQ(LookupTableEntry(form(), 0, v, firstValue(v), 0, exact, false), 1);
    EXPECT_EQ(dialogs.prompts, std::vector<std::string>{"Breite :"});
    EXPECT_EQ(wert(firstValue(v)), 11.5);
    EXPECT_EQ(pages.EingabeIndex, -2);

    // Adding it appends a row in the table's own form with the next number, and reads back as typed.
    messages.answer = common::MessageAnswer::Yes;
    dialogs.answer = TableChoice{-1, "Gr\xf6\xdf" "er"};
    EXPECT_EQ(LookupTableEntry(form(), placed, t, firstValue(t), 0, formula, false), 1);
    EXPECT_EQ(wert(firstValue(t)), 3);
    const auto table = readTextTable(platform::readFileBytes(dir / "frei.tab").value());
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[2].text, "Gr\x94\xdf" "er");
    EXPECT_EQ(shownTableText(table.rows[2].text), "Gr\xf6\xdf" "er");
    EXPECT_EQ(table.rows[2].number, 3);

    // A cancelled dialog changes nothing.
    dialogs.answer.reset();
    // A cancelled dialog returns 0, and T keeps the 3 from the added row.
    EXPECT_EQ(LookupTableEntry(form(), placed, t, firstValue(t), 0, formula, false), 0);
    EXPECT_EQ(wert(firstValue(t)), 3);
}

// Each Verzweigung record holds a dependency short name, a target short name, ten group numbers
// and ten texts giving the last row of each group. A group's rows start one after the previous
// group's last row.
TEST_F(TableListVariableTest, BranchesChooseTheRowsAnInputTableShows) {
    const ObjNr t = build.variable({.Name = "Profil", .Kurz = "T", .list = {1}});
    const ObjNr g = build.variable({.Name = "Gruppe", .Kurz = "G", .wert = 0});
    auto branch = [&](std::vector<std::pair<int, std::string>> groups) {
        std::vector<FieldValue> values{std::string("G"), std::string("T")};
        for (int k = 0; k < 10; ++k)
            values.emplace_back(k < static_cast<int>(groups.size()) ? groups[k].first : -99);
        for (int k = 0; k < 10; ++k)
            values.emplace_back(k < static_cast<int>(groups.size()) ? groups[k].second : std::string());
        document.store.InsertObjekt(document.tables.Verzweigung, values);
    };
    std::vector<std::pair<int, std::string>> first;
    for (int k = 1; k <= 10; ++k)
        first.emplace_back(k, std::to_string(k * 3));
    // The second call adds groups 11 to 13 after the first ten. Group 13 starts at 36 because
    // empty group 12 does not move the start.
    branch(first);                               // groups 1..10: rows 1-3, 4-6, ... 28-30
    branch({{11, "35"}, {12, ""}, {13, "40"}}); // group 11: rows 31-35; 12 has no rows
    struct Case {
        double value;
        int status;
        std::optional<std::pair<int, int>> rows;
    };
    // Group 14 appears in no record, so there is no range. With G's status at 0 even group 1 gives
    // no range.
    const Case cases[] = {{1, 2, std::pair{1, 3}},   {2, 2, std::pair{4, 6}},     {10, 2, std::pair{28, 30}},
                          {11, 2, std::pair{31, 35}}, {12, 2, std::nullopt},       {13, 2, std::pair{36, 40}},
                          {14, 2, std::nullopt},      {1, 0, std::nullopt}};
    for (const auto& c : cases) {
        document.store.setDouble(document.tables.VarWert, firstValue(g), "Wert", c.value);
        document.store.setInt(document.tables.VarWert, firstValue(g), "Status", c.status);
        const auto range = TableRowRange(form(), t);
        ASSERT_EQ(range.has_value(), c.rows.has_value()) << c.value;
        if (range) {
            EXPECT_EQ(range->first, c.rows->first) << c.value;
            EXPECT_EQ(range->last, c.rows->second) << c.value;
        }
    }
}

// Each call moves to the next row and wraps from the last row to the first: from 1 to 2 ("zwei"),
// then to 1 ("eins"), then to 2 again. The value and the placed text change together.
TEST_F(TableListVariableTest, NextTableEntryWrapsToTheFirstRow) {
    dir.write("stufen.tab", "Stufen\n1\nText Nr\neins 1\nzwei 2\n");
    const ObjNr s = build.variable({.Name = "Stufe", .Kurz = "S", .list = {1}});
    const auto placed = build.place(s, {.x = 10, .y = 10}).plazierung;
    const ObjNr record = firstValue(s);
    for (const auto& [value, text] : {std::pair{2.0, "zwei"}, std::pair{1.0, "eins"}, std::pair{2.0, "zwei"}}) {
        EXPECT_EQ(NextTableEntry(form(), "stufen.tab", placed, record), 1);
        EXPECT_EQ(wert(record), value);
        EXPECT_EQ(inhalt(placed), text);
    }
}

} // namespace
} // namespace host
