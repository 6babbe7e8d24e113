// The commands on the marked elements on a small form: what they refuse without a marking or with the wrong
// number of marked elements, what they change, and which tool they leave.
#include "host/shell/commands/marked_element_commands.h"

#include "dialog_ids/D_TEXT_ATTRIBUT.h"
#include "host/draw/alignment_tools.h"
#include "host/shell/dialogs/common/colour_font_choice.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/testing/view_fixture.h"
#include "platform/ui/scripted_driver.h"

namespace host {
namespace {

namespace attribute_ids = dialog_ids::d_text_attribut;
using platform::canvas::LogFont;
using namespace platform::ui;

// Stands in for the desktop choosers: `colour` always answers no colour, and `font` counts each
// call in `asked` and hands back the preset `answer`, so a test can tell whether a command asked
// for a font at all.
class FakeFontChooser final : public DesktopChoosers {
public:
    std::optional<platform::canvas::Rgb> colour(const Window*, platform::canvas::Rgb,
                                                std::array<platform::canvas::Rgb, 16>&) override {
        return std::nullopt;
    }
    std::optional<LogFont> font(const Window*, const LogFont&) override {
        ++asked;
        // An `answer` of std::nullopt plays a cancelled font dialog; a set LogFont plays the user
        // choosing that font.
        return answer;
    }
    std::optional<LogFont> answer;
    int asked = 0;
};

// Loads MARKED.DLP with three more texts at (300, 60), (320, 100) and (340, 140), each 20 to the
// right of and 40 below the previous one. `texts[k]` is the builder's region count taken just
// before text k is added, i.e. the region number that text receives.
class MarkedElementCommandsTest : public testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // Registration must succeed before any command here opens an editor dialog; ASSERT stops
        // the test early if it fails.
        ASSERT_TRUE(registerEditorDialogs(SUITE_BUILD_DIR));
        // The alignment settings are global, so they are reset in both SetUp and TearDown and no
        // test meets another's values.
        alignmentSettings() = {};
        load(makeForm("MARKED.DLP", {.more = [this](FormBuilder& form) {
                          for (int k = 0; k < 3; ++k) {
                              texts.push_back(form.regionCount());
                              form.text({.Inhalt = "Text " + std::to_string(k), .x = 300 + 20 * k, .y = 60 + 40 * k});
                          }
                      }}));
        // Tool button presses are recorded instead of performed, so a test can check which button
        // a command pressed, and in what order.
        program.editing.pressToolButton = [this](int id) { pressed.push_back(id); };
        // The marking tool was chosen after the line tool: the previous tool is the line tool.
        program.editing.tools = {command::kMark, command::kLine, command::kMark};
    }
    void TearDown() override { alignmentSettings() = {}; }

    // Replaces the whole marking with the given regions; an empty list leaves nothing marked.
    void mark(std::vector<int> regions) {
        program.editing.markiert.clear();
        for (int region : regions)
            program.editing.markiert.add(region);
    }
    // Reads back the stored element record behind a region, so the checks see what a command wrote
    // into the form rather than what the view shows.
    Element elementOf(int region) {
        Element e;
        readElement(elementOfRegion(region), e);
        return e;
    }
    TextRecord textOf(int region) {
        TextRecord text;
        readText(textOfRegion(region), text);
        return text;
    }

    std::vector<int> texts;
    std::vector<int> pressed;
    FakeFontChooser fonts;
    // Built after `fonts` and given it, so by member order it is destroyed before the chooser it
    // holds.
    common::ScopedInstall<DesktopChoosers> installFonts{fonts};
};

TEST_F(MarkedElementCommandsTest, WithoutMarkedElementsOnlyTheMessageAndTheToolStep) {
    using Command = int (*)(HostProgram&, const Window*);
    struct Case {
        const char* name;
        Command command;
        bool message;
        int werkzeug; // afterwards
    };
    // The four alignment and spacing commands end on the previous tool (line), the link command
    // stays on the marking tool, and only the font tool command switches to kFontTool; the two
    // font commands show no message.
    const Case cases[] = {{"left", LinksAusrichten, true, command::kLine},
                          {"right", RechtsAusrichten, true, command::kLine},
                          {"centre", Zentrieren, true, command::kLine},
                          {"spacing", ZeilenAbstand, true, command::kLine},
                          {"link", TexteVerbinden, true, command::kMark},
                          {"font", SchriftMarkierte, false, command::kMark},
                          {"font tool", selectFontTool, false, command::kFontTool}};
    fonts.answer = LogFont{.height = -20, .faceName = "Arial"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tool list is set again for each case because a command may change the current tool.
        program.editing.tools = {command::kMark, command::kLine, command::kMark};
        messages.clear();
        pressed.clear();
        EXPECT_EQ(c.command(program, nullptr), 0);
        EXPECT_EQ(messages.boxes(),
                  c.message ? std::vector<std::string>{"First mark elements"} : std::vector<std::string>{});
        EXPECT_EQ(program.editing.tools.Werkzeug, c.werkzeug);
        EXPECT_EQ(program.document.WerteGeaendert, 0);
    }
    // Counted over all seven cases: one font request in total.
    EXPECT_EQ(fonts.asked, 1) << "only the menu's font command asks for a font without a marking";
}

TEST_F(MarkedElementCommandsTest, AlignmentChangesTheFormAndResetsTheTool) {
    // texts[1] starts at x 320 and texts[2] at x 340; aligning left moves the second to the
    // first's x1.
    mark({texts[1], texts[2]});
    EXPECT_EQ(LinksAusrichten(program, nullptr), 1);
    EXPECT_EQ(elementOf(texts[2]).x1, elementOf(texts[1]).x1);
    EXPECT_EQ(program.document.WerteGeaendert, 1);
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kLine);
    EXPECT_EQ(program.editing.tools.RahmenWerkzeug, command::kLine);
    EXPECT_EQ(pressed, std::vector<int>{command::kLine});
    EXPECT_EQ(program.editing.markiert.count(), 2) << "the marking stays for the next command";

    // A cancelled spacing dialog changes nothing, and still resets the tool.
    program.document.WerteGeaendert = 0;
    // The current tool is set back to the marking tool first, so the reset to the line tool after
    // the cancelled dialog can be seen.
    program.editing.tools.Werkzeug = command::kMark;
    ScriptedDriver driver;
    // The scripted driver answers the spacing dialog with Cancel, so ZeilenAbstand returns 0 and
    // writes nothing.
    driver.onDialog("D_ZEILE_ABSTAND_EINGABE", [](DialogDriver& d) { EXPECT_TRUE(d.click(IDCANCEL)); });
    EXPECT_EQ(ZeilenAbstand(program, nullptr), 0);
    EXPECT_EQ(program.document.WerteGeaendert, 0);
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kLine);
}

TEST_F(MarkedElementCommandsTest, ATextLinkNeedsExactlyTwoMarkedElements) {
    // Three marked elements are refused with a message, and the previous tool's button is pressed
    // again.
    mark({texts[0], texts[1], texts[2]});
    EXPECT_EQ(TexteVerbinden(program, nullptr), 0);
    EXPECT_EQ(messages.boxes(), std::vector<std::string>{"It can only be linked to 2 elements"});
    EXPECT_EQ(pressed, std::vector<int>{command::kLine}) << "the previous tool's button again";

    mark({texts[0], texts[1]});
    // The stored reference X of 3 must show in the dialog's X field; after OK with 5 and -4 both
    // defaults take the new values and one TextAttribut object is stored.
    program.editing.vorgaben.GrafikBezugX = 3;
    ScriptedDriver driver;
    driver.onDialog("D_TEXT_ATTRIBUT", [](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().text(attribute_ids::kX), "3") << "the last reference point";
        EXPECT_TRUE(d.setText(attribute_ids::kX, "5"));
        EXPECT_TRUE(d.setText(attribute_ids::kY, "-4"));
        EXPECT_TRUE(d.click(IDOK));
    });
    EXPECT_EQ(TexteVerbinden(program, nullptr), 1);
    EXPECT_EQ(program.editing.vorgaben.GrafikBezugX, 5);
    EXPECT_EQ(program.editing.vorgaben.GrafikBezugY, -4);
    EXPECT_EQ(recordStore().objectCount(formTables().TextAttribut), 1u);
    EXPECT_EQ(program.document.WerteGeaendert, 1);
}

TEST_F(MarkedElementCommandsTest, TheMarkedTextsAndLabelsTakeTheChosenFont) {
    // The label behind placement "P" is marked together with a plain text, so both kinds of record
    // are checked.
    const int label = placementOf("P").TextNr;
    mark({texts[0], label});
    fonts.answer = std::nullopt;
    EXPECT_EQ(SchriftMarkierte(program, nullptr), 0) << "cancelled";
    EXPECT_EQ(program.document.WerteGeaendert, 0);

    fonts.answer = LogFont{.height = -24, .weight = 700, .faceName = "Arial"};
    // With the font answer set, both marked records take height -24 and weight 700, while the
    // unmarked texts[1] keeps its own font.
    EXPECT_EQ(selectFontTool(program, nullptr), 1);
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kFontTool);
    EXPECT_EQ(program.editing.markiert.count(), 2) << "selecting the font tool keeps the marking";
    for (int region : {texts[0], label}) {
        EXPECT_EQ(textOf(region).font.height, -24) << region;
        EXPECT_EQ(textOf(region).font.weight, 700) << region;
    }
    EXPECT_NE(textOf(texts[1]).font.height, -24) << "an unmarked text keeps its font";
    EXPECT_EQ(program.document.WerteGeaendert, 1);
    // The region flag must be set as well as the value flag.
    EXPECT_TRUE(program.editing.RegionenGeaendert);
}

} // namespace
} // namespace host
