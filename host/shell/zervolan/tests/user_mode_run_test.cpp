// ZERVOLAN as a process of its own in user mode: every shortcut pressed and every menu item chosen over an open
// form opens none of the master's dialogs and changes no file of the suite.
#include "host/shell/program/command_ids.h"
#include "host/shell/program/command_rules.h"
#include "host/shell/zervolan/main_bars.h"
#include "host/shell/zervolan/tests/host_run_fixture.h"
#include "host/shell/zervolan/tests/zervolan_process.h"
#include "platform/base/text_compare.h"
#include "platform/testing/scoped_environment.h"
#include "platform/ui/testing/application.h"
#include "platform/ui/testing/script_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

namespace host {
namespace {

namespace fs = std::filesystem;

// Size and time of every file of the suite folder; the run's own files and the user's settings are left out.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> suiteFiles(const fs::path& dir) {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string relative = fs::relative(entry.path(), dir).generic_string();
        if (!entry.is_regular_file() || relative.starts_with("config/") || relative.starts_with("data/") ||
            relative.starts_with(".") || relative == "ui.log" || relative == "ui.log.used" || relative == "script.txt" || relative == "swept")
            continue;
        files[relative] = {entry.file_size(), entry.last_write_time()};
    }
    return files;
}

// How often the run's log shows the box that refuses a file.
std::size_t refusalsIn(const std::string& shown) {
    const std::string box = "You have no access permission to this file";
    std::size_t refusals = 0;
    for (std::size_t at = shown.find(box); at != std::string::npos; at = shown.find(box, at + 1))
        ++refusals;
    return refusals;
}

class UserModeRun : public testing::HostRunTest {
protected:
    void SetUp() override {
        prepareHost({"variables.dlg", "host_editors.dlg", "host_window.dlg", "host_archive.dlg",
                     "host_outside_calls.dlg", "host_graphics.dlg", "host_text_dialog.dlg"});
        writeForm("KEIL.dlp", "Keilriemen", [](FormBuilder& form) {
            const ObjNr p = form.variable({.Name = "Power", .Kurz = "P", .Einheit = "kW", .wert = 7.5});
            form.place(p, {.x = 40, .y = 60});
        });
        // A shipped project form with its language file beside it.
        for (const char* name : {"Lumzahn.dlp", "Lumzahn.en_"})
            fs::copy_file(fs::path(SUITE_BUILD_DIR) / "FORMULAR" / name, dir / "FORMULAR" / name);
    }
};

TEST_F(UserModeRun, NoShortcutAndNoMenuItemOpensAMastersDialogOrChangesAFile) {
    platform::ui::testing::testApplication();
    // The mail goes out of the suite, the exit ends the run, the material database is another program; the form is
    // closed at the end.
    const std::set<int> leftOut = {command::kMail, command::kMailPages, command::kExit, command::kMaterialDb,
                                   command::kClose};
    std::ostringstream script;
    // The windows a user meets on the way, each cancelled or closed: the form's information (three commands),
    // the print setup of the print and of the page preview, the object listing, the parameters, the variable
    // colour, the new login, the file dialogs of Open (three), Save As (two) and the exports, the tip colour's
    // colour chooser, an error box, and the box that says the archive is not set up in this suite.
    for (const char* dialog : {"D_F_INFO", "D_F_INFO", "D_F_INFO", "LUMO_DRUCK_SETUP_WD_DLG",
                               "LUMO_DRUCK_SETUP_WD_DLG", "D_V_DEBUG", "D_CONFIG", "D_COLOR", "BENUTZER_NAME"})
        script << "dialog " << dialog << "\nescape\n";
    script << "dialog D_FEHLER\nclick 1\n";
    for (int i = 0; i < 7; ++i)
        script << "filedialog cancel\n";
    script << "colourdialog cancel\npreview close\nmessagebox ok\n";
    script << "window main\n";
    for (const platform::ui::Accelerator& key : mainAccelerators())
        if (!leftOut.count(key.command))
            script << "key " << key.virtualKey << " " << key.modifiers << "\n";
    // The menu items a user can choose; the grey ones refuse the choice. The application menu follows the form's
    // own menu, which this form lacks.
    platform::ui::Menu bar(platform::ui::Menu::Kind::Bar);
    for (int id : buildMainMenu(bar))
        if (!leftOut.count(id) && id != command::kUserMenuToggle &&
            commandAllowed(id, {.BenutzerModus = 1, .formOpen = true}))
            script << "menu " << id << "\n";
    script << "menu " << command::kClose << "\n";
    script << "touch " << (dir / "swept").string() << "\n";
    // A first start writes the settings file the suite lacks until then.
    ASSERT_EQ(testing::runZervolan(dir.path(), {}, "window main\nclose\n", 60000), 0) << log();
    const auto before = suiteFiles(dir.path());
    {
        testing::ZervolanProcess host(dir.path(), {"KEIL.dlp"}, script.str());
        // A question left unanswered may keep the window open: the sweep's end is the sign, the process goes with
        // `host`.
        for (int waited = 0; waited < 1200 && !fs::exists(dir / "swept"); ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_TRUE(fs::exists(dir / "swept")) << log();
    }
    const std::string shown = log();
    // The templates of the dialogs the run showed.
    std::set<std::string> dialogs;
    std::istringstream lines(shown);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("dialog "))
            dialogs.insert(line.substr(7, line.find(' ', 7) - 7));
    for (const char* master : {"D_DEFINI", "V_IZUR", "D_VEDIT", "D_LOSCH", "D_V_UBERSICHT", "D_VARSTATUS",
                               "D_VARPLATZ", "DLG_V_STATUS_UMSCHALTER", "D_NEU", "D_ANDERN", "SPRACH_EINGABE",
                               "DLG_SEITE_BESCHRIFTUNG", "VAR_BEDINGUNG", "VAR_VERZWEIGUNG", "SOLVE_FORMULA",
                               "DLG_VAR_DLL_VERKNUPFEN", "DLL_AUFRUF", "DLG_USER_MENU_EDIT", "RASTER_DIALOG",
                               "DATENBANK_CONFIG_EDIT", "MASTERNAME_EINGABE", "SPRACH_EXPORT", "SPRACH_IMPORT",
                               "D_TEXT_ATTRIBUT"})
        EXPECT_EQ(dialogs.count(master), 0u) << master << "\n" << shown;
    EXPECT_EQ(dialogs.count("D_F_INFO"), 1u) << "the user's own dialogs open\n" << shown;
    EXPECT_EQ(suiteFiles(dir.path()), before) << shown;
}

// Save As onto the settings file and onto a table of the form folder that the assistants read: each is refused with
// the reason and another name asked for, whatever the spelling; the name given then is written.
TEST_F(UserModeRun, SaveAsNeverReplacesAFileOfTheSuite) {
    fs::copy_file(fs::path(SUITE_BUILD_DIR) / "FORMULAR" / "abtrieb.dta", dir / "FORMULAR" / "abtrieb.dta");
    ASSERT_EQ(testing::runZervolan(dir.path(), {}, "window main\nclose\n", 60000), 0) << log();
    const std::string settings = read("RURUVER.SYS");
    const std::string table = read("FORMULAR/abtrieb.dta");
    ASSERT_FALSE(settings.empty());
    const std::string script = "filedialog " + (dir / "ruruver.sys").string() + "\nmessagebox ok\n" +
                               "filedialog " + (dir / "formular" / "ABTRIEB.DTA").string() + "\nmessagebox ok\n" +
                               "filedialog " + (dir / "FORMULAR" / "mine.dlp").string() + "\n" +
                               "window main\n" + platform::ui::testing::scriptLine("menu", command::kSaveAs) +
                               "close\n";
    ASSERT_EQ(testing::runZervolan(dir.path(), {"KEIL.dlp"}, script, 60000), 0) << log();
    const std::string shown = log();
    EXPECT_EQ(refusalsIn(shown), 2u) << shown;
    EXPECT_EQ(read("RURUVER.SYS"), settings);
    EXPECT_EQ(read("FORMULAR/abtrieb.dta"), table);
    EXPECT_TRUE(fs::exists(dir / "FORMULAR" / "mine.dlp")) << shown;
}

// Save As onto the names of the password store, the settings and shipped files that are not there (yet), in every
// spelling and through links: each is refused with the reason and another name asked for; nothing is written at
// any of them.
TEST_F(UserModeRun, SaveAsNeverCreatesTheSuitesFiles) {
    ASSERT_EQ(testing::runZervolan(dir.path(), {}, "window main\nclose\n", 60000), 0) << log();
    fs::create_directories(dir / "elsewhere");
    fs::create_symlink(dir / "zervolan_passwords.ini", dir / "elsewhere" / "store-link.ini");
    fs::create_symlink(dir.path(), dir / "elsewhere" / "suite-link");
    const std::string suite = dir.path().string();
    const std::string refused[] = {
        suite + "/zervolan_passwords.ini",
        suite + "/ZERVOLAN_PASSWORDS.INI",
        suite + "/./FORMULAR/../zervolan_passwords.ini",
        suite + "//FORMULAR//..//Zervolan_Passwords.ini",
        suite + "\\FORMULAR\\..\\zervolan_PASSWORDS.ini",
        (dir / "elsewhere" / "store-link.ini").string(),
        (dir / "elsewhere" / "suite-link" / "zervolan_passwords.ini").string(),
        suite + "/config/zervolan/keil.dlp",
        suite + "/WSTDBS/KaldorBerechnung.mdb",
        suite + "/formular/ANTRIEB.DTA",
        suite + "/libvarxch32.so",
    };
    std::string script;
    for (const std::string& name : refused)
        script += "filedialog " + name + "\nmessagebox ok\n";
    script += "filedialog " + (dir / "FORMULAR" / "mine.dlp").string() + "\n" + "window main\n" +
              platform::ui::testing::scriptLine("menu", command::kSaveAs) + "close\n";
    ASSERT_EQ(testing::runZervolan(dir.path(), {"KEIL.dlp"}, script, 60000), 0) << log();
    const std::string shown = log();
    EXPECT_EQ(refusalsIn(shown), std::size(refused)) << shown;
    EXPECT_TRUE(fs::exists(dir / "FORMULAR" / "mine.dlp")) << shown;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(platform::equalsNoCase(name, "zervolan_passwords.ini")) << entry.path();
        EXPECT_NE(name, "keil.dlp") << entry.path();
    }
    for (const char* missing : {"WSTDBS", "FORMULAR/ANTRIEB.DTA", "libvarxch32.so"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir / missing))) << missing;
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(dir / "config" / "zervolan")));
}

// The mail without a mail program, in a folder without the converter: each command says what failed and what to
// do under the suite's caption, and no mail folder stays in the temporary directory.
TEST_F(UserModeRun, MailWithoutAMailProgramSaysSoAndLeavesNothing) {
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "tmp");
    {
        // The run inherits them.
        const platform::testing::ScopedEnvironmentVariable path("PATH", (dir / "bin").string());
        const platform::testing::ScopedEnvironmentVariable tmp("TMPDIR", (dir / "tmp").string());
        ASSERT_EQ(testing::runZervolan(dir.path(), {"KEIL.dlp"},
                                       "messagebox ok\nmessagebox ok\nwindow main\nkey 77 2\n" +
                                           platform::ui::testing::scriptLine("menu", command::kMailPages) + "close\n",
                                       60000),
                  0)
            << log();
    }
    const std::string shown = log();
    EXPECT_NE(shown.find("messagebox ZERVOLAN | No mail program was found"), std::string::npos) << shown;
    EXPECT_NE(shown.find("messagebox ZERVOLAN | The program Wordmail.exe is not installed"), std::string::npos)
        << shown;
    EXPECT_EQ(shown.find("Fehler"), std::string::npos) << shown;
    EXPECT_TRUE(fs::is_empty(dir / "tmp"));
}

} // namespace
} // namespace host
