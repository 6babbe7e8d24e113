// Who may run which command: the rules agree with the mode table of the menus, the master's commands are refused
// in user mode, and user mode never writes over a shipped project form or its language files.
#include "common/project_forms.h"
#include "host/draw/form_printing.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/program/command_rules.h"
#include "host/shell/program/host_program.h"
#include "host/shell/program/mode_menus.h"
#include "host/shell/program/shipped_forms.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace host {
namespace {

namespace fs = std::filesystem;

TEST(CommandRules, AgreeWithTheModeTableOfTheMenus) {
    // The items of "&Variables", which the table greys as a whole.
    const int variables[] = {command::kDefineVariables, command::kEditVariables,     command::kDeleteVariables,
                             command::kVariableStatus,  command::kVariablesOverview, command::kConditions,
                             command::kBranches,        command::kSolveFormula,      command::kFormLink};
    for (int mode : {0, 1})
        for (bool form : {false, true}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + (form ? " with a form" : " without a form"));
            const CommandState state{mode, form};
            const ModeMenus menus = UpdateMenusForMode(mode, form);
            for (const ModeMenus::Item& item : menus.items)
                if (item.state != ItemState::Unchanged) {
                    EXPECT_EQ(commandAllowed(item.id, state), item.state == ItemState::Enabled) << item.id;
                }
            for (int id : variables)
                EXPECT_EQ(commandAllowed(id, state), menus.variablesMenu == ItemState::Enabled) << id;
        }
}

TEST(CommandRules, TheMastersCommandsRunInMasterModeOnly) {
    // Defining, editing, deleting and listing variables, the form's language files, a new form, saving over the
    // form's own file, the toolbox, the header and the page titles.
    const int masters[] = {command::kDefineVariables,
                           command::kEditVariables,
                           command::kDeleteVariables,
                           command::kVariablesOverview,
                           command::kLanguageExport,
                           command::kLanguageImport,
                           command::kNew,
                           command::kSave,
                           command::kToolbox,
                           command::kHeader,
                           command::kPageLabels};
    for (int id : masters) {
        ASSERT_TRUE(commandRule(id).has_value()) << id;
        EXPECT_EQ(commandRule(id)->owner, CommandOwner::Master) << id;
        EXPECT_FALSE(commandAllowed(id, {1, true})) << id;
        EXPECT_TRUE(commandAllowed(id, {0, true})) << id;
    }
    // The language files need no open form; the user's commands keep running in user mode.
    EXPECT_TRUE(commandAllowed(command::kLanguageExport, {0, false}));
    for (int id : {command::kOpen, command::kSaveAs, command::kPrint, command::kInformation, command::kDebugList,
                   command::kInputMode})
        EXPECT_TRUE(commandAllowed(id, {1, true})) << id;
    EXPECT_FALSE(commandAllowed(command::kSaveAs, {1, false})) << "Save As needs a form";
    EXPECT_FALSE(commandAllowed(99999, {0, true})) << "an id without a rule never runs";
}

TEST(CommandRules, APrintLetsOnlyCommandsRunThatLeaveTheFormAlone) {
    // Defining and editing variables, a language switch, a new number that keeps the values, the user menu's
    // buttons, another form, a save and a second print would all change what the running print shows.
    const int changing[] = {command::kDefineVariables, command::kEditVariables,    command::kFirstLanguage,
                            command::kNewIdKeepValues, command::kFirstUserMenuButton, command::kOpen,
                            command::kFirstRecentFile, command::kArchiveSave,      command::kArchiveLoad,
                            command::kSave,            command::kPrint,            command::kInputMode,
                            command::kClearInputs};
    for (int id : changing) {
        EXPECT_TRUE(commandAllowed(id, {0, true, false})) << id;
        EXPECT_FALSE(commandAllowed(id, {0, true, true})) << id;
    }
    for (int id : {command::kHelp, command::kAbout, command::kTips, command::kToolbar, command::kStatusBar})
        EXPECT_TRUE(commandAllowed(id, {1, true, true})) << id;
}

TEST(CommandRules, TheStateKnowsWhileAPrintCommandRuns) {
    HostProgram program;
    EXPECT_FALSE(commandState(program).printing);
    {
        PrintJobLock printing;
        EXPECT_TRUE(commandState(program).printing);
    }
    EXPECT_FALSE(commandState(program).printing);
}

class ShippedForms : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir / "FORMULAR");
        fs::create_directories(dir / "elsewhere");
        for (const char* name : {"Lumzahn.dlp", "Lumzahn.en_", "us_keil2.dlp"})
            std::ofstream(dir / "FORMULAR" / name) << "form";
    }
    platform::testing::TempDir dir;
};

TEST_F(ShippedForms, AreFoundUnderEveryNameThatReachesThem) {
    const struct {
        std::string path;
        bool shipped;
    } cases[] = {
        {(dir / "FORMULAR" / "Lumzahn.dlp").string(), true},
        {(dir / "FORMULAR" / "LUMZAHN.DLP").string(), true},
        {(dir / "formular" / "lumzahn.dlp").string(), true},
        {"FORMULAR\\Lumzahn.dlp", true},
        {(dir / "FORMULAR" / "Lumzahn.en_").string(), true},
        {(dir / "FORMULAR" / "Lumzahn.de_").string(), true}, // a language file still to come
        {(dir / "FORMULAR" / "." / "Crestil.dlp").string(), true},
        {(dir / "elsewhere" / ".." / "FORMULAR" / "Luripp2.DLP").string(), true},
        {(dir / "FORMULAR" / "1_Lumzahn.dlp").string(), false},
        {(dir / "FORMULAR" / "mine.dlp").string(), false},
        {(dir / "elsewhere" / "Lumzahn.dlp").string(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isShippedFormFile(c.path, (dir / "FORMULAR").string(), dir.path()), c.shipped) << c.path;
    EXPECT_FALSE(isShippedFormFile((dir / "FORMULAR" / "Lumzahn.dlp").string(), "MISSING", dir.path()));
}

TEST(ShippedFormList, NamesEveryFormTheSuiteBuilds) {
    for (const auto& entry : fs::directory_iterator(fs::path(SUITE_SOURCE_DIR) / "data" / "forms")) {
        if (entry.path().extension() != ".form")
            continue;
        const std::string dlp = entry.path().stem().string() + ".dlp";
        EXPECT_NE(std::find(common::kProjectForms.begin(), common::kProjectForms.end(), dlp),
                  common::kProjectForms.end())
            << dlp;
    }
}

} // namespace
} // namespace host
