/*
 * Checks the catalogue calls against the fixture's data source, which SetUp opens. Column
 * descriptions are cached per table and freed only by the exact name. A name that is not a table
 * in the catalogue is refused with one box and nothing else runs. The table list stays cached
 * until it is freed. The two debug boxes list one column description and one fetched row.
 */
#include "dblink_fixture.h"

#include <sqlext.h>

#include <algorithm>
#include <cstdlib>

namespace dblink::testing {
namespace {

class CatalogTest : public DbLinkTest {
protected:
    void SetUp() override {
        DbLinkTest::SetUp();
        ASSERT_EQ(Open_ODBC_DB(source.name().c_str()), 1);
    }

    // Copies the names the library returns; the array itself stays with the library until
    // Free_ODBC_Tabellen, which TearDown also calls.
    std::vector<std::string> tableNames() {
        char** names = nullptr;
        int count = -1;
        EXPECT_EQ(Get_ODBC_Tabellen(&names, &count), 1);
        return std::vector<std::string>(names, names + count);
    }
};

TEST_F(CatalogTest, ColumnDescriptionsAreCachedPerTable) {
    ColumnDesc* columns = nullptr;
    int count = 0;
    ASSERT_EQ(Get_ODBC_Spalten(&columns, &count, "Riemen"), 1);
    ASSERT_EQ(count, 10);
    EXPECT_STREQ(columns[0].name, "IDNr");
    EXPECT_EQ(columns[0].sqlType, SQL_INTEGER);
    EXPECT_STREQ(columns[1].name, "Profil");
    EXPECT_EQ(columns[1].sqlType, SQL_VARCHAR);
    EXPECT_EQ(columns[1].columnSize, 20u);
    EXPECT_EQ(columns[2].sqlType, SQL_DOUBLE);
    EXPECT_EQ(columns[6].sqlType, SQL_DATE);

    ColumnDesc* again = nullptr;
    ASSERT_EQ(Get_ODBC_Spalten(&again, &count, "Riemen"), 1);
    // Asking again for the same table gives back the very same array, so the second answer comes
    // from the cache and not from a new description.
    EXPECT_EQ(again, columns);

    // Freeing answers 1 only while an entry of exactly that name is cached. The lower-case name, a
    // second free of the same table and a table never described all give 0. After the free, a new
    // request describes the table again.
    EXPECT_EQ(Free_ODBC_Spalten("riemen"), 0) << "names compare with case";
    EXPECT_EQ(Free_ODBC_Spalten("Riemen"), 1);
    EXPECT_EQ(Free_ODBC_Spalten("Riemen"), 0);
    EXPECT_EQ(Free_ODBC_Spalten("Never"), 0);
    ASSERT_EQ(Get_ODBC_Spalten(&columns, &count, "Riemen"), 1);
    EXPECT_STREQ(columns[9].name, "Code");
    EXPECT_EQ(Free_ODBC_Spalten("Riemen"), 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CatalogTest, UnknownTablesFailWithoutRunningAnythingElse) {
    ColumnDesc* columns = nullptr;
    int count = 0;
    // The second and third names would change the statement if they were pasted into SQL. Each
    // must fail like an unknown table with the one box, and afterwards the catalogue still holds
    // only the one table.
    for (const char* table : {"Missing", R"(Riemen"; DROP TABLE "Riemen)", R"(Riemen WHERE 1=1)"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(Get_ODBC_Spalten(&columns, &count, table), 0);
        EXPECT_EQ(takeBoxTexts(), std::vector<std::string>{"Kein Tabellenname:"});
    }
    EXPECT_EQ(tableNames(), std::vector<std::string>{"Riemen"});
}

TEST_F(CatalogTest, TableListIsCachedUntilFreed) {
    EXPECT_EQ(tableNames(), std::vector<std::string>{"Riemen"});
    // The table is created through the test's own connection. The library keeps handing out its
    // cached list until that list is freed, and only then does the new name appear.
    runSql({R"(CREATE TABLE "Scheibe_T5" ("IDNr" INTEGER))"});
    EXPECT_EQ(tableNames(), std::vector<std::string>{"Riemen"}) << "the cached list";
    EXPECT_EQ(Free_ODBC_Tabellen(), 1);
    auto names = tableNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Riemen", "Scheibe_T5"}));
    EXPECT_EQ(Free_ODBC_Tabellen(), 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CatalogTest, DebugBoxesShowColumnsAndRows) {
    ColumnDesc* columns = nullptr;
    int count = 0;
    ASSERT_EQ(Get_ODBC_Spalten(&columns, &count, "Riemen"), 1);
    // The box lists name, SQL type, column size, decimal digits and nullable, separated by commas.
    // Here 12 is SQL_VARCHAR and 20 the declared length of the column.
    EXPECT_EQ(SpaltenWerte(columns[1]), DBLINK_ID_OK);
    EXPECT_EQ(takeBoxTexts(), std::vector<std::string>{"Profil, 12, 20, 0, 1"});
    Free_ODBC_Spalten("Riemen");

    RowValue* row = nullptr;
    ASSERT_EQ(Get_ODBC_Zeile(
                  &row, &count,
                  R"(SELECT "IDNr", "Breite", "Datum", "Zeit", "Profil", "Stempel" FROM "Riemen" WHERE "IDNr" = 1)"),
              1);
    ZeilenWerte(row, count + 10); // a count beyond the row is held to it
    EXPECT_EQ(takeBoxTexts(), std::vector<std::string>{"0.) 1, 4, 4, 10, 0, IDNr\n"
                                                       "1.) 10.500000, 8, 8, 54, 0, Breite\n"
                                                       "2.) 4 . 3 . 2021, 6, 9, 10, 0, Datum\n"
                                                       "3.) 10:11:12, 6, 10, 8, 0, Zeit\n"
                                                       "4.) T5, 2, 12, 20, 0, Profil\n"
                                                       "5.) 4.3.2021;10:11:12,0, 16, 11, 32, 0, Stempel\n"});
    // A null SQL reads on in the running query; past its single row this ends the query.
    Get_ODBC_Zeile(&row, &count, nullptr);
}

} // namespace
} // namespace dblink::testing
