// The framework skeleton: the command-line maps, and its runs as real processes of a tiny program on a real
// exchange table (silent without a display, the dialog answered by a script, an exception, the exchange handed
// on, a start outside a host). Every run but the handed-on one must release the exchange.
#include "dialogs/framework/common/framework_program.h"
#include "platform/process/exchange_wait.h"
#include "platform/process/program_start.h"
#include "platform/testing/scripted_run.h"
#include "platform/testing/temp_dir.h"
#include "platform/varxch/varxch.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace dialogs::framework {
namespace {

namespace fs = std::filesystem;

TEST(ReadCommandLineTest, ModesAndTemplatesByRule) {
    using enum CommandLineRule;
    const struct {
        CommandLineRule rule;
        const char* line;
        Mode mode;
        std::optional<int> templateId;
        const char* modeWord;
    } cases[] = {
        {Ignored, "", Mode::Dialog, std::nullopt, ""},
        {Ignored, "Silent", Mode::Dialog, std::nullopt, ""},
        {AnyTextSilent, "", Mode::Dialog, std::nullopt, ""},
        {AnyTextSilent, " ", Mode::Silent, std::nullopt, ""},
        {LanguageOrSilent, "SW", Mode::Dialog, 105, ""},
        {LanguageOrSilent, "", Mode::Silent, std::nullopt, ""},
        {LanguageOrSilent, "en", Mode::Silent, std::nullopt, ""},
        {LanguageAlwaysDialog, "ES", Mode::Dialog, 106, ""},
        {LanguageAlwaysDialog, "de", Mode::Dialog, 102, ""},  // compared exactly
        {LanguageAlwaysDialog, "EN ", Mode::Dialog, 102, ""}, // a trailing blank is another text
        {LanguageAlwaysDialog, "", Mode::Dialog, 102, ""},
        {ModeWordAndLanguage, "", Mode::Nothing, std::nullopt, ""},
        {ModeWordAndLanguage, "BreiteFR", Mode::Dialog, 104, "Breite"},
        {ModeWordAndLanguage, "Laenge EN", Mode::Dialog, 103, "Laenge"},
        {ModeWordAndLanguage, "Laenge", Mode::Dialog, 102, "Laenge"},
        {ModeWordAndLanguage, "X", Mode::Dialog, 102, "X"},
        {AlwaysSilent, "DE", Mode::Silent, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.line + "]");
        const CommandLineChoice choice = readCommandLine(c.rule, c.line);
        EXPECT_EQ(choice.mode, c.mode);
        EXPECT_EQ(choice.templateId, c.templateId);
        EXPECT_EQ(choice.modeWord, c.modeWord);
    }
}

class FrameworkRunTest : public ::testing::Test {
protected:
    void SetUp() override { fs::copy_file(fs::path(SUITE_TEST_BIN_DIR) / "framework_probe", dir / "framework_probe"); }

    void TearDown() override {
        KALDOR_DLL6_Done();
        KALDOR_DLL6_Intern_DelVar();
    }

    // n at slot 0 (so that a write of a variable the form lacks would land there), then word; no `tmpl`
    // unless asked.
    static void fillTable(int language, bool withTemplateSlot = false) {
        KALDOR_Init_DLL6(nullptr);
        int index = 0;
        KALDOR_DLL6_Intern_SetVar(index++, "n", 2, 21, nullptr);
        KALDOR_DLL6_Intern_SetVar(index++, "word", 1, 5, "old");
        if (withTemplateSlot)
            KALDOR_DLL6_Intern_SetVar(index++, "tmpl", 0, 0, nullptr);
        KALDOR_Set_DLL6_MaxAnzVar(index);
        KALDOR_Set_DLL6_Benutzt(0);
        KALDOR_DLL6_Intern_SetVar(index, "SD_01", 0, language, nullptr);
    }

    static const DLL6Variable& slot(int index) {
        int count = 0;
        return KALDOR_Init_DLL6(&count)[index];
    }

    // The probe's own variables, besides the script's and log's.
    static std::vector<std::string> probeEnvironment(const std::string& action, bool display) {
        std::vector<std::string> env{"FRAMEWORK_PROBE=" + action};
        if (!display) {
            // No display at all: creating the window system would end the program.
            env.insert(env.end(), {"QT_QPA_PLATFORM=xcb", "DISPLAY=", "WAYLAND_DISPLAY="});
        }
        return env;
    }

    platform::ChainRun run(const std::string& commandLine, const std::string& script, const std::string& action = "",
                           bool display = true) const {
        fs::remove(dir / "ui.log");
        return child.runChain((dir / "framework_probe").string() + commandLine, script,
                              [] { return KALDOR_DLL6_Working(); }, probeEnvironment(action, display));
    }

    std::string log() const { return child.log(); }

    platform::testing::TempDir dir;
    platform::testing::ScriptedChild child{dir.path()};
};

TEST_F(FrameworkRunTest, SilentModeRewritesTextsInTheFormsLanguageWithoutADisplay) {
    const struct {
        int language;
        const char* word;
    } cases[] = {{40, "Deutsch"},  {0, "Deutsch"},   {7, "Deutsch"},  {30, "English"},
                 {36, "Francais"}, {112, "Svenska"}, {109, "Espanol"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        fillTable(c.language);
        const platform::ChainRun result = run("", "", "", false);
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        EXPECT_EQ(log(), "");
        EXPECT_STREQ(slot(1).Text, c.word);
        EXPECT_EQ(slot(1).Wert, 5.0); // the value stays
        EXPECT_EQ(slot(0).Wert, 21.0);
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(FrameworkRunTest, DialogModeWritesOnOkOnlyAndReleases) {
    const struct {
        const char* commandLine;
        const char* answer;
        bool templateSlot;
        double n;         // slot 0 afterwards
        const char* word; // slot 1 afterwards
        double tmpl;      // slot 2 afterwards, when there is one
    } cases[] = {
        {" EN", "ok", true, 42, "English", 103},
        {" SW", "ok", true, 42, "Svenska", 105},
        {" FR", "cancel", true, 21, "old", 0},
        // the form has no `tmpl`: nothing is written for it, slot 0 least of all
        {" ES", "ok", false, 42, "Espanol", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        fillTable(40, c.templateSlot);
        const platform::ChainRun result = run(c.commandLine, std::string("messagebox ") + c.answer + "\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        EXPECT_EQ(log(), std::string("messagebox probe | n = 21 -> ") + c.answer + "\n");
        EXPECT_EQ(slot(0).Wert, c.n);
        EXPECT_STREQ(slot(1).Text, c.word);
        if (c.templateSlot) {
            EXPECT_EQ(slot(2).Wert, c.tmpl);
        }
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(FrameworkRunTest, AfterTheReleaseNothingIsWritten) {
    fillTable(30, true);
    const platform::ChainRun result = run(" EN", "messagebox ok\n", "early");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
    EXPECT_EQ(slot(0).Wert, 21.0);
    EXPECT_EQ(slot(2).Status, 0);
}

TEST_F(FrameworkRunTest, AnExceptionIsReportedAndTheExchangeReleased) {
    fillTable(40);
    const platform::ChainRun result = run(" DE", "messagebox ok\n", "throw");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
    // The exchange is released while the exception leaves the run, before the report is shown.
    for (int i = 0; i < 500 && log().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(log(), "messagebox framework_probe | Unexpected error: probe failure -> ok\n");
    EXPECT_EQ(slot(0).Wert, 21.0);
}

// A program that hands the exchange on ends without releasing it: its chain dies with the exchange open.
TEST_F(FrameworkRunTest, AHandedOnExchangeStaysOpen) {
    fillTable(40);
    const platform::ChainRun result = run(" DE", "", "handon");
    EXPECT_EQ(result.end, platform::ChainEnd::chainDied) << result.error;
    EXPECT_TRUE(KALDOR_DLL6_Working());
}

TEST_F(FrameworkRunTest, OutsideAHostReadsNothingAndSaysSo) {
    fs::remove(dir / "ui.log");
    child.writeScript("messagebox ok\n");
    platform::StartOptions options;
    options.workingDirectory = dir.path();
    options.environment = child.environment();
    options.environment.push_back("FRAMEWORK_PROBE=");
    options.environment.push_back("SUITE_VARXCH_SHM=");
    auto pid = platform::startProgram((dir / "framework_probe").string() + " XX", options);
    ASSERT_TRUE(pid) << pid.error();
    bool ended = false;
    for (int i = 0; i < 500 && !ended; ++i) {
        ended = ::kill(*pid, 0) != 0;
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(log(), "messagebox probe | Fehler WerteAusFormularLesen -> ok\n");
}

} // namespace
} // namespace dialogs::framework
