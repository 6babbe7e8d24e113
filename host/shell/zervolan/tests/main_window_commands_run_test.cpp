// The grid commands in the running program: the spacing chosen in its dialog, the grid switched on, and the
// form window painted with it.
#include "common/testing/recording_messages.h"
#include "dialog_ids/RASTER_DIALOG.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/tests/host_run_fixture.h"
#include "host/shell/zervolan/tests/zervolan_process.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/testing/script_lines.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

namespace host {
namespace {

using platform::ui::testing::scriptLine;

namespace fs = std::filesystem;

// The fixture supplies a temporary installation folder holding the program and dialog files copied
// from the build, a FORMULAR folder, and the forms each test writes there.
class MainWindowCommandsRun : public testing::HostRunTest {};

TEST_F(MainWindowCommandsRun, TheGridDialogAndToggleReachTheFormWindow) {
    prepareHost({"host_window.dlg"});
    // The builder callback adds nothing, so the form holds only its header and its title "Grid".
    writeForm("GRID.DLP", "Grid", [](FormBuilder&) {});
    const fs::path shown = dir / "grid.png";
    // The "window main" block chooses Grid Modify, then Grid, then captures and closes. The
    // RASTER_DIALOG block answers the dialog that Grid Modify opens by setting the spacing to 20
    // and clicking 1. The capture therefore shows the form window after both the spacing and the
    // toggle have run.
    const std::string script = "window main\n" + scriptLine("menu", command::kGridModify) +
                               scriptLine("menu", command::kGrid) + "capture " + shown.string() +
                               "\nclose\n"
                               "dialog RASTER_DIALOG\n" +
                               scriptLine("selecttext", dialog_ids::raster_dialog::kSpacing, "20") + "click 1\n";
    // The start login is left to the helper as the test master, so the script can open at the main
    // window instead of at START_BENUTZER_NAME.
    EXPECT_EQ(testing::runZervolan(dir.path(), {"GRID.DLP"}, script, 60000, testing::StartLogin::AsTestMaster), 0);
    const std::string log = read("ui.log");
    EXPECT_NE(log.find("dialog RASTER_DIALOG"), std::string::npos) << log;
    const QImage image(QString::fromStdString(shown.string()));
    // A missing or unreadable capture loads as a null image, and the run's log is printed to show
    // what happened.
    ASSERT_FALSE(image.isNull()) << log;
    // The picture is kept outside the temporary folder only when SUITE_CAPTURE_DIR is set.
    // overwrite_existing lets a later run replace it.
    if (const char* keep = std::getenv("SUITE_CAPTURE_DIR"))
        fs::copy_file(shown, fs::path(keep) / "run-main-grid20.png", fs::copy_options::overwrite_existing);
}

} // namespace
} // namespace host
