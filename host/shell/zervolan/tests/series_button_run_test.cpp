// The design-calculation button in the real program: a click runs the series over a belt table, the wait box
// shows the rows, the window cannot be closed meanwhile, and the hits are listed.
#include "common/testing/recording_messages.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/shell/zervolan/tests/zervolan_process.h"
#include "platform/testing/capture_folder.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace host {
namespace {

namespace fs = std::filesystem;

TEST(SeriesButtonRun, AClickRunsTheSeriesOverTheBeltTable) {
    platform::testing::TempDir dir;
    platform::testing::CaptureFolder captures;
    fs::copy_file(fs::path(SUITE_BUILD_DIR) / "ZERVOLAN", dir / "ZERVOLAN");
    fs::copy_file(fs::path(SUITE_BUILD_DIR) / "zervolan.dlg", dir / "zervolan.dlg");
    std::string table = "Typ Laeng\n";
    for (int row = 1; row <= 12; ++row)
        table += "SPZ " + std::to_string(row * 100) + "\t" + std::to_string(row * 100) + "\n";
    dir.write("FORMULAR/riemen.vel", table);
    {
        FormDocument document;
        document.createFormKlassen();
        CurrentFormDocument current(document);
        common::testing::RecordingMessages messages;
        FormBuilder form;
        form.header(1, "Be1.0");
        form.formular({.Titel = "Belt series"});
        const ObjNr belt = form.variable({.Name = "Riemen", .Kurz = "Typ", .Formel = "#riemen.vel -6 Loop_ 1",
                                          .Minimal = "2", .Maximal = "9", .wert = 0});
        const ObjNr length = form.variable({.Name = "Laenge", .Kurz = "L", .Einheit = "mm", .Formel = "Typ*100"});
        form.place(belt, {.x = 40, .y = 60, .labelWidth = 100, .valueWidth = 120});
        form.place(length, {.x = 40, .y = 90, .labelWidth = 100});
        form.button({.Typ = 'a', .x1 = 300, .y1 = 150, .x2 = 400, .y2 = 175, .caption = "Auslegung"});
        // Belts from 500 mm on are listed, counted.
        document.store.InsertObjekt(document.tables.Bedingung,
                                    {std::string("L"), 1, std::string("500"), 0, 0, std::string(),
                                     std::string("Typ"), std::string("treffer.lst 1"), std::string()});
        ASSERT_EQ(form.save((dir / "FORMULAR" / "SERIE.DLP").string()), 1);
    }
    const fs::path wait = captures.path() / "series_warten.png";
    // The window's next action comes while the series runs (the wait box serves events): closing is refused
    // then, and the program ends once the series is over and the user does not save.
    const std::string script = "dialog WARTEN\ncapture " + wait.string() +
                               "\nwindow main\nviewclick 59648 350 162\nclose\nmessagebox no\n";
    EXPECT_EQ(testing::runZervolan(dir.path(), {"SERIE.DLP"}, script, 60000), 0);
    std::ifstream logFile(dir / "ui.log", std::ios::binary);
    const std::string log{std::istreambuf_iterator<char>(logFile), {}};
    EXPECT_NE(log.find("dialog WARTEN"), std::string::npos) << log;
    EXPECT_NE(log.find("dialog WARTEN\nbeep\n"), std::string::npos) << log;
    std::ifstream listFile(dir / "FORMULAR" / "treffer.lst", std::ios::binary);
    const std::string list{std::istreambuf_iterator<char>(listFile), {}};
    EXPECT_EQ(list, "SPZ_500   5\r\nSPZ_600   6\r\nSPZ_700   7\r\nSPZ_800   8\r\nSPZ_900   9\r\n");
}

} // namespace
} // namespace host
