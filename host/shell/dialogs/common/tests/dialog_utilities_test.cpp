// The host's dialog utilities: centring, the message buffer and the keystroke filters in a real dialog.
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "platform/base/string_table.h"

#include "platform/ui/scripted_driver.h"
#include "platform/ui/template_registry.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using namespace platform::ui;

// Traced with the view's centre (500, 350). A 201 by 101 window gives 500 - 100 = 400 and 350 - 50
// = 300. A 900-high window gives 350 - 450 = -100 with offset 0. With offset 20 it gives -80,
// which is raised to 20. A 100-high window gives 320 with offset 20 and 100 with offset -200. A
// 600-high window gives 350 - 300 - 200 = -150, which is raised to 20.
TEST(CentredPosition, OffsetMovesDownAndKeepsTopAtTwentyOrBelow) {
    const Rect view{100, 50, 900, 650}; // centre 500, 350
    struct Case {
        Rect window;
        int offset;
        Point expected;
    };
    const Case cases[] = {
        {{0, 0, 201, 101}, 0, {400, 300}},  // halves truncated
        {{0, 0, 200, 900}, 0, {400, -100}}, // taller than the view: offset 0 leaves it above 20
        {{0, 0, 200, 900}, 20, {400, 20}},  // with an offset never above 20
        {{0, 0, 200, 100}, 20, {400, 320}},  {{0, 0, 200, 100}, -200, {400, 100}}, // the login dialog's offset
        {{0, 0, 200, 600}, -200, {400, 20}},
    };
    for (const Case& c : cases) {
        const Point p = centredPosition(c.window, view, c.offset);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y) << "height " << c.window.height() << " offset " << c.offset;
    }
}

// The edits are laid out 14 units apart, at y = 5 + 14 * (id - 1001).
constexpr int kNameField = 1001, kDigitField = 1002, kNumberField = 1003, kGreekField = 1004, kShortName = 1005;

// Builds T_FILTERS in code, with five edits and the Greek label. GreekMode is global, so it is
// reset before and after each test.
class FilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerShellDialogs(SUITE_BUILD_DIR));
        DialogTemplate t;
        t.name = "T_FILTERS";
        t.width = 200;
        t.height = 100;
        for (int id : {kNameField, kDigitField, kNumberField, kGreekField, kShortName})
            t.controls.push_back({id, ControlKind::Edit, "", 5, 5 + 14 * (id - 1001), 100, 12, 0});
        t.controls.push_back({kGreekLabelControl, ControlKind::Static, "", 110, 5, 85, 10, 0});
        programTemplates().add(t);
        GreekMode = 0;
    }
    void TearDown() override { GreekMode = 0; }

    // Opens the filter dialog, runs `actions` on it and cancels it.
    void withFilters(const std::function<void(DialogDriver&)>& actions) {
        ScriptedDriver driver;
        driver.onDialog("T_FILTERS", [&](DialogDriver& d) {
            Dialog& dialog = d.dialog();
            EXPECT_TRUE(dialog.addKeyFilter(kNameField, NameCharEditProc));
            EXPECT_TRUE(dialog.addKeyFilter(kDigitField, DigitEditProc));
            EXPECT_TRUE(dialog.addKeyFilter(kNumberField, NumberEditProc));
            EXPECT_TRUE(dialog.addKeyFilter(kGreekField, GreekEditProc));
            EXPECT_TRUE(dialog.addKeyFilter(kShortName, GreekEditProc));
            EXPECT_TRUE(dialog.addKeyFilter(kShortName, NameCharEditProc));
            EXPECT_TRUE(dialog.setFont(kGreekField, FontSpec{kSymbolFace, -15}));
            EXPECT_TRUE(dialog.setFont(kShortName, FontSpec{kSymbolFace, -15}));
            actions(d);
            d.escape();
        });
        Dialog dialog("T_FILTERS");
        EXPECT_TRUE(dialog.runModal());
        beeps = driver.beeps();
    }
    int beeps = 0;
};

TEST_F(FilterTest, EachFilterTakesItsCharactersAndBeepsAtTheRest) {
    struct Case {
        int field;
        const char* typed;
        const char* kept;
        int refused;
    };
    // Name field: "-", the space and the last byte are refused, giving 3 beeps, and backspace
    // deletes the x silently. Digit field: "a" and "." are refused. Number field: each of the
    // sign, point and exponent letters is taken once, so a second "." or "-" beeps. A comma
    // becomes the point, and a comma after a point is refused.
    const Case cases[] = {
        {kNameField, "Ab_9- \xe4", "Ab_9", 3}, {kNameField, "x\by", "y", 0},           // backspace passes
        {kDigitField, "12a3.", "123", 2},      {kNumberField, "1.5e.3-", "1.5e3-", 1}, // each of + - . D E d e only
                                                                                       // once
        {kNumberField, "-2D+1d", "-2D+1d", 0}, {kNumberField, "--1", "-1", 1},         {kNumberField, "1x", "1", 1},
        // A German decimal comma is the point, never dropped into a ten times larger number.
        {kNumberField, "2,5", "2.5", 0}, {kNumberField, "2,5,1", "2.51", 1}, {kNumberField, "2.5,", "2.5", 1},
    };
    for (const Case& c : cases) {
        std::string kept;
        withFilters([&](DialogDriver& d) {
            EXPECT_TRUE(d.type(c.field, c.typed));
            kept = *d.dialog().text(c.field);
        });
        EXPECT_EQ(kept, c.kept) << c.typed;
        EXPECT_EQ(beeps, c.refused) << c.typed;
    }
}

// F1 (key 112) switches Greek on, and the label then offers the way back. Letters typed in Greek
// mode take Greek codes, while the space and digits pass unchanged. After the second F1, "a" stays
// Latin. In the short-name field, "b" becomes Greek and "-" is refused by the name filter. Two
// presses leave GreekMode at 0.
TEST_F(FilterTest, F1TogglesGreekLettersAndTheLabel) {
    std::vector<std::string> labels;
    std::string greek, shortName;
    withFilters([&](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_TRUE(d.pressKey(kGreekField, 112));
        labels.push_back(*dialog.text(kGreekLabelControl));
        EXPECT_TRUE(d.type(kGreekField, "aZ 1"));
        EXPECT_TRUE(d.type(kShortName, "b-"));
        EXPECT_TRUE(d.pressKey(kGreekField, 112));
        labels.push_back(*dialog.text(kGreekLabelControl));
        EXPECT_TRUE(d.type(kGreekField, "a"));
        greek = *dialog.text(kGreekField);
        shortName = *dialog.text(kShortName);
    });
    EXPECT_EQ(labels, (std::vector<std::string>{"<F1> : normal letter", "<F1> : greek letter"}));
    EXPECT_EQ(greek, "\x9f\x98 1a") << "F1 inserts nothing; only letters take Greek codes";
    EXPECT_EQ(shortName, "\xa0") << "a short-name field passes both filters";
    EXPECT_EQ(GreekMode, 0);
}

// A 400-character string is cut to kMessageLimit when loaded.
TEST(MessageBuffers, LoadIsBounded) {
    platform::programStrings().add(platform::language::kEnglish, 9001, std::string(400, 'x'));
    platform::programStrings().setLanguage(platform::language::kEnglish);
    EXPECT_EQ(std::strlen(loadMessage(9001)), static_cast<size_t>(kMessageLimit));
}

} // namespace
} // namespace host
