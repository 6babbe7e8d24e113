// Frame windows driven through the scripted driver: menus, accelerators, toolbars, status bar, tabs, trees and
// the scrolled canvas view.
#include "platform/ui/event_loop.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/splitter.h"
#include "platform/ui/tab_bar.h"
#include "platform/ui/testing/application.h"
#include "platform/ui/tree_view.h"
#include "platform/ui/window_driver.h"

#include "platform/testing/logged_failures.h"
#include "platform/testing/temp_dir.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform::ui {
namespace {

using testing::testApplication;

// Command ids used by the menus and accelerators below; kLanguageMark is the id given to an
// inserted separator, not a command.
constexpr int kNew = 57600;
constexpr int kSave = 57603;
constexpr int kGrid = 32810;
constexpr int kLanguageMark = 50000;
constexpr int kNewLanguage = 50100;
constexpr int kExport = 40062;

// A frame with a menu bar that records the commands it gets.
struct MenuFrame {
    // Members are built in declaration order, so this comma expression runs testApplication()
    // before the frame member is constructed; the bool only carries that order.
    bool applicationMade = (testApplication(), true);
    FrameWindow frame{"main"};
    std::vector<int> commands;

    // The Form menu holds New, Save, a separator and the Export submenu, so Export is entry 3. The
    // Options menu is menu 1, and its Languages submenu is entry 1 of it. The tests reach them by
    // these indexes.
    MenuFrame() {
        Menu& form = frame.menuBar().appendSubmenu("&Form");
        form.appendItem(kNew, "&New\tCtrl+N");
        form.appendItem(kSave, "&Save\tStrg+S / F7");
        form.appendSeparator();
        Menu& exportMenu = form.appendSubmenu("E&xport");
        exportMenu.appendItem(kExport, "HTML Export ..");
        Menu& options = frame.menuBar().appendSubmenu("&Options");
        options.appendItem(kGrid, "&Grid");
        Menu& languages = options.appendSubmenu("Languages");
        languages.appendItem(kNewLanguage, "New Language...");
        // The handler records ids in order, so a test can compare the whole sequence of commands
        // it sent.
        frame.setCommandHandler([this](int id) { commands.push_back(id); });
    }
};

TEST(FrameMenu, ChosenItemsReachTheHandlerAndGreyOnesRefuse) {
    MenuFrame f;
    Menu& bar = f.frame.menuBar();
    ASSERT_TRUE(bar.enableItem(kSave, false));
    Menu* form = bar.submenu(0);
    ASSERT_NE(form, nullptr);
    // Index 3 counts the separator as an entry.
    ASSERT_TRUE(form->enableSubmenu(3, false)); // "E&xport" starts grey

    WindowDriver driver(f.frame);
    EXPECT_TRUE(driver.chooseMenu(kNew));
    EXPECT_TRUE(driver.chooseMenu(kNewLanguage)) << "items of nested submenus are found by id";
    const Status grey = driver.chooseMenu(kSave);
    ASSERT_FALSE(grey);
    EXPECT_NE(grey.error().find("grey"), std::string::npos);
    // The Export item itself is enabled; it is refused only because its submenu is grey.
    EXPECT_FALSE(driver.chooseMenu(kExport)) << "an item inside a grey submenu cannot be reached";
    EXPECT_FALSE(driver.chooseMenu(4711));
    EXPECT_EQ(f.commands, (std::vector<int>{kNew, kNewLanguage}));

    ASSERT_TRUE(bar.enableItem(kSave, true));
    EXPECT_TRUE(driver.chooseMenu(kSave));
    EXPECT_EQ(f.commands.back(), kSave);
}

// Whether the menu item draws a check box at all.
bool drawsCheckBox(int id) {
    for (QWidget* widget : QApplication::allWidgets())
        for (QAction* action : widget->actions())
            if (action->property("suiteCommandId").toInt() == id)
                return action->isCheckable();
    return false;
}

// The item becomes checkable only while it is checked. Choosing it sends the command but leaves
// the check state as the program last set it. An unknown id fails.
TEST(FrameMenu, CheckMarksChangeOnlyWhenTheProgramSetsThem) {
    MenuFrame f;
    Menu& bar = f.frame.menuBar();
    EXPECT_FALSE(drawsCheckBox(kGrid)) << "an unchecked item shows no empty box";
    ASSERT_TRUE(bar.checkItem(kGrid, true));
    EXPECT_TRUE(drawsCheckBox(kGrid));
    WindowDriver driver(f.frame);
    ASSERT_TRUE(driver.chooseMenu(kGrid));
    EXPECT_TRUE(*bar.isChecked(kGrid)) << "a click does not flip the check mark";
    ASSERT_TRUE(bar.checkItem(kGrid, false));
    EXPECT_FALSE(drawsCheckBox(kGrid));
    ASSERT_TRUE(driver.chooseMenu(kGrid));
    EXPECT_FALSE(*bar.isChecked(kGrid));
    EXPECT_FALSE(bar.checkItem(4711, true));
}

TEST(FrameMenu, ItemsAddedAtRunTimeAndBitmapItems) {
    MenuFrame f;
    Menu& bar = f.frame.menuBar();
    // A separator with an id is a place to insert before, as the language list does.
    ASSERT_TRUE(bar.insertSeparator(kNewLanguage, kLanguageMark));
    ASSERT_TRUE(bar.insertItem(kLanguageMark, 50001, "Deutsch"));
    ASSERT_TRUE(bar.insertItem(kLanguageMark, 50002, "English"));
    Menu* languages = bar.submenu(1)->submenu(1);
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(languages->entryCount(), 4);
    EXPECT_EQ(*bar.itemText(50002), "English");
    // 4711 names no entry in the bar, so there is nothing to insert before.
    EXPECT_FALSE(bar.insertItem(4711, 50003, "nowhere"));

    WindowDriver driver(f.frame);
    ASSERT_TRUE(driver.chooseMenu(50002));
    EXPECT_EQ(f.commands.back(), 50002);
    ASSERT_TRUE(bar.removeItem(50002));
    EXPECT_FALSE(bar.hasItem(50002));
    EXPECT_FALSE(driver.chooseMenu(50002));

    // A one-bit 36 x 13 image filled with bit value 1, used as an item bitmap.
    QImage line(36, 13, QImage::Format_Mono);
    line.fill(1);
    EXPECT_FALSE(*bar.hasBitmap(kGrid));
    ASSERT_TRUE(bar.setItemBitmap(kGrid, line));
    EXPECT_TRUE(*bar.hasBitmap(kGrid));
    // The named-bitmap overload fails for a name it cannot load, and the item keeps its earlier
    // bitmap.
    EXPECT_FALSE(bar.setItemBitmap(kGrid, std::string_view("NO_SUCH_BITMAP")));
}

TEST(FrameDrop, DroppedFilesReachTheHandlerOnlyWhenTheWindowTakesThem) {
    MenuFrame f;
    WindowDriver driver(f.frame);
    platform::testing::TempDir dir;
    const auto form = dir.write("Form one.dlp", "form");
    // The drop is refused before any handler is set.
    EXPECT_FALSE(driver.dropFiles({form})) << "without a handler the window refuses drops";
    std::vector<std::vector<std::string>> dropped;
    f.frame.setDropHandler([&](const std::vector<std::string>& paths) { dropped.push_back(paths); });
    // other.txt was never written, yet its path is passed on; the handler gets the paths as
    // strings, in the order given.
    ASSERT_TRUE(driver.dropFiles({form, dir / "other.txt"}));
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped.front(), (std::vector<std::string>{form.string(), (dir / "other.txt").string()}));

    // The script's steps for a drop and a picture of a menu.
    EXPECT_FALSE(parseWindowStep("drop", ""));
    EXPECT_FALSE(parseWindowStep("menucapture", "0"));
    auto drop = parseWindowStep("drop", form.string());
    ASSERT_TRUE(drop);
    ASSERT_TRUE((*drop)(driver));
    EXPECT_EQ(dropped.size(), 2u);
    auto picture = parseWindowStep("menucapture", "0 " + (dir / "form menu.png").string());
    ASSERT_TRUE(picture);
    ASSERT_TRUE((*picture)(driver));
    const QImage menu(QString::fromStdString((dir / "form menu.png").string()));
    // An open menu is tall for its width, while the title strip alone would be flat.
    EXPECT_GT(menu.height(), menu.width() / 4) << "the open Form menu, not its title";
    // The bar has only menus 0 and 1, so menu 7 cannot be captured.
    EXPECT_FALSE(driver.captureMenu(7, dir / "none.png"));
}

TEST(FrameMenu, AcceleratorsSendCommandsUnlessTheirItemIsGrey) {
    MenuFrame f;
    // Each entry is a key code, its modifier and the command it sends. Insert's 32790 has no menu
    // item, so no greying can stop it.
    f.frame.setAccelerators({{'N', KeyModifier::Control, kNew},
                             {118, KeyModifier::None, kSave},  // F7
                             {45, KeyModifier::None, 32790},   // Insert, no menu item
                             {'L', KeyModifier::Control, kNewLanguage}});
    f.frame.show();
    WindowDriver driver(f.frame);
    ASSERT_TRUE(driver.pressKey('N', KeyModifier::Control));
    // pressKey reports that the key was delivered; a plain N matches no accelerator, so no command
    // is added.
    ASSERT_TRUE(driver.pressKey('N')) << "without Ctrl the key is no accelerator";
    ASSERT_TRUE(driver.pressKey(45));
    ASSERT_TRUE(f.frame.menuBar().enableItem(kSave, false));
    ASSERT_TRUE(driver.pressKey(118));
    EXPECT_EQ(f.commands, (std::vector<int>{kNew, 32790})) << "F7 of a grey item sends nothing";
    // An enabled item in a grey submenu is refused as the menu refuses it.
    f.commands.clear();
    // Menu 1 is Options, which holds the Languages submenu and its New Language item.
    ASSERT_TRUE(f.frame.menuBar().enableSubmenu(1, false));
    ASSERT_TRUE(driver.pressKey('L', KeyModifier::Control));
    EXPECT_TRUE(f.commands.empty()) << "Ctrl+L of an item under a grey menu sends nothing";
    ASSERT_TRUE(f.frame.menuBar().enableSubmenu(1, true));
    ASSERT_TRUE(driver.pressKey('L', KeyModifier::Control));
    EXPECT_EQ(f.commands, std::vector<int>{kNewLanguage});
}

// A modeless dialog the frame owns keeps its keys as well: they are the dialog's, not the frame's shortcuts.
TEST(FrameMenu, AcceleratorsStayOutOfAModelessDialog) {
    MenuFrame f;
    f.frame.setAccelerators({{121, KeyModifier::None, kGrid}, {'N', KeyModifier::Control, kNew}}); // F10
    f.frame.show();
    DialogTemplate tmpl{.name = "PALETTE", .caption = "Palette", .width = 100, .height = 40};
    tmpl.controls.push_back({.id = 101, .kind = ControlKind::Edit, .x = 5, .y = 5, .width = 80, .height = 12});
    Dialog dialog(tmpl, nullptr);
    ASSERT_TRUE(dialog.createModeless(&f.frame));
    DialogDriver d(dialog);
    EXPECT_TRUE(d.pressKey(101, 121));
    EXPECT_TRUE(d.pressKey(101, 'N', KeyModifier::Control));
    EXPECT_TRUE(f.commands.empty());
    EXPECT_TRUE(dialog.isOpen());
    dialog.destroy();
}

// A modal dialog over the frame keeps its keys, as its own message loop did: F1 reaches its edit.
TEST(FrameMenu, AcceleratorsStayOutOfAModalDialog) {
    MenuFrame f;
    f.frame.setAccelerators({{112, KeyModifier::None, kGrid}}); // F1
    f.frame.show();
    DialogTemplate tmpl{.name = "KEYS", .caption = "Keys", .width = 100, .height = 40};
    tmpl.controls.push_back({.id = 101, .kind = ControlKind::Edit, .x = 5, .y = 5, .width = 80, .height = 12});
    tmpl.controls.push_back({.id = IDCANCEL, .kind = ControlKind::PushButton, .text = "Cancel", .x = 5, .y = 22,
                             .width = 40, .height = 12});
    int f1Seen = 0;
    ScriptedDriver driver;
    driver.onDialog("KEYS", [&](DialogDriver& d) {
        EXPECT_TRUE(d.dialog().addKeyFilter(101, [&](Dialog&, int, KeyStroke& stroke) {
            // Adding the bool counts only F1 KeyDown strokes, so a key-up or any other key adds 0.
            f1Seen += stroke.kind == KeyStroke::Kind::KeyDown && stroke.code == 112;
            return true;
        }));
        EXPECT_TRUE(d.pressKey(101, 112));
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    Dialog dialog(tmpl, nullptr);
    EXPECT_TRUE(dialog.runModal(&f.frame));
    EXPECT_EQ(f1Seen, 1);
    EXPECT_TRUE(f.commands.empty()) << "the frame's F1 is not sent";
    // After the modal dialog has closed, the same F1 pressed in the frame sends kGrid.
    WindowDriver frameDriver(f.frame);
    ASSERT_TRUE(frameDriver.pressKey(112));
    EXPECT_EQ(f.commands, std::vector<int>{kGrid}) << "in the frame it is";
}

// Queued popup choices are served one per trackPopup in order: 40038 is chosen. The grey 40039 and
// the third, unanswered popup each return 0 and add one failure.
TEST(FrameMenu, PopupMenusAreAnsweredByTheDriver) {
    testApplication();
    Menu popup;
    popup.appendItem(40038, "Load");
    popup.appendItem(40039, "Info...");
    EXPECT_TRUE(popup.enableItem(40039, false));
    ScriptedDriver driver;
    driver.choosePopupItem(40038).choosePopupItem(40039);
    EXPECT_EQ(popup.trackPopup({10, 10}), 40038);
    int grey = -1, unanswered = -1;
    const auto failures = platform::testing::failuresOf([&] {
        grey = popup.trackPopup({10, 10});
        unanswered = popup.trackPopup({10, 10});
    });
    EXPECT_EQ(grey, 0) << "a grey item is not chosen";
    EXPECT_EQ(unanswered, 0);
    EXPECT_EQ(failures.size(), 2u) << "each fails the test";
    ASSERT_EQ(driver.failures().size(), 2u);
    EXPECT_NE(driver.failures()[0].find("grey"), std::string::npos);
    EXPECT_NE(driver.failures()[1].find("unexpected popup"), std::string::npos);
}

// Group buttons act as one set: pressing one unchecks the others, and pressing the checked one
// keeps it checked but still sends its command. The palette floats and is hidden at first, so its
// buttons cannot be pressed until it is shown.
TEST(FrameToolBar, PaletteButtonsActAsAGroup) {
    testApplication();
    FrameWindow frame("main");
    std::vector<int> commands;
    frame.setCommandHandler([&](int id) { commands.push_back(id); });
    ToolBar& form = frame.addToolBar(163, {"Formular", ToolBarPlacement::Top});
    form.addButton({40036, {}, "Information", "Shows the form's information"});
    form.addButton({57607, {}, "Print", "Prints the form"});
    ToolBar& tools = frame.addToolBar(133, {"Tools", ToolBarPlacement::Floating, 2});
    for (int id : {32771, 40055, 32779})
        tools.addButton({id, {}, "Tool " + std::to_string(id), "", ToolButtonKind::Group});
    frame.show();

    WindowDriver driver(frame);
    EXPECT_FALSE(driver.pressToolButton(32771)) << "the palette is not shown yet";
    tools.show(true);
    // Setting a check from the program sends no command; 32771 never appears in commands.
    ASSERT_TRUE(tools.checkButton(32771, true));
    ASSERT_TRUE(driver.pressToolButton(40055));
    EXPECT_FALSE(*tools.isChecked(32771));
    EXPECT_TRUE(*tools.isChecked(40055));
    ASSERT_TRUE(driver.pressToolButton(40055));
    EXPECT_TRUE(*tools.isChecked(40055)) << "pressing the checked one keeps it checked";
    ASSERT_TRUE(driver.pressToolButton(40036));
    EXPECT_FALSE(*form.isChecked(40036)) << "a push button shows no check";

    ASSERT_TRUE(tools.enableButton(32779, false));
    // A disabled button and an unknown id both fail and send nothing.
    EXPECT_FALSE(driver.pressToolButton(32779));
    EXPECT_FALSE(driver.pressToolButton(4711));
    EXPECT_EQ(commands, (std::vector<int>{40055, 40055, 40036}));

    // tooltip gives the button's short text "Print", not its longer description.
    EXPECT_EQ(*form.tooltip(57607), "Print");
    EXPECT_TRUE(tools.isFloating());
    EXPECT_NE(tools.qtWidget()->window(), frame.qtWidget()) << "the palette floats in its own window";

    // Unchecking the checked button leaves the group with no button checked.
    ASSERT_TRUE(tools.checkButton(40055, false));
    for (int id : {32771, 40055, 32779})
        EXPECT_FALSE(*tools.isChecked(id)) << id;
}

TEST(FrameStatusBar, PanesKeepTheirTexts) {
    testApplication();
    FrameWindow frame("main");
    StatusBar& status = frame.statusBar();
    // Panes are given as (id, text) and addressed by index; paneIndex(59138) is 2.
    status.setPanes({{0, "Ready"}, {59137, "UF"}, {59138, "NUM"}});
    ASSERT_TRUE(status.setPaneText(0, "Berechnung läuft"));
    ASSERT_TRUE(status.setPaneText(status.paneIndex(59138), ""));
    WindowDriver driver(frame);
    EXPECT_EQ(*driver.statusText(0), "Berechnung läuft");
    EXPECT_EQ(*driver.statusText(1), "UF");
    EXPECT_EQ(*driver.statusText(2), "");
    // Index 3 is past the three panes, and -1 gives no text. An unknown id has index -1.
    EXPECT_FALSE(status.setPaneText(3, "x"));
    EXPECT_FALSE(driver.statusText(-1));
    EXPECT_EQ(status.paneIndex(4711), -1);
}

TEST(FrameTabBar, AddRemoveClearAndClicks) {
    testApplication();
    FrameWindow frame("main");
    TabBar tabs(1006);
    frame.setClient(tabs);
    std::vector<std::pair<int, int>> clicks; // index, current tab when told
    tabs.setClickHandler([&](int id, int index) {
        EXPECT_EQ(id, 1006);
        clicks.emplace_back(index, tabs.currentTab());
    });
    // insertTab returns the index the tab really got.
    EXPECT_EQ(tabs.insertTab(0, "Seite 1"), 0);
    EXPECT_EQ(tabs.insertTab(1, "Seite 2"), 1);
    EXPECT_EQ(tabs.insertTab(3, "Seite 4"), 2) << "an index past the end appends";
    EXPECT_EQ(*tabs.tabText(2), "Seite 4");
    tabs.setCurrentTab(1);
    // Index 7 is out of range and is ignored, so tab 1 stays current.
    tabs.setCurrentTab(7);
    EXPECT_EQ(tabs.currentTab(), 1);
    EXPECT_TRUE(clicks.empty()) << "the program moving the highlight is no click";

    WindowDriver driver(frame);
    ASSERT_TRUE(driver.clickTab(1006, 2));
    // The handler runs after the click has already moved the current tab, so it sees index 2 as
    // current.
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{2, 2}}));
    // Only indexes 0 to 2 exist, and 1007 is not the bar's id.
    EXPECT_FALSE(driver.clickTab(1006, 3));
    EXPECT_FALSE(driver.clickTab(1007, 0));

    ASSERT_TRUE(tabs.removeTab(0));
    EXPECT_EQ(*tabs.tabText(0), "Seite 2");
    EXPECT_FALSE(tabs.removeTab(5));
    tabs.clear();
    EXPECT_EQ(tabs.count(), 0);
    // An empty bar has no current tab, shown as -1.
    EXPECT_EQ(tabs.currentTab(), -1);
}

TEST(FrameTreeView, ItemDataExpandAndRightClickHitTest) {
    testApplication();
    FrameWindow frame("main");
    TreeView tree(59648);
    frame.setClient(tree);
    frame.resize(400, 300);
    frame.show();
    std::vector<std::pair<TreeEvent, int>> events;
    Point rightClickAt;
    tree.setEventHandler([&](TreeEvent event, int item, Point at) {
        events.emplace_back(event, item);
        if (event == TreeEvent::RightClick)
            rightClickAt = at;
    });

    // Parent 0 puts an item at the top level. The third argument is the item's data value, and
    // each call returns the new item's handle.
    const int heading = *tree.insertItem(0, "Keilriemen");
    const int zebra = *tree.insertItem(heading, "zebra", 2);
    const int alpha = *tree.insertItem(heading, "Alpha", 1);
    const int second = *tree.insertItem(0, "Zahnriemen");
    // 4711 is no item, so an item cannot be put under it.
    EXPECT_FALSE(tree.insertItem(4711, "orphan"));
    EXPECT_EQ(*tree.itemData(alpha), 1);
    ASSERT_TRUE(tree.setItemData(alpha, 7));
    EXPECT_EQ(*tree.itemData(alpha), 7);
    EXPECT_EQ(tree.parent(zebra), heading);

    ASSERT_TRUE(tree.select(zebra));
    // Sorting ignores case, so Alpha comes before zebra, and the selected item stays selected.
    ASSERT_TRUE(tree.sortChildren(heading));
    EXPECT_EQ(tree.selectedItem(), zebra) << "sorting keeps the current item";
    ASSERT_TRUE(tree.select(0));
    EXPECT_EQ(tree.firstChild(heading), alpha) << "sorted without regard to case";
    EXPECT_EQ(tree.nextSibling(alpha), zebra);
    EXPECT_EQ(tree.nextSibling(heading), second);

    ASSERT_TRUE(tree.expand(heading, true));
    EXPECT_TRUE(*tree.isExpanded(heading));
    // The pending events from select and expand are run and then dropped, so the checks below see
    // only the events the driver causes.
    processPendingEvents();
    events.clear();

    WindowDriver driver(frame);
    ASSERT_TRUE(driver.rightClickTreeItem(59648, zebra));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], std::make_pair(TreeEvent::RightClick, zebra));
    // The right-click point handed to the handler maps back to zebra's label.
    const TreeHit hit = tree.hitTest(rightClickAt);
    EXPECT_EQ(hit.item, zebra);
    EXPECT_TRUE(hit.onLabel);
    const Rect label = *tree.itemRect(zebra);
    // A point 150 pixels right of the label is on zebra's row but not on its text.
    EXPECT_FALSE(tree.hitTest({label.right + 150, (label.top + label.bottom) / 2}).onLabel)
        << "right of the text is the item's row, not its label";
    // In the 400 x 300 frame, y = 250 lies below the last row, so no item is hit.
    EXPECT_EQ(tree.hitTest({5, 250}).item, 0) << "below the last item";

    ASSERT_TRUE(driver.doubleClickTreeItem(59648, alpha));
    EXPECT_EQ(tree.selectedItem(), alpha);
    EXPECT_EQ(events.back(), std::make_pair(TreeEvent::DoubleClicked, alpha));

    // Deleting heading removes Alpha and zebra with it, leaving only Zahnriemen, so the count is 1
    // and zebra can no longer be clicked.
    ASSERT_TRUE(tree.deleteItem(heading));
    EXPECT_FALSE(tree.itemData(alpha)) << "children go with their parent";
    EXPECT_EQ(tree.count(), 1);
    EXPECT_FALSE(driver.rightClickTreeItem(59648, zebra));
}

TEST(FrameSplitter, AHiddenPaneComesBackAtItsWidth) {
    testApplication();
    FrameWindow frame("main");
    TreeView left(1);
    TabBar right(2);
    Splitter splitter;
    splitter.addPane(left);
    splitter.addPane(right);
    frame.setClient(splitter);
    frame.resize(600, 400);
    frame.show();
    processPendingEvents();
    // One size is needed for each pane; a list of one is refused. The shown width may differ
    // slightly from the request, hence the 5-pixel tolerance.
    ASSERT_TRUE(splitter.setPaneSizes({150, 450}));
    EXPECT_FALSE(splitter.setPaneSizes({150}));
    const int shown = *splitter.paneSize(0);
    EXPECT_NEAR(shown, 150, 5);

    ASSERT_TRUE(splitter.showPane(0, false));
    processPendingEvents();
    EXPECT_EQ(*splitter.paneSize(0), 0);
    EXPECT_FALSE(*splitter.isPaneShown(0));
    EXPECT_GT(*splitter.paneSize(1), 500) << "the other pane takes the room";
    // The pane comes back at exactly the width it had before it was hidden, not at a new share of
    // the room.
    ASSERT_TRUE(splitter.showPane(0, true));
    processPendingEvents();
    EXPECT_EQ(*splitter.paneSize(0), shown);
    // Only panes 0 and 1 exist.
    EXPECT_FALSE(splitter.paneSize(2));
}

// A view whose document is a black 10 x 10 square at (100, 100).
struct SquareView {
    // As in MenuFrame, the application is made before the view member is built.
    bool applicationMade = (testApplication(), true);
    ScrollView view{0xE901};
    int paints = 0;
    SquareView() {
        // The rectangle is left, top, right, bottom in document coordinates; paints counts how
        // often the handler runs.
        view.setPaintHandler([this](canvas::Canvas& c) {
            ++paints;
            c.fillRect({100, 100, 110, 110}, canvas::Brush::solid({0, 0, 0}));
        });
        // The view is given a size, shown and left to handle its events, so the first paint has
        // already happened when a test starts.
        view.qtWidget()->resize(300, 250);
        view.qtWidget()->show();
        processPendingEvents();
    }
    // Reads the view's image at widget coordinates, which are shifted by the scroll offset.
    bool blackAt(int x, int y) { return view.image().pixelColor(x, y) == Qt::black; }
};

TEST(FrameScrollView, PaintsAtTheScrollPosition) {
    testApplication();
    SquareView s;
    EXPECT_TRUE(s.blackAt(105, 105));
    s.view.setScrollStep(Orientation::Vertical, 8);
    s.view.setScrollStep(Orientation::Horizontal, 10);
    s.view.setScrollRange(Orientation::Vertical, 12);
    s.view.setScrollRange(Orientation::Horizontal, 3);
    s.view.setScrollPos(Orientation::Vertical, 5);
    s.view.setScrollPos(Orientation::Horizontal, 2);
    // The offset is the position times the step on each axis: 2 x 10 = 20 across and 5 x 8 = 40
    // down. The square at (100, 100) therefore shows at (80, 60).
    EXPECT_EQ(s.view.scrollOffset(), (Point{20, 40}));
    EXPECT_TRUE(s.blackAt(85, 65));
    EXPECT_FALSE(s.blackAt(105, 105));

    // Drawing outside a paint lands at the scroll position too.
    s.view.canvas()->fillRect({150, 150, 152, 152}, canvas::Brush::solid({0, 0, 0}));
    // The point (150, 150) minus the offset (20, 40) shows at (130, 110).
    EXPECT_TRUE(s.blackAt(130, 110));

    s.view.setScrollPos(Orientation::Vertical, 40);
    // A position past the range is held at the range, here 12.
    EXPECT_EQ(s.view.scrollPos(Orientation::Vertical), 12) << "kept inside the range";
    s.view.setScrollRange(Orientation::Vertical, 0);
    EXPECT_EQ(s.view.scrollPos(Orientation::Vertical), 0);
    // With a range of 0, the vertical offset drops to 0 while the horizontal 20 stays, so the
    // square shows at (80, 100).
    EXPECT_TRUE(s.blackAt(85, 105));
}

TEST(FrameScrollView, TheUsersScrollingGoesToTheHandlerOrMovesTheView) {
    testApplication();
    SquareView s;
    s.view.setScrollRange(Orientation::Vertical, 10);
    s.view.setPageUnits(Orientation::Vertical, 4);

    struct Case {
        ScrollAction action;
        int track;
        int from;
        int expected;
    };
    // With no handler, a line moves 1 and a page moves the 4 page units, kept inside 0 to 10:
    // PageDown from 8 stops at 10 and PageUp from 3 stops at 0. Track goes to its value, and
    // Bottom and Top go to the range's ends.
    const Case cases[] = {
        {ScrollAction::LineDown, 0, 0, 1}, {ScrollAction::LineUp, 0, 0, 0}, {ScrollAction::PageDown, 0, 8, 10},
        {ScrollAction::PageUp, 0, 3, 0},   {ScrollAction::Track, 7, 0, 7},  {ScrollAction::Bottom, 0, 2, 10},
        {ScrollAction::Top, 0, 6, 0},
    };
    for (const Case& c : cases) {
        s.view.setScrollPos(Orientation::Vertical, c.from);
        s.view.userScroll(Orientation::Vertical, c.action, c.track);
        EXPECT_EQ(s.view.scrollPos(Orientation::Vertical), c.expected) << static_cast<int>(c.action);
    }

    std::vector<ScrollAction> heard;
    // Once a handler is set, the user's scroll goes only to it, and the view keeps its position.
    s.view.setScrollHandler([&](Orientation, ScrollAction action, int) { heard.push_back(action); });
    s.view.setScrollPos(Orientation::Vertical, 3);
    s.view.userScroll(Orientation::Vertical, ScrollAction::PageDown);
    EXPECT_EQ(heard, std::vector<ScrollAction>{ScrollAction::PageDown});
    EXPECT_EQ(s.view.scrollPos(Orientation::Vertical), 3) << "the handler decides";
}

TEST(FrameScrollView, TipsTakeTheViewsColour) {
    testApplication();
    SquareView s;
    // The view has no tip colour of its own until one is set.
    EXPECT_FALSE(s.view.tipColour()) << "the desktop's colour until one is set";
    s.view.setTipColour({255, 255, 128});
    s.view.showTip({105, 105}, "Power at the motor");
    // Showing the tip puts the view's colour into the tool tip palette and sets its text.
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(255, 255, 128));
    EXPECT_EQ(QToolTip::text(), "Power at the motor");
    s.view.showTip({105, 105}, "");
}

// The sample: menu, two toolbars (one a floating palette), status bar, a splitter with a tree and a column of
// page tabs over a scrolled canvas view, driven by a script.
TEST(SampleFrame, DrivenByScript) {
    testApplication();
    platform::testing::TempDir dir;
    const auto picture = dir / "main.png";

    FrameWindow frame("main");
    frame.setCaption("Sample");
    Menu& form = frame.menuBar().appendSubmenu("&Form");
    form.appendItem(kNew, "&New\tCtrl+N");
    form.appendItem(kSave, "&Save\tCtrl+S");
    EXPECT_TRUE(frame.menuBar().enableItem(kSave, false));
    // Line-style items that show a sample of the line: 36 x 13, a two-pixel line on white.
    Menu& lineStyle = frame.menuBar().appendSubmenu("&Options").appendSubmenu("&Line Style");
    // Each line-style item gets a 36 x 13 white image with a two-pixel black line at y = 6, drawn
    // in its pen style. The painter is ended before the image is handed over, so the drawing is
    // complete.
    const std::pair<int, Qt::PenStyle> styles[] = {{32811, Qt::SolidLine}, {32812, Qt::DashLine}, {32813, Qt::DotLine}};
    for (const auto& [id, penStyle] : styles) {
        lineStyle.appendItem(id, "---------");
        QImage sample(36, 13, QImage::Format_RGB32);
        sample.fill(Qt::white);
        QPainter painter(&sample);
        painter.setPen(QPen(Qt::black, 2, penStyle));
        painter.drawLine(2, 6, 33, 6);
        painter.end();
        EXPECT_TRUE(lineStyle.setItemBitmap(id, sample));
    }
    EXPECT_TRUE(lineStyle.checkItem(32811, true));
    ToolBar& bar = frame.addToolBar(163, {"Formular"});
    bar.addButton({40036, {}, "Info"});
    ToolBar& tools = frame.addToolBar(133, {"Tools", ToolBarPlacement::Floating, 2});
    tools.addButton({32771, {}, "Input", "", ToolButtonKind::Group});
    tools.addButton({32778, {}, "Line", "", ToolButtonKind::Group});
    frame.statusBar().setPanes({{0, "Ready"}, {59137, "UF"}});

    TreeView tree(100);
    const int root = *tree.insertItem(0, "Forms");
    EXPECT_TRUE(tree.insertItem(root, "V-belt"));
    TabBar tabs(1006);
    tabs.insertTab(0, "Page 1");
    tabs.insertTab(1, "Page 2");
    ScrollView view(101);
    view.setScrollStep(Orientation::Vertical, 8);
    view.setScrollRange(Orientation::Vertical, 100);
    view.setPaintHandler([](canvas::Canvas& c) {
        for (int page = 0; page < 2; ++page)
            c.rectangle({20, 20 + page * 420, 320, 420 + page * 420});
        c.textOut(30, 30, "Page 1");
        c.textOut(30, 450, "Page 2");
    });
    PaneColumn column;
    column.add(tabs);
    column.add(view);
    Splitter splitter;
    splitter.addPane(tree);
    splitter.addPane(column);
    frame.setClient(splitter);
    frame.resize(640, 480);
    // 160 + 480 matches the 640-pixel frame width.
    EXPECT_TRUE(splitter.setPaneSizes({160, 480}));

    std::vector<int> commands;
    // Each command writes its id into the first status pane, and 32778 hides the palette; the
    // script never sends 32778.
    frame.setCommandHandler([&](int id) {
        commands.push_back(id);
        EXPECT_TRUE(frame.statusBar().setPaneText(0, "Command " + std::to_string(id)));
        if (id == 32778)
            tools.show(false);
    });
    // Each page is 420 document units tall and the vertical step is 8, so tab 1 scrolls to 1 * 420
    // / 8 = 52, with integer division dropping the half. This is the value checked below.
    tabs.setClickHandler([&](int, int index) { view.setScrollPos(Orientation::Vertical, index * 420 / 8); });

    // The indented steps run in the window named "main" once it is shown. "menu 57603" targets the
    // grey Save item, so it fails, and the capture writes the picture that ends the wait.
    auto driver = ScriptedDriver::fromScript("window main\n"
                                             "  menu 57600\n"
                                             "  menu 57603\n"
                                             "  toolbutton 40036\n"
                                             "  tab 1006 1\n"
                                             "  capture " +
                                             picture.string() + "\n");
    ASSERT_TRUE(driver) << driver.error();
    frame.show();
    tools.show(true);
    bool captured = false;
    const auto failures = platform::testing::failuresOf(
        [&] { captured = waitUntil([&] { return std::filesystem::exists(picture); }, 10, 5000); });
    ASSERT_TRUE(captured);

    EXPECT_EQ(commands, (std::vector<int>{kNew, 40036}));
    EXPECT_EQ(failures.size(), 1u) << "the grey Save fails the test";
    ASSERT_EQ((*driver)->failures().size(), 1u) << "the grey Save";
    EXPECT_NE((*driver)->failures()[0].find("grey"), std::string::npos);
    // 52 comes from the tab handler's computation.
    EXPECT_EQ(view.scrollPos(Orientation::Vertical), 52);
    EXPECT_EQ(tabs.currentTab(), 1);
    EXPECT_EQ(*frame.statusBar().paneText(0), "Command 40036");
    ASSERT_EQ((*driver)->shownWindows().size(), 1u);
    EXPECT_EQ((*driver)->shownWindows()[0].name, "main");

    // When SUITE_CAPTURE_DIR is set, the frame capture is copied there, and pictures of the
    // palette and of the line-style menu are saved beside it.
    if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
        std::filesystem::copy_file(picture, std::filesystem::path(keep) / "sample_frame.png",
                                   std::filesystem::copy_options::overwrite_existing);
        tools.qtWidget()->grab().save(
            QString::fromStdString((std::filesystem::path(keep) / "sample_palette.png").string()));
        lineStyle.qtWidget()->grab().save(
            QString::fromStdString((std::filesystem::path(keep) / "sample_menu.png").string()));
    }
    QImage shot(QString::fromStdString(picture.string()));
    ASSERT_FALSE(shot.isNull());
    // The capture covers the frame's whole widget.
    EXPECT_EQ(shot.size(), frame.qtWidget()->size());
}

} // namespace
} // namespace platform::ui
