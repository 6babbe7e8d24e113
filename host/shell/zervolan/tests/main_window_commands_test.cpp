// The main window's settings commands through its menu, keys and command ids: each id reaches its handler,
// the items are grey or enabled by mode and open form, the grid and tip colour reach the view, and the language
// export and import ask before they close the form.
#include "common/testing/recording_messages.h"
#include "dialog_ids/RASTER_DIALOG.h"
#include "host/draw/grid_pattern.h"
#include "host/model/calculation_context.h"
#include "host/model/form_tables.h"
#include "host/shell/dialogs/calls/outside_call_dialogs.h"
#include "host/shell/commands/dll_call_command.h"
#include "host/shell/commands/language_file_dialogs.h"
#include "host/shell/dialogs/common/colour_font_choice.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/dialogs/form/window_dialogs.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/host_main_window.h"
#include "host/shell/zervolan/tests/main_window_fixture.h"
#include "platform/testing/capture_folder.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <filesystem>

namespace host {
namespace {

using namespace platform::ui;
using platform::canvas::Rgb;

// FakeColour stands in for the desktop choosers. colour records the colour it was opened with and
// returns `answer`, so an empty answer behaves like a cancelled chooser. font always returns
// nothing.
class FakeColour final : public DesktopChoosers {
public:
    // The array of sixteen custom colours is left unchanged.
    std::optional<Rgb> colour(const Window*, Rgb initial, std::array<Rgb, 16>&) override {
        shown.push_back(initial);
        return answer;
    }
    std::optional<platform::canvas::LogFont> font(const Window*, const platform::canvas::LogFont&) override {
        return std::nullopt;
    }
    // It starts empty, so the first choice in a test keeps the colour that was already set.
    std::optional<Rgb> answer;
    std::vector<Rgb> shown;
};

// On top of the base fixture's master-mode window, this fixture loads the window and variable
// dialog templates from the build folder. The tests below open those dialogs.
class MainWindowCommands : public testing::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(registerWindowDialogs(SUITE_BUILD_DIR));
        ASSERT_TRUE(registerVariableDialogs(SUITE_BUILD_DIR));
    }

    // openForm creates KEIL.dlp in the fixture's FORMULAR folder and saves it there. Both calls
    // must return 1, and then the window is told that a form is open.
    void openForm() {
        NewFormValues values;
        values.directory = (dir / "FORMULAR").string();
        values.fileName = "KEIL.dlp";
        values.title = "Keilriemen";
        ASSERT_EQ(program.document.NeuesFormularAnlegen(values), 1);
        ASSERT_EQ(program.document.saveAs((dir / "FORMULAR" / "KEIL.dlp").string()), 1);
        // The menu states checked after openForm are read only after this call.
        window->formChanged();
    }
};

// Each id is checked on its own, so a missing handler is reported together with its number.
TEST_F(MainWindowCommands, EveryIdReachesItsHandler) {
    for (int id : {command::kGrid, command::kGridModify, command::kColourVariables, command::kTipColour, command::kTips,
                   command::kDebugList, command::kMaterialDb, command::kStatusSwitchTool, command::kLanguageExport,
                   command::kLanguageImport, command::kClose})
        EXPECT_TRUE(window->hasCommand(id)) << id;
}

// BenutzerModus 0 is master mode and 1 is user mode. For example, mode 1 with a form open enables
// Colour Variables and greys Grid Modify, the call builder and the status tool. Without a form,
// Grid, Tip Colour and Tips stay enabled in both modes.
TEST_F(MainWindowCommands, ItemsAreGreyOrEnabledByModeAndForm) {
    using namespace command;
    const struct {
        int benutzerModus;
        bool form;
        std::vector<int> on;
        std::vector<int> grey;
    } cases[] = {
        {0,
         true,
         {kGrid, kGridModify, kColourVariables, kTipColour, kTips, command::kDllCallBuilder, kStatusSwitchTool},
         {}},
        {0,
         false,
         {kGrid, kTipColour, kTips},
         {kGridModify, kColourVariables, command::kDllCallBuilder, kStatusSwitchTool}},
        {1,
         true,
         {kGrid, kColourVariables, kTipColour, kTips},
         {kGridModify, command::kDllCallBuilder, kStatusSwitchTool}},
        {1,
         false,
         {kGrid, kTipColour, kTips},
         {kGridModify, kColourVariables, command::kDllCallBuilder, kStatusSwitchTool}},
    };
    // All cases run in order on one window and program, so state carries from one case to the
    // next. A form is opened only if none is open, and it is closed only when a case wants none.
    for (const auto& c : cases) {
        program.session.BenutzerModus = c.benutzerModus;
        if (c.form && program.document.AktuellesFormular == 0)
            openForm();
        if (!c.form && program.document.AktuellesFormular != 0) {
            program.document.FormularSchliessen();
            window->formChanged();
        }
        // The refresh runs for every case, so a change of mode alone also reaches the menu.
        window->formChanged();
        for (int id : c.on)
            EXPECT_TRUE(enabled(id)) << id << " mode " << c.benutzerModus << " form " << c.form;
        for (int id : c.grey)
            EXPECT_FALSE(enabled(id)) << id << " mode " << c.benutzerModus << " form " << c.form;
    }
}

// Trace of the grid spacing: RasterWeite starts at 1 with the grid off. Grid turns it to 8. Grid
// Modify with 16 sets 16. Grid turns it off again, back to 1, while RasterAbstand keeps 16. Grid
// sent as a command then restores 16 rather than 8.
TEST_F(MainWindowCommands, TheGridItemsChangeTheStepInUse) {
    openForm();
    ASSERT_EQ(program.pages.RasterWeite, 1);
    ASSERT_TRUE(window->frame().menuBar().choose(command::kGrid));
    EXPECT_EQ(program.pages.RasterWeite, 8);
    // The driver answers RASTER_DIALOG when Grid Modify opens it, selecting "16" as the spacing
    // and confirming with OK.
    ScriptedDriver driver;
    driver.onDialog("RASTER_DIALOG", [](DialogDriver& d) {
        EXPECT_TRUE(d.selectText(dialog_ids::raster_dialog::kSpacing, "16"));
        EXPECT_TRUE(d.click(IDOK));
    });
    ASSERT_TRUE(window->frame().menuBar().choose(command::kGridModify));
    EXPECT_EQ(program.pages.RasterWeite, 16);
    // The form window shows a dot every 16 pixels.
    window->frame().show();
    // The grabbed picture is only saved to the capture folder for viewing; no pixel of it is
    // checked.
    const QImage shown = window->view().qtWidget()->grab().toImage();
    platform::testing::CaptureFolder captures;
    shown.save(QString::fromStdString((captures.path() / "main_window_grid16.png").string()));
    ASSERT_TRUE(window->frame().menuBar().choose(command::kGrid));
    EXPECT_EQ(program.pages.RasterWeite, 1);
    EXPECT_EQ(program.editing.RasterAbstand, 16);
    // A command sent straight to the frame toggles the grid just as the menu choice does.
    window->frame().sendCommand(command::kGrid);
    EXPECT_EQ(program.pages.RasterWeite, 16);
    // The painter's pattern goes back for the other tests.
    ASSERT_TRUE(makeGridPattern(8));
}

// First choice, with no answer: the chooser opens with the view's starting tip colour 255,255,128,
// and that colour stays. Second choice: the answer 200,230,255 reaches both the form view and the
// view.
TEST_F(MainWindowCommands, TheTipColourReachesTheView) {
    FakeColour colours;
    // For the rest of the test, the fake serves every colour request.
    common::ScopedInstall<DesktopChoosers> install(colours);
    ASSERT_TRUE(window->frame().menuBar().choose(command::kTipColour));
    EXPECT_EQ(colours.shown, std::vector<Rgb>{(Rgb{255, 255, 128})}) << "the view's tip colour at first";
    EXPECT_EQ(window->view().tipColour(), std::optional<Rgb>(Rgb{255, 255, 128}));
    colours.answer = Rgb{200, 230, 255};
    ASSERT_TRUE(window->frame().menuBar().choose(command::kTipColour));
    EXPECT_EQ(window->formView().GetTooltipFarbe(), (Rgb{200, 230, 255}));
    EXPECT_EQ(window->view().tipColour(), std::optional<Rgb>(Rgb{200, 230, 255}));
}

// Control+Alt with key code 123 opens D_V_DEBUG and raises the debug level to 1. The status switch
// tool then opens its dialog only in master mode.
TEST_F(MainWindowCommands, TheDebugKeyAndTheStatusToolByMode) {
    openForm();
    ScriptedDriver driver;
    driver.onDialog("D_V_DEBUG", [](DialogDriver& d) { EXPECT_TRUE(d.click(IDOK)); });
    EXPECT_TRUE(window->frame().translateAccelerator(123, KeyModifier::Control | KeyModifier::Alt));
    EXPECT_EQ(calculationContext().settings.debugLevel, 1);
    // The debug level lives in the shared calculation context, which outlives this test, so it is
    // set back to 0.
    calculationContext().settings.debugLevel = 0;

    program.session.BenutzerModus = 1;
    window->frame().sendCommand(command::kStatusSwitchTool);
    // The list of shown dialogs still holds only the debug dialog, which shows that user mode
    // opened nothing.
    EXPECT_EQ(driver.shownDialogs(), std::vector<std::string>{"D_V_DEBUG"}) << "user mode places no buttons";
    program.session.BenutzerModus = 0;
    driver.onDialog("DLG_V_STATUS_UMSCHALTER", [](DialogDriver& d) { EXPECT_TRUE(d.click(IDCANCEL)); });
    window->frame().sendCommand(command::kStatusSwitchTool);
    EXPECT_EQ(driver.shownDialogs().back(), "DLG_V_STATUS_UMSCHALTER");
}

// While the print options dialog is open, the four commands sent to the frame open no dialog and
// show no message. Once it closes, Define Variables opens D_DEFINI again.
TEST_F(MainWindowCommands, ACommandChosenDuringAPrintDoesNotRun) {
    openForm();
    ScriptedDriver driver;
    // While the print's options are open: defining and editing variables, a new number that keeps the values and
    // another print leave the form alone; the help tips still open.
    driver.onDialog("LUMO_DRUCK_SETUP_WD_DLG", [&](DialogDriver& d) {
        for (int id : {command::kDefineVariables, command::kEditVariables, command::kNewIdKeepValues, command::kPrint})
            window->frame().sendCommand(id);
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    ASSERT_TRUE(window->frame().menuBar().choose(command::kPrint));
    // The nested Print also opened no second print dialog.
    EXPECT_EQ(driver.shownDialogs(), std::vector<std::string>{"LUMO_DRUCK_SETUP_WD_DLG"});
    EXPECT_TRUE(messages.shown.empty());
    // After the print the same command runs again.
    driver.onDialog("D_DEFINI", [](DialogDriver& d) { EXPECT_TRUE(d.click(IDCANCEL)); });
    ASSERT_TRUE(window->frame().menuBar().choose(command::kDefineVariables));
    EXPECT_EQ(driver.shownDialogs().back(), "D_DEFINI");
    EXPECT_TRUE(enabled(command::kDefineVariables)) << "the menus keep their look";
}

TEST_F(MainWindowCommands, TheFormLinkItemOpensTheVariableToProgramLinks) {
    // DLG_VAR_DLL_VERKNUPFEN comes from the outside call templates, which this fixture's setup
    // does not load.
    ASSERT_TRUE(registerOutsideCallDialogs(SUITE_BUILD_DIR));
    openForm();
    ScriptedDriver driver;
    driver.onDialog("DLG_VAR_DLL_VERKNUPFEN", [](DialogDriver& d) { EXPECT_TRUE(d.click(IDCANCEL)); });
    ASSERT_TRUE(window->frame().menuBar().choose(command::kFormLink));
    EXPECT_EQ(driver.shownDialogs(), std::vector<std::string>{"DLG_VAR_DLL_VERKNUPFEN"});
}

// Three steps: an unchanged form with No only shows the notice and keeps the form. A changed form
// with Cancel gets the YesNoCancel save question and keeps the form and its flag. No then closes
// the form, clears the flag and opens SPRACH_IMPORT.
TEST_F(MainWindowCommands, TheLanguageExportAsksBeforeItClosesTheForm) {
    openForm();
    ScriptedDriver driver;
    // Unchanged: the form is closed only when the user agrees.
    messages.answer = common::MessageAnswer::No;
    ASSERT_TRUE(window->frame().menuBar().choose(command::kLanguageExport));
    // An unchanged form gets only this notice and no save question.
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Das Formular wird geschlossen"});
    EXPECT_NE(program.document.AktuellesFormular, 0);

    // Changed: the save question with Cancel, which keeps the form and its changes.
    messages.clear();
    program.document.WerteGeaendert = 1;
    messages.answer = common::MessageAnswer::Cancel;
    ASSERT_TRUE(window->frame().menuBar().choose(command::kLanguageImport));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Do you want to save the calculation?");
    EXPECT_EQ(messages.shown[0].buttons, common::MessageButtons::YesNoCancel);
    EXPECT_NE(program.document.AktuellesFormular, 0);
    EXPECT_EQ(program.document.WerteGeaendert, 1);

    // No: the changes go, the form is closed and the dialog runs.
    messages.answer = common::MessageAnswer::No;
    // The import dialog is escaped, but the form was already closed before it opened, so
    // cancelling it does not bring the form back.
    driver.onDialog("SPRACH_IMPORT", [](DialogDriver& d) { d.escape(); });
    ASSERT_TRUE(window->frame().menuBar().choose(command::kLanguageImport));
    EXPECT_EQ(program.document.AktuellesFormular, 0);
    EXPECT_EQ(program.document.WerteGeaendert, 0) << "the discarded changes are not offered again";
}

} // namespace
} // namespace host
