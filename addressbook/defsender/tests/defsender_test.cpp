// defsender: the default sender into a form's table, in-process and as a process on a real exchange table.
#include "addressbook/common/testing/address_database_fixture.h"
#include "addressbook/common/testing/program_run.h"
#include "addressbook/defsender/default_sender.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstring>

namespace addressbook {
namespace {

using testing::AddressDatabaseFixture;
using testing::ProgramRun;

// Creates one QCoreApplication per test process; argc and argv are static because they must
// outlive that object.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "defsender_tests";
    static char* argv[] = {name, nullptr};
    // The instance check lets every process test call this without creating a second application.
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// Only company, street, place, clerk, first mail and first web are set; every other field keeps
// its default.
AdressSatz defaultSender() {
    AdressSatz a;
    a.Firma = "Default & Co";
    a.Strasse = "Weg 3";
    a.Ort = "Ulm";
    a.Bearbeiter = "Maier";
    a.Email_1 = "d@example.com";
    a.Web_1 = "www.d.example";
    return a;
}

// The three slots are _D_11 with status 2 and value 4, inet, and _D_3, which is not a sender
// variable.
TEST(DefaultSender, WritesOnlyTheVariablesTheFormHasAndNothingWithoutADefault) {
    AddressDatabaseFixture fixture;
    const AddressBook book = fixture.book();
    std::vector<DLL6Variable> table(3);
    std::strcpy(table[0].Kurz, "_D_11");
    std::strcpy(table[0].Text, "old");
    table[0].Status = 2;
    table[0].Wert = 4;
    std::strcpy(table[1].Kurz, "inet");
    std::strcpy(table[2].Kurz, "_D_3"); // a customer variable stays

    // The first save does not make the sender the default, so there is nothing to write and _D_11
    // keeps "old".
    ASSERT_TRUE(book.SaveAddress(AddressTable::Absender, defaultSender()));
    EXPECT_EQ(writeDefaultSender(book, table).value(), false);
    EXPECT_STREQ(table[0].Text, "old");

    // Once the sender is the default, only Text changes: Status 2 and Wert 4 survive, inet gets
    // Web_1, and _D_3 stays empty.
    ASSERT_TRUE(book.SaveAddress(AddressTable::Absender, defaultSender(), DefaultChoice::MakeDefault));
    EXPECT_EQ(writeDefaultSender(book, table).value(), true);
    EXPECT_STREQ(table[0].Text, "Default & Co");
    EXPECT_EQ(table[0].Status, 2);
    EXPECT_EQ(table[0].Wert, 4);
    EXPECT_STREQ(table[1].Text, "www.d.example");
    EXPECT_STREQ(table[2].Text, "");
}

TEST(DefaultSenderProgram, FillsTheFormsSenderAndReleasesTheExchange) {
    ensureApplication();
    AddressDatabaseFixture fixture;
    ASSERT_TRUE(fixture.book().SaveAddress(AddressTable::Absender, defaultSender(), DefaultChoice::MakeDefault));
    ProgramRun program("defsender");
    program.fillTable({{"_D_11", "x"}, {"_D_17", "y"}, {"BEARB", "z"}, {"P", "p"}}, 40);
    // The empty script expects no dialog and no message box.
    const auto run = program.run("");
    ASSERT_EQ(run.end, platform::ChainEnd::released) << run.error;
    EXPECT_EQ(ProgramRun::text("_D_11"), "Default & Co");
    // _D_17 is a sender variable with no value in defaultSender, so "y" is overwritten with empty
    // text; P is not a sender variable and keeps "p".
    EXPECT_EQ(ProgramRun::text("_D_17"), "");
    EXPECT_EQ(ProgramRun::text("BEARB"), "Maier");
    EXPECT_EQ(ProgramRun::text("P"), "p");
}

TEST(DefaultSenderProgram, ReleasesTheExchangeWhenTheDatabaseCannotBeReached) {
    ensureApplication();
    AddressDatabaseFixture fixture;
    // With the database file gone, the connection fails and the script's "messagebox ok" answers
    // the error.
    std::filesystem::remove(fixture.databaseFile()); // and the program directory holds none either
    ProgramRun program("defsender");
    program.fillTable({{"_D_11", "kept"}}, 40);
    const auto run = program.run("messagebox ok\n");
    ASSERT_EQ(run.end, platform::ChainEnd::released) << run.error;
    // The form keeps its text, and the log shows the message box under the program's name.
    EXPECT_EQ(ProgramRun::text("_D_11"), "kept");
    EXPECT_NE(program.log().find("messagebox defsender"), std::string::npos) << program.log();
}

// The table holds no variables, so the program returns before any lookup, yet the exchange still
// ends released.
TEST(DefaultSenderProgram, AnEmptyTableIsReleasedWithoutALookUp) {
    ensureApplication();
    AddressDatabaseFixture fixture;
    ProgramRun program("defsender");
    program.fillTable({}, 40);
    const auto run = program.run("");
    ASSERT_EQ(run.end, platform::ChainEnd::released) << run.error;
}

} // namespace
} // namespace addressbook
