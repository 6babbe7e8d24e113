// The main window hands the view's mouse to the editing tools: a drag shows on the view's overlay with the
// tool's cursor, a release outside the view cancels it, right clicks go to the context actions in input mode
// and unmark elsewhere, and leaving the marking tool clears the marking.
#include "host/draw/form_elements.h"
#include "host/draw/form_printing.h"
#include "host/draw/form_records.h"
#include "host/draw/tests/current_elements.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/host_main_window.h"
#include "host/shell/zervolan/tests/main_window_fixture.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"
#include "platform/ui/window_driver.h"

#include "common/testing/recording_messages.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace host {
namespace {

using platform::canvas::Point;
using platform::ui::OverlayMark;
using platform::ui::DialogDriver;
using platform::ui::IDOK;
using platform::ui::ScriptedDriver;
using platform::ui::WindowDriver;

class EditingViewWindow : public testing::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        NewFormValues values;
        values.directory = (dir / "FORMULAR").string();
        values.fileName = "EDIT.dlp";
        values.title = "Edit";
        ASSERT_EQ(program.document.NeuesFormularAnlegen(values), 1);
        window->formChanged();
        window->frame().show();
        platform::ui::processPendingEvents();
        program.document.WerteGeaendert = 0;
    }

    int linesOnTheForm() {
        const std::vector<Element> elements = testing::currentElements();
        return static_cast<int>(
            std::count_if(elements.begin(), elements.end(), [](const Element& e) { return e.Typ == 'L'; }));
    }
};

TEST_F(EditingViewWindow, ADragShowsOnTheOverlayAndAReleaseOutsideTheViewCancelsIt) {
    WindowDriver d(window->frame());
    const int view = HostMainWindow::kViewId;
    ASSERT_TRUE(d.sendCommand(command::kLine));
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kLine);

    ASSERT_TRUE(d.pressView(view, {100, 100}));
    ASSERT_TRUE(d.moveView(view, {160, 130}, true));
    ASSERT_EQ(window->view().overlay().size(), 1u);
    EXPECT_EQ(window->view().overlay()[0],
              (OverlayMark{.kind = OverlayMark::Kind::Line, .from = {100, 100}, .to = {160, 130}}));
    EXPECT_EQ(window->view().cursorName(), "PCursor");
    ASSERT_TRUE(d.releaseView(view, {160, 5000}));
    EXPECT_TRUE(window->view().overlay().empty());
    EXPECT_EQ(linesOnTheForm(), 0);
    EXPECT_EQ(program.document.WerteGeaendert, 0);

    ASSERT_TRUE(d.pressView(view, {100, 100}));
    ASSERT_TRUE(d.moveView(view, {160, 130}, true));
    ASSERT_TRUE(d.releaseView(view, {160, 130}));
    EXPECT_TRUE(window->view().overlay().empty());
    EXPECT_EQ(linesOnTheForm(), 1);
    EXPECT_EQ(program.document.WerteGeaendert, 1);
}

TEST_F(EditingViewWindow, RightClicksAndLeavingTheMarkingTool) {
    WindowDriver d(window->frame());
    const int view = HostMainWindow::kViewId;
    std::vector<Point> context;
    program.editing.contextAction = [&](const ToolPointer& p) { context.push_back(p.raw); };
    ASSERT_TRUE(d.sendCommand(command::kRectangle));
    ASSERT_TRUE(d.pressView(view, {100, 100}));
    ASSERT_TRUE(d.releaseView(view, {150, 140}));
    const int rectangle = program.pages.regions.anzahl() - 1;

    // Outside input mode a right click unmarks.
    program.editing.markiert.add(rectangle);
    ASSERT_TRUE(d.rightClickView(view, {300, 300}));
    EXPECT_FALSE(program.editing.markiert.any());
    EXPECT_TRUE(context.empty());

    // In input mode it is the context actions' with the point as clicked.
    selectTool(program.editing, command::kInputMode);
    ASSERT_TRUE(d.rightClickView(view, {123, 107}));
    EXPECT_EQ(context, (std::vector<Point>{Point{123, 107}}));

    // Ctrl+press marks with the marking tool; choosing another tool from it leaves the marking.
    ASSERT_TRUE(d.sendCommand(command::kMark));
    ASSERT_TRUE(d.pressView(view, {120, 120}, platform::ui::KeyModifier::Control));
    EXPECT_EQ(program.editing.markiert.regions(), std::vector<int>{rectangle});
    ASSERT_TRUE(d.sendCommand(command::kLine));
    EXPECT_FALSE(program.editing.markiert.any());
    program.editing.contextAction = nullptr;
}

// A printout shows one state of the form: between its sheets neither the view nor the tools take input.
TEST_F(EditingViewWindow, APrintLocksTheViewAndTheToolsUntilItEnds) {
    for (auto [text, y] : {std::pair{std::string("Seite 1"), 100}, std::pair{std::string("Seite 2"), 990}})
        ASSERT_EQ(TextElementAnlegen(text, 60, y), 1);
    window->formChanged();
    window->toolbox().WerkzeugkastenErzeugen();
    WindowDriver d(window->frame());
    const int view = HostMainWindow::kViewId;
    ASSERT_TRUE(d.sendCommand(command::kLine));
    const auto pdf = dir / "lock.pdf";
    ScriptedDriver driver;
    driver.onDialog("LUMO_DRUCK_SETUP_WD_DLG", [](DialogDriver& options) { EXPECT_TRUE(options.click(IDOK)); });
    driver.answerPrintDialog({.pdfFile = pdf});
    bool betweenSheets = false;
    // The abort dialog shows at the first sheet change, while the job runs.
    driver.onDialog("DLG_DRUCKEN", [&](DialogDriver&) {
        betweenSheets = printJobRunning();
        EXPECT_FALSE(d.pressView(view, {100, 100})) << "the view takes no press";
        EXPECT_TRUE(d.sendCommand(command::kRectangle));
        EXPECT_EQ(program.editing.tools.Werkzeug, command::kLine) << "the tools stay as they were";
        EXPECT_FALSE(window->toolbox().GetWerkzeugkasten()->qtWidget()->isEnabled());
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(d.capture(std::filesystem::path(keep) / "main-while-printing.png"));
        }
    });
    ASSERT_TRUE(d.sendCommand(command::kPrint));
    EXPECT_TRUE(betweenSheets);
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_TRUE(window->toolbox().GetWerkzeugkasten()->qtWidget()->isEnabled());
    ASSERT_TRUE(d.sendCommand(command::kRectangle));
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kRectangle);
    EXPECT_TRUE(d.pressView(view, {100, 100})) << "after the print the view takes input again";
    EXPECT_TRUE(d.releaseView(view, {100, 100}));
}

TEST_F(EditingViewWindow, TheWindowTakesItsToolsAlongWhenItCloses) {
    // The marking and shape tools and the seven groups of placing tools.
    EXPECT_EQ(program.editing.handlers.size(), 9u);
    EXPECT_NE(program.editing.feedback, nullptr);
    window.reset();
    EXPECT_TRUE(program.editing.handlers.empty());
    EXPECT_EQ(program.editing.feedback, nullptr);
    EXPECT_FALSE(program.editing.markierungVerlassen);
}

} // namespace
} // namespace host
