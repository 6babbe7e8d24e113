// Every command of the main window through every path a person has (menu, key, toolbar, toolbox, command message)
// in user and master mode, with and without a form: each runs exactly where its rule allows. Keys typed in a
// dialog are the dialog's: the edit keys work in its fields and no main-window shortcut acts while it is open.
#include "dialog_ids/BENUTZER_NAME.h"
#include "host/shell/commands/login_commands.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/program/command_rules.h"
#include "host/shell/zervolan/main_bars.h"
#include "host/shell/zervolan/tests/main_window_fixture.h"
#include "host/shell/zervolan/user_menu_bar.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/window_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include <functional>
#include <string>
#include <vector>

namespace host {
namespace {

using namespace platform::ui;
namespace login_ids = dialog_ids::benutzer_name;

class CommandAccess : public testing::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Every command records that it ran.
        for (int id : window->commandIds())
            window->replaceCommand(id, [this, id](HostProgram&, const Window*) {
                ran.push_back(id);
                return 1;
            });
    }

    void enterState(int mode, bool form) {
        program.session.BenutzerModus = mode;
        if (form && program.document.AktuellesFormular == 0) {
            NewFormValues values;
            values.directory = forms().string();
            values.fileName = "KEIL.dlp";
            values.title = "Keilriemen";
            ASSERT_EQ(program.document.NeuesFormularAnlegen(values), 1);
            ASSERT_EQ(program.document.saveAs((forms() / "KEIL.dlp").string()), 1);
        }
        if (!form && program.document.AktuellesFormular != 0)
            program.document.FormularSchliessen();
        window->formChanged();
    }

    // Whether `act` ran the command `id`, and nothing else.
    bool runs(int id, const std::function<void()>& act) {
        ran.clear();
        act();
        EXPECT_TRUE(ran.empty() || ran == std::vector<int>{id}) << "another command ran beside " << id;
        return ran == std::vector<int>{id};
    }

    std::vector<int> ran;
};

TEST_F(CommandAccess, EveryCommandHasARule) {
    for (int id : window->commandIds())
        EXPECT_TRUE(commandRule(id).has_value()) << "the command " << id << " has no rule";
}

TEST_F(CommandAccess, EachPathRunsACommandExactlyWhereItsRuleAllows) {
    FrameWindow& frame = window->frame();
    Menu& menu = frame.menuBar();
    // Items that also need something of the machine: recent files, the material database, a user menu.
    const std::vector<int> availableOnly = {command::kFirstRecentFile, command::kMaterialDb, command::kUserMenuToggle};
    const std::vector<Accelerator> keys = mainAccelerators();
    window->toolbox().WerkzeugkastenErzeugen();
    for (int mode : {1, 0})
        for (bool form : {false, true}) {
            SCOPED_TRACE(std::string(mode == 0 ? "master" : "user") + (form ? " with a form" : " without a form"));
            enterState(mode, form);
            const CommandState state = commandState(program);
            for (int id : window->commandIds()) {
                SCOPED_TRACE("command " + std::to_string(id));
                const bool allowed = commandAllowed(id, state);
                EXPECT_EQ(runs(id, [&] { frame.sendCommand(id); }), allowed) << "command message";
                if (menu.hasItem(id)) {
                    const bool reachable = menu.canChoose(id).ok();
                    if (std::find(availableOnly.begin(), availableOnly.end(), id) == availableOnly.end())
                        EXPECT_EQ(reachable, allowed) << "menu item";
                    else
                        EXPECT_TRUE(!reachable || allowed) << "menu item";
                    EXPECT_EQ(runs(id, [&] { menu.choose(id).ok(); }), reachable) << "menu";
                }
                for (const Accelerator& key : keys)
                    if (key.command == id) {
                        EXPECT_EQ(runs(id, [&] { frame.translateAccelerator(key.virtualKey, key.modifiers); }),
                                  allowed)
                            << "key " << key.virtualKey << " with " << key.modifiers;
                    }
                if (ToolBar* bar = frame.toolBarWithButton(id)) {
                    const bool pressable = bar->isShown();
                    EXPECT_EQ(runs(id, [&] { bar->press(id).ok(); }), allowed && pressable)
                        << "button of toolbar " << bar->id();
                }
            }
        }
}

TEST_F(CommandAccess, KeysTypedInADialogAreTheDialogs) {
    program.session.BenutzerModus = 0;
    window->formChanged();
    window->frame().show();
    QApplication::clipboard()->setText("Maier");
    ScriptedDriver driver;
    driver.onDialog("BENUTZER_NAME", [this](DialogDriver& d) {
        const int name = login_ids::kName;
        auto shown = [&] {
            const auto text = d.shownText(name);
            return text ? *text : std::string("?");
        };
        ASSERT_TRUE(d.setText(name, ""));
        // Paste: Ctrl+V and Shift+Insert.
        EXPECT_TRUE(d.pressKey(name, 'V', KeyModifier::Control));
        EXPECT_EQ(shown(), "Maier");
        EXPECT_TRUE(d.pressKey(name, 45, KeyModifier::Shift));
        EXPECT_EQ(shown(), "MaierMaier");
        // Copy (Ctrl+C, Ctrl+Insert) and cut (Ctrl+X, Shift+Delete) what Shift+Home marked.
        const struct {
            int key, modifiers;
            const char* left;
        } edits[] = {{'C', KeyModifier::Control, "Huber"},
                     {45, KeyModifier::Control, "Huber"},
                     {'X', KeyModifier::Control, ""},
                     {46, KeyModifier::Shift, ""}};
        for (const auto& edit : edits) {
            SCOPED_TRACE("key " + std::to_string(edit.key) + " with " + std::to_string(edit.modifiers));
            ASSERT_TRUE(d.setText(name, "Huber"));
            QApplication::clipboard()->clear();
            EXPECT_TRUE(d.pressKey(name, 35));
            EXPECT_TRUE(d.pressKey(name, 36, KeyModifier::Shift));
            EXPECT_TRUE(d.pressKey(name, edit.key, edit.modifiers));
            EXPECT_EQ(shown(), edit.left);
            EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Huber");
        }
        // The main window's shortcuts typed in the field: mail, Open, Exit, define, Insert mode, help, Save As.
        ran.clear();
        const std::pair<int, int> shortcuts[] = {{'M', KeyModifier::Control}, {115, 0}, {121, 0},
                                                 {'D', KeyModifier::Control}, {45, 0},  {112, 0},
                                                 {119, 0},                   {'N', KeyModifier::Control}};
        for (auto [key, modifiers] : shortcuts)
            EXPECT_TRUE(d.pressKey(name, key, modifiers));
        // The same keys pressed on the main window under the modal dialog.
        WindowDriver main(window->frame());
        for (auto [key, modifiers] : shortcuts)
            EXPECT_TRUE(main.pressKey(key, modifiers));
        EXPECT_EQ(ran, std::vector<int>{}) << "a main-window command ran under the dialog";
        EXPECT_TRUE(window->frame().isVisible());
        ASSERT_TRUE(d.setText(name, "Maier"));
        EXPECT_TRUE(d.click(IDOK));
    });
    // The login of "&New User Name..", owned by the main window.
    EXPECT_EQ(newUserNameCommand(program, &window->frame()), 1);
    EXPECT_EQ(program.session.BenutzerName, "Maier");
    // With the dialog gone the main window's keys act again.
    WindowDriver main(window->frame());
    ran.clear();
    EXPECT_TRUE(main.pressKey('M', KeyModifier::Control));
    EXPECT_EQ(ran, std::vector<int>{}) << "the mail needs a form";
    EXPECT_TRUE(main.pressKey(115, 0));
    EXPECT_EQ(ran, std::vector<int>{command::kOpen});
}

} // namespace
} // namespace host
