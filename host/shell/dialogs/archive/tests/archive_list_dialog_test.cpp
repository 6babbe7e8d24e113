// The archive dialog over a stored archive: the user's calculations listed, a search by date, Erase refused for
// another user's calculation, and a search by free criteria.
#include "host/shell/dialogs/archive/archive_list_dialog.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/ARCHIV_LISTE.h"
#include "dialog_ids/DB_KRITERIUM.h"
#include "dialog_ids/DGL_DBS_SUCHEN.h"
#include "host/data/archive_config.h"
#include "host/data/host_archive.h"
#include "host/data/tests/archive_database.h"
#include "host/shell/dialogs/archive/archive_dialogs.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "platform/testing/capture_folder.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"
#include "platform/ui/testing/list_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host::testing {
namespace {

namespace criterion_ids = dialog_ids::db_kriterium;
namespace list_ids = dialog_ids::archiv_liste;
namespace search_ids = dialog_ids::dgl_dbs_suchen;
using platform::ui::DialogDriver;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::ScriptedDriver;
using platform::ui::testing::listItems;

// Gives "<unreadable>" when the text cannot be read, so an EXPECT_EQ on it fails with a readable
// message instead of dereferencing an empty result.
std::string textOf(DialogDriver& d, int id) {
    auto text = d.dialog().text(id);
    return text ? *text : "<unreadable>";
}
// A failed read gives -1, a count no list can have, so any comparison with an expected count
// fails.
int countOf(DialogDriver& d, int id) {
    auto count = d.dialog().count(id);
    return count ? *count : -1;
}
// Callers pass as `otherwise` the opposite of what they expect, so a state that cannot be read
// fails the expectation instead of passing it: the Erase check expects false and passes true.
bool flag(const platform::Result<bool>& value, bool otherwise) { return value ? *value : otherwise; }

// An archive with mi's calculation 1 (customer "O'Brien Mills", dated today) and anna's calculation 5 of
// 2.1.2000; text 1 is labelled "Customer".
class ArchiveListDialogTest : public ::testing::Test {
protected:
    // Both dialog sets are registered before any dialog runs, and the database configuration is
    // written into the same folder that setup() gives as program directory, where the dialogs find
    // the labels they offer as fields.
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerShellDialogs(SUITE_BUILD_DIR));
        ASSERT_TRUE(registerArchiveDialogs(SUITE_BUILD_DIR));
        DatabaseConfig config;
        config[0] = {"KUNDE", "Customer"};
        config[1] = {"", "Order"};
        ASSERT_TRUE(writeDatabaseConfig(dir.path(), config));
        ArchiveRecord own;
        own.archiveId = 1;
        own.bearbeiter = "mi";
        own.produkt = "Archive drive";
        own.aktuellDatum = "12.12.2026";
        own.texts[0] = "O'Brien Mills";
        own.texts[1] = "First";
        ASSERT_TRUE(archive.store()->write(own, {}, ArchiveSave::New));
        ArchiveRecord other;
        other.archiveId = 5;
        other.bearbeiter = "anna";
        other.produkt = "Other drive";
        other.aktuellDatum = "2.1.2000";
        ASSERT_TRUE(archive.store()->write(other, {}, ArchiveSave::New));
    }

    // Both directories point at the temporary folder; only master mode varies, and without it
    // Erase is disabled.
    ArchiveListSetup setup(bool masterMode) {
        return {.user = "mi", .masterMode = masterMode, .programDirectory = dir.path(), .pictureDirectory = dir.path()};
    }

    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
    SqliteArchive database;
    // Members are built in declaration order, so the database exists before `archive` takes its
    // connection, and `installed` is removed before either of them is destroyed.
    HostArchive archive{&database.connection()};
    common::ScopedInstall<CalculationArchive> installed{archive};
};

TEST_F(ArchiveListDialogTest, ListsTheUsersCalculationsSearchesByDateAndRefusesToEraseAnothers) {
    const platform::testing::CaptureFolder captures;
    ScriptedDriver driver;
    std::vector<std::string> firstList, searched;
    driver.onDialog("ARCHIV_LISTE", [&](DialogDriver& d) {
        EXPECT_TRUE(d.capture(captures / "archive_list.png"));
        firstList = listItems(d.dialog(), list_ids::kList);
        EXPECT_EQ(textOf(d, list_ids::kCount), "1 record was found");
        // The search dialog's handler runs inside this click, so the list read right after it is
        // already the searched one.
        EXPECT_TRUE(d.click(list_ids::kSearch)); // search
        searched = listItems(d.dialog(), list_ids::kList);
        // After the search the list holds only anna's calculation, so Erase acts on hers; the
        // refusal shows in the last message, and the record is still there at the end.
        EXPECT_TRUE(d.click(list_ids::kErase)); // erase anna's: refused
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    driver.onDialog("DGL_DBS_SUCHEN", [&](DialogDriver& d) {
        EXPECT_TRUE(d.click(search_ids::kDateBox));
        EXPECT_TRUE(d.setText(search_ids::kDateFrom, "1.1.2000"));
        // The upper end is a bare year; the range still takes in anna's calculation, as the
        // searched list shows.
        EXPECT_TRUE(d.setText(search_ids::kDateTo, "2001"));
        EXPECT_TRUE(d.capture(captures / "archive_search.png"));
        EXPECT_TRUE(d.click(IDOK));
    });
    // Cancel makes the dialog return 0.
    EXPECT_EQ(runArchiveListDialog(nullptr, setup(true)), 0);
    ASSERT_EQ(firstList.size(), 1u);
    // Two calculations are stored, but the first list holds only mi's own; its id is written six
    // digits wide, zero-padded, followed by two spaces.
    EXPECT_EQ(firstList[0].substr(0, 8), "000001  ");
    EXPECT_EQ(firstList[0].back(), 'N');
    ASSERT_EQ(searched.size(), 1u);
    // The user name follows the id, so anna's calculation is found though mi runs the dialog.
    EXPECT_EQ(searched[0].substr(0, 13), "000005  anna ");
    ASSERT_FALSE(messages.texts().empty());
    EXPECT_NE(messages.texts().back().find("another user"), std::string::npos);
    EXPECT_TRUE(*archive.store()->exists(5));
}

TEST_F(ArchiveListDialogTest, FreeCriteriaJoinAndRefuseAnIdThatIsNoNumber) {
    ScriptedDriver driver;
    std::vector<std::string> criteria;
    int found = -1;
    driver.onDialog("ARCHIV_LISTE", [&](DialogDriver& d) {
        EXPECT_FALSE(flag(d.dialog().isEnabled(list_ids::kErase), true)) << "Erase is for master mode";
        EXPECT_TRUE(d.click(list_ids::kSearch));
        found = countOf(d, list_ids::kList);
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    driver.onDialog("DGL_DBS_SUCHEN", [&](DialogDriver& d) {
        // The two clicks on the free box give two criteria, entered through the two DB_KRITERIUM
        // handlers below in the order they are registered.
        EXPECT_TRUE(d.click(search_ids::kFreeBox));
        EXPECT_TRUE(d.click(search_ids::kFreeBox));
        criteria = listItems(d.dialog(), search_ids::kFreeList);
        EXPECT_TRUE(d.click(IDOK));
    });
    driver.onDialog("DB_KRITERIUM", [&](DialogDriver& d) {
        // The first criterion has nothing to join, so And is hidden; the second one shows it.
        EXPECT_FALSE(flag(d.dialog().isShown(criterion_ids::kAnd), true));
        EXPECT_TRUE(d.selectText(criterion_ids::kField, "Customer"));
        // Lower case and a trailing '*' still match "O'Brien Mills": record 1 is the only one
        // meeting both criteria, and exactly one row is found.
        EXPECT_TRUE(d.setText(criterion_ids::kValue, "o'brien*"));
        EXPECT_TRUE(d.click(IDOK));
    });
    driver.onDialog("DB_KRITERIUM", [&](DialogDriver& d) {
        EXPECT_TRUE(flag(d.dialog().isShown(criterion_ids::kAnd), false));
        // The field stays at its preset, ID No., which takes only numbers, so "12a" is refused
        // with "Invalid value" and the dialog stays open for the next value.
        EXPECT_TRUE(d.setText(criterion_ids::kValue, "12a"));
        EXPECT_TRUE(d.click(IDOK)); // refused: not a number
        EXPECT_TRUE(d.setText(criterion_ids::kValue, "5"));
        EXPECT_TRUE(d.selectText(criterion_ids::kOperator, "is less than"));
        EXPECT_TRUE(d.click(IDOK));
    });
    runArchiveListDialog(nullptr, setup(false));
    // Each criterion is listed as field, operator and value, and the second one begins with "and".
    EXPECT_EQ(criteria, (std::vector<std::string>{"Customer is equal o'brien*", "and ID No.  is less than 5"}));
    // Record 5 fails "less than 5" and record 1 meets both criteria.
    EXPECT_EQ(found, 1);
    ASSERT_FALSE(messages.texts().empty());
    EXPECT_EQ(messages.texts().back(), "Invalid value");
}

} // namespace
} // namespace host::testing
