// ZERVOLAN run as a process through its logins: the user mode at start with the editing commands grey, the master
// mode through the master password, a new master password that holds after a new start, and no file of the
// installation that shows a password.
#include "dialog_ids/BENUTZER_NAME.h"
#include "dialog_ids/D_NEU.h"
#include "dialog_ids/MASTERNAME_EINGABE.h"
#include "dialog_ids/MASTERNAME_WIEDERHOLUNG.h"
#include "dialog_ids/START_BENUTZER_NAME.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/program/password_store.h"
#include "host/shell/zervolan/tests/zervolan_process.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/testing/script_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace host {
namespace {

namespace fs = std::filesystem;
namespace login_ids = dialog_ids::benutzer_name;
namespace master_again_ids = dialog_ids::mastername_wiederholung;
namespace master_ids = dialog_ids::mastername_eingabe;
namespace new_form_ids = dialog_ids::d_neu;
namespace start_ids = dialog_ids::start_benutzer_name;
using platform::ui::testing::scriptLine;

class ZervolanLogin : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"ZERVOLAN", "zervolan.dlg", "host_forms.dlg"})
            fs::copy_file(fs::path(SUITE_BUILD_DIR) / name, dir / name);
        fs::create_directories(dir / "FORMULAR");
    }

    int run(const std::string& script) {
        return testing::runZervolan(dir.path(), {}, script, 60000, testing::StartLogin::InTheScript,
                                    platform::testing::ChildFailures::TheTestReadsThem);
    }

    std::string log() const {
        auto bytes = platform::readFileBytes(dir / "ui.log");
        return bytes ? *bytes : std::string();
    }

    // The failure lines of the driver's log.
    std::vector<std::string> failures() const { return platform::testing::failureLines(log()); }

    platform::testing::TempDir dir;
};

TEST_F(ZervolanLogin, MasterModeOnlyWithTheMasterPasswordAndANewOneHoldsAfterANewStart) {
    // The user mode at start: New is grey. A new login with the delivered master password opens New; the
    // master password is changed.
    const std::string first = "dialog START_BENUTZER_NAME\nclick 1\n" + scriptLine("text", start_ids::kName, "Tester") +
                              "click 1\n"
                              "window main\n" +
                              scriptLine("menu", command::kNew) + scriptLine("menu", command::kNewUserName) +
                              scriptLine("menu", command::kNew) + scriptLine("menu", command::kChangePassword) +
                              "close\n"
                              "dialog BENUTZER_NAME\n" +
                              scriptLine("text", login_ids::kPassword, "Kobalt") +
                              "click 1\n"
                              "dialog D_NEU\n" +
                              scriptLine("click", new_form_ids::kNewCancel) + "dialog MASTERNAME_EINGABE\n" +
                              scriptLine("text", master_ids::kName, "Zink4711") +
                              "click 1\n"
                              "dialog MASTERNAME_WIEDERHOLUNG\n" +
                              scriptLine("text", master_again_ids::kName, "Zink4711") + "click 1\n";
    ASSERT_EQ(run(first), 0) << log();
    std::string shown = log();
    const auto about = shown.find("dialog D_INFO"), login = shown.find("dialog START_BENUTZER_NAME");
    ASSERT_NE(about, std::string::npos) << shown;
    EXPECT_LT(about, login) << "the about box stands under the login";
    EXPECT_EQ(failures(),
              std::vector<std::string>{"failure choose: menu item " + std::to_string(command::kNew) + " is grey"})
        << shown;
    EXPECT_NE(shown.find("dialog D_NEU"), std::string::npos) << shown;
    EXPECT_NE(shown.find("dialog MASTERNAME_WIEDERHOLUNG"), std::string::npos) << shown;
    const fs::path passwords = dir / kPasswordFileName;
    ASSERT_TRUE(fs::exists(passwords));
    EXPECT_EQ(fs::status(passwords).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // A new start: the delivered master password is refused, the new one opens the master mode.
    fs::remove(dir / "ui.log");
    const std::string second = "dialog START_BENUTZER_NAME\n" + scriptLine("text", start_ids::kName, "Tester") +
                               "click 1\n"
                               "window main\n" +
                               scriptLine("menu", command::kNewUserName) + scriptLine("menu", command::kNew) +
                               "close\n"
                               "dialog BENUTZER_NAME\n" +
                               scriptLine("text", login_ids::kPassword, "Kobalt") + "click 1\n" +
                               scriptLine("text", login_ids::kPassword, "Zink4711") +
                               "click 1\n"
                               "messagebox ok\n"
                               "dialog D_NEU\n" +
                               scriptLine("click", new_form_ids::kNewCancel);
    ASSERT_EQ(run(second), 0) << log();
    shown = log();
    EXPECT_TRUE(failures().empty()) << shown;
    EXPECT_NE(shown.find("Wrong password. Leave it empty to log in as a user. -> ok"), std::string::npos) << shown;
    EXPECT_NE(shown.find("dialog D_NEU"), std::string::npos) << shown;

    // No file of the installation, its settings folders or the program shows a password; the test's own script
    // and log are no part of it.
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name == "script.txt" || name == "ui.log")
            continue;
        const std::string bytes = *platform::readFileBytes(entry.path());
        for (const char* password : {"Kobalt", "tewb", "kir38", "Zink4711"})
            EXPECT_EQ(bytes.find(password), std::string::npos) << password << " in " << entry.path();
    }
    EXPECT_NE(platform::readFileBytes(passwords)->find("$argon2id$"), std::string::npos);
}

TEST_F(ZervolanLogin, CancellingTheStartLoginEndsTheProgram) {
    EXPECT_EQ(run("dialog START_BENUTZER_NAME\nescape\nwindow main\nclose\n"), 0);
    EXPECT_TRUE(failures().empty()) << log();
}

} // namespace
} // namespace host
