// The shared fixture of the library's tests.
#include "dblink_fixture.h"

#include "platform/base/encoding.h"

namespace dblink::testing {
namespace {

int recordBox(void* context, const char* text, const char* caption, int icon) {
    static_cast<std::vector<Box>*>(context)->push_back({text, caption ? caption : "<none>", icon});
    return DBLINK_ID_OK;
}

} // namespace

void DbLinkTest::SetUp() {
    // The handler goes in before any library call, so every box shown during the test is recorded;
    // TearDown restores the default handler.
    DBLink_SetMessageBoxHandler(recordBox, &boxes);
    runSql({
        R"(CREATE TABLE "Riemen" ("IDNr" INTEGER, "Profil" VARCHAR(20), "Breite" DOUBLE PRECISION,
            "Zaehne" SMALLINT, "Notiz" TEXT, "Aktiv" BIT, "Datum" DATE, "Zeit" TIME, "Stempel" TIMESTAMP,
            "Code" BIGINT))",
        R"(INSERT INTO "Riemen" VALUES (1, 'T5', 10.5, 20, 'Größe', 1, '2021-03-04', '10:11:12',
            '2021-03-04 10:11:12', 9000000000))",
        R"(INSERT INTO "Riemen" VALUES (2, 'AT10', 25.0, 30, NULL, 0, NULL, NULL, NULL, NULL))",
        R"(INSERT INTO "Riemen" VALUES (3, 'HTD 8M', 30.25, -7, '', 1, NULL, NULL, NULL, NULL))",
    });
}

void DbLinkTest::TearDown() {
    // The table list is freed before the connection is closed.
    Free_ODBC_Tabellen();
    Close_ODBC_DB("");
    DBLink_SetMessageBoxHandler(nullptr, nullptr);
}

void DbLinkTest::runSql(const std::vector<std::string>& statements) {
    // The fixture's texts are written in UTF-8 already; they go in as they stand.
    std::vector<std::string> systemTexts;
    // Each statement passes through utf8ToCp1252 before it reaches the data source.
    for (const auto& sql : statements)
        systemTexts.push_back(platform::utf8ToCp1252(sql));
    const auto status = source.execute(systemTexts);
    ASSERT_TRUE(status) << status.error();
}

// Clearing the boxes means each call returns only the boxes shown since the call before it.
std::vector<std::string> DbLinkTest::takeBoxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : boxes)
        texts.push_back(box.text);
    boxes.clear();
    return texts;
}

} // namespace dblink::testing
