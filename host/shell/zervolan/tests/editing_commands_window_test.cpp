// The main window's header and marked-element commands and its context action: a head edited in header mode,
// kept as a template and put into another form that is saved and read again; the right click of input mode.
#include "common/testing/recording_messages.h"
#include "host/draw/form_elements.h"
#include "host/draw/form_records.h"
#include "host/draw/input_order.h"
#include "host/draw/tests/current_elements.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/shell/dialogs/common/file_dialog.h"
#include "host/shell/commands/header_mode.h"
#include "host/shell/commands/marked_element_commands.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/host_main_window.h"
#include "host/shell/zervolan/tests/main_window_fixture.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace host {
namespace {

namespace fs = std::filesystem;
using namespace platform::ui;

// userName is set before the base SetUp so the fixture starts with that user; the chooser answers
// with names inside forms().
class EditingCommandsWindow : public testing::MainWindowTest {
protected:
    void SetUp() override {
        userName = "Master";
        MainWindowTest::SetUp();
        setFileChooser([this](const Window*, const FileRequest& request) -> std::optional<FileChoice> {
            requests.push_back(request);
            if (chosen.empty())
                return std::nullopt;
            return FileChoice{(forms() / chosen).string()};
        });
    }
    void TearDown() override {
        // The window goes first, then the chooser is cleared and the shared header-mode memory
        // emptied, so no head from one test reaches the next.
        window.reset();
        setFileChooser(nullptr);
        headerModeMemory() = {};
    }

    // A saved form `name` with a rectangle and the input P with the computed M = P*2, opened.
    void openForm(const std::string& name) {
        {
            // The form is built in a separate document made current only inside these braces; once
            // the scope ends, the program's own document loads it from disk.
            FormDocument scratch;
            scratch.createFormKlassen();
            scratch.settings = program.document.document().settings;
            CurrentFormDocument current(scratch);
            FormBuilder form;
            form.header(7, "1.0");
            form.formular({.Titel = name});
            form.element({.Typ = 'R', .x1 = 10, .y1 = 200, .x2 = 400, .y2 = 300});
            // P holds the input 7.5 and M the formula P*2; both are placed inside the rectangle.
            const ObjNr p = form.variable({.Name = "Power", .Kurz = "P", .wert = 7.5});
            const ObjNr m = form.variable({.Name = "Double", .Kurz = "M", .Formel = "P*2"});
            form.place(p, {.x = 40, .y = 220});
            form.place(m, {.x = 40, .y = 250});
            ASSERT_EQ(form.save((forms() / name).string()), 1);
        }
        ASSERT_EQ(program.document.LoadFormIntoView((forms() / name).string()), 1);
        window->formChanged();
    }

    std::vector<FileRequest> requests;
    std::string chosen;
};

TEST_F(EditingCommandsWindow, AHeadEditedInHeaderModeGoesIntoAnotherFormAndIsSavedWithIt) {
    openForm("PUMP.DLP");
    // kHeader switches header mode on; the form's own elements are not listed there.
    window->frame().sendCommand(command::kHeader);
    ASSERT_TRUE(program.pages.KopfModus);
    EXPECT_EQ(testing::currentElementKinds(), "");
    ASSERT_EQ(LinienElementAnlegen({.x1 = 10, .y1 = 20, .x2 = 400, .y2 = 20}), 1);
    ASSERT_EQ(RechteckElementAnlegen({.x1 = 10, .y1 = 10, .x2 = 400, .y2 = 60}), 1);
    chosen = "HEAD.KOP";
    // The second kHeader saves the head as HEAD.KOP and brings PUMP back with no starred elements.
    window->frame().sendCommand(command::kHeader);
    EXPECT_FALSE(program.pages.KopfModus);
    EXPECT_TRUE(fs::exists(forms() / "HEAD.KOP"));
    EXPECT_EQ(program.document.FormularDateiName, "PUMP.DLP") << "the form came back";
    EXPECT_EQ(testing::currentElementKinds().find('*'), std::string::npos) << testing::currentElementKinds();

    openForm("GEAR.DLP");
    chosen = "HEAD.KOP";
    // Loaded into GEAR, the head's line and rectangle appear starred as L* and R*.
    window->frame().sendCommand(command::kHeaderLoad);
    const std::string inserted = testing::currentElementKinds();
    EXPECT_NE(inserted.find("L*"), std::string::npos) << inserted;
    EXPECT_NE(inserted.find("R*"), std::string::npos) << inserted;
    ASSERT_TRUE(window->frame().menuBar().choose(command::kSave));
    ASSERT_EQ(program.document.LoadFormIntoView((forms() / "GEAR.DLP").string()), 1);
    // Saved through the menu and reloaded, GEAR lists the same elements.
    EXPECT_EQ(testing::currentElementKinds(), inserted) << "after save and reopen the head is there";
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().front();
}

TEST_F(EditingCommandsWindow, ClosingTheProgramOffersTheHeadAsATemplateFirst) {
    openForm("PUMP.DLP");
    window->frame().show();
    window->frame().sendCommand(command::kHeader);
    ASSERT_EQ(LinienElementAnlegen({.x1 = 10, .y1 = 20, .x2 = 400, .y2 = 20}), 1);
    // No name and the head kept: the program stays.
    messages.answer = common::MessageAnswer::No;
    // With no file chosen and No as the answer, closing is refused and header mode stays on.
    EXPECT_FALSE(window->frame().close());
    EXPECT_TRUE(program.pages.KopfModus);
    chosen = "LAST.KOP";
    // With LAST.KOP chosen the head is saved and the close goes through.
    EXPECT_TRUE(window->frame().close());
    EXPECT_TRUE(fs::exists(forms() / "LAST.KOP"));
}

TEST_F(EditingCommandsWindow, TheRightClickOfInputModeReachesTheContextActionUntilTheWindowGoes) {
    openForm("PUMP.DLP");
    ASSERT_TRUE(program.editing.contextAction);
    RecordStore& store = recordStore();
    const ObjNr m = store.FindObjekt(formTables().Variable, 0, "Kurz", FieldValue(std::string("M")));
    Placement placement;
    ASSERT_TRUE(readPlacement(store.FindObjekt(formTables().Plazierung, 0, "VarObj", FieldValue(m)), placement));
    // The click goes to the centre of M's region, e.g. left 40 and right 120 give x 80.
    const platform::canvas::Rect hit = program.pages.regions.at(placement.RgnNr);
    program.editing.contextAction({.raw = {(hit.left + hit.right) / 2, (hit.top + hit.bottom) / 2}});
    EXPECT_GE(EingabeFeldIndex(placement.RgnNr), 0) << "the computed value became an input field";
    window.reset();
    // Destroying the window clears the context action.
    EXPECT_FALSE(program.editing.contextAction);
}

TEST_F(EditingCommandsWindow, TheFontCommandIsOpenAndWithoutMarkingAsksNothingButTheFont) {
    openForm("PUMP.DLP");
    auto enabled = window->frame().menuBar().isEnabled(command::kFont);
    ASSERT_TRUE(enabled);
    EXPECT_TRUE(*enabled);
    window->frame().sendCommand(command::kAlignLeft);
    // An alignment without marked elements asks nothing and shows only this box.
    EXPECT_EQ(messages.boxes(), std::vector<std::string>{"First mark elements"});
}

} // namespace
} // namespace host
