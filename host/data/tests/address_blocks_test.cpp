// The sender and customer blocks of the four project forms, filled by the address programs through the exchange
// table: every text comes back into its variable's placement, and BEARB keeps the status the design programs
// read as the access level.
#include "host/data/tests/address_database_seed.h"
#include "host/data/tests/belt_form_road.h"

#include <utility>
#include <vector>

namespace host::testing {
namespace {

namespace fs = std::filesystem;

using Texts = std::vector<std::pair<const char*, const char*>>;

const Texts kCustomer = {{"_D_3", "Pulley Works Ltd"}, {"_D_4", "Mill Lane 4"},       {"_D_5", "LS1 4AB Leeds"},
                         {"_D_6", "J. Smith"},         {"_D_7", "Purchasing"},        {"_D_8", "0113 555"},
                         {"_D_9", "0113 556"},         {"mail1", "smith@example.org"}};

class AddressBlocks : public BeltFormRoad, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        const platform::Status seeded = seedDefaultSender(addresses, SUITE_BUILD_DIR);
        ASSERT_TRUE(seeded) << seeded.error();
        open(GetParam(), {"defsender", "customerdb"});
    }

    platform::testing::SqliteDataSource addresses{"KV_AbsAn"};
};

TEST_P(AddressBlocks, DefaultSenderAndCustomerProgramFillTheBlocks) {
    const int bearbStatus = status("BEARB");
    ASSERT_TRUE(press("defsender.exe", ""));
    for (const auto& [kurz, expected] : kTestSender)
        EXPECT_EQ(text(kurz), expected) << kurz;

    std::string script = "dialog CUSTOMERDB_130\n";
    for (int control = 1000; const auto& [kurz, typed] : kCustomer)
        script += "text " + std::to_string(control++) + " " + typed + "\n";
    ASSERT_TRUE(press("customerdb.exe", script + "click 1\n"));
    for (const auto& [kurz, expected] : kCustomer)
        EXPECT_EQ(text(kurz), expected) << kurz;
    // The customer program leaves the sender as it was, and no program touched BEARB's status.
    EXPECT_EQ(text("_D_11"), "Riemenbau Nord GmbH");
    EXPECT_EQ(status("BEARB"), bearbStatus);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
}

INSTANTIATE_TEST_SUITE_P(ProjectForms, AddressBlocks,
                         ::testing::Values("us_keil2.dlp", "Lumzahn.dlp", "Luripp2.dlp", "Crestil.dlp"));

} // namespace
} // namespace host::testing
