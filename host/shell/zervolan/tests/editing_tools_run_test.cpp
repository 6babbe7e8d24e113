// The master's editing tools in the running program: a line drawn with its rubber band, two rectangles marked
// with a band and moved together, one deleted, the form saved and its records read back.
#include "host/draw/form_records.h"
#include "host/draw/tests/current_elements.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/tests/host_run_fixture.h"
#include "host/shell/zervolan/tests/project_form_road.h"
#include "host/shell/zervolan/tests/zervolan_process.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/testing/script_lines.h"

#include <gtest/gtest.h>

#include <QImage>

#include <map>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;
using platform::ui::testing::scriptLine;

// The stored corners of each element of a type, in record order.
std::map<char, std::vector<std::array<int, 4>>> savedElements(const fs::path& file) {
    // The document gets its form classes and is made current before loading, because
    // currentElements reads the elements of whichever document is current. The recorder collects
    // any messages the load raises.
    FormDocument document;
    document.createFormKlassen();
    CurrentFormDocument current(document);
    common::testing::RecordingMessages messages;
    std::map<char, std::vector<std::array<int, 4>>> out;
    // If FormularLaden does not return 1, the map comes back empty. The expectations below then
    // see empty lists and fail without a crash.
    if (FormularLaden(file.string()) != 1)
        return out;
    // Elements are grouped by their type letter and keep record order within each type. So 'R'
    // lists the rectangles in the order the file stores them.
    for (const Element& e : testing::currentElements())
        out[e.Typ].push_back({e.x1, e.y1, e.x2, e.y2});
    return out;
}

class EditingToolsRun : public testing::HostRunTest {
protected:
    void SetUp() override {
        prepareHost({"host_editors.dlg"});
        // The form has P placed at (40, 60) and three 40 by 20 rectangles. Two sit side by side at
        // y 200 to 220, and the third is below them at y 300 to 320.
        writeForm("TOOLS.DLP", "Tools", [](FormBuilder& form) {
            const ObjNr p = form.variable({.Name = "Power", .Kurz = "P", .Einheit = "kW", .wert = 7.5});
            form.place(p, {.x = 40, .y = 60});
            form.element({.Typ = 'R', .x1 = 100, .y1 = 200, .x2 = 140, .y2 = 220});
            form.element({.Typ = 'R', .x1 = 200, .y1 = 200, .x2 = 240, .y2 = 220});
            form.element({.Typ = 'R', .x1 = 100, .y1 = 300, .x2 = 140, .y2 = 320});
        });
    }
};

TEST_F(EditingToolsRun, ALineDrawnAndElementsMarkedMovedAndDeletedAreSavedAsEdited) {
    const fs::path band = dir / "rubber_band.png";
    const fs::path handles = dir / "marked.png";
    // The line runs from (300, 100) to (380, 140), and the capture comes before the release so the
    // picture shows the band. The marking band from (90, 190) to (250, 230) encloses the two upper
    // rectangles but not the lower one. The move drags from (120, 210) to (140, 240), which is an
    // offset of (20, 30). The delete click at (120, 310) lies inside the lower rectangle.
    const std::string script = "window main\n" + scriptLine("command", command::kLine) +
                               "viewpress 59648 300 100\n"
                               "viewdrag 59648 360 130\n"
                               "viewdrag 59648 380 140\n"
                               "capture " +
                               band.string() +
                               "\n"
                               "viewrelease 59648 380 140\n" +
                               scriptLine("command", command::kMark) +
                               "viewpress 59648 90 190\n"
                               "viewdrag 59648 250 230\n"
                               "viewrelease 59648 250 230\n"
                               "capture " +
                               handles.string() + "\n" + scriptLine("command", command::kMove) +
                               "viewpress 59648 120 210\n"
                               "viewdrag 59648 130 230\n"
                               "viewdrag 59648 140 240\n"
                               "viewrelease 59648 140 240\n" +
                               scriptLine("command", command::kDeleteTool) +
                               "viewpress 59648 120 310\n"
                               "viewrelease 59648 120 310\n" +
                               scriptLine("menu", command::kSave) + "close\n";
    testing::ZervolanProcess run(dir.path(), {"TOOLS.DLP"}, script, testing::StartLogin::AsTestMaster);
    EXPECT_EQ(run.wait(60000), 0);

    // Both pictures must load as images. When SUITE_CAPTURE_DIR is set they are copied there with
    // a "run-" prefix, replacing any earlier copies.
    for (const fs::path& png : {band, handles}) {
        ASSERT_FALSE(QImage(QString::fromStdString(png.string())).isNull()) << png;
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR"))
            fs::copy_file(png, fs::path(keep) / ("run-" + png.filename().string()),
                          fs::copy_options::overwrite_existing);
    }

    auto saved = savedElements(dir / "FORMULAR" / "TOOLS.DLP");
    using Corners = std::vector<std::array<int, 4>>;
    EXPECT_EQ(saved['L'], (Corners{{300, 100, 380, 140}})) << "the line as drawn";
    // Worked: (100, 200, 140, 220) plus (20, 30) gives (120, 230, 160, 250), and (200, 200, 240,
    // 220) gives (220, 230, 260, 250). The rectangle at y 300 no longer appears.
    EXPECT_EQ(saved['R'], (Corners{{120, 230, 160, 250}, {220, 230, 260, 250}}))
        << "the marked pair moved by (20, 30), the third deleted";
}

} // namespace
} // namespace host
