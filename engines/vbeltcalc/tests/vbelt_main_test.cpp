// The V-belt engine's flow in this process, the test acting as the host of the exchange.
#include "engines/vbeltcalc/vbelt_main.h"

#include "common/message_sink.h"
#include "engines/common/window/engine_templates.h"
#include "platform/base/program_dir.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"
#include "platform/varxch/varxch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engines {
namespace {

namespace fs = std::filesystem;

// Records each message and its caption with whether the host was still waiting on the exchange when it appeared.
class ExchangeAtMessages : public common::MessageSink {
public:
    struct Shown {
        std::string text;
        bool exchangeWorking;
        common::Caption caption;
    };
    ExchangeAtMessages() : install_(*this) {}
    common::MessageAnswer ask(std::string_view text, const common::Caption& caption, common::MessageButtons,
                              common::MessageIcon) override {
        shown.push_back({std::string(text), KALDOR_DLL6_Working() != 0, caption});
        return common::MessageAnswer::Ok;
    }
    std::vector<Shown> shown;

private:
    common::ScopedInstall<common::MessageSink> install_;
};

class VBeltMainTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        for (const auto& entry : fs::directory_iterator(fs::path(SUITE_SOURCE_DIR) / "data"))
            if (entry.path().extension() == ".txt")
                fs::copy_file(entry.path(), dir / entry.path().filename());
        fs::create_directories(dir / "RESULTAT");
        previousDirectory = fs::current_path();
        fs::current_path(dir.path());
        ASSERT_TRUE(platform::ui::loadProgramTemplates(engineDialogs(EngineKind::VBelt), SUITE_BUILD_DIR));
        // A program directory with the engine's templates and no results table.
        fs::copy_file(fs::path(SUITE_BUILD_DIR) / "vbeltcalc.dlg", dir / "vbeltcalc.dlg");
        platform::setProgramDirectory(dir.path());
    }
    void TearDown() override {
        platform::setProgramDirectory({});
        fs::current_path(previousDirectory);
        KALDOR_DLL6_Done();
        KALDOR_DLL6_Intern_DelVar();
    }

    // The variables of a drive that passes the input check, then SD_01.
    static void fillTable() {
        KALDOR_Init_DLL6(nullptr);
        const std::vector<std::pair<const char*, double>> vars{{"P", 10},        {"n1", 1450}, {"i", 2},    {"c2", 1.2},
                                                               {"laufz", 25000}, {"dw1", 99},  {"RTG1", 1}, {"f0", 0},
                                                               {"f1", 0},        {"f2", 0},    {"stdSc", 0}};
        int index = 0;
        for (const auto& [name, value] : vars)
            KALDOR_DLL6_Intern_SetVar(index++, name, 2, value, nullptr);
        KALDOR_Set_DLL6_MaxAnzVar(index);
        KALDOR_Set_DLL6_Benutzt(0);
        KALDOR_DLL6_Intern_SetVar(index, "SD_01", 0, 40, nullptr);
    }

    platform::testing::TempDir dir;
    fs::path previousDirectory;
};

// The results table is missing: the exchange ends first, then the box tells the user, as the engine's steps
// go; the host would otherwise wait on a box it may not see.
TEST_F(VBeltMainTest, ResultsTableNotFoundEndsTheExchangeBeforeItsBox) {
    fillTable();
    ASSERT_TRUE(KALDOR_DLL6_Working());
    ExchangeAtMessages messages;
    AnyPartIsStandard anyPart;
    const VBeltDesignSearch oneDrive = [](VBeltInputs, int, int& solutions, RejectionCounts&, const DesignContext&) {
        solutions = 1;
        return 0;
    };
    platform::ui::ScriptedDriver driver; // the wait dialog opens and closes without a user

    EXPECT_EQ(runBeltEngine(vbeltEngine(oneDrive, anyPart), true), 1);

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Error: vbtable.exe Update not found or not enough memory!");
    EXPECT_FALSE(messages.shown[0].exchangeWorking);
    EXPECT_FALSE(KALDOR_DLL6_Working());
}

// A link planted at the result folder's name is never entered: the run stops before designing, with a box that
// names the folder, and the folder the link points to stays empty.
TEST_F(VBeltMainTest, ALinkAtTheResultFolderStopsTheRunWithABox) {
    fs::remove(dir / "RESULTAT");
    fs::create_directories(dir / "colleague");
    fs::create_directory_symlink(dir / "colleague", dir / "RESULTAT");
    fillTable();
    ExchangeAtMessages messages;
    AnyPartIsStandard anyPart;
    bool designed = false;
    const VBeltDesignSearch search = [&](VBeltInputs, int, int&, RejectionCounts&, const DesignContext&) {
        designed = true;
        return 0;
    };
    platform::ui::ScriptedDriver driver;

    EXPECT_EQ(runBeltEngine(vbeltEngine(search, anyPart), false), 1);

    EXPECT_FALSE(designed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Der Ergebnisordner " + (dir / "RESULTAT").string() +
                                          " kann nicht benutzt werden: a link stands at its name\n"
                                          "Es wird nicht gerechnet.");
    EXPECT_EQ(messages.shown[0].caption, "ZERVOLAN");
    EXPECT_TRUE(fs::is_empty(dir / "colleague"));
    EXPECT_FALSE(KALDOR_DLL6_Working());
}

} // namespace
} // namespace engines
