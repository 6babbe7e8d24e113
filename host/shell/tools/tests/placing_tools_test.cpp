// The tools that place elements and edit them in place, driven as the form view drives them: press, move,
// release and right click at points, with the records, the feedback and the tool afterwards compared.
#include "host/shell/program/command_ids.h"

#include "host/shell/tools/placing_tools.h"
#include "host/draw/graphic_windows.h"
#include "host/model/parameter_file.h"
#include "host/model/user_messages.h"
#include "host/shell/tools/insert_mode.h"
#include "host/shell/testing/placing_fixture.h"
#include "host/shell/testing/view_fixture.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"

#include <QImage>

namespace host {
namespace {

using platform::canvas::Point;
using platform::canvas::Rect;
using testing::FakePlacingServices;
using testing::PlacingFeedbackLog;
using testing::ViewTest;
using Kind = common::testing::RecordingMessages::Kind;

// Fixture for the placing tools on a loaded form that holds one free text, "Belt drive", at
// 300,400. Each ToolHandler is reached through program.editing.handlerFor. Its results show up in
// four places: the region table, the element and text records, the feedback log, and the Werkzeug
// fields. The fake services answer dialogs from queued lambdas, record each question in `asked`
// and count `repaints`.
class PlacingToolsTest : public ViewTest {
protected:
    // The fixture's own members, including `tools`, are constructed before SetUp runs, so the
    // handlers are already registered when the form is loaded.
    void SetUp() override {
        ViewTest::SetUp();
        load(makeForm("PLACE.DLP",
                      {.more = [](FormBuilder& form) { form.text({.Inhalt = "Belt drive", .x = 300, .y = 400}); }}));
        // `program` belongs to the base fixture and outlives this fixture's members. TearDown
        // clears the pointer before `feedback` is destroyed.
        program.editing.feedback = &feedback;
        // Records each toolbox button that a tool presses when it falls back, so tests can compare
        // `pressed` against the expected button ids.
        program.editing.pressToolButton = [this](int id) { pressed.push_back(id); };
        // Tools that hand back control go to VorigesWerkzeug, so tests expect command::kMove as
        // the tool afterwards.
        program.editing.tools.VorigesWerkzeug = command::kMove;
        // The change counters are zeroed after the load, so each test checks only the changes made
        // by its own presses.
        program.document.WerteGeaendert = 0;
        program.document.TexteGeaendert = 0;
    }
    void TearDown() override { program.editing.feedback = nullptr; }

    // Arms `tool` as a tool command does; the last confirmed tool stays the move tool.
    void arm(int tool) { program.editing.tools.Werkzeug = program.editing.tools.RahmenWerkzeug = tool; }
    // On a missing handler, EXPECT_NE reports the tool id. It is used instead of ASSERT_NE,
    // because a fatal assertion cannot appear in a function that returns a reference.
    ToolHandler& handler(int tool) {
        ToolHandler* h = program.editing.handlerFor(tool);
        EXPECT_NE(h, nullptr) << tool;
        return *h;
    }
    // The third field is zero in every pointer built here. `leftDown` defaults to true, as for a
    // drag with the button held.
    static ToolPointer at(Point raw, Point snapped, bool leftDown = true) { return {raw, snapped, 0, leftDown}; }
    // Raw and snapped point are the same, for tests where snapping does not matter.
    static ToolPointer at(Point p, bool leftDown = true) { return at(p, p, leftDown); }
    // Dispatches the press with the tool id, as the form view does.
    void press(int tool, const ToolPointer& p) { handler(tool).press(tool, p); }

    int regions() const { return program.pages.regions.anzahl(); }
    // Follows the region to its element record through elementOfRegion and returns a copy.
    Element elementAt(int region) {
        Element e;
        readElement(elementOfRegion(region), e);
        return e;
    }
    // Same as elementAt, but for the text record that the region points to.
    TextRecord textAt(int region) {
        TextRecord t;
        readText(textOfRegion(region), t);
        return t;
    }
    // A successful placement appends its region at the end of the table, so the newest element is
    // the last region.
    Element lastElement() { return elementAt(regions() - 1); }
    TextRecord lastText() { return textAt(regions() - 1); }
    // Linear scan over all regions. It matches only 'T' elements whose text equals `inhalt`, and
    // returns -1 when none match.
    int regionOfText(const std::string& inhalt) {
        for (int n = 0; n < regions(); ++n)
            if (elementAt(n).Typ == 'T' && textAt(n).Inhalt == inhalt)
                return n;
        return -1;
    }
    // TextNr of the placement named by `kurz`, used as the region index of that variable's label.
    int labelOf(const std::string& kurz) { return placementOf(kurz).TextNr; }

    PlacingFeedbackLog feedback;
    FakePlacingServices services;
    // Declared after `services`, so the fakes exist before PlacingTools is built over them.
    PlacingTools tools{program, services};
    std::vector<int> pressed;
};

TEST_F(PlacingToolsTest, ButtonsTakeTheToolsSettingsAndAreSizedByTheirCaption) {
    const ObjNr steuer = variableOf("P");
    struct Case {
        int tool;
        WerkzeugVorgaben vorgaben;
        char typ;
        std::string inhalt;
        std::string caption;
        Rect rect;
        int height = 0, number = 0;
        ObjNr color = 0;
        int werkzeugAfter = 0;
    };
    // Captions used when the settings give no Beschriftung: the program, design and status buttons
    // take these program texts.
    const std::string program301 = programText(301, "Program interface");
    const std::string design303 = programText(303, "Layout calculation");
    const std::string status302 = programText(302, "Status toggle");
    // Worked examples: "Run" gives 3·8+14 = 38, so the right edge is 138. "Hilfe" gives 5·8+14 =
    // 54, so the right edge is 154.
    const auto width = [](const std::string& caption) { return 8 * static_cast<int>(caption.size()) + 14; };
    // The program button joins Verzeichnis and Datei with a backslash. The DLL button stores
    // Verzeichnis as given. The design button stores no content. A help button without a caption
    // becomes a 17×17 square with an empty face name, HilfeThema in font.height and SteuerVariable
    // in Color.
    const Case cases[] = {
        // Blanks in the directory and every parameter stay in the command.
        {.tool = command::kProgramButton,
         .vorgaben = {.Verzeichnis = "C:\\Prog Files", .Datei = "calc.exe -x 1 2", .Aufrufart = 3},
         .typ = 'S',
         .inhalt = "C:\\Prog Files\\calc.exe -x 1 2",
         .caption = program301,
         .rect = {100, 500, 100 + width(program301), 516},
         .number = 3,
         .werkzeugAfter = command::kProgramButton},
        {.tool = command::kDllButton,
         .vorgaben =
             {.Verzeichnis = "/ext.dll/ <Run> \"a b\"", .Datei = "ext.dll", .Beschriftung = "Run", .Aufrufart = 2},
         .typ = 's',
         .inhalt = "/ext.dll/ <Run> \"a b\"",
         .caption = "Run",
         .rect = {100, 500, 138, 516},
         .number = 2,
         .werkzeugAfter = command::kDllButton},
        {.tool = command::kDesignButton,
         .vorgaben = {.Datei = "x", .Aufrufart = 5},
         .typ = 'a',
         .caption = design303,
         .rect = {100, 500, 100 + width(design303), 516},
         .werkzeugAfter = command::kDesignButton},
        {.tool = command::kHelpButton,
         .vorgaben = {.Datei = "KEIL.HLP", .Aufrufart = 4, .HilfeThema = 12, .SteuerVariable = steuer},
         .typ = 'H',
         .inhalt = "KEIL.HLP",
         .rect = {100, 500, 117, 517},
         .height = 12,
         .color = steuer,
         .werkzeugAfter = command::kHelpButton},
        {.tool = command::kHelpButton,
         .vorgaben = {.Verzeichnis = "C:\\H", .Datei = "KEIL.HLP", .Beschriftung = "Hilfe", .HilfeThema = 3},
         .typ = 'H',
         .inhalt = "C:\\H\\KEIL.HLP",
         .caption = "Hilfe",
         .rect = {100, 500, 154, 516},
         .height = 3,
         .werkzeugAfter = command::kHelpButton},
        // The status toggle button is placed once, then the last confirmed tool is back.
        {.tool = command::kStatusButton,
         .vorgaben = {.Datei = "ein.sta", .Aufrufart = 1},
         .typ = 'U',
         .inhalt = "ein.sta",
         .caption = status302,
         .rect = {100, 500, 100 + width(status302), 516},
         .number = 1,
         .werkzeugAfter = command::kMove},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // Settings and both change flags are reset per case, so each case must count exactly one
        // change on its own.
        program.editing.vorgaben = c.vorgaben;
        program.editing.RegionenGeaendert = false;
        program.document.WerteGeaendert = 0;
        arm(c.tool);
        const int before = regions();
        // Raw and snapped points differ so that the expected rectangles prove the snapped point is
        // the one used.
        press(c.tool, at({103, 505}, {100, 500}));
        ASSERT_EQ(regions(), before + 1);
        const Element e = lastElement();
        const TextRecord t = lastText();
        EXPECT_EQ(e.Typ, c.typ);
        EXPECT_EQ(e.rect(), c.rect);
        EXPECT_EQ(e.Pen, c.number);
        EXPECT_EQ(t.Inhalt, c.inhalt);
        EXPECT_EQ(t.font.faceName, c.caption);
        EXPECT_EQ(t.font.height, c.height);
        EXPECT_EQ(t.font.width, c.number);
        EXPECT_EQ(static_cast<ObjNr>(t.Color), c.color);
        EXPECT_EQ(program.document.WerteGeaendert, 1);
        // RegionenGeaendert is true only for the 'U' case; every other button leaves it false.
        EXPECT_EQ(program.editing.RegionenGeaendert, c.typ == 'U');
        EXPECT_EQ(program.editing.tools.Werkzeug, c.werkzeugAfter);
    }
    // Across all six cases, only the status toggle pressed a toolbox button, so exactly one kMove
    // is recorded.
    EXPECT_EQ(pressed, std::vector<int>{command::kMove});
    EXPECT_TRUE(messages.shown.empty());
}

// The creating tools fall back to kMove on a right click and press its button, except the DLL
// button tool. The editing tools stay armed and press nothing.
TEST_F(PlacingToolsTest, RightClickReturnsTheCreatingToolsAndCancelsNothingElse) {
    struct Case {
        int tool;
        int werkzeugAfter;
        bool buttonPressed;
    };
    const Case cases[] = {
        {command::kPlaceVariable, command::kMove, true},
        {command::kProgramButton, command::kMove, true},
        {command::kGraphicImport, command::kMove, true},
        {command::kDesignButton, command::kMove, true},
        {command::kHelpButton, command::kMove, true},
        {command::kStatusButton, command::kMove, true},
        {command::kTextFile, command::kMove, true},
        // The DLL button's command never pressed a button of the toolbox.
        {command::kDllButton, command::kMove, false},
        {command::kText, command::kText, false},
        {command::kEditText, command::kEditText, false},
        {command::kFontTool, command::kFontTool, false},
        {command::kFieldLength, command::kFieldLength, false},
        {command::kEditVariable, command::kEditVariable, false},
        {command::kPlacementOptions, command::kPlacementOptions, false},
        {command::kGraphicWindow, command::kGraphicWindow, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // Cleared per case, so each case's button presses are compared on their own.
        pressed.clear();
        arm(c.tool);
        handler(c.tool).rightClick(c.tool);
        EXPECT_EQ(program.editing.tools.Werkzeug, c.werkzeugAfter);
        EXPECT_EQ(pressed, c.buttonPressed ? std::vector<int>{command::kMove} : std::vector<int>{});
    }
}

// The text tool shows an I-beam, asks for text at the preview position and places it as a 'T'
// element. The cursor name comes back from move. `services.texts` holds the answers for the text
// dialog in order.
TEST_F(PlacingToolsTest, TheTextToolPlacesTheTypedTextWhereItsPreviewStood) {
    arm(command::kText);
    EXPECT_EQ(handler(command::kText).move(command::kText, at({120, 307})), "IBeam");
    services.texts.push_back([] { return std::optional<std::string>("Gear"); });
    const int before = regions();
    // x is snapped, y is the pointer's less half the symbol font's height.
    press(command::kText, at({123, 307}, {120, 300}));
    // The question records position and current content. The y of 299 is 307 less 8, that is half
    // of a 16-high symbol font.
    EXPECT_EQ(services.asked, std::vector<std::string>{"text 120,299 "});
    ASSERT_EQ(regions(), before + 1);
    const Element e = lastElement();
    EXPECT_EQ(e.Typ, 'T');
    EXPECT_EQ(e.x1, 120);
    EXPECT_EQ(e.y1, 299);
    EXPECT_GT(e.x2, e.x1);
    EXPECT_EQ(lastText().Inhalt, "Gear");
    EXPECT_EQ(program.document.WerteGeaendert, 1);
    EXPECT_TRUE(program.editing.RegionenGeaendert);
    // After a successful placement the only feedback call is clearing the preview; no repaint is
    // counted.
    EXPECT_EQ(feedback.calls, std::vector<std::string>{"clear"}) << "the preview gives way to the element";
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kText);

    // Cancel: nothing made, the view painted again.
    program.document.WerteGeaendert = 0;
    // A nullopt answer means Cancel.
    services.texts.push_back([] { return std::nullopt; });
    press(command::kText, at({200, 200}));
    EXPECT_EQ(regions(), before + 1);
    // This is the only repaint so far: a cancel repaints, while a placement only clears the
    // feedback.
    EXPECT_EQ(services.repaints, 1);
    EXPECT_EQ(program.document.WerteGeaendert, 0);
}

// A text file element 't' is a fixed 50×50 square at the snapped point. Its content is Verzeichnis
// and Datei joined with a backslash, and the placement is followed by one repaint.
TEST_F(PlacingToolsTest, TheTextFileToolPlacesTheFileItsSettingsName) {
    arm(command::kTextFile);
    program.editing.vorgaben = {.Verzeichnis = "C:\\TXT", .Datei = "ERG.TXT"};
    const int before = regions();
    press(command::kTextFile, at({44, 603}, {40, 600}));
    ASSERT_EQ(regions(), before + 1);
    EXPECT_EQ(lastElement().Typ, 't');
    EXPECT_EQ(lastElement().rect(), (Rect{40, 600, 90, 650}));
    EXPECT_EQ(lastText().Inhalt, "C:\\TXT\\ERG.TXT");
    EXPECT_EQ(program.document.WerteGeaendert, 1);
    EXPECT_EQ(services.repaints, 1);
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kTextFile);

    // With empty settings there is no file name, so the press makes no element.
    program.editing.vorgaben = {};
    press(command::kTextFile, at({40, 700}));
    EXPECT_EQ(regions(), before + 1) << "no file named, nothing placed";
}

// The picture is written into BildOrdner so the picture cases can load it. Symbols are always
// 60×20 at the snapped point. SymbolArt 0 and 1 give 'b', 2 gives 'm' and 4 gives 'M'. A sized
// picture takes BildBreite by BildHoehe. The text content is Datei as given, without the folder.
TEST_F(PlacingToolsTest, SymbolsArePlacedAtTheirSizeAndPicturesWhenTheyCanBeDrawn) {
    parameter().BildOrdner = dir.path().string();
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QString::fromStdString((dir / "pumpe.bmp").string()), "BMP"));
    arm(command::kGraphicImport);
    struct Case {
        const char* name;
        WerkzeugVorgaben vorgaben;
        char typ; // 0: nothing made
        Rect rect;
    };
    const Case cases[] = {
        {"symbol 0", {.Datei = "a.dxf", .SymbolModus = 0, .SymbolArt = 0}, 'b', {300, 500, 360, 520}},
        {"symbol 1", {.Datei = "a.dxf", .SymbolModus = 0, .SymbolArt = 1}, 'b', {300, 500, 360, 520}},
        {"symbol 2", {.Datei = "a.cad", .SymbolModus = 0, .SymbolArt = 2}, 'm', {300, 500, 360, 520}},
        {"symbol 4", {.Datei = "a.cad", .SymbolModus = 0, .SymbolArt = 4}, 'M', {300, 500, 360, 520}},
        {"sized picture",
         {.Datei = "pumpe.bmp", .SymbolModus = 1, .BildGrosse = 1, .BildBreite = "80", .BildHoehe = "40"},
         'B',
         {300, 500, 380, 540}},
        {"picture that is missing",
         {.Datei = "fehlt.bmp", .SymbolModus = 1, .BildGrosse = 1, .BildBreite = "80", .BildHoehe = "40"},
         0,
         {}},
        {"size that is no number",
         {.Datei = "pumpe.bmp", .SymbolModus = 1, .BildGrosse = 1, .BildBreite = "breit", .BildHoehe = "40"},
         0,
         {}},
    };
    // Case by case: a missing file gives one message naming it. A size that is not a number makes
    // nothing and shows no message, so only one message is expected in all.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        program.editing.vorgaben = c.vorgaben;
        const int before = regions();
        press(command::kGraphicImport, at({302, 503}, {300, 500}));
        if (c.typ == 0) {
            EXPECT_EQ(regions(), before);
            continue;
        }
        ASSERT_EQ(regions(), before + 1);
        EXPECT_EQ(lastElement().Typ, c.typ);
        EXPECT_EQ(lastElement().rect(), c.rect);
        EXPECT_EQ(lastText().Inhalt, c.vorgaben.Datei);
    }
    ASSERT_EQ(messages.shown.size(), 1u) << "the missing picture is reported";
    EXPECT_NE(messages.shown[0].text.find("fehlt.bmp"), std::string::npos);
}

// With BildGrosse 0 the picture is sized by a drag, not by its 8×4 pixels. The press fixes one
// corner, moves show a normalised focus rectangle, and the release makes a 'B' element of that
// rectangle.
TEST_F(PlacingToolsTest, AnUnsizedPictureIsDraggedWithARectangleFeedback) {
    parameter().BildOrdner = dir.path().string();
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString((dir / "motor.bmp").string()), "BMP"));
    arm(command::kGraphicImport);
    program.editing.vorgaben = {.Datei = "motor.bmp", .SymbolModus = 1, .BildGrosse = 0};
    ToolHandler& tool = handler(command::kGraphicImport);
    const int before = regions();

    tool.press(command::kGraphicImport, at({300, 500}));
    EXPECT_EQ(tool.move(command::kGraphicImport, at({350, 450})), "PCursor");
    // The drag from 300,500 to 350,450 is drawn with left/top taken from the smaller coordinates:
    // 300,450,350,500.
    EXPECT_EQ(feedback.calls, (std::vector<std::string>{"clear", "focus 300,450,350,500"}));
    tool.release(command::kGraphicImport, at({350, 450}));
    ASSERT_EQ(regions(), before + 1);
    EXPECT_EQ(lastElement().Typ, 'B');
    EXPECT_EQ(lastElement().rect(), (Rect{300, 450, 350, 500}));

    // A move with the button already up ends the drag without a picture; so does a click without a drag.
    tool.press(command::kGraphicImport, at({100, 100}));
    // The button-up pointer is passed as `false`. The tool then answers with a different cursor
    // and drops the drag, so the following release makes nothing.
    EXPECT_EQ(tool.move(command::kGraphicImport, at({150, 150}, false)), "VPCursor");
    tool.release(command::kGraphicImport, at({150, 150}));
    // A press and release at the same point is a zero-size drag and also makes nothing.
    tool.press(command::kGraphicImport, at({100, 100}));
    tool.release(command::kGraphicImport, at({100, 100}));
    EXPECT_EQ(regions(), before + 1);
    EXPECT_EQ(feedback.calls.back(), "clear");
}

// Variables are placed only while PlazierenWeiter is set. Each press makes a label 'T' at the
// snapped x followed by a value 'V', then asks for the next placement. An answer of 1 keeps the
// tool armed. An answer of 0 ends the placing: PlazierenWeiter is cleared and the move tool is
// pressed.
TEST_F(PlacingToolsTest, VariablesArePlacedOneAfterAnotherUntilTheDialogEndsIt) {
    arm(command::kPlaceVariable);
    ToolHandler& tool = handler(command::kPlaceVariable);
    const int before = regions();
    tool.press(command::kPlaceVariable, at({200, 600}));
    EXPECT_EQ(regions(), before) << "only while the placement dialog asks for it";

    program.editing.vorgaben.PlazierenWeiter = true;
    // CurrentVariableIndex picks which variable the next press places; here it is variable C.
    CurrentVariableIndex = positionOf(variableOf("C"));
    // Answers for the "next placement" question, used in order: continue after the first press,
    // stop after the second.
    services.placements.push_back([] { return 1; });
    services.placements.push_back([] { return 0; });
    tool.press(command::kPlaceVariable, at({205, 603}, {200, 600}));
    ASSERT_EQ(regions(), before + 2);
    EXPECT_EQ(elementAt(before).Typ, 'T');
    EXPECT_EQ(elementAt(before).x1, 200);
    EXPECT_EQ(elementAt(before + 1).Typ, 'V');
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kPlaceVariable);
    EXPECT_EQ(program.document.WerteGeaendert, 1);
    EXPECT_TRUE(program.editing.RegionenGeaendert);

    tool.press(command::kPlaceVariable, at({200, 650}));
    // The second press still places its pair before the answer 0 ends the placing, so four regions
    // were added in all.
    EXPECT_EQ(regions(), before + 4);
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kMove);
    EXPECT_FALSE(program.editing.vorgaben.PlazierenWeiter);
    EXPECT_EQ(pressed, std::vector<int>{command::kMove});
    EXPECT_EQ(services.asked, (std::vector<std::string>{"next placement", "next placement"}));
    EXPECT_EQ(services.repaints, 2);
    EXPECT_TRUE(messages.shown.empty());
}

// An index with no variable behind it shows message 161 in a message box. Nothing is made, and the
// tool stays armed because the placing was never started.
TEST_F(PlacingToolsTest, APlacementWithoutAVariableOrWithoutRoomMakesNothing) {
    arm(command::kPlaceVariable);
    program.editing.vorgaben.PlazierenWeiter = true;
    CurrentVariableIndex = 99;
    const int before = regions();
    press(command::kPlaceVariable, at({200, 600}));
    EXPECT_EQ(regions(), before);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, Kind::MessageBox);
    EXPECT_EQ(messages.shown[0].text, programText(161, "Insufficient memory available!"));
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kPlaceVariable);

    // A full region table: the creator says so, nothing is half made and the placing ends.
    messages.shown.clear();
    CurrentVariableIndex = positionOf(variableOf("P"));
    // Fills the region table with 1×1 entries until isFull, so the next placement has no room for
    // its regions.
    while (!program.pages.regions.isFull())
        program.pages.regions.append({0, 0, 1, 1});
    // The element count of FonElement is taken to prove that no element record is left behind when
    // region creation fails.
    const std::size_t elements = recordStore().objectCount(formTables().FonElement);
    press(command::kPlaceVariable, at({200, 600}));
    EXPECT_EQ(recordStore().objectCount(formTables().FonElement), elements);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(services.asked.empty());
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kMove);
    EXPECT_EQ(program.document.WerteGeaendert, 0);
}

// The field length tool acts only on a value field. There it writes VorgabeFeldweite and
// VorgabeNachkomma into the variable. WerteGeaendert rises only when a length actually changes.
TEST_F(PlacingToolsTest, TheFieldLengthToolSetsTheValueFieldUnderThePoint) {
    arm(command::kFieldLength);
    program.editing.vorgaben.VorgabeFeldweite = 6;
    program.editing.vorgaben.VorgabeNachkomma = 1;
    ToolHandler& tool = handler(command::kFieldLength);
    const Point label = centreOf(labelOf("P"));
    const Point value = centreOf(fieldOf("P"));
    // The cursor string marks what the tool can act on: a value field gets "VBCursor", a label
    // gets the empty string.
    EXPECT_EQ(tool.move(command::kFieldLength, at(value)), "VBCursor");
    EXPECT_EQ(tool.move(command::kFieldLength, at(label)), "");

    tool.press(command::kFieldLength, at(label));
    EXPECT_EQ(program.document.WerteGeaendert, 0) << "a label is no value field";
    tool.press(command::kFieldLength, at(value));
    VariableView p;
    readVariable(variableOf("P"), p);
    EXPECT_EQ(p.Feldweite, 6);
    EXPECT_EQ(p.Nachkomma, 1);
    EXPECT_EQ(program.document.WerteGeaendert, 1);

    // The same lengths again change nothing.
    program.document.WerteGeaendert = 0;
    // The values already equal the settings, so nothing is written and the counter stays 0.
    tool.press(command::kFieldLength, at(value));
    EXPECT_EQ(program.document.WerteGeaendert, 0);
}

// The variable tool acts only on a placed label, the opposite of the field length tool. It points
// CurrentVariableIndex at the label's variable and opens the variable dialog. After a confirmed
// edit, the variable is written and the label text is rewritten from it.
TEST_F(PlacingToolsTest, TheVariableToolEditsTheVariableOfAPlacedLabel) {
    arm(command::kEditVariable);
    ToolHandler& tool = handler(command::kEditVariable);
    const Point label = centreOf(labelOf("P"));
    EXPECT_EQ(tool.move(command::kEditVariable, at(label)), "VBCursor");
    EXPECT_EQ(tool.move(command::kEditVariable, at(centreOf(fieldOf("P")))), "");

    tool.press(command::kEditVariable, at(centreOf(fieldOf("P"))));
    EXPECT_TRUE(services.asked.empty()) << "a value field is no label";

    // A result of 0 from the edit dialog is Cancel; nothing is written.
    services.variableEdits.push_back([](VariableEditRecord&) { return 0; });
    tool.press(command::kEditVariable, at(label));
    EXPECT_EQ(program.document.WerteGeaendert, 0) << "cancelled";

    // The lambda changes the record the dialog received, as a user would, and returns 1 to
    // confirm.
    services.variableEdits.push_back([](VariableEditRecord& fields) {
        fields.Name = "Motor power";
        return 1;
    });
    tool.press(command::kEditVariable, at(label));
    EXPECT_EQ(services.asked, (std::vector<std::string>{"variable P", "variable P"}));
    EXPECT_EQ(CurrentVariableIndex, positionOf(variableOf("P")));
    VariableView p;
    readVariable(variableOf("P"), p);
    EXPECT_EQ(p.Name, "Motor power");
    EXPECT_EQ(program.document.WerteGeaendert, 1);
    // Both counters rise: the variable is a value change, and the rewritten label is a text
    // change.
    EXPECT_EQ(program.document.TexteGeaendert, 1);
    EXPECT_NE(textAt(labelOf("P")).Inhalt.find("Motor power"), std::string::npos) << "the label is rewritten";
    EXPECT_EQ(services.repaints, 1);
}

// The placement settings tool edits program.pages.placementFlags through a dialog. The dialog
// starts from the flags of the pointed-at placement. The chosen flags are written into the four
// checked fields of both label and value. Afterwards the editor's own flags are put back.
TEST_F(PlacingToolsTest, ThePlacementSettingsToolWritesTheFlagsIntoLabelAndValue) {
    arm(command::kPlacementOptions);
    const int label = labelOf("P");
    const int value = fieldOf("P");
    // These are the editor's own flags, which differ from the placement's, so the test can see
    // both the swap in and the restore.
    program.pages.placementFlags = {.doNotPrint = false, .keepValues = true};
    // The lambda checks the starting state, then acts as the dialog by changing the shared flags
    // and confirming with 1.
    services.flags.push_back([this] {
        PlacementFlags& flags = program.pages.placementFlags;
        // The dialog starts from the placement's own flags.
        EXPECT_FALSE(flags.doNotPrint);
        EXPECT_FALSE(flags.keepValues);
        flags.doNotPrint = true;
        flags.keepValues = true;
        flags.quickInput = true;
        return 1;
    });
    press(command::kPlacementOptions, at(centreOf(label)));
    EXPECT_EQ(services.asked, std::vector<std::string>{"flags Power (P)"});
    for (int n : {label, value}) {
        const Element e = elementAt(n);
        EXPECT_EQ(e.Pen, 1) << n;
        EXPECT_EQ(e.PenDich, 0) << n;
        EXPECT_EQ(e.Rot, 1) << n;
        EXPECT_EQ(e.Gruen, 0) << n;
    }
    // ReihenfolgeNeu is set together with the change counter when the flags are written.
    EXPECT_TRUE(program.pages.ReihenfolgeNeu);
    EXPECT_EQ(program.document.WerteGeaendert, 1);
    EXPECT_TRUE(program.pages.placementFlags.keepValues) << "the editor's own settings come back";
    EXPECT_FALSE(program.pages.placementFlags.doNotPrint);

    // Cancel changes nothing; a free text is no placed label.
    program.document.WerteGeaendert = 0;
    services.flags.push_back([] { return 0; });
    press(command::kPlacementOptions, at(centreOf(label)));
    // The free text is not a placed label, so no dialog is asked; only the first press and the
    // cancel count in `asked`.
    press(command::kPlacementOptions, at(centreOf(regionOfText("Belt drive"))));
    EXPECT_EQ(elementAt(value).Pen, 1);
    EXPECT_EQ(program.document.WerteGeaendert, 0);
    EXPECT_EQ(services.asked.size(), 2u);
}

// The font tool acts on free texts and labels. It puts the text's font into
// program.pages.currentTextFont, lets the dialog change it, and on a result of 1 writes it back
// without touching the content. It asks nothing for a value field. A text whose record was deleted
// gets message 161 in a message box.
TEST_F(PlacingToolsTest, TheFontToolGivesATextOrALabelTheChosenFont) {
    arm(command::kFontTool);
    const int text = regionOfText("Belt drive");
    ASSERT_GE(text, 0);
    EXPECT_EQ(handler(command::kFontTool).move(command::kFontTool, at(centreOf(text))), "VBCursor");
    EXPECT_EQ(handler(command::kFontTool).move(command::kFontTool, at(centreOf(fieldOf("P")))), "");
    // The lambda checks that the dialog starts from the text's own font, then replaces the whole
    // font.
    services.fonts.push_back([this, text] {
        // The dialog starts from the text's own font.
        EXPECT_EQ(program.pages.currentTextFont, textAt(text).font);
        program.pages.currentTextFont = {.height = -20, .weight = 700, .faceName = "Courier New"};
        return 1;
    });
    press(command::kFontTool, at(centreOf(text)));
    EXPECT_EQ(textAt(text).Inhalt, "Belt drive");
    EXPECT_EQ(textAt(text).font.height, -20);
    EXPECT_EQ(textAt(text).font.faceName, "Courier New");
    EXPECT_TRUE(program.editing.RegionenGeaendert);
    EXPECT_EQ(program.document.WerteGeaendert, 1);

    // A label takes the font too; a value field is no text.
    services.fonts.push_back([this] {
        program.pages.currentTextFont.height = -18;
        return 1;
    });
    press(command::kFontTool, at(centreOf(labelOf("M"))));
    EXPECT_EQ(textAt(labelOf("M")).font.height, -18);
    // A value field is not a text, so no font is asked and the count of questions stays at two.
    press(command::kFontTool, at(centreOf(fieldOf("M"))));
    EXPECT_EQ(services.asked.size(), 2u);

    // A text without its record: message 161 in a message box, no font asked.
    recordStore().DeleteObjekt(formTables().Text, textOfRegion(text));
    press(command::kFontTool, at(centreOf(text)));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, Kind::MessageBox);
    EXPECT_EQ(services.asked.size(), 2u);
}

// The edit text tool asks for a new content at the text's position, starting from its current
// content. It then shrinks or grows the region and element width to the new text while keeping the
// left edge. editTextInPlace goes the same way for a region index. A missing record there is
// reported in an error box, not in a message box.
TEST_F(PlacingToolsTest, TheTextToolEditsAFreeTextInPlaceAndTheHookDoesTheSame) {
    arm(command::kEditText);
    const int text = regionOfText("Belt drive");
    const Rect before = program.pages.regions.at(text);
    EXPECT_EQ(handler(command::kEditText).move(command::kEditText, at(centreOf(text))), "IBeam");

    // A label is no free text here, so no question is asked.
    press(command::kEditText, at(centreOf(labelOf("P"))));
    EXPECT_TRUE(services.asked.empty()) << "a label is edited with its variable";

    services.texts.push_back([] { return std::optional<std::string>("Belt"); });
    press(command::kEditText, at(centreOf(text)));
    // The question shows the text's own position and full old content.
    EXPECT_EQ(services.asked, std::vector<std::string>{"text 300,400 Belt drive"});
    EXPECT_EQ(textAt(text).Inhalt, "Belt");
    const Rect after = program.pages.regions.at(text);
    EXPECT_EQ(after.left, before.left);
    EXPECT_LT(after.right, before.right) << "the region shrinks to the shorter text";
    // Element and region are kept the same width after the resize.
    EXPECT_EQ(elementAt(text).x2 - elementAt(text).x1, after.width());
    EXPECT_EQ(program.document.WerteGeaendert, 1);
    EXPECT_TRUE(program.editing.RegionenGeaendert);

    // The in-place edit of the context action: Cancel paints the view again and changes nothing.
    services.texts.push_back([] { return std::nullopt; });
    program.editing.editTextInPlace(text);
    EXPECT_EQ(services.asked.back(), "text 300,400 Belt");
    EXPECT_EQ(textAt(text).Inhalt, "Belt");
    EXPECT_EQ(services.repaints, 1);

    // A text without its record: message 161 in the error box.
    recordStore().DeleteObjekt(formTables().Text, textOfRegion(text));
    program.editing.editTextInPlace(text);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, Kind::ErrorBox);
    // Indices outside the region table are ignored without any question or message.
    program.editing.editTextInPlace(-1);
    program.editing.editTextInPlace(regions() + 5);
    EXPECT_EQ(services.asked.size(), 2u);
}

// A graphic window is dragged from the snapped press point. Its height is the snapped pointer y
// less the start y, and its width is the height times GrafikBreite over GrafikHoehe. For 2:1 at y
// 150, the height is 50 and the width 100, whatever the x. For 1:3 at y 160, the height is 60 and
// the width 20. A pointer above the start draws nothing. Height 0 draws a zero-width rectangle but
// makes nothing.
TEST_F(PlacingToolsTest, AGraphicWindowIsDraggedInItsProportionsWhateverThePointersX) {
    struct Case {
        const char* name;
        int breite, hoehe;
        std::vector<ToolPointer> moves;
        std::vector<std::string> drawn;
        Rect made; // empty: nothing made
    };
    const Case cases[] = {
        {"2:1",
         2,
         1,
         {at({130, 150}), at({400, 150}), at({20, 160}, {20, 150})},
         {"clear", "focus 100,100,200,150"},
         {100, 100, 200, 150}},
        {"1:3", 1, 3, {at({101, 160})}, {"clear", "focus 100,100,120,160"}, {100, 100, 120, 160}},
        {"above the start", 2, 1, {at({150, 60})}, {}, {}},
        {"height 0", 2, 0, {at({150, 160})}, {"clear", "focus 100,100,100,160"}, {}},
        {"button already up", 2, 1, {at({150, 150}, false)}, {"clear"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arm(command::kGraphicWindow);
        program.editing.vorgaben = {.Beschriftung = "LUMO.CAD", .GrafikBreite = c.breite, .GrafikHoehe = c.hoehe};
        feedback.calls.clear();
        ToolHandler& tool = handler(command::kGraphicWindow);
        const int before = regions();
        // The window starts at the snapped point 100,100; the raw 103,104 is not used.
        tool.press(command::kGraphicWindow, at({103, 104}, {100, 100}));
        // In the 2:1 case three moves give the same rectangle, and only one focus call is logged.
        // The third move uses its snapped y of 150, not the raw 160.
        for (const ToolPointer& p : c.moves)
            tool.move(command::kGraphicWindow, p);
        EXPECT_EQ(feedback.calls, c.drawn);
        // The last move's pointer is the release point. When that pointer had the button up, the
        // drag was already ended.
        tool.release(command::kGraphicWindow, c.moves.back());
        if (c.made == Rect{}) {
            EXPECT_EQ(regions(), before);
            continue;
        }
        ASSERT_EQ(regions(), before + 1);
        EXPECT_EQ(lastElement().Typ, 'G');
        EXPECT_EQ(lastElement().rect(), c.made);
        EXPECT_EQ(lastText().Inhalt, "LUMO.CAD");
        // The proportions are stored in the text's font width and height, and the caption goes
        // into the text content.
        EXPECT_EQ(lastText().font.width, c.breite);
        EXPECT_EQ(lastText().font.height, c.hoehe);
        EXPECT_EQ(program.editing.tools.Werkzeug, command::kGraphicWindow) << "the tool stays armed";
    }
    EXPECT_TRUE(messages.shown.empty());
}

// Window numbers come from the first free slot of program.pages.graphicWindows. With only slot 20
// free, the new window gets Pen 20. With no slot left, the release makes nothing, shows a message
// box naming 21, and the tool falls back to kMove with its button pressed.
TEST_F(PlacingToolsTest, AGraphicWindowBeyondTheTwentyFirstIsRefusedAndTheToolReset) {
    arm(command::kGraphicWindow);
    program.editing.vorgaben = {.Beschriftung = "LUMO.CAD", .GrafikBreite = 1, .GrafikHoehe = 1};
    // Marks every slot taken except the last, so one window can still be made and the next one
    // cannot.
    std::fill(std::begin(program.pages.graphicWindows), std::end(program.pages.graphicWindows), true);
    program.pages.graphicWindows[20] = false;
    ToolHandler& tool = handler(command::kGraphicWindow);
    tool.press(command::kGraphicWindow, at({100, 100}));
    tool.move(command::kGraphicWindow, at({150, 150}));
    tool.release(command::kGraphicWindow, at({150, 150}));
    EXPECT_EQ(lastElement().Pen, 20) << "the last window number";
    EXPECT_TRUE(messages.shown.empty());

    const int before = regions();
    tool.press(command::kGraphicWindow, at({300, 100}));
    tool.move(command::kGraphicWindow, at({350, 150}));
    tool.release(command::kGraphicWindow, at({350, 150}));
    EXPECT_EQ(regions(), before);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, Kind::MessageBox);
    EXPECT_NE(messages.shown[0].text.find("21"), std::string::npos);
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kMove);
    EXPECT_EQ(pressed, std::vector<int>{command::kMove});
}

// Toggling insert mode while the text tool is armed redraws the caret at the last pointer's
// snapped point. The height is 18 from textFontMeasures. The width is the full 9 in overwrite mode
// (50+9 = 59) and 2 in insert mode (50+2 = 52). Outside the text tool the flag still flips, but no
// caret is drawn.
TEST_F(PlacingToolsTest, TheInsertKeyMakesTheCaretOfTheTextToolAgain) {
    const TextFontMeasures kept = textFontMeasures();
    // textFontMeasures is shared beyond this test, so the old value is kept and put back at the
    // end.
    textFontMeasures() = {18, 9};
    arm(command::kText);
    program.editing.EinfuegeModus = true;
    handler(command::kText).move(command::kText, at({53, 108}, {50, 100}));
    tools.toggleInsertMode();
    EXPECT_FALSE(program.editing.EinfuegeModus);
    tools.toggleInsertMode();
    EXPECT_TRUE(program.editing.EinfuegeModus);
    EXPECT_EQ(feedback.calls, (std::vector<std::string>{"caret 50,100,59,118", "caret 50,100,52,118"}));

    arm(command::kInputMode);
    tools.toggleInsertMode();
    EXPECT_FALSE(program.editing.EinfuegeModus);
    EXPECT_EQ(feedback.calls.size(), 2u) << "no caret outside the text tool";
    textFontMeasures() = kept;
}

// Built without the fixture, so construction and destruction of PlacingTools can be watched.
TEST(PlacingToolsRegistration, TheToolsLeaveTheSessionWithTheirWindow) {
    HostProgram program;
    FakePlacingServices services;
    {
        PlacingTools tools(program, services);
        // The constructor registers a handler for each of these fifteen tools and sets the
        // editTextInPlace hook; the move tool gets no handler from it.
        for (int tool : {command::kText, command::kTextFile, command::kProgramButton, command::kDllButton,
                         command::kDesignButton, command::kHelpButton, command::kStatusButton, command::kGraphicImport,
                         command::kPlaceVariable, command::kFieldLength, command::kEditVariable, command::kFontTool,
                         command::kEditText, command::kPlacementOptions, command::kGraphicWindow})
            EXPECT_NE(program.editing.handlerFor(tool), nullptr) << tool;
        EXPECT_EQ(program.editing.handlerFor(command::kMove), nullptr);
        EXPECT_TRUE(program.editing.editTextInPlace);
    }
    // When PlacingTools is destroyed, it removes every handler it registered, leaving the table
    // empty while the program lives on.
    EXPECT_TRUE(program.editing.handlers.empty());
    program.editing.editTextInPlace(3); // a hook left behind does nothing
}

} // namespace
} // namespace host
