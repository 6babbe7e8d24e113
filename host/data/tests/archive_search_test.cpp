// Search statements of the archive: the date functions as tables, and the statements the dialogs' states build,
// run against a dated archive.
#include "host/data/archive_search.h"

#include "host/data/tests/archive_database.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace host::testing {
namespace {

// A bare year is accepted and rewritten to its first of January ("2000" becomes "1.1.2000").
// "2100", letters, day 32, month 13, empty text, a missing year, eleven characters and year 0 are
// refused and left as typed. A two-digit year such as "31.12.99" passes unchanged.
TEST(SearchDates, CheckSearchDateAcceptsAndRewrites) {
    const struct {
        const char* typed;
        int valid;
        const char* rewritten;
    } cases[] = {
        {"2000", 1, "1.1.2000"}, {"1999", 1, "1.1.1999"},   {"2100", 0, "2100"},         {"20ab", 0, "20ab"},
        {"31.12.99", 1, "31.12.99"}, {"32.1.2000", 0, "32.1.2000"}, {"1.13.2000", 0, "1.13.2000"},
        {"", 0, ""},             {"1.1.", 0, "1.1."},       {"12345678901", 0, "12345678901"}, {"1.1.0", 0, "1.1.0"},
    };
    for (const auto& c : cases) {
        std::string text = c.typed;
        EXPECT_EQ(CheckSearchDate(text), c.valid) << c.typed;
        EXPECT_EQ(text, c.rewritten) << c.typed;
    }
}

// The packed value is year*10000 + month*100 + day, so "31.12.99" gives 19991231. Two-digit years
// pivot at 50: "5.6.49" gives 20490605 and "5.6.50" gives 19500605. Any malformed field gives 0:
// an empty day, only two fields, a three-digit month, a five-digit year or a four-digit day.
TEST(SearchDates, ParseSearchDatePacksYearMonthDay) {
    const struct {
        const char* text;
        long parsed;
    } cases[] = {
        {"31.12.99", 19991231}, {"1.1.2000", 20000101}, {"5.6.49", 20490605}, {"5.6.50", 19500605},
        {"", 0},                {".1.2000", 0},         {"1.1", 0},           {"1.123.2000", 0},
        {"1.1.20000", 0},       {"1234.1.2000", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseSearchDate(c.text), c.parsed) << c.text;
}

TEST(SearchStatements, GroupsBuildBoundConditions) {
    ArchiveSearchGroups groups;
    groups.user = "*mi*";
    groups.dateFrom = "1.1.2000";
    groups.dateTo = "31.12.1999";
    // The user "*mi*" becomes the LIKE parameter "%mi%", compared through LOWER on both sides. The
    // dates were given backwards, so they are swapped: 31.12.1999 binds as 19991231 before
    // 20000101.
    auto built = groupSearchQuery(groups);
    ASSERT_TRUE(std::holds_alternative<std::optional<ArchiveQuery>>(built));
    const ArchiveQuery query = *std::get<std::optional<ArchiveQuery>>(built);
    EXPECT_NE(query.sql.find("LOWER(\"bi_Bearbeiter\") LIKE LOWER(?)"), std::string::npos) << query.sql;
    EXPECT_NE(query.sql.find("\"bi_AktuellTag\" >= ? AND \"bi_AktuellTag\" <= ?"), std::string::npos);
    ASSERT_EQ(query.parameters.size(), 3u);
    EXPECT_EQ(std::get<std::string>(query.parameters[0]), "%mi%");
    EXPECT_EQ(std::get<long long>(query.parameters[1]), 19991231); // the smaller date first
    EXPECT_EQ(std::get<long long>(query.parameters[2]), 20000101);

    // Each refusal names the entry to return to and a message number. A user or number-from that
    // is present but empty gives 0, while a refused date gives 211 for its own entry.
    const struct {
        ArchiveSearchGroups groups;
        ArchiveSearchEntry entry;
        int message;
    } problems[] = {
        {{std::string(), {}, "", {}, ""}, ArchiveSearchEntry::User, 0},
        {{{}, std::string("32.1.2000"), "", {}, ""}, ArchiveSearchEntry::DateFrom, 211},
        {{{}, std::string("1.1.2000"), "1.13.2000", {}, ""}, ArchiveSearchEntry::DateTo, 211},
        {{{}, {}, "", std::string(), ""}, ArchiveSearchEntry::NumberFrom, 0},
    };
    for (const auto& p : problems) {
        auto refused = groupSearchQuery(p.groups);
        ASSERT_TRUE(std::holds_alternative<ArchiveSearchProblem>(refused));
        EXPECT_EQ(std::get<ArchiveSearchProblem>(refused).entry, p.entry);
        EXPECT_EQ(std::get<ArchiveSearchProblem>(refused).message, p.message);
    }
    // With no group filled, the result holds an empty optional instead of a query.
    auto nothing = groupSearchQuery({});
    EXPECT_FALSE(std::get<std::optional<ArchiveQuery>>(nothing).has_value());
}

// The result is nullopt when the value is accepted, otherwise a message number. An id that is not
// a non-negative number gives 200, and "-1" counts as not a number. A date goes through the same
// check and rewrite as CheckSearchDate, giving 211 when refused. Free text is taken as typed.
TEST(SearchStatements, CriterionValuesAreChecked) {
    std::string id = "12", bad = "12a", minusOne = "-1", date = "2000", text = "any";
    EXPECT_EQ(checkCriterionValue(ArchiveField::IdNr, id), std::nullopt);
    EXPECT_EQ(checkCriterionValue(ArchiveField::IdNr, bad), 200);
    EXPECT_EQ(checkCriterionValue(ArchiveField::IdNr, minusOne), 200);
    EXPECT_EQ(checkCriterionValue(ArchiveField::AktuellDatum, date), std::nullopt);
    EXPECT_EQ(date, "1.1.2000");
    std::string badDate = "1.13.2000";
    EXPECT_EQ(checkCriterionValue(ArchiveField::AktuellDatum, badDate), 211);
    EXPECT_EQ(checkCriterionValue(ArchiveField::Text3, text), std::nullopt);
}

// Ten calculations of three users over three dates.
class SearchRuns : public ::testing::TestWithParam<ArchiveBackend> {
protected:
    // Ids 10 to 100 follow the order of the rows. The users differ in case and one contains '%'.
    // The texts contain '%', '_' and a quote, so escaping is exercised.
    void SetUp() override {
        ARCHIVE_OR_SKIP(database, GetParam());
        archive.emplace(database->connection());
        const struct {
            const char* user;
            const char* date;
            const char* text1;
        } rows[] = {
            {"mi", "31.12.1999", "Mill A"},  {"Mike", "1.1.2000", "Mill B"},  {"mi", "1.1.2000", "50% off"},
            {"anna", "2.1.2000", "Pump"},    {"MI", "15.6.2001", "Mill_C"},   {"anna", "15.6.2001", "O'Hara"},
            {"mi", "3.3.2003", "Fan"},       {"bob", "3.3.2003", "Fan"},      {"mi%", "4.4.2004", "Odd"},
            {"bob", "5.5.2005", "Belt"},
        };
        long id = 0;
        for (const auto& row : rows) {
            ArchiveRecord record;
            record.archiveId = ++id * 10;
            record.bearbeiter = row.user;
            record.aktuellDatum = row.date;
            // The text goes into both the first and the third slot, so Text3 criteria see the same
            // text as Text1.
            record.texts[0] = row.text1;
            record.texts[2] = row.text1;
            ASSERT_TRUE(store().write(record, {}, ArchiveSave::New));
        }
    }

    // Ids come back in the order the list returns them. A failing query adds its SQL to the test
    // failure and yields an empty vector.
    std::vector<long> ids(const ArchiveQuery& query) {
        auto rows = store().list(query);
        EXPECT_TRUE(rows) << rows.error() << "\n" << query.sql;
        std::vector<long> found;
        if (rows)
            for (const ArchiveListRow& row : *rows)
                found.push_back(row.archiveId);
        return found;
    }

    // Only filled, valid groups are passed here, since the query is taken from the result without
    // checking for a problem.
    std::vector<long> groups(ArchiveSearchGroups g) {
        auto built = groupSearchQuery(std::move(g));
        return ids(*std::get<std::optional<ArchiveQuery>>(built));
    }

    ArchiveStore& store() { return *archive; }

    std::unique_ptr<ArchiveDatabase> database;
    std::optional<ArchiveStore> archive;
};

TEST_P(SearchRuns, UserListIgnoresCaseAndTakesWildcardsLiterally) {
    // "mi" matches the users mi and MI only (10, 30, 50, 70), neither Mike nor "mi%". A typed '%'
    // is escaped, so only row 90 matches "mi%". In the groups, '*' is the wildcard, so "*mi*" also
    // finds Mike (20) and "mi%" (90).
    EXPECT_EQ(ids(userArchiveQuery("mi")), (std::vector<long>{10, 30, 50, 70}));
    EXPECT_EQ(ids(userArchiveQuery("mi%")), (std::vector<long>{90})); // '%' typed is a character, not a wildcard
    EXPECT_EQ(groups({std::string("*mi*"), {}, "", {}, ""}), (std::vector<long>{10, 20, 30, 50, 70, 90}));
}

// A lone From date matches that day only. "2003" is rewritten to 1.1.2003, so the span to
// 31.12.2004 keeps 70, 80 and 90. Number bounds are swapped like dates: 20 to 10 gives 10 and 20.
// A lone number matches just that id.
TEST_P(SearchRuns, DateAndNumberGroups) {
    const struct {
        const char* name;
        ArchiveSearchGroups groups;
        std::vector<long> expected;
    } cases[] = {
        {"one day", {{}, std::string("1.1.2000"), "", {}, ""}, {20, 30}},
        {"range given backwards", {{}, std::string("1.1.2001"), "31.12.1999", {}, ""}, {10, 20, 30, 40}},
        {"a year", {{}, std::string("2003"), "31.12.2004", {}, ""}, {70, 80, 90}},
        {"user and range", {std::string("mi"), std::string("1.1.2000"), "31.12.2003", {}, ""}, {30, 50, 70}},
        {"numbers 20 to 10", {{}, {}, "", std::string("20"), "10"}, {10, 20}},
        {"one number", {{}, {}, "", std::string("40"), ""}, {40}},
        {"user and number", {std::string("bob"), {}, "", std::string("80"), "100"}, {80, 100}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(groups(c.groups), c.expected) << c.name;
}

// Criteria join with AND unless the fourth member is true, which joins with OR. Text compares
// without regard to case, so "o'hara" finds O'Hara. '*' is the only wildcard, so "Mill_*" finds
// Mill_C but not "Mill A". A date compares as a day number: Less than 1.1.2005 keeps bob's
// 3.3.2003 but not 5.5.2005.
TEST_P(SearchRuns, FreeCriteriaChains) {
    using F = ArchiveField;
    using O = ArchiveOperator;
    const struct {
        const char* name;
        std::vector<ArchiveCriterion> criteria;
        std::vector<long> expected;
    } cases[] = {
        {"user is equal abc, and id greater than 5", {{F::Bearbeiter, O::Equal, "anna"}, {F::IdNr, O::Greater, "45"}},
         {60}},
        {"date is equal", {{F::AktuellDatum, O::Equal, "15.6.2001"}}, {50, 60}},
        {"later date criterion compares as a number",
         {{F::Bearbeiter, O::Equal, "bob"}, {F::AktuellDatum, O::Less, "1.1.2005"}},
         {80}},
        {"or", {{F::IdNr, O::Equal, "10"}, {F::IdNr, O::Equal, "100", true}}, {10, 100}},
        {"text with a quote", {{F::Text1, O::Equal, "o'hara"}}, {60}},
        {"underscore is literal", {{F::Text3, O::Equal, "Mill_*"}}, {50}},
        {"star", {{F::Text1, O::Equal, "mill*"}}, {10, 20, 50}},
        {"not equal", {{F::Bearbeiter, O::NotEqual, "mi"}, {F::IdNr, O::LessEqual, "40"}}, {20, 40}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ids(freeSearchQuery(c.criteria)), c.expected) << c.name;
}

// Each SearchRuns test runs on both backends; the PostgreSQL runs skip where it is not installed.
INSTANTIATE_TEST_SUITE_P(Backends, SearchRuns,
                         ::testing::Values(ArchiveBackend::Sqlite, ArchiveBackend::Postgres), backendName);

} // namespace
} // namespace host::testing
