// The formula manager of the installed suite in a real ZERVOLAN: the shipped tree, a form's information from the
// context menu, a form opened by a double click, and its DXF symbol writing the drawing with the form's values.
#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/tests/project_form_road.h"
#include "platform/ui/testing/script_lines.h"

#include <gtest/gtest.h>

namespace host {
namespace {

namespace fs = std::filesystem;
using platform::ui::testing::scriptLine;

class FormulaManagerRun : public testing::ProjectFormRoad {};

TEST_F(FormulaManagerRun, AFormFromTheTreeExportsItsDrawing) {
    fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "dialogs/framework/Lumo/tests/two_pulleys.cad",
                  dir / "bild" / "riemen.cad", fs::copy_options::overwrite_existing);
    fs::remove(dir / "bild" / "riemen.DXF");
    const fs::path info = dir / "info.png";
    const fs::path tree = dir / "tree.png";
    // Items in file order: 1 "Tools", 2 the belt-length form, 3 "Drive design" (the last heading, open), 4 the
    // V-belt form.
    const std::string script = scriptLine("popup", command::kFormulaInfo) + "dialog D_F_INFO\ncapture " +
                               info.string() +
                               "\nclick 1\n"
                               "window main\n"
                               "resize 900 1100\n"
                               "rightclick 59649 3\n"
                               "rightclick 59649 4\n"
                               "doubleclick 59649 2\n"
                               "capture " +
                               tree.string() +
                               "\n"
                               "viewclick 59648 360 876\n"
                               "close\n";
    EXPECT_EQ(testing::runZervolan(dir.path(), {}, script, 120000), 0);
    const std::string log = file("ui.log");
    // One menu only: the heading shows none.
    const std::size_t popup = log.find("popup -> " + std::to_string(command::kFormulaInfo));
    ASSERT_NE(popup, std::string::npos) << log;
    EXPECT_EQ(log.find("popup", popup + 1), std::string::npos) << log;
    EXPECT_NE(log.find("dialog D_F_INFO"), std::string::npos) << log;

    const std::string dxf = file("bild/riemen.DXF");
    ASSERT_FALSE(dxf.empty()) << log;
    EXPECT_NE(dxf.find("AC1004"), std::string::npos);
    EXPECT_NE(dxf.find(" 11\r\n19.8000\r\n 21\r\n3.9950\r\n"), std::string::npos) << "the upper belt strand";
    EXPECT_TRUE(dxf.ends_with("  0\r\nEOF\r\n"));
    keep(info, "formula-manager-info-run.png");
    keep(tree, "formula-manager-run.png");
}

} // namespace
} // namespace host
