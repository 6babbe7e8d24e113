// ZERVOLAN with a form that has its own application menu: the bar's buttons (one with the default picture), a
// calculation program entry that recalculates, a printer-configuration entry that prints, and the toggle.
#include "common/testing/recording_messages.h"
#include "host/data/user_menu.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/tests/host_run_fixture.h"
#include "host/shell/zervolan/tests/project_form_road.h"
#include "host/shell/zervolan/tests/zervolan_process.h"
#include "platform/testing/pdf_text.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/testing/script_lines.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace host {
namespace {

namespace fs = std::filesystem;
using platform::ui::testing::scriptLine;

// Fixture for the user-menu run. It fills the suite folder with the player program, two pictures,
// the form X.DLP, its menu X.MEN and its print file X.3PR, all before the test starts the program.
class UserMenuRun : public testing::HostRunTest {
protected:
    void SetUp() override {
        prepareHost({});
        // The player is copied into the suite folder, where the menu entries name it.
        fs::copy_file(fs::path(SUITE_TEST_BIN_DIR) / "varxch_player", dir / "varxch_player");
        fs::create_directories(dir / "BILD");
        makeForm();
        // The first letter picks the colour: "calc.bmp" is filled dark green and "print.bmp" dark
        // blue. Both are 16 by 15 BMP files in BILD.
        for (const char* picture : {"calc.bmp", "print.bmp"}) {
            QImage image(16, 15, QImage::Format_RGB32);
            image.fill(picture[0] == 'c' ? Qt::darkGreen : Qt::darkBlue);
            ASSERT_TRUE(image.save(QString::fromStdString((dir / "BILD" / picture).string()), "BMP"));
        }
        // Entry i becomes button kFirstUserMenuButton + i. The second entry names missing.bmp,
        // which is never written, so its button has to do without its own picture.
        ASSERT_TRUE(writeUserMenu(dir / "FORMULAR" / "X.MEN",
                                  {{kMenuCalculationProgram, "varxch_player.exe play", "calc.bmp", "Calculate"},
                                   {kMenuProgram, "varxch_player.exe", "missing.bmp", "Player"},
                                   {kMenuInternalCommand, "30020", "print.bmp", "Print pages"}}));
        // The print file is written with CRLF line ends.
        dir.write("FORMULAR/X.3PR", "Druckkonfiguration\r\n[Hoch]\r\n1\r\n[Quer]\r\n0\r\n[Count]\r\n1\r\n");
    }

    // vx is handed to the program, which answers 2vx + 1; y = 3vx only when the form is recalculated.
    void makeForm() {
        writeForm("X.DLP", "Menu drive", [](FormBuilder& form) {
            // vx starts at 1, and y is computed from vx by its formula.
            const ObjNr vx = form.variable({.Name = "Program value", .Kurz = "vx", .wert = 1});
            const ObjNr y = form.variable({.Name = "Triple", .Kurz = "y", .Formel = "vx*3"});
            form.place(vx, {.x = 40, .y = 60, .labelWidth = 100});
            form.place(y, {.x = 40, .y = 90, .labelWidth = 100});
        });
    }
};

TEST_F(UserMenuRun, TheFormsMenuRunsAProgramPrintsAndHides) {
    const fs::path shown = dir / "user-menu-shown.png";
    const fs::path hidden = dir / "user-menu-hidden.png";
    const fs::path pdf = dir / "FORMULAR" / "X.pdf";
    // The first lines of the script answer the print dialog and give the PDF path. The main-window
    // part presses the first button, captures, presses the third button, toggles the bar off,
    // captures, toggles it back on, saves and closes.
    const std::string script = "printdialog print\n"
                               "pdf " +
                               pdf.string() +
                               "\n"
                               "window main\n" +
                               scriptLine("toolbutton", command::kFirstUserMenuButton) + "capture " + shown.string() +
                               "\n" + scriptLine("toolbutton", command::kFirstUserMenuButton + 2) +
                               scriptLine("menu", command::kUserMenuToggle) + "capture " + hidden.string() + "\n" +
                               scriptLine("menu", command::kUserMenuToggle) + scriptLine("menu", command::kSave) +
                               "close\n";
    // The run must end with exit code 0 after logging in as the test master.
    EXPECT_EQ(testing::runZervolan(dir.path(), {"X.DLP"}, script, 60000, testing::StartLogin::AsTestMaster), 0);
    const std::string log = read("ui.log");

    // Saved values are keyed by short name, so the checks can ask for "vx" and "y".
    std::map<std::string, double> values;
    for (const auto& [kurz, value] : testing::readSavedForm(dir / "FORMULAR" / "X.DLP").values)
        values[kurz] = value.Wert;
    ASSERT_EQ(values.count("vx"), 1u);
    // Worked values: vx goes from 1 to 2·1 + 1 = 3, and y = 3·3 = 9. The 9 holds only if the form
    // was recalculated after the program answered and before the save.
    EXPECT_DOUBLE_EQ(values.at("vx"), 3);
    EXPECT_DOUBLE_EQ(values.at("y"), 9);
    // The printing entry must have produced exactly one PDF page.
    EXPECT_EQ(platform::testing::pdfPages(read(pdf.string())).size(), 1u);
    // Each capture must load as an image. It is copied out only when SUITE_CAPTURE_DIR is set.
    for (const fs::path& png : {shown, hidden}) {
        EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull()) << png;
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR"))
            fs::copy_file(png, fs::path(keep) / png.filename(), fs::copy_options::overwrite_existing);
    }
}

} // namespace
} // namespace host
