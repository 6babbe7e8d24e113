// Dialogs over the main window's form view: centred on the view while the window lives, on the desktop
// without it; the variable dialogs show the symbol font's Greek letters only while the view exists.
#include "dialog_ids/D_DEFINI.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/tests/main_window_fixture.h"
#include "platform/ui/scripted_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace host {
namespace {

using namespace platform::ui;
using namespace dialog_ids::d_defini;

class FormViewDialogs : public testing::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(registerVariableDialogs(SUITE_BUILD_DIR));
    }
    void TearDown() override { GreekMode = 0; }

    void openForm() {
        NewFormValues values;
        values.directory = forms().string();
        values.fileName = "KEIL.dlp";
        values.title = "Keilriemen";
        ASSERT_EQ(program.document.NeuesFormularAnlegen(values), 1);
        window->formChanged();
    }
};

Point centreOf(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Centred within what the frame the window manager adds may shift (the offscreen platform reports none).
void expectNear(Point a, Point b) {
    EXPECT_LE(std::abs(a.x - b.x), 4) << a.x << " / " << b.x;
    EXPECT_LE(std::abs(a.y - b.y), 4) << a.y << " / " << b.y;
}

TEST_F(FormViewDialogs, DialogsCentreOverTheFormViewWhileTheWindowLives) {
    window->frame().show();
    const Point view = centreOf(clientRectOnScreen(window->view()));
    const Point desktop = centreOf(desktopRect());
    ASSERT_GT(std::abs(view.x - desktop.x), 20) << "the formula-manager pane stands left of the view";

    ASSERT_TRUE(window->aboutBox().open(&window->frame()));
    expectNear(centreOf(window->aboutBox().dialog().windowRect()), view);
    window->aboutBox().close();

    window.reset();
    AboutBox box;
    ASSERT_TRUE(box.open(nullptr));
    expectNear(centreOf(box.dialog().windowRect()), desktop);
    box.close();
}

// D_DEFINI's Greek picker and a letter typed in Greek mode, as the view's font shows them, and as the system
// font shows the same codes before a form view exists ("\x9f" is alpha's code, Windows-1252's Y diaeresis).
TEST_F(FormViewDialogs, TheGreekLettersShowInTheViewsSymbolFont) {
    struct Case {
        bool withWindow;
        const char* firstCapital; // UTF-8
        const char* firstSmall;
        const char* typedP;
    };
    const Case cases[] = {
        {true, " \xCE\x91", " \xCE\xB1", "\xCF\x80"}, // " Α", " α", "π"
        {false, " \x7F", " \xC5\xB8", "\xC2\xAE"},    // the Windows-1252 characters: DEL, " Ÿ", "®"
    };
    openForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withWindow ? "with the form view" : "without a form view");
        if (!c.withWindow)
            window.reset();
        ScriptedDriver driver;
        driver.onDialog("D_DEFINI", [&](DialogDriver& d) {
            EXPECT_EQ(*d.shownText(kGreekChoice, 0), c.firstCapital);
            EXPECT_EQ(*d.shownText(kGreekChoice, 26), c.firstSmall);
            EXPECT_EQ(*d.shownText(kGreekChoice), c.firstSmall) << "the entry chosen at start";
            EXPECT_TRUE(d.pressKey(kDefName, 112)); // F1: Greek mode
            EXPECT_TRUE(d.type(kDefName, "p"));
            EXPECT_TRUE(d.pressKey(kDefName, 112));
            EXPECT_EQ(*d.shownText(kDefName), c.typedP);
            EXPECT_EQ(*d.dialog().text(kDefName), "\xAE") << "the code stored is the same either way";
            EXPECT_TRUE(d.click(IDCANCEL));
        });
        if (c.withWindow) {
            ASSERT_TRUE(window->frame().menuBar().choose(command::kDefineVariables));
        } else {
            VariableChanges changes;
            EXPECT_EQ(defineVariables(nullptr, changes), 0);
        }
    }
}

} // namespace
} // namespace host
