/*
 * Tests how a database list variable takes its values from the catalogue's tables, how
 * HostConnections lists those tables and columns, and how it opens or refuses the catalogue's ODBC
 * data source. Each parameterized test runs twice: once against a SQLite file of its own, and once
 * against the PostgreSQL server that every test shares. CatalogueSource builds the tables first,
 * and SetUp then renames the host's Belt source to that data source name, opens it and installs
 * the connections globally. The tests call LookupDbValue, InputDbListVariable and
 * RecalcDbListVariable on a FormDocument built by FormBuilder, with ScriptedPick answering the
 * table and value dialogs. The last two tests work on temporary ODBC ini files and check whether
 * the catalogue gets registered.
 */
#include "host/data/db_list_variables.h"
#include "host/data/host_connections.h"
#include "host/data/table_input_dialogs.h"
#include "host/data/tests/list_form_fixture.h"
#include "host/draw/form_pages.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"

#include "common/testing/recording_messages.h"
#include "platform/base/text_file.h"
#include "platform/odbc/data_source.h"
#include "platform/odbc/odbc_ini.h"
#include "platform/testing/own_process.h"
#include "platform/testing/postgres_server.h"
#include "platform/testing/sqlite_data_source.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace host {
namespace {

using common::testing::RecordingMessages;

// Where the catalogue lies: a SQLite file or the PostgreSQL server.
struct Backend {
    // Printed by PrintTo and used as the suffix of each instantiated test's name.
    const char* name;
    // True selects the shared PostgreSQL server; false selects a fresh SQLite file for each test.
    bool postgres;
};

// Makes gtest print the parameter by its name rather than as raw bytes in failure output.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

// The catalogue's data source names of the tests. The driver manager keeps what it read for a name for 20
// seconds, found or not, whatever ini file is current: no other test of the program registers or looks up these
// names, each SQLite file has a name of its own, and the server's port never changes under its name.
std::string nextSqliteBeltSource() {
    // The counter lives for the whole process, so successive calls give the suffixes "-1", "-2"
    // and so on, and no two SQLite sources share a name the driver manager has cached.
    static int made = 0;
    return "ZERVOLAN_ZAHNRIEMEN32-SQLITE-" + std::to_string(++made);
}
constexpr const char* kPostgresBeltSource = "ZERVOLAN_ZAHNRIEMEN32-PG";

// The PostgreSQL server of every test of the program, started on first use.
platform::testing::SharedPostgresServer& sharedServer() {
    // A function-local static is built on the first call and lives until program exit, so all
    // PostgreSQL cases reach one server.
    static platform::testing::SharedPostgresServer shared(kPostgresBeltSource);
    return shared;
}

// The catalogue source over SQLite or over the PostgreSQL server, filled with a few small tables that are dropped
// again at the end, so that every test finds the server as the one before it.
class CatalogueSource {
public:
    // If the server cannot be reached, `error` is filled and `name` stays empty, which makes
    // SetUp's check of `error` stop the test and makes the destructor drop nothing.
    explicit CatalogueSource(const Backend& backend) {
        if (backend.postgres) {
            if (!sharedServer().server(&error))
                return;
            // Held as a member, this is destroyed only after the destructor body has run, so the
            // final DROPs still run while it is in place.
            visit.emplace(sharedServer().home());
            name = kPostgresBeltSource;
        } else {
            name = nextSqliteBeltSource();
            sqlite = std::make_unique<platform::testing::SqliteDataSource>(name);
        }
        // Every table is dropped before it is created, so tables left over on the shared server by
        // an aborted run do not make CREATE fail. The three rows get the keys 1, 2 and 3, the
        // lengths 1000, 1250.5 and 1600, the tooth counts 100, 125 and 160, and an empty "Leer".
        run({
            R"(DROP TABLE IF EXISTS "Riemen")",
            R"(DROP TABLE IF EXISTS "A_B")",
            R"(DROP TABLE IF EXISTS "AXB")",
            R"(CREATE TABLE "Riemen" ("IDNr" INTEGER, "Bezeichnung" VARCHAR(40), "Laenge" DOUBLE PRECISION,)"
            R"( "Zaehne" INTEGER, "Leer" VARCHAR(10)))",
            // Two tables whose names one catalogue pattern would both match.
            R"(CREATE TABLE "A_B" ("IDNr" INTEGER, "Laenge" DOUBLE PRECISION))",
            R"(CREATE TABLE "AXB" ("IDNr" INTEGER, "Gewicht" DOUBLE PRECISION))",
            R"(INSERT INTO "A_B" VALUES (1, 250.0))",
            R"(INSERT INTO "AXB" VALUES (1, 7.5))",
        },
            {{1LL, std::string("SPZ 1000"), 1000.0, 100LL, std::string()},
             {2LL, std::string("SPA M\xfcller"), 1250.5, 125LL, std::string()},
             {3LL, std::string("SPB 1600"), 1600.0, 160LL, std::string()}});
    }
    // Only the server's tables are dropped, because the SQLite file belongs to this test alone; an
    // empty `name` means the server was never reached.
    ~CatalogueSource() {
        if (!name.empty() && !sqlite)
            run({R"(DROP TABLE IF EXISTS "Riemen")", R"(DROP TABLE IF EXISTS "A_B")", R"(DROP TABLE IF EXISTS "AXB")"});
    }

    std::string name; // the data source the host reaches the catalogue by
    // Empty when every statement succeeded; otherwise it holds the error of the last failure.
    std::string error;
    // Null for PostgreSQL; the destructor uses that to tell the two backends apart.
    std::unique_ptr<platform::testing::SqliteDataSource> sqlite;
    std::optional<platform::testing::ScopedHome> visit; // the server's data source while it is the source

private:
    // Runs `statements` in order, then inserts `rows` into "Riemen"; the last failure is kept in `error`.
    void run(const std::vector<const char*>& statements,
             const std::vector<std::vector<platform::odbc::Parameter>>& rows = {}) {
        auto environment = platform::odbc::Environment::create().value();
        // The connection is opened by data source name, the same way the host reaches the
        // catalogue.
        auto connection = platform::odbc::Connection::open(environment, name);
        // If the connection fails, the error is kept and no statement runs.
        if (!connection) {
            error = connection.error();
            return;
        }
        auto statement = platform::odbc::Statement::allocate(connection.value()).value();
        // A failed statement does not stop the ones after it, so only the last error survives in
        // `error`.
        for (const char* sql : statements)
            if (auto status = statement.execute(sql); !status)
                error = status.error();
        // Each row binds its five values in order to IDNr, Bezeichnung, Laenge, Zaehne and Leer.
        for (const auto& row : rows)
            if (auto status = statement.execute(R"(INSERT INTO "Riemen" VALUES (?, ?, ?, ?, ?))", row); !status)
                error = status.error();
        // The statement is closed before its connection.
        statement.close().logIfFailed();
        connection.value().close().logIfFailed();
    }
};

// Answers the table and value dialogs without a window. chooseTableRow records the request, hands
// back `answer` and returns 1. inputValue records the prompt, leaves the value untouched and
// returns 0, which the tests read as a cancelled input.
class ScriptedPick final : public TableInputDialogs {
public:
    int chooseTableRow(const TableChoiceRequest& request, TableChoice& choice) override {
        asked = request;
        choice = answer;
        return 1;
    }
    int inputValue(const ValueInputRequest& request, double&) override {
        prompts.push_back(request.prompt);
        return 0;
    }
    // The last table-choice request, kept so tests can check its caption, preset, entries and
    // selected row.
    TableChoiceRequest asked;
    TableChoice answer;
    std::vector<std::string> prompts;
};

class DbListVariableTest : public ::testing::TestWithParam<Backend> {
protected:
    // The order matters. PostgreSQL cases are skipped when its binaries are missing. The catalogue
    // exists before the Belt source is renamed to its name and opened, and the connections are
    // installed globally only after a successful open.
    void SetUp() override {
        if (GetParam().postgres && !platform::testing::postgresBinDirectory())
            GTEST_SKIP() << "PostgreSQL is not installed";
        source = std::make_unique<CatalogueSource>(GetParam());
        ASSERT_EQ(source->error, "");
        ASSERT_EQ(document.createFormKlassen(), 1);
        connections = std::make_unique<HostConnections>(dir.path());
        connections->renameSource(HostSource::Belt, source->name);
        // On failure, the host's recorded messages are printed to show why the open failed.
        ASSERT_EQ(connections->open(HostSource::Belt), 1) << ::testing::PrintToString(messages.texts());
        setHostConnections(connections.get());
    }
    // `connections` is null when SetUp skipped or failed before creating it. In that case nothing
    // is closed and the global pointer stays unset.
    void TearDown() override {
        if (connections) {
            EXPECT_EQ(connections->close(HostSource::Belt), 1);
            // Clears the global pointer before the fixture's HostConnections is destroyed.
            setHostConnections(nullptr);
        }
    }

    // Dereferences the Belt source, so it may be called only after SetUp's open has succeeded.
    OpenSource& belt() { return *connections->source(HostSource::Belt); }
    TableListContext form() { return {document.store, document.tables, dir.path()}; }
    ObjNr firstValue(ObjNr variable) {
        // Finds the first VarWert record, searching from 0, whose VarObj is `variable`; that
        // record is the variable's entry 0.
        return document.store.FindObjekt(document.tables.VarWert, 0, "VarObj", FieldValue(variable));
    }
    // Returns 0 unless getDouble writes the field.
    double wert(ObjNr record) {
        double value = 0;
        document.store.getDouble(document.tables.VarWert, record, "Wert", value);
        return value;
    }
    int status(ObjNr record) {
        std::int32_t value = 0;
        document.store.getInt(document.tables.VarWert, record, "Status", value);
        return value;
    }
    std::string inhalt(ObjNr placement) {
        std::string text;
        document.store.getText(document.tables.Plazierung, placement, "Inhalt", text);
        return text;
    }
    // Counts the rows through the host's own Belt statement. It gives -1 when the query or fetch
    // fails or the count is null, and it resets the statement so later lookups can use it again.
    int rowCount() {
        auto& statement = belt().statement;
        if (!statement.execute(R"(SELECT COUNT(*) FROM "Riemen")") || !statement.fetch().value())
            return -1;
        const int count = static_cast<int>(statement.integer(1).value().value_or(-1));
        statement.reset();
        return count;
    }

    // Members are destroyed in reverse order. The connections therefore close before
    // CatalogueSource drops its tables, and both happen before the temporary directory is removed.
    platform::testing::TempDir dir;
    RecordingMessages messages;
    std::unique_ptr<CatalogueSource> source;
    std::unique_ptr<HostConnections> connections;
    FormDocument document;
    // Makes `document` the current form document for the functions under test for as long as the
    // fixture lives.
    CurrentFormDocument current{document};
    FormPages pages;
    CurrentFormPages currentPages{pages};
    FormBuilder build{document.store, document.tables};
    ScriptedPick pick;
    // Installs `pick` as the TableInputDialogs the host code calls, for the fixture's lifetime.
    common::ScopedInstall<TableInputDialogs> installPick{pick};
};

TEST_P(DbListVariableTest, LooksUpEveryColumnKindByItsKey) {
    struct Case {
        const char* column;
        double key;
        int found;
        double value;
        const char* text;
    };
    // A found text column sets the value to the key itself and the text to the cell. A found
    // number sets the value from the cell and empties the text. On a miss, both keep their earlier
    // values: a key 4 with no row, a key 2.5, another table's column, or a column name carrying
    // SQL.
    const Case cases[] = {
        {"Bezeichnung", 2, 1, 2, "SPA M\xfcller"}, // a text gives the key as the value
        {"bezeichnung", 1, 1, 1, "SPZ 1000"},      // names are matched without regard to case
        {"Laenge", 2, 1, 1250.5, ""},
        {"Zaehne", 3, 1, 160, ""}, // integers are numbers too
        {"Laenge", 4, 0, -7, "vorher"},
        {"Laenge", 2.5, 0, -7, "vorher"},
        {"Gewicht", 1, 0, -7, "vorher"},
        {"Laenge\" FROM \"Riemen\"; DROP TABLE \"Riemen\"; --", 1, 0, -7, "vorher"},
    };
    for (const auto& c : cases) {
        // Starting from -7 and "vorher" shows whether a miss left both outputs untouched.
        double value = -7;
        std::string text = "vorher";
        EXPECT_EQ(LookupDbValue(belt(), "Riemen", c.column, c.key, value, text), c.found) << c.column;
        EXPECT_EQ(value, c.value) << c.column;
        EXPECT_EQ(text, c.text) << c.column;
    }
    double value = 0;
    std::string text;
    // A table name carrying a quote and a DROP is not found, and the row count of 3 afterwards
    // shows the table survived.
    EXPECT_EQ(LookupDbValue(belt(), "Riemen\"; DROP TABLE \"Riemen", "Laenge", 1, value, text), 0);
    EXPECT_EQ(rowCount(), 3) << "the table stays intact";
}

TEST_P(DbListVariableTest, ATableNameIsNoPatternForAnotherTablesColumns) {
    // The "_" in "A_B" would match any single character in a catalogue pattern, so "AXB" would
    // match too. Each table must still list only its own columns.
    EXPECT_EQ(connections->ListDbColumns(kDatabaseTable, "A_B"), (std::vector<std::string>{"IDNr", "Laenge"}));
    EXPECT_EQ(connections->ListDbColumns(kDatabaseTable, "AXB"), (std::vector<std::string>{"IDNr", "Gewicht"}));
    struct Case {
        const char* table;
        const char* column;
        int found;
        double value;
    };
    const Case cases[] = {
        {"A_B", "Laenge", 1, 250},
        {"A_B", "Gewicht", 0, -7}, // AXB's column, not A_B's
        {"AXB", "Gewicht", 1, 7.5},
        {"AXB", "Laenge", 0, -7},
    };
    for (const auto& c : cases) {
        double value = -7;
        std::string text = "vorher";
        // Each lookup uses key 1, the only row in both tables.
        EXPECT_EQ(LookupDbValue(belt(), c.table, c.column, 1, value, text), c.found) << c.table << "." << c.column;
        EXPECT_EQ(value, c.value) << c.table << "." << c.column;
        EXPECT_EQ(text, c.found ? "" : "vorher") << c.table << "." << c.column;
    }
    // Missing columns in a lookup raise no message.
    EXPECT_TRUE(messages.texts().empty());
}

TEST_P(DbListVariableTest, ListsTablesAndColumnsAndRefusesUnknownTables) {
    const auto tables = connections->ListDbTables(kDatabaseTable);
    ASSERT_TRUE(tables);
    EXPECT_NE(std::find(tables->begin(), tables->end(), "Riemen"), tables->end());
    // The spreadsheet and text table sources were never opened, so their listings come back empty.
    EXPECT_FALSE(connections->ListDbTables(kExcelTable)) << "the spreadsheet source is not connected";
    EXPECT_FALSE(connections->ListDbTables(kAsciiTable));
    // The XML export reads its data rows through the same sources.
    XmlDataSources& xmlSources = *connections;
    EXPECT_EQ(xmlSources.connection(kDatabaseTable), &belt().connection);
    EXPECT_EQ(xmlSources.connection(kExcelTable), nullptr);
    // The lower-case name still finds "Riemen", and the columns come back in creation order.
    const auto columns = connections->ListDbColumns(kDatabaseTable, "riemen");
    ASSERT_TRUE(columns);
    EXPECT_EQ(*columns, (std::vector<std::string>{"IDNr", "Bezeichnung", "Laenge", "Zaehne", "Leer"}));
    EXPECT_TRUE(messages.texts().empty());
    // An unknown table name gives no column list and one message that names it.
    EXPECT_FALSE(connections->ListDbColumns(kDatabaseTable, "Riemen\"; DROP TABLE \"Riemen"));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"No table name 'Riemen\"; DROP TABLE \"Riemen' in DBS"});
    EXPECT_EQ(rowCount(), 3);
}

TEST_P(DbListVariableTest, EntriesTakeTheirValueAndTextByCode) {
    // The dependency "Nr" has two entries, 2 and 9, and the case's index picks which one gives the
    // key.
    build.variable({.Name = "Nummer", .Kurz = "Nr", .list = {2, 9}});
    struct Case {
        const char* formel;
        int index;
        int result;
        double wert;
        const char* inhalt;
        std::vector<std::string> messages;
    };
    // Entry 0 takes key 2, whose row gives Laenge 1250.5. Entry 1 takes key 9, which has no row,
    // so a message appears and Wert becomes -1. Entry 2 has no dependency value at all. An unknown
    // dependency "Xy" and a formula naming source 3 each leave Wert at -1.
    const Case cases[] = {
        {"#Riemen 1 Nr 2 Laenge", 0, 1, 1250.5, "alt", {}},             // a number keeps the placement's text
        {"#Riemen 1 Nr 2 Bezeichnung", 0, 1, 2, "SPA M\xfcller", {}},   // a text is shown
        {"#Riemen -3 Nr 2 Leer", 0, 1, 2, "", {}},                       // an empty text is shown as empty
        {"#Riemen 1 Nr 2 Laenge", 1, 0, -1, "alt", {"Value of dependence 'Nr' not found!"}},
        {"#Riemen -3 Nr 2 Laenge", 2, 0, -1, "alt", {}}, // the dependency has no third entry
        {"#Riemen 1 Xy 2 Laenge", 0, 0, -1, "alt", {"Dependency variable 'Xy' not yet defined!"}},
        {"#Riemen 1 Nr 3 Laenge", 0, 0, -1, "alt", {}}, // the spreadsheet source is not connected
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        // A fresh variable with three -1 entries is made for each case, so one case's results
        // cannot leak into the next.
        const ObjNr l = build.variable({.Name = "Wert", .Kurz = "W", .list = {-1, -1, -1}});
        const auto placed = build.place(l, {.x = 0, .y = 0, .inhalt = "alt"}, c.index).plazierung;
        ObjNr record = firstValue(l);
        // Steps forward from entry 0 to the record of entry `c.index`.
        for (int i = 0; i < c.index; ++i)
            record = document.store.NextObjekt(document.tables.VarWert, record);
        EXPECT_EQ(InputDbListVariable(form(), placed, l, record, c.index, *parseListFormula(c.formel), false),
                  c.result)
            << c.formel;
        EXPECT_EQ(wert(record), c.wert) << c.formel;
        EXPECT_EQ(inhalt(placed), c.inhalt) << c.formel;
        EXPECT_EQ(messages.texts(), c.messages) << c.formel;
    }
}

// The dependency's only entry is kFreeTextMark. With the last argument true, the call returns 1
// without asking. With false, it prompts "Wert :", ScriptedPick cancels, the result is 0, Wert
// keeps 5, and EingabeIndex is set to -2.
TEST_P(DbListVariableTest, TheFreeTextMarkIsQuietOrAsksForTheValue) {
    build.variable({.Name = "Nummer", .Kurz = "Nr", .list = {kFreeTextMark}});
    const ObjNr l = build.variable({.Name = "Wert", .Kurz = "W", .list = {5}});
    const auto formula = *parseListFormula("#Riemen 1 Nr 2 Laenge");
    EXPECT_EQ(InputDbListVariable(form(), 0, l, firstValue(l), 0, formula, true), 1);
    EXPECT_TRUE(pick.prompts.empty());
    EXPECT_EQ(InputDbListVariable(form(), 0, l, firstValue(l), 0, formula, false), 0) << "the value input cancelled";
    EXPECT_EQ(pick.prompts, std::vector<std::string>{"Wert :"});
    EXPECT_EQ(wert(firstValue(l)), 5);
    EXPECT_EQ(pages.EingabeIndex, -2);
}

// The "Eing." formula opens the pick dialog, with the blanks of the placement's text turned into
// underscores as the preset. Each entry pads the text to 50 characters and appends the key with
// six decimals: "SPZ_1000" is 8 characters plus 42 blanks, then " 1.000000". The preset matches
// the second row, so `selected` is 1.
TEST_P(DbListVariableTest, ThePickDialogListsTheRowsAndTakesTheChosenOne) {
    const ObjNr l = build.variable({.Name = "Riemen", .Kurz = "R", .list = {2}});
    const auto placed = build.place(l, {.x = 0, .y = 0, .inhalt = "SPA M\xfcller"}).plazierung;
    const auto formula = *parseListFormula("#Riemen -1 Eing. 2 Bezeichnung");
    // The answer's index 2 is the third row, so its key 3 becomes the value, and its text comes
    // back with the underscore turned into a blank.
    pick.answer = {2, "SPB_1600"};
    EXPECT_EQ(InputDbListVariable(form(), placed, l, firstValue(l), 0, formula, false), 1);
    EXPECT_EQ(pick.asked.caption, "Riemen");
    EXPECT_EQ(pick.asked.preset, "SPA_M\xfcller");
    ASSERT_EQ(pick.asked.entries.size(), 3u);
    EXPECT_EQ(pick.asked.entries[0], std::string("SPZ_1000") + std::string(42, ' ') + " 1.000000");
    EXPECT_EQ(pick.asked.selected, 1);
    EXPECT_EQ(wert(firstValue(l)), 3);
    EXPECT_EQ(inhalt(placed), "SPB 1600");

    // Choosing nothing (-1) stores kFreeTextMark and empties the placement.
    pick.answer = {-1, ""};
    EXPECT_EQ(InputDbListVariable(form(), placed, l, firstValue(l), 0, formula, false), 1);
    EXPECT_EQ(wert(firstValue(l)), kFreeTextMark) << "nothing chosen";
    EXPECT_EQ(inhalt(placed), "");

    // A column the table lacks gives result 0 and one message naming both the table and the
    // column.
    messages.shown.clear();
    EXPECT_EQ(InputDbListVariable(form(), placed, l, firstValue(l), 0,
                                  *parseListFormula("#Riemen -1 Eing. 2 Gewicht"), false),
              0);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"No table: 'Riemen' in database with attribute name: 'Gewicht'."});

    // Whole numbers are listed as such.
    EXPECT_EQ(InputDbListVariable(form(), placed, l, firstValue(l), 0, *parseListFormula("#Riemen -1 Eing. 2 Zaehne"),
                                  false),
              1);
    ASSERT_EQ(pick.asked.entries.size(), 3u);
    // The whole number 160 is listed without decimals: 3 characters plus 47 blanks make 50,
    // followed by the key.
    EXPECT_EQ(pick.asked.entries[2], "160" + std::string(47, ' ') + " 3.000000");
}

TEST_P(DbListVariableTest, RecomputingAListStopsAtItsOwnLastEntry) {
    // "Nr" has five entries, but "Riemen" has only three.
    build.variable({.Name = "Nummer", .Kurz = "Nr", .list = {1, 3, 1, 3, 1}});
    const ObjNr r = build.variable({.Name = "Riemen", .Kurz = "R", .list = {0, 0, 0}});
    const ObjNr z = build.variable({.Name = "Zahl", .Kurz = "Z", .list = {42, 42}});
    // Even though 5 is passed, only R's three entries are filled, from the keys 1, 3 and 1, giving
    // 1000, 1600 and 1000. Z's entries right after R's must stay 42.
    EXPECT_EQ(RecalcDbListVariable(form(), r, *parseListFormula("#Riemen 1 Nr 2 Laenge"), 5), 1);
    EXPECT_EQ(testing::valuesOf(document, r), (std::vector<double>{1000, 1600, 1000}));
    EXPECT_EQ(testing::valuesOf(document, z), (std::vector<double>{42, 42})) << "the next variable keeps its values";
}

TEST_P(DbListVariableTest, RecomputingAWholeListMovesTwoPlacementsAtATime) {
    // Each of the three entries gets two placements, so placed[0] and [1] belong to entry 0, [2]
    // and [3] to entry 1, and [4] and [5] to entry 2.
    build.variable({.Name = "Nummer", .Kurz = "Nr", .list = {1, 3, 7}});
    const ObjNr l = build.variable({.Name = "Riemen", .Kurz = "R", .list = {0, 0, 0}});
    std::vector<ObjNr> placed;
    for (int index = 0; index < 3; ++index)
        for (int twice = 0; twice < 2; ++twice)
            placed.push_back(build.place(l, {.x = twice * 100, .y = index * 20, .inhalt = "-"}, index).plazierung);
    // Only the first placement of each entry gets the text: placed[0] shows key 1's row and
    // placed[2] key 3's row, while placed[1] keeps "-". Key 7 has no row, so placed[4] also keeps
    // "-".
    EXPECT_EQ(RecalcDbListVariable(form(), l, *parseListFormula("#Riemen -3 Nr 2 Bezeichnung"), 3), 1);
    EXPECT_EQ(inhalt(placed[0]), "SPZ 1000");
    EXPECT_EQ(inhalt(placed[1]), "-");
    EXPECT_EQ(inhalt(placed[2]), "SPB 1600");
    EXPECT_EQ(inhalt(placed[4]), "-") << "key 7 has no row";

    EXPECT_EQ(RecalcDbListVariable(form(), l, *parseListFormula("#Riemen 1 Nr 2 Laenge"), 3), 1);
    std::vector<ObjNr> records;
    // Each FindObjekt call searches on from `nr` for the next record of this variable, and 0 ends
    // the walk.
    for (ObjNr nr = firstValue(l); nr != 0; nr = document.store.FindObjekt(document.tables.VarWert, nr, "VarObj", FieldValue(l)))
        records.push_back(nr);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(wert(records[0]), 1000);
    EXPECT_EQ(wert(records[1]), 1600);
    EXPECT_EQ(status(records[2]), 0) << "no row: the entry has no value";
}

INSTANTIATE_TEST_SUITE_P(Sources, DbListVariableTest,
                         ::testing::Values(Backend{"SQLite", false}, Backend{"PostgreSQL", true}),
                         [](const auto& test) { return std::string(test.param.name); });

// Without the catalogue file, opening Belt returns 0: no data source is registered, no database
// file is created and no message is shown. Once the file exists, opening registers the data source
// with NoCreat set to "1". A second close returns 0 because the source is already closed.
TEST(HostConnections, AFirstStartRegistersTheCatalogueAndAMissingFileMakesNoEmptyDatabase) {
    const platform::testing::TemporaryOdbcFiles odbcFiles; // the catalogue is registered in these
    platform::testing::TempDir programDirectory;
    RecordingMessages messages;
    {
        HostConnections connections(programDirectory.path());
        EXPECT_EQ(connections.open(HostSource::Belt), 0);
        EXPECT_FALSE(platform::odbc::dataSourceExists(kBeltSource));
        EXPECT_FALSE(std::filesystem::exists(programDirectory / "WSTDBS" / "zahnriem32.mdb"))
            << "no empty database is made";
        EXPECT_EQ(connections.open(HostSource::Excel), 0);
        EXPECT_TRUE(messages.texts().empty()) << "the start goes on without a box";
        EXPECT_EQ(connections.close(HostSource::Belt), 0);
    }
    messages.shown.clear();
    programDirectory.write("WSTDBS/zahnriem32.mdb", "");
    HostConnections connections(programDirectory.path());
    EXPECT_EQ(connections.open(HostSource::Belt), 1);
    EXPECT_TRUE(messages.texts().empty()) << messages.texts()[0];
    const auto ini = platform::readFileBytes(platform::odbc::userOdbcIniFile());
    ASSERT_TRUE(ini);
    const auto entry = platform::odbc::odbcIniEntry(ini.value(), kBeltSource);
    ASSERT_TRUE(entry);
    EXPECT_EQ(platform::odbc::odbcIniValue(*entry, "NoCreat"), "1");
    EXPECT_EQ(connections.close(HostSource::Belt), 1);
    EXPECT_EQ(connections.close(HostSource::Belt), 0) << "no longer connected";
}

// A data source of the same name that uses another driver and an unreachable port makes the open
// fail. The failure gives exactly one message under the program's caption that carries the
// SQLSTATE without the "[unixODBC]" prefix, and the ini file stays byte-for-byte the same.
TEST(HostConnections, AnotherDriversSourceIsNeverRewrittenAndItsFailureIsShown) {
    // The driver manager keeps the driver it found for the catalogue's name: a process of its own.
    if (platform::testing::ranInOwnProcess())
        return;
    const platform::testing::TemporaryOdbcFiles odbcFiles; // the other driver's source is written in these
    platform::testing::TempDir programDirectory;
    programDirectory.write("WSTDBS/zahnriem32.mdb", "");
    const platform::odbc::OdbcIniKeys keys = {
        {"Driver", "PostgreSQL Unicode"}, {"Servername", "127.0.0.1"}, {"Port", "1"}, {"Database", "katalog"}};
    ASSERT_TRUE(platform::odbc::writeOdbcIniEntry(platform::odbc::userOdbcIniFile(), kBeltSource, keys));
    const auto before = platform::readFileBytes(platform::odbc::userOdbcIniFile()).value();
    RecordingMessages messages;
    HostConnections connections(programDirectory.path());
    EXPECT_EQ(connections.open(HostSource::Belt), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    // The data source and the driver's message with its SQLSTATE, under the program's caption.
    const std::string& text = messages.shown[0].text;
    EXPECT_EQ(messages.shown[0].caption, "ZERVOLAN");
    EXPECT_TRUE(text.starts_with("The data source \"" + std::string(kBeltSource) + "\" cannot be opened:\n")) << text;
    EXPECT_NE(text.find("\n(SQLSTATE "), std::string::npos) << text;
    EXPECT_EQ(text.find("[unixODBC]"), std::string::npos) << text;
    EXPECT_EQ(platform::readFileBytes(platform::odbc::userOdbcIniFile()).value(), before);
}

} // namespace
} // namespace host
