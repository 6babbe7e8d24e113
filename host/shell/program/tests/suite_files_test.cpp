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
        for (const char* name : {"suite/FORMULAR/abtrieb.dta", "suite/RURUVER.SYS", "suite/zervolan_passwords.ini",
                                 "suite/FORMULAR/mine.dlp", "suite/ZERVOLAN", "config/zervolan/recent.ini",
                                 "elsewhere/abtrieb.dta", "elsewhere/RURUVER.SYS"})
            dir.write(name, "x");
    }
    bool suiteFile(const std::string& path) const {
        return isSuiteFile(path, {dir / "suite", dir / "config" / "zervolan"});
    }
    platform::testing::TempDir dir;
};

TEST_F(SuiteFiles, AreFoundUnderEveryNameThatReachesThem) {
    const struct {
        std::string path;
        bool refused;
    } cases[] = {
        {(dir / "suite" / "FORMULAR" / "abtrieb.dta").string(), true},
        {(dir / "suite" / "formular" / "ABTRIEB.DTA").string(), true},
        {"FORMULAR\\Abtrieb.dta", true},
        {"C:\\KALDOR\\FORMULAR\\abtrieb.dta", true},
        {(dir / "suite" / "FORMULAR" / ".." / "ruruver.sys").string(), true},
        {"RURUVER.SYS", true},
        {"Zervolan_Passwords.INI", true},
        {"zervolan", true},
        {(dir / "config" / "zervolan" / "recent.ini").string(), true},
        // The user's own files, files still to come and files outside the suite may be written.
        {(dir / "suite" / "FORMULAR" / "mine.dlp").string(), false},
        {(dir / "suite" / "FORMULAR" / "antrieb.dta").string(), false},
        {"FORMULAR\\new.dlp", false},
        {(dir / "elsewhere" / "abtrieb.dta").string(), false},
        {(dir / "elsewhere" / "RURUVER.SYS").string(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(suiteFile(c.path), c.refused) << c.path;
}

TEST_F(SuiteFiles, ALinkIntoTheSuiteIsTheFileItReaches) {
    fs::create_symlink(dir / "suite" / "RURUVER.SYS", dir / "elsewhere" / "settings-link");
    EXPECT_TRUE(suiteFile((dir / "elsewhere" / "settings-link").string()));
}

} // namespace
} // namespace host
