// The dialog core driven by the scripted driver: every control kind, notifications, keys, errors and capture.
#include "platform/ui/bitmaps.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_class.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/template_registry.h"
#include "platform/ui/testing/application.h"

#include "platform/testing/logged_failures.h"
#include "platform/testing/temp_dir.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace platform::ui {
namespace {

using testing::testApplication;

// A dialog with one control of every kind.
DialogTemplate everyControlTemplate() {
    DialogTemplate t;
    t.name = "TEST_ALL";
    t.caption = "All controls";
    t.width = 300;
    t.height = 200;
    // Ids 100 to 117 plus IDOK and IDCANCEL. 104 and 106 each start a radio group, so 105 belongs
    // with 104 while 106 stands alone. 115 names the bitmap TESTBMP that SetUp adds as "testbmp",
    // and 116 is painted by the procedure's drawItem.
    t.controls = {
        {100, ControlKind::Static, "&Length:", 5, 5, 40, 10, 0},
        {101, ControlKind::Edit, "", 50, 5, 60, 12, style::Border},
        {102, ControlKind::Edit, "", 120, 5, 60, 12, style::Border},
        {103, ControlKind::CheckBox, "Check", 5, 22, 60, 10, style::Automatic},
        {104, ControlKind::RadioButton, "One", 5, 35, 40, 10, style::Automatic | style::GroupStart},
        {105, ControlKind::RadioButton, "Two", 50, 35, 40, 10, style::Automatic},
        {106, ControlKind::RadioButton, "Other", 70, 22, 45, 10, style::Automatic | style::GroupStart},
        {107, ControlKind::GroupBox, "Group", 190, 0, 100, 50, 0},
        {108, ControlKind::ListBox, "", 5, 50, 80, 50, style::Border | style::VScroll},
        {109, ControlKind::ComboBox, "", 90, 50, 80, 60, style::ComboEdit},
        {110, ControlKind::ScrollBar, "", 180, 55, 100, 10, 0},
        {111, ControlKind::ListView, "", 5, 105, 140, 50, 0},
        {112, ControlKind::TreeView, "", 150, 105, 60, 50, 0},
        {113, ControlKind::TabControl, "", 215, 105, 80, 14, 0},
        {114, ControlKind::Frame, "", 5, 160, 290, 1, 0},
        {115, ControlKind::Picture, "TESTBMP", 215, 125, 20, 20, 0},
        {116, ControlKind::OwnerDrawButton, "", 240, 125, 40, 20, 0},
        {117, ControlKind::Edit, "", 120, 20, 60, 30, style::MultiLine | style::WantReturn | style::VScroll},
        {IDOK, ControlKind::DefaultButton, "OK", 190, 170, 50, 14, 0},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 245, 170, 50, 14, 0},
    };
    return t;
}

// Records what the dialog reports; 101 and 102 cascade: a change of 101 writes twice its value into 102.
class RecordingProcedure : public DialogProcedure {
public:
    // Every command in the order it arrived, as (id, notification) pairs; count() tallies one kind
    // of pair.
    std::vector<std::pair<int, Notification>> commands;
    // Calls of close(); in these tests only the close box brings one about.
    int closes = 0;
    int ownerDraws = 0;

    // Fills the lists, the combo box, the scroll range, the list view's columns and the tabs
    // before any script runs, so a script can select item 1 of 108 and 109 and tab 1 of 113.
    void init(Dialog& dialog) override {
        EXPECT_TRUE(dialog.addString(108, "alpha"));
        EXPECT_TRUE(dialog.addString(108, "Beta"));
        EXPECT_TRUE(dialog.addString(109, "x"));
        EXPECT_TRUE(dialog.addString(109, "y"));
        EXPECT_TRUE(dialog.setScrollRange(110, 0, 255));
        EXPECT_TRUE(dialog.insertColumn(111, 0, "Name", 60));
        EXPECT_TRUE(dialog.insertColumn(111, 1, "Value", 60));
        EXPECT_TRUE(dialog.insertTab(113, 0, "First"));
        EXPECT_TRUE(dialog.insertTab(113, 1, "Second"));
    }
    void command(Dialog& dialog, int id, Notification code) override {
        commands.emplace_back(id, code);
        // Only a change of 101 cascades. Setting 102 raises a Change of 102 in turn, which the
        // first test counts, so a program's own setText notifies just like typing does.
        if (id == 101 && code == Notification::Change) {
            auto text = dialog.text(101);
            EXPECT_TRUE(dialog.setText(102, std::to_string(2 * std::atoi(text->c_str()))));
        }
        // Ends only on a click of OK or Cancel, and the button's id becomes the result of
        // runModal.
        if ((id == IDOK || id == IDCANCEL) && code == Notification::Clicked)
            dialog.end(id);
    }
    // Counts the call, then leaves closing to the base class, so the close box still ends the
    // dialog, with IDCANCEL as the next test expects.
    void close(Dialog& dialog) override {
        ++closes;
        DialogProcedure::close(dialog);
    }
    // Fills the whole item rectangle red; the captured image is checked for red in the middle of
    // button 116.
    void drawItem(Dialog& dialog, const DrawItem& item) override {
        ++ownerDraws;
        item.canvas->fillRect(item.rect, platform::canvas::Brush::solid({255, 0, 0}));
    }

    int count(int id, Notification code) const {
        return static_cast<int>(std::count(commands.begin(), commands.end(), std::make_pair(id, code)));
    }
};

// Each test gets a fresh registry holding TEST_ALL and a fresh RecordingProcedure. The blue bitmap
// goes into the process-wide programBitmaps under "testbmp", which is the name control 115 shows.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        testApplication();
        QImage bitmap(16, 16, QImage::Format_RGB32);
        bitmap.fill(Qt::blue);
        programBitmaps().add("testbmp", bitmap);
        registry.add(everyControlTemplate());
    }
    TemplateRegistry registry;
    RecordingProcedure procedure;
};

TEST_F(DialogTest, ScriptDrivesEveryControlKind) {
    platform::testing::TempDir dir;
    const auto png = dir / "all.png";
    ScriptedDriver driver;
    // The handler is registered as "test_all" and still runs for the dialog opened as "TEST_ALL":
    // dialog names are matched regardless of case.
    driver.onDialog("test_all", [&](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_TRUE(d.type(101, "21"));
        EXPECT_EQ(*dialog.text(102), "42"); // the cascade ran synchronously while typing
        EXPECT_TRUE(d.check(103, true));
        EXPECT_TRUE(d.click(105));
        EXPECT_TRUE(d.click(106));
        EXPECT_TRUE(*dialog.isChecked(105)) << "a radio of another group leaves this group alone";
        EXPECT_TRUE(d.click(104));
        EXPECT_FALSE(*dialog.isChecked(105));
        EXPECT_TRUE(*dialog.isChecked(106));
        EXPECT_TRUE(d.select(108, 1));
        EXPECT_EQ(*dialog.currentSelection(108), 1);
        // Asking for "Y" selects item "y" at index 1, so selecting by text ignores case.
        EXPECT_TRUE(d.selectText(109, "Y"));
        EXPECT_EQ(*dialog.currentSelection(109), 1);
        EXPECT_TRUE(d.setText(109, "typed"));
        EXPECT_EQ(*dialog.currentSelection(109), -1) << "typing into a combo edit leaves no selection";
        EXPECT_EQ(*dialog.text(109), "typed");
        EXPECT_TRUE(dialog.setScrollPos(110, 128));
        EXPECT_EQ(*dialog.scrollPos(110), 128);
        // Index -1 appends, so the first insert lands at row 0 and the second at row 1.
        EXPECT_EQ(*dialog.insertItem(111, -1, "b"), 0);
        EXPECT_EQ(*dialog.insertItem(111, -1, "a"), 1);
        EXPECT_TRUE(dialog.setItemText(111, 1, 1, "7"));
        // Item data 2 on row 0 and 1 on row 1, sorted ascending by data, swap the two rows, so the
        // row holding "7" in column 1 moves to row 0.
        EXPECT_TRUE(dialog.setItemData(111, 0, 2));
        EXPECT_TRUE(dialog.setItemData(111, 1, 1));
        EXPECT_TRUE(dialog.sortItems(111, [](long a, long b) { return a < b; }));
        EXPECT_EQ(*dialog.itemText(111, 0, 1), "7");
        // Parent 0 places the item at the top level; the handle returned for its child must be
        // greater than the handle of the root.
        const int root = *dialog.insertTreeItem(112, 0, "root");
        EXPECT_GT(*dialog.insertTreeItem(112, root, "leaf"), root);
        EXPECT_TRUE(dialog.setCurrentTab(113, 1));
        EXPECT_EQ(*dialog.currentTab(113), 1);
        EXPECT_TRUE(d.type(117, "line"));
        // Writes the PNG whose size and pixels are checked after the dialog ends;
        // SUITE_CAPTURE_DIR, when it is set, keeps another copy.
        EXPECT_TRUE(d.capture(png));
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(d.capture(std::filesystem::path(keep) / "every_control.png"));
        }
        EXPECT_TRUE(d.click(IDOK));
    });
    Dialog dialog("TEST_ALL", &procedure, &registry);
    auto result = dialog.runModal();
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(*result, IDOK);
    EXPECT_EQ(procedure.count(103, Notification::Clicked), 1);
    EXPECT_EQ(procedure.count(108, Notification::SelChange), 1);
    EXPECT_EQ(procedure.count(109, Notification::SelChange), 1);
    // Typing "21" changes 101 twice, once for "2" and once for "21", so the cascade sets 102
    // twice, first to "4" and then to "42", which accounts for both counts.
    EXPECT_EQ(procedure.count(101, Notification::Change), 2);
    EXPECT_EQ(procedure.count(102, Notification::Change), 2) << "a text set by the program notifies too";
    EXPECT_GT(procedure.ownerDraws, 0);
    EXPECT_FALSE(dialog.isOpen());

    QImage image(QString::fromStdString(png.string()));
    ASSERT_FALSE(image.isNull());
    // The image measures the template's 300 by 200 dialog units, converted to pixels with the base
    // units of the default DialogFont.
    const BaseUnits units = baseUnitsFor(DialogFont{});
    EXPECT_EQ(image.width(), unitsToPixelsX(units, 300));
    EXPECT_EQ(image.height(), unitsToPixelsY(units, 200));
    // The picture shows its blue bitmap, the owner-drawn button is painted red by the procedure.
    EXPECT_EQ(image.pixelColor(unitsToPixelsX(units, 215) + 3, unitsToPixelsY(units, 125) + 3), QColor(Qt::blue));
    // 260, 135 is the middle of button 116, which spans 240 to 280 across and 125 to 145 down.
    EXPECT_EQ(image.pixelColor(unitsToPixelsX(units, 260), unitsToPixelsY(units, 135)), QColor(Qt::red));
}

TEST_F(DialogTest, EnterEscapeAndCloseBoxReachTheProcedure) {
    struct Case {
        const char* what;
        std::function<void(DialogDriver&)> act;
        int expected;
    };
    // Every case opens a fresh modal dialog but shares the fixture's procedure, so closes adds up
    // across all three cases.
    const Case cases[] = {
        {"enter presses the default button", [](DialogDriver& d) { d.enter(); }, IDOK},
        {"escape sends IDCANCEL", [](DialogDriver& d) { d.escape(); }, IDCANCEL},
        {"the close box sends IDCANCEL", [](DialogDriver& d) { d.closeBox(); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        ScriptedDriver driver;
        driver.onDialog("TEST_ALL", c.act);
        Dialog dialog("TEST_ALL", &procedure, &registry);
        // The result of runModal is the id the procedure passed to end.
        EXPECT_EQ(*dialog.runModal(), c.expected) << c.what;
    }
    // Only the close box goes through close(); Enter and Escape reach the procedure as commands of
    // IDOK and IDCANCEL.
    EXPECT_EQ(procedure.closes, 1);
}

TEST_F(DialogTest, ObjectOutlivesItsWindowAndShowsAgain) {
    ScriptedDriver driver;
    int inits = 0;
    struct Counting : DialogProcedure {
        int& inits;
        explicit Counting(int& n) : inits(n) {}
        void init(Dialog&) override { ++inits; }
        void command(Dialog& d, int id, Notification) override {
            if (id == IDOK)
                d.end(7);
        }
    } counting(inits);
    Dialog dialog("TEST_ALL", &counting, &registry);
    // A control call made before the window exists is refused, and the refusal is logged once.
    EXPECT_EQ(platform::testing::failuresOf([&] { EXPECT_FALSE(dialog.setText(101, "x")) << "no window yet"; }).size(),
              1u);
    // The same Dialog object opens twice; a handler is registered for each round, and init runs on
    // each showing.
    for (int round = 0; round < 2; ++round) {
        driver.onDialog("TEST_ALL", [](DialogDriver& d) { EXPECT_TRUE(d.click(IDOK)); });
        EXPECT_EQ(*dialog.runModal(), 7);
    }
    EXPECT_EQ(inits, 2);
}

TEST_F(DialogTest, BadTemplatesIdsAndIndexesAreErrors) {
    // A dialog that cannot open is logged once, so no caller can drop it unseen.
    Dialog missing("NO_SUCH_TEMPLATE", nullptr, &registry);
    std::optional<Result<int>> result;
    const auto openFailures = platform::testing::failuresOf([&] {
        result = missing.runModal();
        Status(result->failure()).logIfFailed(); // not again
    });
    ASSERT_FALSE(*result);
    EXPECT_NE(result->error().find("NO_SUCH_TEMPLATE"), std::string::npos);
    ASSERT_EQ(openFailures.size(), 1u);
    EXPECT_NE(openFailures[0].find("NO_SUCH_TEMPLATE"), std::string::npos);
    // A failure of createModeless is logged once as well.
    EXPECT_EQ(platform::testing::failuresOf([&] { (void)missing.createModeless(); }).size(), 1u);

    ScriptedDriver driver;
    driver.onDialog("TEST_ALL", [](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        // Each failed call of the program is logged as well; the driver's own failed calls are the test's.
        const std::vector<std::string> logged = platform::testing::failuresOf([&] {
            auto noControl = dialog.setText(999, "x");
            ASSERT_FALSE(noControl);
            EXPECT_NE(noControl.error().find("999"), std::string::npos);
            // Index 5 lies beyond the two items "alpha" and "Beta" that init added.
            EXPECT_FALSE(dialog.setCurrentSelection(108, 5));
            EXPECT_FALSE(dialog.itemText(108, -2));
            // Index 3 lies past the end of a two-item list; index 2, the end itself, is allowed
            // and is used right below.
            EXPECT_FALSE(dialog.insertString(108, 3, "beyond the end"));
            EXPECT_FALSE(dialog.setCheck(101, true)) << "an edit has no check state";
        });
        // One log entry for each of the five failed calls of the program.
        EXPECT_EQ(logged.size(), 5u);
        EXPECT_TRUE(dialog.insertString(108, 2, "at the end"));
        EXPECT_FALSE(d.select(108, 9));
        EXPECT_FALSE(d.click(999));
        // Exact matching ignores case, so "BETA" finds "Beta" at index 1; -1 means that no item
        // matches.
        EXPECT_EQ(*dialog.findStringExact(108, "BETA"), 1);
        EXPECT_EQ(*dialog.findStringExact(108, "gamma"), -1);
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    Dialog dialog("TEST_ALL", &procedure, &registry);
    EXPECT_EQ(*dialog.runModal(), IDCANCEL);
    // Only the five logged calls of the program are counted; the failed d.select and d.click calls
    // of the driver stay out.
    EXPECT_EQ(driver.failures().size(), 5u) << "the program's failed calls, not the driver's";
}

// A failed control call fails the test that made it, whether the program reads, writes, discards the result or
// logs it itself (once), and it is among the driver's failures, which a child process writes to its log.
TEST_F(DialogTest, EveryFailedControlCallFailsTheTest) {
    struct Case {
        const char* call;
        std::function<void(Dialog&)> make;
        const char* logged;
    };
    // Each case makes one failing call during init and names the text its failure message must
    // contain; the call either logs itself, is discarded, or is read as false.
    const Case cases[] = {
        {"a logged write", [](Dialog& d) { d.setText(999, "x").logIfFailed(); }, "setText: dialog TEST_ALL, control 999"},
        {"a discarded read", [](Dialog& d) { (void)d.text(999); }, "text: dialog TEST_ALL, control 999: no such"},
        {"a read taken as false", [](Dialog& d) { (void)d.isChecked(999).ok(); }, "isChecked: dialog TEST_ALL"},
        {"a discarded setCheck", [](Dialog& d) { (void)d.setCheck(101, true); }, "setCheck: dialog TEST_ALL, control 101"},
        {"an item beyond the list", [](Dialog& d) { (void)d.insertString(108, 9, "x"); }, "outside the list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        struct Calling : RecordingProcedure {
            std::function<void(Dialog&)> make;
            void init(Dialog& dialog) override { make(dialog); }
        } calling;
        calling.make = c.make;
        ScriptedDriver driver;
        driver.onDialog("TEST_ALL", [](DialogDriver& d) { EXPECT_TRUE(d.click(IDCANCEL)); });
        Dialog dialog("TEST_ALL", &calling, &registry);
        // The failure has to be reported while runModal is running, whatever the program later did
        // with the result.
        EXPECT_NONFATAL_FAILURE(EXPECT_EQ(*dialog.runModal(), IDCANCEL), c.logged);
        // Exactly one driver failure per case, even for the call that logs its own failure, so
        // nothing is counted twice.
        ASSERT_EQ(driver.failures().size(), 1u);
        EXPECT_NE(driver.failures()[0].find(c.logged), std::string::npos) << driver.failures()[0];
    }
}

TEST_F(DialogTest, KeystrokeFiltersSeeKeysFirstAndMayChangeThem) {
    ScriptedDriver driver;
    std::vector<int> keyDowns;
    driver.onDialog("TEST_ALL", [&](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        // Installed first, runs second: raises lower-case letters to capitals.
        EXPECT_TRUE(dialog.addKeyFilter(101, [](Dialog&, int, KeyStroke& k) {
            if (k.kind == KeyStroke::Kind::Char && k.code >= 'a' && k.code <= 'z')
                k.code -= 32;
            return true;
        }));
        // Installed last, runs first: drops digits and records key presses.
        EXPECT_TRUE(dialog.addKeyFilter(101, [&](Dialog&, int, KeyStroke& k) {
            if (k.kind == KeyStroke::Kind::KeyDown)
                keyDowns.push_back(k.code);
            // Returning false drops the keystroke, so the digit never reaches the capitalizing
            // filter or the edit, and typing "a1b" leaves "AB" in the field.
            return !(k.kind == KeyStroke::Kind::Char && k.code >= '0' && k.code <= '9');
        }));
        EXPECT_TRUE(d.type(101, "a1b"));
        EXPECT_EQ(*dialog.text(101), "AB");
        EXPECT_TRUE(d.pressKey(101, 112));
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    Dialog dialog("TEST_ALL", &procedure, &registry);
    EXPECT_TRUE(dialog.runModal());
    // The key presses already carry upper-case codes before the capitalizing filter runs; the
    // digit's key press is still recorded though its character is dropped, and 112 comes from
    // pressKey.
    EXPECT_EQ(keyDowns, (std::vector<int>{'A', '1', 'B', 112}));
}

// What the scripted user did not expect fails the running test by itself, ends what it met and never hangs: the
// test need not look at the driver.
TEST_F(DialogTest, EveryUnexpectedWindowFailsTheRunningTest) {
    platform::testing::TempDir dir;
    const std::string unwritable = (dir / "no-such-folder" / "x.png").string();
    struct Case {
        const char* what;
        std::string script;
        std::function<int()> show; // gives what the window answered
        int answer;
        std::string failure;
    };
    // Opens TEST_ALL modally and returns its result; value() needs the dialog to open at all.
    const auto runAll = [this] { return Dialog("TEST_ALL", &procedure, &registry).runModal().value(); };
    // In these scripts "click 2" clicks IDCANCEL, so a dialog still closes after a failed step or
    // a failed capture.
    const Case cases[] = {
        {"an unscripted modal dialog", "", runAll, IDCANCEL, "unexpected dialog TEST_ALL"},
        {"a dialog left open", "dialog TEST_ALL\n  text 101 5\n", runAll, IDCANCEL,
         "dialog TEST_ALL stayed open after its script"},
        {"an unscripted message box", "",
         [] { return messageBox(nullptr, "Go on?", "Test", MessageButtons::YesNo); }, IDNO,
         "unexpected message box \"Go on?\""},
        {"a failed capture of a dialog", "dialog TEST_ALL\n  capture " + unwritable + "\n  click 2\n", runAll,
         IDCANCEL, "capture: cannot write " + unwritable},
        {"a failed capture of a message box", "messagebox yes\n  capture " + unwritable + "\n",
         [] { return messageBox(nullptr, "Go on?", "Test", MessageButtons::YesNo); }, IDYES,
         "capture: cannot write " + unwritable},
        {"an unanswered popup menu", "",
         [] {
             Menu popup;
             popup.appendItem(40038, "Load");
             return popup.trackPopup({10, 10});
         },
         0, "unexpected popup menu"},
        {"a failed script step", "dialog TEST_ALL\n  click 999\n  click 2\n", runAll, IDCANCEL,
         "click: dialog TEST_ALL, control 999: no such control"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The driver built from the case's script answers every window that c.show brings up.
        auto driver = ScriptedDriver::fromScript(c.script);
        ASSERT_TRUE(driver) << driver.error();
        int answer = -1;
        EXPECT_NONFATAL_FAILURE(answer = c.show(), c.failure);
        // Even a window nobody scripted ends with a defined answer: IDCANCEL for a dialog, IDNO
        // for a yes/no message box, 0 for a popup menu.
        EXPECT_EQ(answer, c.answer);
    }
}

TEST_F(DialogTest, SymbolFaceShowsGreekLettersForShiftedCodes) {
    ScriptedDriver driver;
    driver.onDialog("TEST_ALL", [](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_TRUE(dialog.setText(101, "\x9f"));
        // The symbol face changes only how the bytes are shown, not the text that the program
        // stores and reads back.
        EXPECT_TRUE(dialog.setFont(101, FontSpec{kSymbolFace, -15}));
        EXPECT_EQ(*dialog.text(101), "\x9f") << "the bytes stay what they were";
        EXPECT_TRUE(d.type(101, "\xa0")); // alpha is 159, beta 160
        EXPECT_EQ(*dialog.text(101), "\x9f\xa0");
        EXPECT_EQ(*d.shownText(101), "\xCE\xB1\xCE\xB2") << "shown as alpha and beta";
        EXPECT_FALSE(d.shownText(101, 0)) << "an edit has no items";
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    Dialog dialog("TEST_ALL", &procedure, &registry);
    EXPECT_TRUE(dialog.runModal());
}

// A read-only field shows the start of a long text the program sets; a field the user types in keeps the caret at
// its end.
TEST_F(DialogTest, AReadOnlyFieldShowsTheStartOfALongText) {
    // The text is far wider than the field, so the caret position shows which end of the text is
    // in view.
    const std::string text = "Start of a long text" + std::string(200, 'x');
    ScriptedDriver driver;
    driver.onDialog("TEST_ALL", [&](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_TRUE(dialog.setReadOnly(101, true));
        EXPECT_TRUE(dialog.setText(101, text));
        EXPECT_TRUE(dialog.setText(102, "typed"));
        int seen = 0;
        // Finds the two line edits by their texts; seen has to reach 2, so that neither check is
        // skipped.
        for (const QLineEdit* edit : dialog.qtWidget()->findChildren<QLineEdit*>()) {
            if (edit->text() == QString::fromStdString(text)) {
                EXPECT_EQ(edit->cursorPosition(), 0);
                ++seen;
            }
            if (edit->text() == "typed") {
                // 5 is the length of "typed": in a field that is not read-only the caret stays at
                // the end of the text.
                EXPECT_EQ(edit->cursorPosition(), 5);
                ++seen;
            }
        }
        EXPECT_EQ(seen, 2);
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    Dialog dialog("TEST_ALL", &procedure, &registry);
    EXPECT_TRUE(dialog.runModal());
}

// Typed text the control's encoding cannot hold is found with the character and its place, so that a program
// refuses it where it takes the value instead of storing "?" in its place.
TEST_F(DialogTest, TextTheEncodingCannotHoldIsNamedWhereTheValueIsTaken) {
    struct Case {
        int control;
        const char* typed; // UTF-8
        std::optional<std::pair<char32_t, int>> unstorable;
    };
    // Positions count characters from 1, and the first character the encoding cannot hold is the
    // one reported. In "Łódź SA", Ł is character 1; in "ok\nМо", М is character 4, counting the
    // newline; the emoji in "Ann 😀" is character 5 and counts as one character.
    const Case cases[] = {
        {101, "Z\xC3\xBCrich \xE2\x82\xAC", std::nullopt}, // "Zürich €" is Windows-1252
        {101, "\xC5\x81\xC3\xB3" "d\xC5\xBA SA", std::pair<char32_t, int>{0x141, 1}},
        {117, "ok\n\xD0\x9C\xD0\xBE", std::pair<char32_t, int>{0x41C, 4}},
        {101, "Ann \xF0\x9F\x98\x80", std::pair<char32_t, int>{0x1F600, 5}},
    };
    ScriptedDriver driver;
    driver.onDialog("TEST_ALL", [&](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            ASSERT_TRUE(d.setUnicodeText(c.control, c.typed));
            const auto found = dialog.unstorableCharacter(c.control);
            ASSERT_EQ(found.has_value(), c.unstorable.has_value());
            if (found) {
                EXPECT_EQ(found->codePoint, c.unstorable->first);
                EXPECT_EQ(found->position, c.unstorable->second);
            }
        }
        EXPECT_EQ(dialog.unstorableCharacter(103), std::nullopt); // a check box holds no typed text
        // The symbol face holds Greek letters, not Cyrillic ones.
        EXPECT_TRUE(dialog.setFont(102, FontSpec{kSymbolFace, -15}));
        ASSERT_TRUE(d.setUnicodeText(102, "\xCE\xB1"));
        EXPECT_EQ(dialog.unstorableCharacter(102), std::nullopt);
        ASSERT_TRUE(d.setUnicodeText(102, "\xD0\x96"));
        ASSERT_TRUE(dialog.unstorableCharacter(102).has_value());
        // The character is named in U+ form; Ж gives "U+0416".
        EXPECT_EQ(dialog.unstorableCharacter(102)->name(), "U+0416");

        // A dialog class's data exchange refuses the value and keeps the field as it was.
        DataExchangePrompts prompts;
        DataExchange exchange(dialog, true, prompts);
        std::string value = "kept";
        // Because of the unstorable character the exchange fails and value stays "kept", and the
        // failure shows the prompt that is checked after the dialog ends.
        exchange.text(102, value);
        EXPECT_TRUE(exchange.failed());
        EXPECT_EQ(value, "kept");
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    // Answers the one message box that the failed data exchange shows.
    driver.answerMessageBox(IDOK);
    Dialog dialog("TEST_ALL", &procedure, &registry);
    EXPECT_TRUE(dialog.runModal());
    ASSERT_EQ(driver.messageBoxes().size(), 1u);
    EXPECT_EQ(driver.messageBoxes()[0].text, "This field cannot hold the character U+0416 (character 1 of the text): "
                                             "only Western European letters and signs can be stored. Please replace "
                                             "it.");
}

} // namespace
} // namespace platform::ui
