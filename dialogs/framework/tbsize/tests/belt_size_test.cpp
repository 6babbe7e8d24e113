// TBSIZE: command line, words, lines and writes as tables; the catalogue's rows; the program on a real
// exchange table and the suite's catalogue.
#include "dialogs/framework/tbsize/belt_size.h"
#include "dialogs/framework/tbsize/belt_size_dialog.h"

#include "common/testing/recording_messages.h"
#include "common/testing/test_exchange.h"
#include "dialogs/plain/common/testing/program_run.h"
#include "platform/base/encoding.h"
#include "platform/odbc/data_source.h"
#include "platform/testing/own_process.h"
#include "platform/testing/sqlite_data_source.h"
#include "platform/ui/testing/script_lines.h"
#include "platform/ui/testing/template_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tbsize {
namespace {

using common::testing::TestTable;
using dialogs::framework::FormData;
using dialogs::plain::testing::Var;
using platform::ui::testing::scriptLine;

// Expected strings are written in UTF-8 here and converted to the code page that the code under
// test produces.
std::string cp(const char* utf8) { return platform::utf8ToCp1252(utf8); }

// These are positions in sectionTable() and in the riemt run. 27 is HTD_8M, and 20 is ZR_XL, an
// inch section of family 3.
constexpr int kHtd8m = 27;
constexpr int kZrXl = 20;

// The skeleton reads the template and the mode word; the mode word chooses the mode or refuses the start.
TEST(TbsizeCommandLine, ModeWordAndLanguage) {
    // Nothing means no dialog at all, and Refused means the refusal message. templateId and mode
    // are checked only for Dialog.
    enum class Start { Nothing, Dialog, Refused };
    const struct {
        const char* line;
        Start start;
        int templateId;
        Mode mode;
    } cases[] = {
        {"", Start::Nothing, 102, Mode::Width},         {"BreiteFR", Start::Dialog, 104, Mode::Width},
        {"Breite FR", Start::Dialog, 104, Mode::Width}, {"LaengeEN", Start::Dialog, 103, Mode::Length},
        {"Laenge", Start::Dialog, 102, Mode::Length},   {"LaengeES", Start::Dialog, 106, Mode::Length},
        {"BreiteSW", Start::Dialog, 105, Mode::Width},  {"Breite fr", Start::Dialog, 102, Mode::Width},
        {"BreiteEN ", Start::Dialog, 102, Mode::Width}, {"B", Start::Refused, 102, Mode::Width},
        {"Hoehe DE", Start::Refused, 102, Mode::Width}, {"breiteDE", Start::Refused, 102, Mode::Width},
        {"Laeng", Start::Refused, 102, Mode::Width},
    };
    // Each line goes through the command-line reader first, then through ParseModeArgument on the
    // mode word it returned, as run does.
    for (const auto& c : cases) {
        const auto choice =
            dialogs::framework::readCommandLine(dialogs::framework::CommandLineRule::ModeWordAndLanguage, c.line);
        const auto mode = ParseModeArgument(choice.modeWord);
        // As the table expects, a lower-case language or a trailing blank still opens the German
        // template 102. A lower-case or shortened mode word is refused.
        const Start start = choice.mode == dialogs::framework::Mode::Nothing ? Start::Nothing
                            : mode                                           ? Start::Dialog
                                                                             : Start::Refused;
        EXPECT_EQ(start, c.start) << '"' << c.line << '"';
        if (c.start == Start::Dialog) {
            EXPECT_EQ(choice.templateId, c.templateId) << c.line;
            EXPECT_EQ(mode, c.mode) << c.line;
        }
    }
    // The refusal names both accepted mode words.
    EXPECT_NE(refusalMessage("X").find("Breite oder Laenge"), std::string::npos);
}

// Kind 3 is "as required" only in the English dialog (1). The French, Swedish and Spanish dialogs
// write "genau", and kinds outside 0 to 3 give "Option".
TEST(TbsizeRules, KindWordsLinesAndRefusals) {
    const struct {
        int kind, sprach;
        std::string word;
    } words[] = {{0, 0, " "},       {1, 0, "minimal"}, {3, 0, "genau"},   {3, 1, "as required"}, {3, 2, "genau"},
                 {1, 2, "minimal"}, {3, 3, "genau"},   {2, 4, "maximal"}, {4, 0, "Option"},      {-1, 1, "Option"}};
    // Only the English dialog writes its own word: the others write the German ones, which forms and the
    // special-conditions note read.
    for (const auto& w : words)
        EXPECT_EQ(kindWord(w.kind, w.sprach), w.word) << w.kind << " " << w.sprach;

    // Widths are padded to six characters and lengths to seven before " mm".
    EXPECT_EQ(lineText(Mode::Width, 4, {20, " "}), " 20.00 mm");
    EXPECT_EQ(lineText(Mode::Length, 4, {1200, " "}), "1200.00 mm");
    // Inch families put the text first, separated from the number by " / ".
    EXPECT_EQ(lineText(Mode::Width, 3, {6.35, "500001"}), "500001 /   6.35 mm");
    EXPECT_EQ(lineText(Mode::Length, 2, {762, "Zahnriemen 8M/300"}), "Zahnriemen 8M/300 /  762.00 mm");

    // 31 lies inside the STD range 30 to 33. 29 (HTD_20M) and 34 (VELTA_8MHL) lie just outside it.
    EXPECT_EQ(refusedSection(31), "Profil STD 5M zur Zeit nicht implementiert");
    EXPECT_FALSE(refusedSection(29));
    EXPECT_FALSE(refusedSection(34));
    // caption converts its text, so the expected German caption is converted too.
    EXPECT_EQ(caption(Mode::Length, 0), cp("Riemenlänge"));
    EXPECT_EQ(caption(Mode::Width, 2), "Largeur de courroie");
    EXPECT_EQ(lengthQuery(sectionTable()[kHtd8m]),
              cp("SELECT DISTINCT Wirklänge, Artikelbezeichnung FROM Riemen_HTD_8M"));
    EXPECT_EQ(widthQuery(sectionTable()[kZrXl]), "SELECT DISTINCT Breite,Codenr FROM Riemen_ZR_XL");
}

TEST(TbsizeRules, RowsStopAtTheLimitAndShowEachLineOnce) {
    std::vector<Row> rows;
    EXPECT_TRUE(keepRow(rows, Mode::Width, 4, {20, " "}));
    // The second 20 gives the same line: keepRow returns true but does not add it.
    EXPECT_TRUE(keepRow(rows, Mode::Width, 4, {20, " "}));
    EXPECT_EQ(rows.size(), 1u);
    // Eight more distinct rows bring the list to nine, each one leaving room.
    for (int k = 1; k < 9; ++k)
        EXPECT_TRUE(keepRow(rows, Mode::Width, 4, {20.0 + k, " "}));
    EXPECT_FALSE(keepRow(rows, Mode::Width, 4, {99, " "})); // the tenth fills the list
    // Once the list is full, a row is refused without being added.
    EXPECT_FALSE(keepRow(rows, Mode::Width, 4, {100, " "}));
    EXPECT_EQ(rows.size(), static_cast<size_t>(kMaxWidthRows));
}

// Builds exchange slots from Var entries through TestTable and keeps its own copy, which the
// writer then changes in place.
struct Form {
    std::vector<DLL6Variable> slots;
    explicit Form(const std::vector<Var>& vars) {
        TestTable table;
        for (const Var& v : vars)
            table.add(v.name, v.value, v.status, v.text);
        slots.assign(table.slots().begin(), table.slots().end());
    }
};

TEST(TbsizeRules, ReadAndWrite) {
    // Slot order is rbval 0, rbtab 1, BEARB 2 with status 1, riemt 3 with r1 to r35 after it, and
    // lfix last. The run therefore covers all 36 positions.
    std::vector<Var> vars{{"rbval", 25, 2, "mm"}, {"rbtab", 1}, {"BEARB", 0, 1}, {"riemt", 0}};
    for (int k = 1; k < kSections; ++k)
        vars.push_back({"r" + std::to_string(k), k == kHtd8m ? 1.0 : 0.0});
    vars.push_back({"lfix", 800});
    Form form(vars);
    common::InPlaceWriter writer(form.slots);
    FormData data(form.slots, 0, writer);
    BeltSizeData read;
    ASSERT_EQ(ReadFormVariables(data, read), 1);
    EXPECT_EQ(read.rbval, 25);
    EXPECT_EQ(read.rbtab, 1);
    EXPECT_EQ(read.selectedCount, 1);
    EXPECT_EQ(read.selected, kHtd8m);
    EXPECT_TRUE(read.editingMode);

    // No input: the value cleared in status only, its text kept; the kind's one-blank word.
    WriteFormVariables(data, Mode::Width, 30, 0, 2);
    EXPECT_EQ(form.slots[0].Status, 0);
    EXPECT_EQ(form.slots[0].Wert, 30);
    EXPECT_STREQ(form.slots[0].Text, "mm");
    EXPECT_EQ(form.slots[1].Wert, 0);
    EXPECT_STREQ(form.slots[1].Text, " ");
    // Kind 3 from the French dialog sets status 2 and writes the German word.
    WriteFormVariables(data, Mode::Width, 30, 3, 2);
    EXPECT_EQ(form.slots[0].Status, 2);
    EXPECT_STREQ(form.slots[1].Text, "genau");
    // Length mode leaves the width alone; the form has no LwOpt, which is not written anywhere.
    WriteFormVariables(data, Mode::Length, 900, 1, 0);
    // lfix is the last slot. rbtab's text from the width write stays "genau".
    EXPECT_EQ(form.slots.back().Wert, 900);
    EXPECT_STREQ(form.slots[1].Text, "genau");

    // A riemt run at the end of the form is bounded by it; two sections: no single selection.
    Form shortRun({{"riemt", 1}, {"x", 1}});
    // In this two-slot form, riemt's run reaches only the x slot, so just two flags are read, both
    // 1.
    FormData shortData(shortRun.slots, 0, writer);
    BeltSizeData two;
    ReadFormVariables(shortData, two);
    EXPECT_EQ(two.selectedCount, 2);
    EXPECT_FALSE(two.selected);
}

// Each test registers the suite's catalogue file under the catalogue's data source name, so
// QueryRows opens it by that name.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::odbc::registerSqliteDataSource(source.name(), std::filesystem::path(SUITE_BUILD_DIR) /
                                                                                "zahnriem32.mdb"));
    }
    platform::testing::SqliteDataSource source{kCatalogueDataSource};
};

TEST_F(Catalogue, EverySectionWithATableGivesRows) {
    common::testing::RecordingMessages messages;
    // Walks every position, skips the refused STD ones and queries both modes.
    for (int position = 0; position < kSections; ++position) {
        if (refusedSection(position))
            continue;
        const SectionEntry& section = sectionTable()[static_cast<size_t>(position)];
        for (Mode mode : {Mode::Width, Mode::Length}) {
            const std::vector<Row> rows = QueryRows(mode, section, 0, 30);
            EXPECT_FALSE(rows.empty()) << section.key;
            EXPECT_LE(rows.size(), static_cast<size_t>(mode == Mode::Width ? kMaxWidthRows : kMaxLengthRows));
            std::set<std::string> lines;
            for (const Row& row : rows) {
                EXPECT_GT(row.value, 0) << section.key;
                // keepRow compares displayed lines, so a repeated line here would mean that rule
                // changed.
                EXPECT_TRUE(lines.insert(lineText(mode, section.family, row)).second) << section.key;
            }
        }
    }
    // A readable catalogue raises no message at all, not even a damage report.
    EXPECT_TRUE(messages.texts().empty());

    // Widths of an inch section carry their code; lengths their article text.
    const auto widths = QueryRows(Mode::Width, sectionTable()[kZrXl], 0, 30);
    EXPECT_NE(widths.front().text, " ");
    const auto lengths = QueryRows(Mode::Length, sectionTable()[kZrXl], 0, 30);
    EXPECT_EQ(lengths.front().text.rfind("Zahnriemen", 0), 0u) << lengths.front().text;
}

TEST_F(Catalogue, DebugShowsTheQueryFirst) {
    common::testing::RecordingMessages messages;
    // Debug flag 1 puts the query text before any database message.
    QueryRows(Mode::Width, sectionTable()[kHtd8m], 1, 30);
    ASSERT_FALSE(messages.texts().empty());
    EXPECT_EQ(messages.texts().front(), "SELECT DISTINCT Breite,Codenr FROM Riemen_HTD_8M");
}

TEST(TbsizeCatalogueFault, AMissingCatalogueShowsItsMessagesAndNoRows) {
    // The driver manager keeps the driver it found for the catalogue's name: a process of its own.
    if (platform::testing::ranInOwnProcess())
        return;
    platform::testing::TempDir dir;
    // The ini entry gives the data source a driver path that does not exist, and ODBCINI points
    // the driver manager at that file.
    dir.write("odbc.ini", std::string("[") + kCatalogueDataSource + "]\nDriver=/nonexistent/driver.so\n");
    platform::testing::ScopedEnvironmentVariable ini("ODBCINI", (dir.path() / "odbc.ini").string());
    common::testing::RecordingMessages messages;
    EXPECT_TRUE(QueryRows(Mode::Length, sectionTable()[kHtd8m], 0, 30).empty());
    ASSERT_FALSE(messages.texts().empty());
    // The open fails, so there are no rows and no close, and "Open_Abfangen" is the last message.
    EXPECT_EQ(messages.texts().back(), "Open_Abfangen");
}

// A damaged catalogue is named as one in the dialog's language, not taken for a section without rows.
TEST(TbsizeCatalogueFault, ADamagedCatalogueIsNamedInTheDialogsLanguage) {
    platform::testing::SqliteDataSource source{kCatalogueDataSource};
    // Overwriting the database file with 64 KiB of noise leaves the data source registered but
    // unreadable.
    const std::string noise = platform::testing::noiseBytes(64 * 1024);
    std::ofstream(source.databaseFile(), std::ios::binary | std::ios::trunc) << noise;
    common::testing::RecordingMessages messages;
    EXPECT_TRUE(QueryRows(Mode::Length, sectionTable()[kHtd8m], 0, 109).empty());
    // Exactly one message is expected: the damage report alone, with no open or close failure
    // around it.
    ASSERT_EQ(messages.texts().size(), 1u) << ::testing::PrintToString(messages.texts());
    // The report starts with the text for language code 109, then the data source name and the
    // file path in parentheses.
    const std::string opening = "No se puede leer el cat\xe1logo " + std::string(kCatalogueDataSource) + " (" +
                                source.databaseFile().string() + "): ";
    EXPECT_EQ(messages.texts().front().rfind(opening, 0), 0u) << messages.texts().front();
}

// Checks that every language's template loads for the program.
TEST(TbsizeTemplates, EveryLanguageOpens) { platform::ui::testing::expectTemplatesServeProgram(beltSizeDialogs()); }

class TbsizeRun : public dialogs::plain::testing::ProgramRun {
public:
    void SetUp() override {
        ProgramRun::SetUp();
        // Each run gets a fresh registration of the suite's catalogue before TBSIZE is installed.
        source = std::make_unique<platform::testing::SqliteDataSource>(kCatalogueDataSource);
        ASSERT_TRUE(platform::odbc::registerSqliteDataSource(source->name(), std::filesystem::path(SUITE_BUILD_DIR) /
                                                                                 "zahnriem32.mdb"));
        install("TBSIZE");
    }
    // rbval 12 "minimal" and lfix 1000 "maximal" make any write visible. Section -1 sets no flag
    // of the 36-slot riemt run, and a bearbStatus of 1 would turn on editing mode.
    static std::vector<Var> form(int section, char bearbStatus = 0) {
        std::vector<Var> vars{{"rbval", 12, 2, "mm"},
                              {"rbtab", 1, 2, "minimal"},
                              {"lfix", 1000, 2},
                              {"LwOpt", 2, 2, "maximal"},
                              {"BEARB", 0, bearbStatus}};
        for (int k = 0; k < kSections; ++k)
            vars.push_back({k == 0 ? "riemt" : "r" + std::to_string(k), k == section ? 1.0 : 0.0});
        return vars;
    }
    std::unique_ptr<platform::testing::SqliteDataSource> source;
};

TEST_F(TbsizeRun, WidthExactTakesTheFirstRowInFrench) {
    fillTable(form(kHtd8m), 40);
    // The expected value comes from the same query that the dialog runs.
    const auto rows = QueryRows(Mode::Width, sectionTable()[kHtd8m], 0, 30);
    ASSERT_FALSE(rows.empty());
    // Template 104 with only OK (button 1): the exact button is preselected, and the locked width
    // box shows the first row.
    auto result = run("TBSIZE BreiteFR", "dialog 104\nclick 1\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(slot("rbval").Wert, rows.front().value);
    EXPECT_EQ(slot("rbval").Status, 2);
    // Kind 3 is written with the German word even from the French dialog, and lfix stays at 1000.
    EXPECT_EQ(slot("rbtab").Wert, 3.0);
    EXPECT_EQ(text("rbtab"), "genau");
    EXPECT_EQ(slot("lfix").Wert, 1000.0);
    EXPECT_EQ(file("ui.log").find("messagebox"), std::string::npos) << file("ui.log");
}

TEST_F(TbsizeRun, LengthPickedFromTheListAndCancel) {
    fillTable(form(kZrXl), 40);
    const auto rows = QueryRows(Mode::Length, sectionTable()[kZrXl], 0, 30);
    ASSERT_GT(rows.size(), 2u);
    // On English template 103, the test chooses minimal, selects list row 2, then presses OK.
    auto result = run("TBSIZE LaengeEN", "dialog 103\n" + scriptLine("click", control::kMinimal) +
                                             scriptLine("select", control::kList, "2") + "click 1\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(slot("lfix").Wert, rows[2].value);
    // LwOpt gets kind 1 with the English word, and the width's rbval keeps 12.
    EXPECT_EQ(slot("LwOpt").Wert, 1.0);
    EXPECT_EQ(text("LwOpt"), "minimal");
    EXPECT_EQ(slot("rbval").Wert, 12.0);
    KALDOR_DLL6_Intern_DelVar();

    fillTable(form(kZrXl), 40);
    // A second run selects row 3 and presses Cancel (button 2), so lfix and LwOpt keep the form's
    // 1000 and "maximal".
    result = run("TBSIZE LaengeDE", "dialog 102\n" + scriptLine("select", control::kList, "3") + "click 2\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(slot("lfix").Wert, 1000.0);
    EXPECT_EQ(text("LwOpt"), "maximal");
}

TEST_F(TbsizeRun, NoSingleSectionNoListAndAnStdSectionIsRefused) {
    // No flag is set, so there is no section, no list and no query. The typed 1234.5 with maximal
    // is what OK writes.
    fillTable(form(-1), 40);
    auto result = run("TBSIZE LaengeDE", "dialog 102\n" + scriptLine("text", control::kValue, "1234.5") +
                                             scriptLine("click", control::kMaximal) + "click 1\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(slot("lfix").Wert, 1234.5);
    EXPECT_EQ(text("LwOpt"), "maximal");
    EXPECT_EQ(file("ui.log").find("messagebox"), std::string::npos) << file("ui.log");
    KALDOR_DLL6_Intern_DelVar();

    // Position 31 is STD 5M. The refusal box is answered first, then no input is chosen.
    fillTable(form(31), 40);
    result =
        run("TBSIZE BreiteSW", "messagebox ok\ndialog 105\n" + scriptLine("click", control::kNoInput) + "click 1\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_NE(file("ui.log").find("Profil STD 5M zur Zeit nicht implementiert"), std::string::npos) << file("ui.log");
    // No input writes status 0 for rbval, and kind 0 with one blank for rbtab.
    EXPECT_EQ(slot("rbval").Status, 0);
    EXPECT_EQ(slot("rbtab").Wert, 0.0);
    EXPECT_EQ(text("rbtab"), " ");
}

TEST_F(TbsizeRun, EmptyAndWrongCommandLinesWriteNothing) {
    fillTable(form(kHtd8m), 40);
    // The bare program name has no mode word: nothing is shown, and rbtab keeps "minimal".
    auto result = run("TBSIZE", "");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
    EXPECT_EQ(file("ui.log").find("dialog"), std::string::npos) << file("ui.log");
    EXPECT_EQ(text("rbtab"), "minimal");
    KALDOR_DLL6_Intern_DelVar();

    for (const char* line : {"X", "Hoehe DE"}) {
        fillTable(form(kHtd8m), 40);
        // Each wrong mode word shows the refusal box, which is answered with OK, and nothing is
        // written.
        result = run(std::string("TBSIZE ") + line, "messagebox ok\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        EXPECT_NE(file("ui.log").find("Breite oder Laenge"), std::string::npos) << file("ui.log");
        EXPECT_EQ(text("rbtab"), "minimal");
        KALDOR_DLL6_Intern_DelVar();
    }
}

// A catalogue of two tables: HTD 8M without belts, ZR XL with article texts that hold "/".
class TbsizeFixtureRun : public dialogs::plain::testing::ProgramRun {
protected:
    // Builds its own catalogue under the data source name. HTD_8M exists but is empty, and ZR_XL
    // holds two rows whose Codenr and article texts contain "/".
    void SetUp() override {
        ProgramRun::SetUp();
        std::vector<std::string> statements;
        for (const char* key : {"HTD_8M", "ZR_XL"})
            statements.push_back(std::string("CREATE TABLE Riemen_") + key +
                                 cp(" (Breite DOUBLE, Codenr TEXT, Wirklänge DOUBLE, Artikelbezeichnung TEXT)"));
        statements.push_back(cp("INSERT INTO Riemen_ZR_XL (Breite, Codenr, Wirklänge, Artikelbezeichnung) "
                                "VALUES (6.35, 'A/1', 254, 'Riemen 100/XL 1/4'), "
                                "(9.53, 'A/2', 304.8, 'Riemen 120/XL 3/8')"));
        const auto created = source.execute(statements);
        ASSERT_TRUE(created) << created.error();
        install("TBSIZE");
    }
    platform::testing::SqliteDataSource source{kCatalogueDataSource};
};

TEST_F(TbsizeFixtureRun, AnEmptyListShowsNoSelectionMessage) {
    fillTable(TbsizeRun::form(kHtd8m), 40);
    // Exact width with an empty list: there is no selection message and no damage report, and the
    // form's 12 is shown, kept and written with kind 3.
    const auto result = run("TBSIZE BreiteDE", "dialog 102\nclick 1\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(file("ui.log").find("messagebox"), std::string::npos) << file("ui.log");
    EXPECT_EQ(slot("rbval").Wert, 12.0);
    EXPECT_EQ(text("rbtab"), "genau");
}

TEST_F(TbsizeFixtureRun, ASlashInsideTheArticleTextKeepsTheValue) {
    fillTable(TbsizeRun::form(kZrXl), 40);
    // Row 1 is expected to give 304.8. The value comes from the length column, not from the
    // article text around its "/".
    const auto result =
        run("TBSIZE LaengeDE", "dialog 102\n" + scriptLine("select", control::kList, "1") + "click 1\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(slot("lfix").Wert, 304.8);
    EXPECT_EQ(text("LwOpt"), "genau");
}

TEST_F(TbsizeRun, OutsideAHostAndPictures) {
    // Without a host exchange, the bare program still exits with 0.
    EXPECT_EQ(exitCode("TBSIZE", ""), 0);
    for (const char* language : {"DE", "EN", "FR", "SW", "ES"}) {
        fillTable(form(kZrXl), 40);
        // For each language the template id comes from SprachDialogWaehlen, and a capture of the
        // shown dialog is saved before Cancel.
        const int id = *dialogs::framework::SprachDialogWaehlen(language);
        const std::string shot = "TBSIZE_" + std::to_string(id) + ".png";
        const auto result = run(std::string("TBSIZE Laenge") + language,
                                "dialog " + std::to_string(id) + "\n" + captures.captureLine(shot) + "click 2\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        KALDOR_DLL6_Intern_DelVar();
    }
}

} // namespace
} // namespace tbsize
