/*
 * Exercises Get_ODBC_Zeile, Get_DB_Wert and Get_DB_Werte on the fixture's Riemen table and on
 * tables the tests create. It covers walking a query row by row in one reused array, and queries
 * with no rows or that fail. It also covers NULL values, texts cut to their limits, the types that
 * can be copied, and the boxes for types that have no binding or no copy. SetUp opens the
 * connection. A test that leaves a query running reads one more row with a null SQL, which ends
 * its one-row query.
 */
#include "dblink_fixture.h"

#include <sqlext.h>

#include <cstdlib>
#include <cstring>

namespace dblink::testing {
namespace {

class RowIteratorTest : public DbLinkTest {
protected:
    void SetUp() override {
        DbLinkTest::SetUp();
        ASSERT_EQ(Open_ODBC_DB(source.name().c_str()), 1);
    }

    // Column 1 of the last row of `sql` as Get_DB_Wert gives it; null when it fails.
    std::unique_ptr<void, decltype(&std::free)> singleValue(const std::string& sql, int expectedResult = 1) {
        void* value = nullptr;
        EXPECT_EQ(Get_DB_Wert(sql.c_str(), &value), expectedResult) << sql;
        // The copy is released with std::free, matching the malloc the library allocates with.
        return {value, &std::free};
    }
};

TEST_F(RowIteratorTest, WalksAQueryRowByRowInOneArray) {
    const char* query = R"(SELECT "IDNr", "Profil", "Breite", "Zaehne", "Aktiv" FROM "Riemen" ORDER BY "IDNr")";
    RowValue* row = nullptr;
    int count = 0;
    // The first call with SQL starts the query and hands out its first row: IDNr 1, 'T5', 10.5, 20
    // and 1 in the fixture.
    ASSERT_EQ(Get_ODBC_Zeile(&row, &count, query), 1);
    ASSERT_EQ(count, 5);
    RowValue* const first = row;
    EXPECT_STREQ(row[0].name, "IDNr");
    EXPECT_EQ(row[0].sqlType, SQL_INTEGER);
    EXPECT_EQ(row[1].sqlType, SQL_VARCHAR);
    EXPECT_EQ(row[2].sqlType, SQL_DOUBLE);
    EXPECT_EQ(row[3].sqlType, SQL_SMALLINT);
    EXPECT_EQ(row[4].sqlType, SQL_BIT);
    // INTEGER arrives as 32 bits, SMALLINT as 16, DOUBLE as a double and BIT as one byte.
    EXPECT_EQ(*static_cast<int32_t*>(row[0].value), 1);
    EXPECT_STREQ(static_cast<char*>(row[1].value), "T5");
    EXPECT_EQ(row[1].length, 2);
    EXPECT_EQ(*static_cast<double*>(row[2].value), 10.5);
    EXPECT_EQ(*static_cast<int16_t*>(row[3].value), 20);
    EXPECT_EQ(*static_cast<unsigned char*>(row[4].value), 1);

    // While a query runs, the SQL argument is ignored and the next row of the running query comes
    // back, in the same array.
    ASSERT_EQ(Get_ODBC_Zeile(&row, &count, "SELECT 'another query is ignored'"), 1);
    EXPECT_EQ(row, first) << "the same array for every row of a query";
    EXPECT_STREQ(static_cast<char*>(row[1].value), "AT10");
    ASSERT_EQ(Get_ODBC_Zeile(&row, &count, query), 1);
    EXPECT_EQ(*static_cast<int16_t*>(row[3].value), -7);

    // The call after the third and last row ends the query. It answers 1 with a null row and a
    // count of 0, which is how a caller sees the end.
    ASSERT_EQ(Get_ODBC_Zeile(&row, &count, query), 1);
    EXPECT_EQ(row, nullptr);
    EXPECT_EQ(count, 0);
    // With no query running, the SQL is used again and starts a new query.
    ASSERT_EQ(Get_ODBC_Zeile(&row, &count, R"(SELECT "Profil" FROM "Riemen" WHERE "IDNr" = 3)"), 1);
    EXPECT_STREQ(static_cast<char*>(row[0].value), "HTD 8M") << "a new query starts after the end";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RowIteratorTest, QueriesWithoutRowsAndFailingQueries) {
    RowValue* row = nullptr;
    int count = 0;
    // A query with no rows ends on its first fetch and answers the end at once: 1, a null row and
    // a count of 0.
    ASSERT_EQ(Get_ODBC_Zeile(&row, &count, R"(SELECT "IDNr" FROM "Riemen" WHERE "IDNr" > 99)"), 1);
    EXPECT_EQ(row, nullptr);
    EXPECT_EQ(count, 0);

    // The Access form "TOP n" is not part of the portable dialect: it fails like any bad statement.
    RowValue sentinel{};
    // The sentinel values show that a query that cannot start leaves row and count as they were.
    // It answers 0 and shows no box.
    row = &sentinel;
    count = 42;
    for (const char* bad : {R"(SELECT TOP 1 "IDNr" FROM "Riemen")", R"(SELECT * FROM "Missing")", "garbage"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Get_ODBC_Zeile(&row, &count, bad), 0);
        EXPECT_EQ(row, &sentinel);
        EXPECT_EQ(count, 42);
    }
    EXPECT_TRUE(boxes.empty());
    // LIMIT is the form that works. Ordered by Breite descending, the first row is IDNr 3, with
    // the largest width of 30.25.
    ASSERT_EQ(Get_ODBC_Zeile(&row, &count, R"(SELECT "IDNr" FROM "Riemen" ORDER BY "Breite" DESC LIMIT 1)"), 1);
    EXPECT_EQ(*static_cast<int32_t*>(row[0].value), 3);
    Close_ODBC_DB("");
    boxes.clear();
    // Without a connection the call answers 0 before the SQL is looked at.
    EXPECT_EQ(Get_ODBC_Zeile(&row, &count, "SELECT 1"), 0) << "not open";
}

TEST_F(RowIteratorTest, NullValuesCarryTheNullLength) {
    // Row 4 sets only IDNr, so the three selected columns are NULL.
    runSql({R"(INSERT INTO "Riemen" ("IDNr") VALUES (4))"});
    RowValue* row = nullptr;
    int count = 0;
    ASSERT_EQ(Get_ODBC_Zeile(&row, &count, R"(SELECT "Notiz", "Zaehne", "Breite" FROM "Riemen" WHERE "IDNr" = 4)"), 1);
    // A NULL text arrives as an empty string. A NULL number reads as zero, because its buffer is
    // zeroed before each fetch. All of them carry the length -1, which is SQL_NULL_DATA.
    EXPECT_STREQ(static_cast<char*>(row[0].value), "");
    EXPECT_EQ(row[0].length, -1);
    EXPECT_EQ(row[1].length, -1);
    EXPECT_EQ(*static_cast<int16_t*>(row[1].value), 0);
    EXPECT_EQ(row[2].length, -1);
    Get_ODBC_Zeile(&row, &count, nullptr);
}

// The values of a column live in one allocation reused row after row: each row still reads as its own when
// texts grow, shrink and are NULL between, and when numbers are NULL between.
TEST_F(RowIteratorTest, EachRowReadsAsItsOwnWhenValuesGrowShrinkOrAreNull) {
    // The texts run short, long, NULL, short, long, and the double is NULL in row 2. So one
    // column's allocation must grow, be kept and then hold shorter texts again.
    runSql({R"(CREATE TABLE "Folge" ("Nr" INTEGER, "Text" VARCHAR(40), "Wert" DOUBLE PRECISION))",
            R"(INSERT INTO "Folge" VALUES (1, 'kurz', 1.5))",
            R"(INSERT INTO "Folge" VALUES (2, 'ein viel laengerer Text', NULL))",
            R"(INSERT INTO "Folge" VALUES (3, NULL, 2.5))", R"(INSERT INTO "Folge" VALUES (4, 'ab', 3.5))",
            R"(INSERT INTO "Folge" VALUES (5, 'wieder ein langer Text', -1))"});
    struct Expected {
        const char* text;
        int32_t textLength;
        double value;
        int32_t valueLength;
    };
    // A double's length is its 8 bytes and a text's length is the length of the converted text. A
    // NULL gives -1, and the double then reads 0.
    const Expected rows[] = {{"kurz", 4, 1.5, 8},
                             {"ein viel laengerer Text", 23, 0, -1},
                             {"", -1, 2.5, 8},
                             {"ab", 2, 3.5, 8},
                             {"wieder ein langer Text", 22, -1, 8}};
    const char* query = R"(SELECT "Text", "Wert" FROM "Folge" ORDER BY "Nr")";
    RowValue* row = nullptr;
    int count = 0;
    for (const Expected& expected : rows) {
        SCOPED_TRACE(expected.text);
        // After the first call the SQL is ignored and the running query goes on.
        ASSERT_EQ(Get_ODBC_Zeile(&row, &count, query), 1);
        ASSERT_EQ(count, 2);
        EXPECT_STREQ(static_cast<char*>(row[0].value), expected.text);
        EXPECT_EQ(row[0].length, expected.textLength);
        EXPECT_EQ(*static_cast<double*>(row[1].value), expected.value);
        EXPECT_EQ(row[1].length, expected.valueLength);
    }
    ASSERT_EQ(Get_ODBC_Zeile(&row, &count, query), 1);
    EXPECT_EQ(row, nullptr);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RowIteratorTest, TextsArriveAsSystemTextCutToTheirBuffer) {
    const std::string umlauts(200, 'a');
    // Row 1 holds 300 and 70000 characters, more than the library keeps. Row 2 puts two non-ASCII
    // characters after 254 k's. Row 3 stores raw bytes through a cast.
    runSql({R"(CREATE TABLE "Texte" ("Nr" INTEGER, "Kurz" VARCHAR(20), "Lang" TEXT))",
            "INSERT INTO \"Texte\" VALUES (1, '" + std::string(300, 'k') + "', '" + std::string(70000, 'l') + "')",
            "INSERT INTO \"Texte\" VALUES (2, '" + std::string(254, 'k') + "äö', 'x')",
            R"(INSERT INTO "Texte" VALUES (3, CAST(X'47F6DF65' AS TEXT), 'x'))"});
    struct Case {
        const char* sql;
        std::string expected;
    };
    // The short column is cut at 255 bytes and the long one at 64000. In row 2 the 254 k's leave
    // room for one more byte, so only the first of the two characters arrives. That character is
    // whole and not cut inside it.
    const Case cases[] = {
        {R"(SELECT "Kurz" FROM "Texte" WHERE "Nr" = 1)", std::string(255, 'k')},
        {R"(SELECT "Lang" FROM "Texte" WHERE "Nr" = 1)", std::string(64000, 'l')},
        {R"(SELECT "Kurz" FROM "Texte" WHERE "Nr" = 2)", std::string(254, 'k') + "\xe4"},
        {R"(SELECT "Kurz" FROM "Texte" WHERE "Nr" = 3)", "G\xf6\xdf"
                                                         "e"}, // Windows-1252 bytes kept
        {R"(SELECT "Notiz" FROM "Riemen" WHERE "IDNr" = 1)", "Gr\xf6\xdf"
                                                             "e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        RowValue* row = nullptr;
        int count = 0;
        ASSERT_EQ(Get_ODBC_Zeile(&row, &count, c.sql), 1);
        ASSERT_EQ(count, 1);
        EXPECT_EQ(static_cast<char*>(row[0].value), c.expected);
        // The length is that of the text as handed out, after it was cut and converted.
        EXPECT_EQ(row[0].length, static_cast<int32_t>(c.expected.size()));
        // Every case's query has one row, so the second call reaches the end and the next case
        // starts its own query.
        EXPECT_EQ(Get_ODBC_Zeile(&row, &count, c.sql), 1);
        EXPECT_EQ(count, 0);
    }
}

TEST_F(RowIteratorTest, SingleValueOfEveryCopiedType) {
    const char* where = R"( FROM "Riemen" WHERE "IDNr" = 1)";
    // Each call expects 1 and wraps the copy for std::free.
    auto integer = singleValue(std::string(R"(SELECT "IDNr")") + where);
    auto real = singleValue(std::string(R"(SELECT "Breite")") + where);
    auto small = singleValue(std::string(R"(SELECT "Zaehne")") + where);
    auto bit = singleValue(std::string(R"(SELECT "Aktiv")") + where);
    auto text = singleValue(std::string(R"(SELECT "Profil")") + where);
    auto big = singleValue(std::string(R"(SELECT "Code")") + where);
    ASSERT_TRUE(integer && real && small && bit && text && big);
    EXPECT_EQ(*static_cast<int32_t*>(integer.get()), 1);
    EXPECT_EQ(*static_cast<double*>(real.get()), 10.5);
    EXPECT_EQ(*static_cast<int16_t*>(small.get()), 20);
    EXPECT_EQ(*static_cast<unsigned char*>(bit.get()), 1);
    EXPECT_STREQ(static_cast<char*>(text.get()), "T5");
    // BIGINT is bound as text, so its copy is a string rather than a 64-bit number.
    EXPECT_STREQ(static_cast<char*>(big.get()), "9000000000") << "BIGINT arrives as text";

    // Get_DB_Wert reads the whole result and keeps column 1 of the last row. Ordered by IDNr that
    // is row 3, whose Breite is 30.25.
    auto last = singleValue(R"(SELECT "Breite" FROM "Riemen" ORDER BY "IDNr")");
    EXPECT_EQ(*static_cast<double*>(last.get()), 30.25) << "column 1 of the last row";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RowIteratorTest, SingleValueFailures) {
    // No row gives 0, and so does a NULL value, whether it is MIN over no rows or a NULL text
    // column.
    EXPECT_FALSE(singleValue(R"(SELECT "Breite" FROM "Riemen" WHERE "IDNr" = 99)", 0)) << "no row";
    EXPECT_FALSE(singleValue(R"(SELECT MIN("Breite") FROM "Riemen" WHERE "IDNr" = 99)", 0)) << "NULL is no value";
    EXPECT_FALSE(singleValue(R"(SELECT "Notiz" FROM "Riemen" WHERE "IDNr" = 2)", 0)) << "nor is a NULL text";
    EXPECT_FALSE(singleValue(R"(SELECT "Breite" FROM "Missing")", 0));
    EXPECT_TRUE(boxes.empty());

    // DATE is bound but cannot be copied. Its box shows on every row while the query is read to
    // its end, three times here, and the result is 0.
    EXPECT_FALSE(singleValue(R"(SELECT "Datum" FROM "Riemen")", 0));
    EXPECT_EQ(takeBoxTexts(), std::vector<std::string>(3, "SQL_DATE noch nicht implementiert")) << "one per row";

    void* value = nullptr;
    // A null SQL with no query running, or a null pointer for the value, answers 0 with no box.
    EXPECT_EQ(Get_DB_Wert(nullptr, &value), 0);
    EXPECT_EQ(Get_DB_Wert(R"(SELECT "IDNr" FROM "Riemen")", nullptr), 0);
}

TEST_F(RowIteratorTest, AllValuesOfTheLastRow) {
    void** values = nullptr;
    int count = 0;
    // The copies come from the last row, IDNr 3. The caller frees each value and then the array.
    ASSERT_EQ(Get_DB_Werte(R"(SELECT "IDNr", "Profil", "Breite" FROM "Riemen" ORDER BY "IDNr")", &values, &count), 1);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(*static_cast<int32_t*>(values[0]), 3);
    EXPECT_STREQ(static_cast<char*>(values[1]), "HTD 8M");
    EXPECT_EQ(*static_cast<double*>(values[2]), 30.25);
    for (int i = 0; i < count; ++i)
        std::free(values[i]);
    std::free(values);

    values = nullptr;
    EXPECT_EQ(Get_DB_Werte(R"(SELECT "IDNr" FROM "Riemen" WHERE "IDNr" = 99)", &values, &count), 0);
    // The TIME copy fails on the first row, so only one box shows. The copies made so far are
    // freed, values stays null and the answer is 0.
    EXPECT_EQ(Get_DB_Werte(R"(SELECT "IDNr", "Zeit" FROM "Riemen")", &values, &count), 0);
    EXPECT_EQ(values, nullptr);
    EXPECT_EQ(takeBoxTexts(), std::vector<std::string>{"SQL_TIME noch nicht implementiert"})
        << "the first failed copy ends the copying";

    RowValue* row = nullptr;
    // Because the failed query was read to its end, this SQL starts a new query.
    ASSERT_EQ(Get_ODBC_Zeile(&row, &count, R"(SELECT "Profil" FROM "Riemen" WHERE "IDNr" = 2)"), 1);
    EXPECT_STREQ(static_cast<char*>(row[0].value), "AT10") << "the failed query was read to its end";
}

TEST_F(RowIteratorTest, DatesAndTimesAreBoundAndUnboundTypesAnnounced) {
    // TINYINT and BLOB have no binding. Each is announced once when the query starts, and its
    // value stays null. The INTEGER after them is still bound and read.
    runSql({R"(CREATE TABLE "Roh" ("Klein" TINYINT, "Daten" BLOB, "Nr" INTEGER))",
            R"(INSERT INTO "Roh" VALUES (1, X'0102', 5))"});
    RowValue* row = nullptr;
    int count = 0;
    ASSERT_EQ(Get_ODBC_Zeile(&row, &count, R"(SELECT "Klein", "Daten", "Nr" FROM "Roh")"), 1);
    EXPECT_EQ(takeBoxTexts(),
              (std::vector<std::string>{"Tinyint mu\xdf noch definiert werden!",
                                        "Binary, Varbinary, Longvarbinary mu\xdf noch definiert werden!"}));
    EXPECT_EQ(row[0].value, nullptr);
    EXPECT_EQ(row[1].value, nullptr);
    EXPECT_EQ(*static_cast<int32_t*>(row[2].value), 5);
    Get_ODBC_Zeile(&row, &count, nullptr);

    // DATE, TIME and TIMESTAMP are bound to the ODBC structs, so each value points at a
    // DATE_STRUCT, TIME_STRUCT or TIMESTAMP_STRUCT.
    ASSERT_EQ(Get_ODBC_Zeile(&row, &count, R"(SELECT "Datum", "Zeit", "Stempel" FROM "Riemen" WHERE "IDNr" = 1)"), 1);
    const auto& date = *static_cast<DATE_STRUCT*>(row[0].value);
    const auto& time = *static_cast<TIME_STRUCT*>(row[1].value);
    const auto& stamp = *static_cast<TIMESTAMP_STRUCT*>(row[2].value);
    EXPECT_EQ(row[0].sqlType, SQL_DATE);
    EXPECT_EQ((std::vector<int>{date.year, date.month, date.day}), (std::vector<int>{2021, 3, 4}));
    EXPECT_EQ((std::vector<int>{time.hour, time.minute, time.second}), (std::vector<int>{10, 11, 12}));
    // From the stored timestamp 2021-03-04 10:11:12 come the year 2021, the day 4 and the second
    // 12.
    EXPECT_EQ((std::vector<int>{stamp.year, stamp.day, stamp.second}), (std::vector<int>{2021, 4, 12}));
    Get_ODBC_Zeile(&row, &count, nullptr);
}

} // namespace
} // namespace dblink::testing
