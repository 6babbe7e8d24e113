// The files a user may never write over: the installation's list made by the build, and existing files of the
// installation and the settings found under every name that reaches them.
#include "host/shell/program/suite_files.h"

#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace host {
namespace {

namespace fs = std::filesystem;

bool listed(std::string_view file) {
    return std::find(shippedFiles().begin(), shippedFiles().end(), file) != shippedFiles().end();
}

TEST(ShippedFiles, ListWhatTheBuildLaysIntoTheSuiteDirectory) {
    // Data files as they stand, files the build makes from sources, programs and libraries.
    for (const char* file : {"FORMULAR/abtrieb.dta", "PREIS/VB_ST.DAT", "help/en/index.html", "zervolan.dlg",
                             "FORMULAR/us_keil2.dlp", "FORMULAR/Lumzahn.en_", "zahnriem32.mdb",
                             "WSTDBS/KaldorBerechnung.mdb", "ZERVOLAN", "libvarxch32.so"})
        EXPECT_TRUE(listed(file)) << file;
    // The sources and the build's own files stay out of the suite directory.
    for (const char* file : {"forms/Lumzahn.form", "CMakeLists.txt", "FORMULAR/.keep", "generators/preis_files.py",
                             "catalogue/zahnriem32.sql"})
        EXPECT_FALSE(listed(file)) << file;
    for (std::string_view file : shippedFiles())
        EXPECT_TRUE(fs::exists(fs::path(SUITE_BUILD_DIR) / file)) << file << " is listed but not built";
}

class SuiteFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // As delivered: no password store yet, the settings file of a first start, a few shipped files.
        for (const char* name :
             {"suite/FORMULAR/abtrieb.dta", "suite/RURUVER.SYS", "suite/FORMULAR/mine.dlp", "suite/ZERVOLAN",
              "config/zervolan/recent.ini", "elsewhere/abtrieb.dta", "elsewhere/RURUVER.SYS"})
            dir.write(name, "x");
    }
    bool suiteFile(const std::string& path) const {
        return isSuiteFile(path, {dir / "suite", dir / "config" / "zervolan"});
    }
    platform::testing::TempDir dir;
};

TEST_F(SuiteFiles, AreFoundUnderEveryNameThatReachesThemWhetherTheyExistOrNot) {
    const std::string suite = (dir / "suite").string();
    const std::string config = (dir / "config").string();
    const struct {
        std::string path;
        bool refused;
    } cases[] = {
        {suite + "/FORMULAR/abtrieb.dta", true},
        {suite + "/formular/ABTRIEB.DTA", true},
        {"FORMULAR\\Abtrieb.dta", true},
        {"C:\\KALDOR\\FORMULAR\\abtrieb.dta", true},
        {suite + "/FORMULAR/../ruruver.sys", true},
        {"RURUVER.SYS", true},
        {"zervolan", true},
        // The password store, which a delivered suite lacks, in every spelling.
        {"zervolan_passwords.ini", true},
        {"Zervolan_Passwords.INI", true},
        {"./zervolan_passwords.ini", true},
        {"FORMULAR/../zervolan_passwords.ini", true},
        {"FORMULAR//..//ZERVOLAN_PASSWORDS.ini", true},
        {".\\FORMULAR\\..\\zervolan_passwords.ini", true},
        {"C:\\KALDOR\\FORMULAR\\..\\zervolan_passwords.ini", true},
        {suite + "//./zervolan_passwords.ini", true},
        {(dir / "elsewhere" / ".." / "suite" / "zervolan_passwords.INI").string(), true},
        // Shipped files and their folders that are not there (yet).
        {"FORMULAR/antrieb.dta", true},
        {"formular\\ANTRIEB.DTA", true},
        {"WSTDBS/KaldorBerechnung.mdb", true},
        {"wstdbs", true},
        {"LIBVARXCH32.SO", true},
        // The settings folder and whatever is or would be in it.
        {config + "/zervolan", true},
        {config + "/zervolan/recent.ini", true},
        {config + "/ZERVOLAN/new.ini", true},
        {config + "//zervolan/./more/new.ini", true},
        // The user's own files, new files of other names and files outside the suite may be written.
        {suite + "/FORMULAR/mine.dlp", false},
        {"FORMULAR\\new.dlp", false},
        {"zervolan_passwords.ini.txt", false},
        {"zervolan_passwords.de_", false},
        {"FORMULAR/zervolan_passwords.ini", false},
        {(dir / "elsewhere" / "abtrieb.dta").string(), false},
        {(dir / "elsewhere" / "RURUVER.SYS").string(), false},
        {(dir / "elsewhere" / "zervolan_passwords.ini").string(), false},
        {config + "/zervolan.ini", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(suiteFile(c.path), c.refused) << c.path;
}

// A link is followed wherever it stands on the way, the last one too, even when what it names is not there yet.
TEST_F(SuiteFiles, ALinkIsTheFileItReaches) {
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_symlink(dir / "suite" / "RURUVER.SYS", elsewhere / "settings-link");
    fs::create_symlink(dir / "suite" / "zervolan_passwords.ini", elsewhere / "store-link");
    fs::create_symlink("../suite/ZERVOLAN_PASSWORDS.INI", elsewhere / "relative-store-link");
    fs::create_symlink(elsewhere / "store-link", elsewhere / "link-to-a-link");
    fs::create_symlink(dir / "suite", elsewhere / "suite-link");
    fs::create_symlink(dir / "config" / "zervolan", elsewhere / "settings-folder-link");
    fs::create_symlink(dir / "suite" / "FORMULAR" / "antrieb.dta", elsewhere / "shipped-link");
    fs::create_symlink(elsewhere / "loop", elsewhere / "loop");
    // The archive folder kept on another disk by the suite's owner: the shipped file is where the link leads.
    fs::create_directories(dir / "disk" / "WSTDBS");
    fs::create_symlink(dir / "disk" / "WSTDBS", dir / "suite" / "WSTDBS");
    const struct {
        fs::path path;
        bool refused;
    } cases[] = {
        {elsewhere / "settings-link", true},
        {elsewhere / "store-link", true},
        {elsewhere / "relative-store-link", true},
        {elsewhere / "link-to-a-link", true},
        {elsewhere / "suite-link" / "zervolan_passwords.ini", true},
        {elsewhere / "suite-link" / "formular" / "Antrieb.dta", true},
        {elsewhere / "settings-folder-link" / "new.ini", true},
        {elsewhere / "shipped-link", true},
        {dir / "disk" / "WSTDBS" / "KaldorBerechnung.mdb", true},
        {dir / "disk" / "wstdbs" / "kaldorberechnung.MDB", true},
        {elsewhere / "suite-link" / "FORMULAR" / "mine.dlp", false},
        {elsewhere / "loop", false},
        {dir / "disk" / "KaldorBerechnung.mdb", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(suiteFile(c.path.string()), c.refused) << c.path;
}

} // namespace
} // namespace host
