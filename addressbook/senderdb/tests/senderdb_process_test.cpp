// senderdb as a process on a real exchange table and a real address database.
#include "addressbook/common/testing/address_database_fixture.h"
#include "addressbook/common/testing/program_run.h"

#include "dialog_ids/SENDERDB_FORM.h"
#include "platform/ui/testing/application.h"
#include "platform/ui/testing/script_lines.h"

#include <gtest/gtest.h>

namespace addressbook {
namespace {

namespace form = dialog_ids::senderdb_form;
using platform::ui::testing::scriptLine;
using testing::AddressDatabaseFixture;
using testing::FormVariable;
using testing::ProgramRun;

// Nine sender variables plus P, which is not a sender variable and must come through unchanged.
std::vector<FormVariable> senderVariables() {
    return {{"_D_11", "Form GmbH"}, {"_D_12", "Weg 1"},       {"_D_13", "Ulm"},
            {"BEARB", "Maier"},     {"_D_15", "EK"},          {"_D_16", "1"},
            {"_D_17", "2"},         {"mail2", "a@b.example"}, {"inet", "www.form.example"},
            {"P", "other"}};
}

// Language 30 opens SENDERDB_130. Checking the default and clicking Save before OK stores the
// typed sender as the default. The message box line answers the save's confirmation.
TEST(SenderProgram, SavesAsDefaultAndWritesTheEnteredSenderOnOk) {
    platform::ui::testing::testApplication();
    AddressDatabaseFixture fixture;
    ProgramRun program("senderdb");
    program.fillTable(senderVariables(), 30);
    const auto run = program.run("dialog SENDERDB_130\n" + scriptLine("text", form::kCompany, "O'Brien Riemen") +
                                 scriptLine("check", form::kDefault, "1") + scriptLine("click", form::kSave) +
                                 "click 1\n"
                                 "messagebox ok\n");
    ASSERT_EQ(run.end, platform::ChainEnd::released) << run.error;
    // The clerk and P were not edited, so they keep the form's texts.
    EXPECT_EQ(ProgramRun::text("_D_11"), "O'Brien Riemen");
    EXPECT_EQ(ProgramRun::text("BEARB"), "Maier");
    EXPECT_EQ(ProgramRun::text("P"), "other");
    auto def = fixture.book().LoadDefaultSender();
    // On failure the assertion prints the lookup error, or "no default" when the lookup succeeded
    // but found none.
    ASSERT_TRUE(def && *def) << (def ? "no default" : def.error());
    EXPECT_EQ((*def)->Firma, "O'Brien Riemen");
    // Web_1 comes from the form's inet variable, so Save stores the form texts that were not
    // edited as well.
    EXPECT_EQ((*def)->Web_1, "www.form.example");
}

// Language 0 opens the fallback dialog SENDERDB_102. Escape cancels, so the typed company never
// reaches the table.
TEST(SenderProgram, CancelReleasesTheExchangeAndLeavesTheForm) {
    platform::ui::testing::testApplication();
    AddressDatabaseFixture fixture;
    ProgramRun program("senderdb");
    program.fillTable(senderVariables(), 0);
    const auto run = program.run("dialog SENDERDB_102\n" + scriptLine("text", form::kCompany, "changed") + "escape\n");
    ASSERT_EQ(run.end, platform::ChainEnd::released) << run.error;
    EXPECT_EQ(ProgramRun::text("_D_11"), "Form GmbH");
}

} // namespace
} // namespace addressbook
