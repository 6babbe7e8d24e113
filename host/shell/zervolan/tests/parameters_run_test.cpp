// ZERVOLAN in master mode: the parameters and the links of variables to programs reached from the menus.
#include "dialog_ids/D_CONFIG.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/tests/host_run_fixture.h"
#include "host/shell/zervolan/tests/zervolan_process.h"
#include "platform/base/text_file.h"
#include "platform/ui/testing/script_lines.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

namespace host {
namespace {

namespace fs = std::filesystem;
namespace config_ids = dialog_ids::d_config;
using platform::ui::testing::scriptLine;

// Before each test, the outside call templates are copied and LINKS.DLP is written with one
// variable, Power, at 7.5 kW, placed at 40,60.
class ParametersRun : public testing::HostRunTest {
protected:
    void SetUp() override {
        prepareHost({"host_outside_calls.dlg"});
        writeForm("LINKS.DLP", "Links", [](FormBuilder& form) {
            const ObjNr p = form.variable({.Name = "Power", .Kurz = "P", .Einheit = "kW", .wert = 7.5});
            form.place(p, {.x = 40, .y = 60});
        });
    }
};

TEST_F(ParametersRun, AMasterSavesAParameterAndOpensTheProgramLinksFromTheMenus) {
    const fs::path parameters = dir / "parameters.png";
    const fs::path links = dir / "links.png";
    // The "window main" block chooses Parameters, then Form Link, then closes. The dialog blocks
    // follow in the order those commands open them. D_CONFIG gets the automatic jump toggled, a
    // capture and Save, and DLG_VAR_DLL_VERKNUPFEN gets a capture and a click on 2.
    const std::string script = "window main\n" + scriptLine("menu", command::kParameters) +
                               scriptLine("menu", command::kFormLink) +
                               "close\n"
                               "dialog D_CONFIG\n" +
                               scriptLine("click", config_ids::kConfigAutomaticJump) + "capture " +
                               parameters.string() + "\n" + scriptLine("click", config_ids::kConfigSave) +
                               "dialog DLG_VAR_DLL_VERKNUPFEN\n"
                               "capture " +
                               links.string() + "\nclick 2\n";
    EXPECT_EQ(testing::runZervolan(dir.path(), {"LINKS.DLP"}, script, 60000, testing::StartLogin::AsTestMaster), 0);
    const std::string log = read("ui.log");
    EXPECT_NE(log.find("dialog DLG_VAR_DLL_VERKNUPFEN"), std::string::npos) << log;
    // RURUVER.SYS in the installation folder is read line by line. It must have 18 lines, and
    // index 11, the twelfth line, must read "0" once the click has been saved.
    const auto lines = platform::readLines(dir / "RURUVER.SYS");
    ASSERT_TRUE(lines) << lines.error();
    ASSERT_EQ(lines->size(), 18u);
    EXPECT_EQ((*lines)[11], "0") << "automatic jump switched off and saved";
    // Both captures must load as images. When SUITE_CAPTURE_DIR is set they are copied there with
    // a "run-" prefix.
    for (const fs::path& png : {parameters, links}) {
        EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull()) << png;
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR"))
            fs::copy_file(png, fs::path(keep) / ("run-" + png.filename().string()), fs::copy_options::overwrite_existing);
    }
}

} // namespace
} // namespace host
