/*
 * Runs a series over a table file, row by row, and checks what comes out: the comparison operators
 * that conditions use, how StartSeries walks the rows between the bounds and writes hit lists,
 * stopping on Escape, refusing list paths outside the form directory, text-form tables run through
 * RunSeriesAscii, and bounds from SeriesBounds. Each SeriesTest writes a twelve-row table, then
 * builds a placed series variable and Bedingung rows. A ScriptedProgress is installed as the
 * progress box. It records every shown text, presses Escape at a chosen call and keeps what the
 * finish call reports, so tests can check the texts, the lists and the value put back.
 */
#include "host/data/series_results.h"
#include "host/data/series_run.h"
#include "host/data/tests/list_form_fixture.h"

#include "common/testing/recording_messages.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace host {
namespace {

using common::testing::RecordingMessages;

// Each operator is checked with 4, 5 and 6 against 5. By the table, 0 is ">", 1 ">=", 2 "<", 3
// "<=", 4 "==" and 5 "!=". Operators 6 and -1 hold for no value.
TEST(SeriesConditions, OperatorsZeroToFiveAndNothingElseHold) {
    struct Case {
        int op;
        bool below, equal, above;
    };
    const Case cases[] = {{0, false, false, true}, {1, false, true, true}, {2, true, false, false},
                          {3, true, true, false},  {4, false, true, false}, {5, true, false, true},
                          {6, false, false, false}, {-1, false, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(comparisonHolds(4, c.op, 5), c.below) << c.op;
        EXPECT_EQ(comparisonHolds(5, c.op, 5), c.equal) << c.op;
        EXPECT_EQ(comparisonHolds(6, c.op, 5), c.above) << c.op;
    }
}

// A progress box that records its texts and presses Escape at a given row.
class ScriptedProgress final : public SeriesProgress {
public:
    void open(std::string_view text) override { texts.emplace_back(text); }
    void update(std::string_view text) override { texts.emplace_back(text); }
    // The counter is raised on every call and Escape is reported only on the call whose count
    // equals escapeAtRow. The default of -1 is never reached by a count that starts at 1.
    bool escapePressed() override { return ++rows == escapeAtRow; }
    void close() override { closed = true; }
    void seriesResultChosen(ObjNr, int) override {}
    // Keeps the variable and the number of result lines, so a test can tell that a run reached its
    // end; an aborted run leaves 0 and -1.
    void seriesFinished(ObjNr variable, int lines) override {
        finishedVariable = variable;
        resultLines = lines;
    }
    std::vector<std::string> texts;
    int rows = 0;
    int escapeAtRow = -1;
    bool closed = false;
    ObjNr finishedVariable = 0;
    int resultLines = -1;
};

class SeriesTest : public testing::ListFormTest {
protected:
    void SetUp() override {
        ListFormTest::SetUp();
        std::string table = "Name Wert\n";
        // Writes rows 1 to 12. The Name column gets "R n" and the Wert column gets n, and a tab
        // separates them because the name itself contains a space.
        for (int row = 1; row <= 12; ++row)
            table += "R " + std::to_string(row) + "\t" + std::to_string(row) + "\n";
        dir.write("reihe.vel", table);
    }

    ObjNr seriesVariable(const std::string& kurz, const std::string& file, int typ = 0, std::string minimal = {},
                         std::string maximal = {}) {
        // The series variable's formula names the table file. Its bounds are passed as text in
        // Minimal and Maximal, and how they are read depends on Typ.
        const ObjNr v = build.variable({.Name = "Reihe " + kurz, .Kurz = kurz, .Formel = "#" + file + " -6 Loop_ 1",
                                        .Typ = typ, .Minimal = minimal, .Maximal = maximal, .wert = 0});
        // The placement is kept so that inhalt() can read the text the run puts on the form.
        placement = build.place(v, {.x = 10, .y = 10}).plazierung;
        return v;
    }
    ObjNr condition(const std::string& var1, int op1, const std::string& formel1, int link, int op2,
                    const std::string& formel2, const std::string& target, const std::string& list) {
        // The columns are, in order: variable, first operator and formula, link, second operator
        // and formula, target variable, and list file with its form flag. The last column is left
        // empty.
        return document.store.InsertObjekt(document.tables.Bedingung,
                                           {var1, op1, formel1, link, op2, formel2, target, list, std::string()});
    }
    std::string file(const std::string& name) {
        const auto bytes = platform::readFileBytes(dir / name);
        // A file that cannot be read compares as "<missing>", so a failed expectation shows why.
        return bytes ? bytes.value() : "<missing>";
    }
    double wertOf(ObjNr variable) { return wert(firstValue(variable)); }
    std::string inhalt() { return ListFormTest::inhalt(placement); }

    ScriptedProgress progress;
    common::ScopedInstall<SeriesProgress> installProgress{progress};
    SeriesState state;
    ObjNr placement = 0;
};

TEST_F(SeriesTest, BoundsThreeToFiveComputeThoseRowsAndCountThemInTheList) {
    const ObjNr v = seriesVariable("Name", "reihe.vel", 0, "3", "5");
    // "Name >= 0" holds on every row, so the rows in bounds 3 to 5 all hit. With flag 1 each hit
    // becomes a line holding the target's text, with its space turned into "_", followed by its
    // value.
    condition("Name", 1, "0", 0, 0, "", "Name", "treffer.lst 1");
    StartSeries(form(), state);
    EXPECT_EQ(file("treffer.lst"), "R_3   3\r\nR_4   4\r\nR_5   5\r\n");
    // "Berechnen" comes from open(), then there is one update per row computed. Rows outside the
    // bounds show nothing.
    EXPECT_EQ(progress.texts, (std::vector<std::string>{"Berechnen", "Berechnen: R 3", "Berechnen: R 4",
                                                        "Berechnen: R 5"}));
    EXPECT_TRUE(progress.closed);
    EXPECT_FALSE(state.writing);
    // The first result is put back, and the browser learns the count.
    EXPECT_EQ(wertOf(v), 3);
    EXPECT_EQ(inhalt(), "R 3");
    EXPECT_EQ(progress.finishedVariable, v);
    EXPECT_EQ(progress.resultLines, 3);
    EXPECT_EQ(FindSeriesResultPosition(form(), v), 1);
    // ">|": the third line.
    EXPECT_EQ(ShowSeriesResult(form(), v, 3), 1);
    EXPECT_EQ(wertOf(v), 5);
    EXPECT_EQ(inhalt(), "R 5");
    EXPECT_EQ(FindSeriesResultPosition(form(), v), 3);
    EXPECT_EQ(ShowSeriesResult(form(), v, 4), 0);
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(SeriesTest, EitherComparisonWritesItsRowsAndAListingFormListIsClosed) {
    seriesVariable("Wert", "reihe.vel");
    // Link 2 joins the two comparisons so that either one is enough: "Wert > 10" or "Wert == 5"
    // over the values 1 to 12 gives 5, 11 and 12. In the next condition, link 1 needs both, so "==
    // 12" and "<= 12" leave only 12. Flag 0 writes that list as a bracketed array of strings.
    condition("Wert", 0, "10", 2, 4, "5", "Wert", "oder.lst 1");
    condition("Wert", 4, "12", 1, 3, "12", "Wert", "liste.ps 0");
    StartSeries(form(), state);
    EXPECT_EQ(file("oder.lst"), "5.000000   5\r\n11.000000   11\r\n12.000000   12\r\n");
    EXPECT_EQ(file("liste.ps"), "/aKaldorList [\r\n(12.000000)\r\n] store") << "each list opens at its own first hit";
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(SeriesTest, EscapeAbortsTheRunAndLeavesNoResultList) {
    const ObjNr v = seriesVariable("Wert", "reihe.vel");
    condition("Wert", 1, "0", 0, 0, "", "Wert", "treffer.lst 1");
    // The third call reports Escape after row 3 was read. The run then shows the abort message,
    // writes no list and never calls seriesFinished.
    progress.escapeAtRow = 3;
    StartSeries(form(), state);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Calculation was aborted"});
    EXPECT_FALSE(std::filesystem::exists(dir / "treffer.lst"));
    EXPECT_EQ(wertOf(v), 3) << "the row read last stays";
    EXPECT_EQ(progress.finishedVariable, 0);
    EXPECT_FALSE(state.writing);
}

TEST_F(SeriesTest, ListsOutsideTheFormDirectoryAreNeitherWrittenNorDeleted) {
    seriesVariable("Wert", "reihe.vel", 0, "1", "1");
    platform::testing::TempDir outside;
    const auto victim = outside.write("behalten.lst", "wichtig");
    // The list is given as an absolute path outside the form directory. The run must leave that
    // file's contents alone and report that it cannot be written.
    condition("Wert", 1, "0", 0, 0, "", "Wert", victim.string() + " 1");
    StartSeries(form(), state);
    EXPECT_EQ(platform::readFileBytes(victim).value(), "wichtig");
    ASSERT_FALSE(messages.texts().empty());
    EXPECT_NE(messages.texts()[0].find("File cannot be written!"), std::string::npos);
}

TEST_F(SeriesTest, ATextFormTableRunsItsRowsAndWritesNoResultList) {
    // The table starts with a title line. Next comes the number of column lines, which must be
    // from 1 to 10, and then the column lines themselves. The data rows follow, and the blank line
    // among them does not count as a row.
    dir.write("reihe.txt", "Reihe\r\n2\r\nName T\r\nWert\r\nA 10\r\nB 20\r\n\r\nC 30\r\nD 40\r\nE 50\r\n");
    const struct {
        const char* kurz;
        int lower, upper;
        double value;        // of the last row run
        const char* text;    // placed
        std::vector<std::string> shown;
    } cases[] = {
        // A text column gives the row counter as the value; an empty line is no row.
        {"Name", 2, 4, 4, "D", {"Berechnen", "Berechnen: B", "Berechnen: C", "Berechnen: D"}},
        {"Wert", 4, 32000, 50, "50.000000", {"Berechnen", "Berechnen: 40.000000", "Berechnen: 50.000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kurz);
        // Every case builds a new series variable and placement, so only the progress texts need
        // clearing.
        progress.texts.clear();
        const ObjNr v = seriesVariable(c.kurz, "reihe.txt");
        condition(c.kurz, 1, "0", 0, 0, "", c.kurz, "treffer.lst 1");
        // The bounds are passed directly here. Name 2 to 4 runs B, C and D, and gives the row
        // counter 4 as the value. Wert 4 to 32000 runs rows 4 and 5, then stops at the end of the
        // file with 50. Both return 1, and neither writes the hit list.
        EXPECT_EQ(RunSeriesAscii(form(), state, "reihe.txt", v, firstValue(v), placement, c.lower, c.upper), 1);
        EXPECT_EQ(wertOf(v), c.value);
        EXPECT_EQ(inhalt(), c.text);
        EXPECT_EQ(progress.texts, c.shown);
        EXPECT_FALSE(std::filesystem::exists(dir / "treffer.lst"));
    }
    EXPECT_TRUE(messages.texts().empty()) << ::testing::PrintToString(messages.texts());

    dir.write("elf.txt", "Reihe\n11\n");
    dir.write("ohne.txt", "Reihe\n1\nAnders\n1\n");
    const ObjNr v = seriesVariable("Name", "reihe.txt");
    const struct {
        const char* file;
        const char* message;
    } refusals[] = {
        {"elf.txt", "ANZ < 1 U. > 10"},
        {"ohne.txt", "Variable name 'Name' is not included in table 'ohne.txt'!"},
        {"fehlt.txt", "File cannot be loaded!"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.file);
        messages.clear();
        // Each refused file returns 0 and shows exactly one message. The messages are cleared
        // first so that each case is checked on its own.
        EXPECT_EQ(RunSeriesAscii(form(), state, r.file, v, firstValue(v), placement, 1, 2), 0);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{r.message});
    }
}

TEST_F(SeriesTest, ConditionsNamingMissingVariablesReportThemEveryRow) {
    seriesVariable("Wert", "reihe.vel", 0, "1", "2");
    condition("Fehlt", 1, "0", 0, 0, "", "Wert", "treffer.lst 1");
    // Bounds 1 to 2 give two rows, and each row reports the missing variable twice, which makes
    // four messages.
    StartSeries(form(), state);
    // Each row: once from the calculation's own conditions, once from the hit list; the loop goes on.
    EXPECT_EQ(messages.texts(), (std::vector<std::string>(4, "Operating error.\nVariable Fehlt not available!")));
}

TEST_F(SeriesTest, BoundsComeFromNumbersOrNamedVariablesByTyp) {
    const ObjNr n = build.variable({.Name = "Grenze", .Kurz = "N", .wert = -4});
    build.variable({.Name = "Leer", .Kurz = "E"});
    struct Case {
        int typ;
        const char* minimal;
        const char* maximal;
        int lower, upper;
    };
    // Bounds of "0" and "0" mean the whole table, from 1 to 32000. In these cases, typ bit 1 makes
    // Minimal a variable name and bit 8 does the same for Maximal. So "-N" with N = -4 gives 4,
    // and "N" gives -4. Under bit 1, the valueless E gives 1. A plain "2.9" is cut to 2, and the
    // missing "Fehlt" leaves 32000.
    const Case cases[] = {
        {0, "3", "5", 3, 5},     {0, "0", "0", 1, 32000}, {1, "-N", "7", 4, 7},  {17, "N", "7", -4, 7},
        {8, "2", "-N", 2, 4},    {9, "-N", "-N", 4, 4},   {1, "E", "6", 1, 6},   {10, "2.9", "Fehlt", 2, 32000},
    };
    for (const auto& c : cases) {
        const ObjNr v = build.variable({.Name = "Reihe", .Kurz = "S", .Formel = "#reihe.vel -6 Loop_ 1", .Typ = c.typ,
                                        .Minimal = c.minimal, .Maximal = c.maximal, .wert = 0});
        const auto bounds = SeriesBounds(form(), v);
        EXPECT_EQ(bounds.lower, c.lower) << c.typ << " " << c.minimal;
        EXPECT_EQ(bounds.upper, c.upper) << c.typ << " " << c.maximal;
    }
    (void)n;
}

} // namespace
} // namespace host
