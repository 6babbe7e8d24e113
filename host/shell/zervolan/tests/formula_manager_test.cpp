// The formula-manager pane of the main window: the tree from FManager.sel and a merge file, opening a form by a
// double click (and again, which reloads it), the context menu on forms only, and "Info...".
#include "common/testing/recording_messages.h"
#include "dialog_ids/D_F_INFO.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/dialogs/form/form_dialogs.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/host_main_window.h"
#include "host/shell/zervolan/main_bars.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"
#include "platform/ui/window_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

using namespace platform::ui;
namespace fs = std::filesystem;

// Each test gets a fresh temporary directory holding FORMULAR with two saved forms, a selection
// file and a merge file. open() then starts the program there and builds the main window with its
// tree.
class FormulaManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerShellDialogs(SUITE_BUILD_DIR));
        ASSERT_TRUE(registerFormDialogs(SUITE_BUILD_DIR));
        fs::create_directories(dir / "FORMULAR");
        makeForm("DRIVE.DLP", "Demo drive");
        makeForm("belt.dlp", "Belt length");
        // Each line holds a quoted text, an optional file in brackets, then a level. Level 0 items
        // are the roots "Tools" and "Drives", and level 1 items are forms under the root before
        // them. The "#" line is a comment.
        dir.write("FManager.sel", "# the forms of this test\r\n"
                                  "\"Tools\" 0\r\n"
                                  "\"Belt length\" [belt.dlp] 1\r\n"
                                  "\"Drives\" 0\r\n"
                                  "\"Zeta drive\" [DRIVE.DLP] 1\r\n");
        // The merge file adds a second item for DRIVE.DLP. The first test shows it lands under
        // "Drives" and that the file is gone once the program has started.
        dir.write("extra.dfm", "\"Alpha drive\" [DRIVE.DLP] 1\r\n");
    }

    void makeForm(const std::string& name, const std::string& title) {
        FormDocument document;
        document.createFormKlassen();
        CurrentFormDocument current(document);
        common::testing::RecordingMessages quiet;
        FormBuilder form;
        // The 77 in the header is the id number the Info dialog later shows for "Demo drive".
        form.header(77, "Be1.0");
        form.formular({.Titel = title, .Beschreib = "A form of the tree"});
        form.variable({.Name = "Power", .Kurz = "P", .wert = 7.5});
        ASSERT_EQ(form.save((dir / "FORMULAR" / name).string()), 1);
    }

    void open() {
        ASSERT_TRUE(program.start({}, dir.path()));
        window = std::make_unique<HostMainWindow>(program);
        tree = WindowDriver(window->frame()).treeView(59649);
        ASSERT_NE(tree, nullptr);
    }

    // "text:image" of the children of `item` (0: the roots) in the order shown.
    std::vector<std::string> children(int item) {
        // The walk ends when firstChild or nextSibling returns 0, so an item without children
        // yields an empty list. Each entry reads like "Drives:1".
        std::vector<std::string> out;
        for (int k = tree->firstChild(item); k != 0; k = tree->nextSibling(k))
            out.push_back(*tree->itemText(k) + ":" + std::to_string(*tree->itemImage(k)));
        return out;
    }

    // Item ids are scanned from 1 to count, and items without text are skipped. The first match
    // wins, and 0 means no item has that text.
    int itemNamed(const std::string& text) {
        for (int k = 1; k <= tree->count(); ++k)
            if (tree->itemText(k) && *tree->itemText(k) == text)
                return k;
        return 0;
    }

    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
    HostProgram program;
    std::unique_ptr<HostMainWindow> window;
    TreeView* tree = nullptr;
};

// The roots keep file order with images 0 and 1. Under "Drives", "Alpha drive" from the merge file
// sorts before "Zeta drive", even though Zeta was read first.
TEST_F(FormulaManagerTest, TheTreeComesFromTheSelectionFileAndItsMergeFile) {
    open();
    EXPECT_FALSE(fs::exists(dir / "extra.dfm"));
    EXPECT_EQ(children(0), (std::vector<std::string>{"Tools:0", "Drives:1"}));
    // Only the last root's children are sorted, and only it is open.
    EXPECT_EQ(children(itemNamed("Drives")), (std::vector<std::string>{"Alpha drive:2", "Zeta drive:2"}));
    EXPECT_TRUE(*tree->isExpanded(itemNamed("Drives")));
    EXPECT_FALSE(*tree->isExpanded(itemNamed("Tools")));
    EXPECT_TRUE(messages.shown.empty());

    if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
        EXPECT_TRUE(WindowDriver(window->frame()).capture(fs::path(keep) / "formula-manager-tree.png"));
    }
}

// Double-clicking the heading still reports success but leaves AktuellesFormular at 0. The caption
// must begin with the form's title "Demo drive".
TEST_F(FormulaManagerTest, ADoubleClickOpensTheFormAndMarksIt) {
    open();
    const int zeta = itemNamed("Zeta drive"), alpha = itemNamed("Alpha drive");
    ScriptedDriver driver;
    ASSERT_TRUE(tree->doubleClick(itemNamed("Drives"))) << "a heading opens nothing";
    EXPECT_EQ(program.document.AktuellesFormular, 0);

    ASSERT_TRUE(tree->doubleClick(zeta));
    EXPECT_NE(program.document.AktuellesFormular, 0);
    EXPECT_EQ(window->formulaManager().AuswahlDatei(), "DRIVE.DLP");
    EXPECT_EQ(*tree->itemImage(zeta), FormulaManager::kLoadedForm);
    EXPECT_EQ(window->frame().caption().find("Demo drive"), 0u) << window->frame().caption();

    // The same file again reloads it; the mark moves to the item that opened it.
    ASSERT_TRUE(tree->doubleClick(alpha));
    EXPECT_EQ(*tree->itemImage(alpha), FormulaManager::kLoadedForm);
    EXPECT_EQ(*tree->itemImage(zeta), FormulaManager::kForm);
    EXPECT_EQ(window->formulaManager().GeladenerEintrag(), alpha);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FormulaManagerTest, TheTreeFollowsAFormOpenedAnotherWay) {
    open();
    ScriptedDriver driver;
    ASSERT_TRUE(tree->doubleClick(itemNamed("Belt length")));
    // File, Open: the tree's first entry of that file is marked and chosen, the other one no longer.
    driver.answerFileDialog({.path = dir / "FORMULAR" / "DRIVE.DLP"});
    ASSERT_TRUE(WindowDriver(window->frame()).sendCommand(command::kOpen));
    // Alpha is the first item for DRIVE.DLP in tree order, since it sorts before Zeta, so File,
    // Open marks and selects it.
    const int alpha = itemNamed("Alpha drive");
    EXPECT_EQ(*tree->itemImage(itemNamed("Belt length")), FormulaManager::kForm);
    EXPECT_EQ(*tree->itemImage(alpha), FormulaManager::kLoadedForm);
    EXPECT_EQ(tree->selectedItem(), alpha);
    EXPECT_EQ(window->formulaManager().GeladenerEintrag(), alpha);
    // Closed: nothing is marked or chosen.
    ASSERT_TRUE(WindowDriver(window->frame()).sendCommand(command::kClose));
    EXPECT_EQ(*tree->itemImage(alpha), FormulaManager::kForm);
    EXPECT_EQ(tree->selectedItem(), 0);
    EXPECT_EQ(window->formulaManager().GeladenerEintrag(), 0);
}

TEST_F(FormulaManagerTest, TheContextMenuServesFormsOnly) {
    open();
    ScriptedDriver driver;
    // A heading shows no menu: an unanswered popup would be a failure.
    ASSERT_TRUE(tree->rightClick(itemNamed("Drives")));

    driver.choosePopupItem(command::kFormulaInfo);
    driver.onDialog("D_F_INFO", [&](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().text(dialog_ids::d_f_info::kInfoTitle), "Demo drive");
        EXPECT_EQ(*d.dialog().text(dialog_ids::d_f_info::kInfoIdNr), "77");
        EXPECT_NE(d.dialog().text(dialog_ids::d_f_info::kInfoPath)->find("DRIVE.DLP"), std::string::npos);
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(d.capture(fs::path(keep) / "formula-manager-info.png"));
        }
        EXPECT_TRUE(d.click(IDOK));
    });
    ASSERT_TRUE(tree->rightClick(itemNamed("Zeta drive")));
    EXPECT_EQ(driver.shownDialogs(), std::vector<std::string>{"D_F_INFO"});
    EXPECT_EQ(program.document.AktuellesFormular, 0) << "Info opens nothing";

    // "Belt length" sits under the closed "Tools" root, so that root is expanded before the right
    // click. The chosen Load item opens the form and marks it.
    driver.choosePopupItem(command::kFormulaLoad);
    ASSERT_TRUE(tree->expand(itemNamed("Tools"), true));
    ASSERT_TRUE(tree->rightClick(itemNamed("Belt length")));
    EXPECT_NE(program.document.AktuellesFormular, 0);
    EXPECT_EQ(*tree->itemImage(itemNamed("Belt length")), FormulaManager::kLoadedForm);
}

TEST_F(FormulaManagerTest, ASelectionFileOfTheCommandLineComesFromTheProgramDirectory) {
    dir.write("Project.SEL", "\"Drives\" 0\r\n\"Group\" 1\r\n\"Zeta drive\" [DRIVE.DLP] 2\r\n\"Broken\" 4\r\n");
    // The command line names project.sel in some other directory, but the file read is Project.SEL
    // in the program directory.
    ASSERT_TRUE(program.start({"C:\\somewhere\\project.sel"}, dir.path()));
    window = std::make_unique<HostMainWindow>(program);
    tree = WindowDriver(window->frame()).treeView(59649);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->count(), 3);
    EXPECT_TRUE(*tree->isExpanded(itemNamed("Group"))) << "the last level-1 item opens too";
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_EQ(messages.errors()[0], "Project.SEL: line 4 was left out (no item of level 3 before it).");
}

} // namespace
} // namespace host
