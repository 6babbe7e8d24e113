// Text objects, texts read from files, labels and the symbol-face corrections.
#include "host/draw/text_objects.h"

#include "host/draw/form_elements.h"
#include "host/model/element_bounds.h"
#include "host/model/parameter_file.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include "draw_fixture.h"

#include <limits>

namespace host::testing {
namespace {

using platform::canvas::LogFont;
using platform::canvas::Rect;

// Each display form from 0 to 9 builds the label from the name "Leistung" and the short name "P",
// with or without brackets and a colon. With the last argument true, a colon is moved behind a
// tab. Forms 10 and -1 give an empty label.
TEST(Labels, EveryDisplayFormWithAndWithoutTheColonTab) {
    struct Case {
        int anzeig;
        const char* plain;
        const char* tabbed;
    };
    // Forms 2, 3, 5, 6 and 9 have no colon, so their plain and tabbed texts are the same; only
    // forms that end in ':' differ between the two columns.
    const Case cases[] = {
        {0, "Leistung (P):", "Leistung (P)\t:"},
        {1, "Leistung P:", "Leistung P\t:"},
        {2, "Leistung (P)", "Leistung (P)"},
        {3, "Leistung P", "Leistung P"},
        {4, "Leistung:", "Leistung\t:"},
        {5, "Leistung", "Leistung"},
        {6, "P", "P"},
        {7, "(P):", "(P)\t:"},
        {8, "P:", "P\t:"},
        {9, "(P)", "(P)"},
        {10, "", ""},
        {-1, "", ""},
    };
    // Streaming c.anzeig after each check names the failing form in the test output.
    for (const Case& c : cases) {
        EXPECT_EQ(LabelText("Leistung", "P", c.anzeig, false), c.plain) << c.anzeig;
        EXPECT_EQ(LabelText("Leistung", "P", c.anzeig, true), c.tabbed) << c.anzeig;
    }
}

// Only the face "Ruruver" is rewritten: its creation fields are set to fixed values, and a stored
// height of 16 turns into -15.
TEST(Fonts, TheSymbolFaceIsCorrected) {
    const LogFont stored{.height = 16, .width = 9, .weight = 400, .faceName = "Ruruver"};
    const LogFont corrected = correctedFont(stored);
    // A height of 16 becomes -15 and the width becomes 0, so the face's own aspect ratio applies.
    EXPECT_EQ(corrected.height, -15);
    EXPECT_EQ(corrected.width, 0);
    EXPECT_EQ(corrected.charSet, platform::canvas::kSymbolCharset);
    EXPECT_EQ(corrected.outPrecision, 3);
    EXPECT_EQ(corrected.clipPrecision, 2);
    EXPECT_EQ(corrected.quality, 1);
    EXPECT_EQ(corrected.pitchAndFamily, 0x31);
    // Any other face comes back equal in every field.
    const LogFont other{.height = 16, .width = 9, .faceName = "Arial"};
    EXPECT_EQ(correctedFont(other), other);
    // A stored height of 20 keeps its value, so the height change is not applied to every height
    // of this face.
    EXPECT_EQ(correctedFont({.height = 20, .width = 9, .faceName = "Ruruver"}).height, 20);
}

// A font line starts with '{' and lists LogFont fields separated by commas, then the face and a
// CAD colour number. The second argument is the colour to use when the line gives none.
TEST(Fonts, FontLinesOfTextFiles) {
    // Thirteen numbers are read, then " Arial" (with a leading blank) is read as "Arial", then
    // colour 4.
    FontLine line = parseFontLine("{-20,0,0,0,700,0,0,0,0,0,0,0,0, Arial,4", 1);
    EXPECT_EQ(line.font.height, -20);
    EXPECT_EQ(line.font.weight, 700);
    EXPECT_EQ(line.font.faceName, "Arial");
    EXPECT_EQ(line.colour, 4);

    // The line stops after six numbers: italic is the sixth field, the face stays empty, and the
    // colour falls back to the argument 6.
    line = parseFontLine("{-12,0,0,0,400,1", 6);
    EXPECT_EQ(line.font.italic, 1);
    EXPECT_EQ(line.font.faceName, "");
    EXPECT_EQ(line.colour, 6);

    // The second field is empty. The height before it is still read, but later fields are not
    // taken: weight stays 0 and the colour is the argument 3, even though the line names 700 and
    // 2.
    line = parseFontLine("{-12,,0,0,700,0,0,0,0,0,0,0,0,Arial,2", 3);
    EXPECT_EQ(line.font.height, -12);
    EXPECT_EQ(line.font.weight, 0);
    EXPECT_EQ(line.colour, 3);

    // A single number of 3000 digits must not break the parse; nothing valid follows, so the
    // colour is the argument 1.
    line = parseFontLine("{" + std::string(3000, '9'), 1);
    EXPECT_EQ(line.colour, 1);
}

// Numbers 1 to 7 act as blue, green and red bits: 1 blue, 2 green, 4 red, and sums mix them (3 =
// 1+2 cyan, 5 = 1+4 magenta, 6 = 2+4 yellow, 7 white). 15 is white as well. Every other number,
// including 0, 8, 14, 16 and negatives, is black.
TEST(Fonts, CadColourNumbers) {
    using platform::canvas::Rgb;
    EXPECT_EQ(CadFarbe(1), (Rgb{0, 0, 255}));
    EXPECT_EQ(CadFarbe(2), (Rgb{0, 255, 0}));
    EXPECT_EQ(CadFarbe(3), (Rgb{0, 255, 255}));
    EXPECT_EQ(CadFarbe(4), (Rgb{255, 0, 0}));
    EXPECT_EQ(CadFarbe(5), (Rgb{255, 0, 255}));
    EXPECT_EQ(CadFarbe(6), (Rgb{255, 255, 0}));
    EXPECT_EQ(CadFarbe(7), (Rgb{255, 255, 255}));
    EXPECT_EQ(CadFarbe(15), (Rgb{255, 255, 255}));
    for (int other : {0, 8, 14, 16, -3})
        EXPECT_EQ(CadFarbe(other), (Rgb{0, 0, 0})) << other;
}

// The fixture points the parameters' form folder at a fresh temporary directory, so the file names
// that text records hold are looked up there.
class TextObjectsTest : public DrawTest {
protected:
    TextObjectsTest() { parameter().FormularOrdner = dir.path().string(); }
    platform::testing::TempDir dir;
};

// TextWrite draws the text record of a region using that record's font, colour and tab stops. A
// region that has no element shows a message instead of drawing.
TEST_F(TextObjectsTest, TextWriteUsesTheRecordsFontColourAndTabStops) {
    element('T', 10, 10, 100, 25);
    // The record's colour 0x0000ff is expected to show as #ff0000, so the lowest byte of that
    // value is the red part.
    appendText({0, "a\tb", 0, {.height = -13, .weight = 700, .faceName = "Arial"}, 0x0000ff});
    TextWrite(window.recording, 30, 40, 0);
    const auto lines = drawn({"SelectFont", "SetTextColor", "TabbedTextOut"});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("Arial"), std::string::npos);
    EXPECT_NE(lines[1].find("#ff0000"), std::string::npos);
    // There are ten tab stops, 8 units apart. The last argument, 30, is the x position of the
    // text, which serves as the origin of the tabs.
    EXPECT_EQ(lines[2], "TabbedTextOut(30,40,\"a\\tb\",[8,16,24,32,40,48,56,64,72,80],30)");

    // No element was created for region 5, so one message is shown.
    TextWrite(window.recording, 0, 0, 5);
    ASSERT_EQ(messages.shown.size(), 1u);
}

// A text record can name a file. The file's lines are drawn one under another, starting in the
// record's font. A line that starts with '{' is not drawn: it switches the font and colour for the
// lines after it.
TEST_F(TextObjectsTest, TextFileLinesAreWrittenInTheFontOfTheirFontLine) {
    ASSERT_TRUE(platform::writeLines(dir.path() / "ergebnis.txt",
                                     {"Title", "{-20,0,0,0,700,0,0,0,0,0,0,0,0,Arial,4", "Belt\tHTD", "Length"}));
    const ObjNr nr = element('t', 50, 60, 100, 110);
    appendText({0, "ergebnis.txt", 0, {.height = -13, .faceName = "Arial"}, 0});
    pages.regions.append({50, 60, 100, 110});

    TextAusDateiLesen(window.recording, 50, 60, 0, nr);
    const auto lines = drawn({"SetTextColor", "TabbedTextOut"});
    // Expected order: the record's colour, "Title", the colour of the font line (CadFarbe 4, red),
    // "Belt\tHTD", then "Length".
    ASSERT_EQ(lines.size(), 5u);
    // rfind with position 0 matches only at the start, so this checks a prefix.
    EXPECT_EQ(lines[1].rfind("TabbedTextOut(50,60,\"Title\"", 0), 0u);
    EXPECT_NE(lines[2].find("#ff0000"), std::string::npos);
    // The tab stops of the line after the font line are 6 apart, not the 8 of the record's font.
    EXPECT_NE(lines[3].find("\"Belt\\tHTD\",[6,12,"), std::string::npos);
    // Two font selections: first the record's font, then the font line's height -20 and weight
    // 700.
    const auto fonts = drawn({"SelectFont"});
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_NE(fonts[1].find("-20"), std::string::npos);
    EXPECT_NE(fonts[1].find("700"), std::string::npos);

    // After drawing, both the element and its hit region are set to the measured block, which
    // starts at the drawing position (50, 60).
    const Element e = elementAt(0);
    const Rect hit = pages.regions.at(0);
    EXPECT_EQ(hit.left, 50);
    EXPECT_EQ(hit.top, 60);
    EXPECT_EQ(e.x2, hit.right);
    EXPECT_EQ(e.y2, hit.bottom);
    // Three text lines, two of them in the height-20 font, reach more than 40 units below the top
    // edge at 60.
    EXPECT_GT(e.y2, 60 + 40);
}

// When the named file is missing, the element's rectangle and the file name are drawn in its
// place. The element keeps its rectangle and no message box appears.
TEST_F(TextObjectsTest, AMissingTextFileShowsItsRectangleAndPath) {
    const ObjNr nr = element('t', 50, 60, 100, 110);
    appendText({0, "fehlt.txt", 0, {.height = -13, .faceName = "Arial"}, 0});
    pages.regions.append({50, 60, 100, 110});
    TextAusDateiLesen(window.recording, 50, 60, 0, nr);
    const auto lines = drawn({"Rectangle", "TextOut"});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Rectangle(50,60,100,110)");
    EXPECT_NE(lines[1].find("fehlt.txt"), std::string::npos);
    EXPECT_EQ(elementAt(0).rect(), (Rect{50, 60, 100, 110}));
    EXPECT_TRUE(messages.shown.empty());
}

// The file holds only a font line, so there is no text to draw. A box 30 wide and 15 high is drawn
// at the position, (50,60) to (80,75), and the element shrinks to that box.
TEST_F(TextObjectsTest, AnEmptyTextFileGetsASmallBox) {
    ASSERT_TRUE(platform::writeLines(dir.path() / "leer.txt", {"{-12,0,0,0,400,0,0,0,0,0,0,0,0,Arial"}));
    const ObjNr nr = element('t', 50, 60, 100, 110);
    appendText({0, "leer.txt", 0, {.height = -13, .faceName = "Arial"}, 0});
    pages.regions.append({50, 60, 100, 110});
    TextAusDateiLesen(window.recording, 50, 60, 0, nr);
    EXPECT_EQ(drawn({"Rectangle"}), std::vector<std::string>{"Rectangle(50,60,80,75)"});
    EXPECT_EQ(elementAt(0).rect(), (Rect{50, 60, 80, 75}));
}

TEST_F(TextObjectsTest, LabelsAreRewrittenFromNameShortNameAndDisplayForm) {
    // With this parameter set to 1, rewritten labels use the tabbed colon form, so display form 0
    // gives "Leistung (P)\t:".
    parameter().TabulatorBeschriftung = 1;
    const ObjNr v = variable({.Name = "Leistung", .Kurz = "P", .VarTyp = 1, .Anzeig = 0});
    element('T', 10, 10, 40, 25);
    element('V', 50, 10, 90, 25);
    // Region 0 is the label and region 1 is the value field; the placement links the text record
    // to the element of region 1.
    buildRegionTable();
    const ObjNr text = appendText({0, "old", 0, symbolFont(), 0});
    appendPlacement({0, 0, v, "", 1, 0, text, elementOfRegion(1)});
    // PlazierAktuell rewrites the label text from the variable's current name, short name and
    // display form. It then remeasures the label.
    PlazierAktuell();
    TextRecord label;
    readText(text, label);
    EXPECT_EQ(label.Inhalt, "Leistung (P)\t:");
    // The longer text pushes the label's right edge past its old value of 40, and the region table
    // follows the element.
    EXPECT_GT(elementAt(0).x2, 40);
    EXPECT_EQ(pages.regions.at(0).right, elementAt(0).x2);
}

// A label that grows extends to the left, so that it ends one blank before its value field on the
// same row. Its anchor XRef stays at 200. Once the name is short again, the label's left edge
// returns to the anchor.
TEST_F(TextObjectsTest, ALongerLabelEndsBeforeItsValueFieldAndGoesBackWhenShorterAgain) {
    const ObjNr v = variable({.Name = "P", .Kurz = "P", .VarTyp = 1, .Anzeig = 1});
    element('T', 200, 10, 230, 25);
    element('V', 260, 10, 320, 25);
    // This field starts at 240, which lies between the label and its value field, but it is on
    // another row.
    element('V', 240, 40, 300, 55); // a field on another row is no obstacle
    buildRegionTable();
    const ObjNr text = appendText({0, "P:", 0, symbolFont(), 0});
    appendPlacement({0, 0, v, "", 1, 0, text, elementOfRegion(1)});

    // Another language names the variable at length.
    recordStore().setText(formTables().Variable, v, "Name", "Leistung der Welle");
    PlazierAktuell();
    // The blank is measured in the corrected symbol font, because that is the font the label is
    // drawn in.
    window.recording.selectFont(correctedFont(symbolFont()));
    const int blank = window.recording.textExtent(" ").cx;
    EXPECT_LT(elementAt(0).x1, 200);
    // Worked example: the value field starts at 260, so the label's x2 is 260 minus the width of
    // one blank.
    EXPECT_EQ(elementAt(0).x2 + blank, 260) << "the label ends a blank before its value";
    EXPECT_EQ(pages.regions.at(0), elementAt(0).rect());
    EXPECT_EQ(elementAt(0).XRef, 200) << "the anchor stays";

    recordStore().setText(formTables().Variable, v, "Name", "P");
    PlazierAktuell();
    EXPECT_EQ(elementAt(0).x1, 200);
    EXPECT_EQ(pages.regions.at(0).left, 200);
}

// TextRegionenNeuVermessen gives each free text a new width from its text. An element with Buendig
// 1 is right-aligned at its XRef, so it ends at 300 and starts at 300 - w. The other text keeps
// its left edge at 100.
TEST_F(TextObjectsTest, FreeTextsAreRemeasuredAboutTheirReference) {
    const ObjNr right = element('T', 100, 10, 110, 25);
    recordStore().setInt(formTables().FonElement, right, "Buendig", 1);
    recordStore().setInt(formTables().FonElement, right, "XRef", 300);
    element('T', 100, 50, 110, 65);
    buildRegionTable();
    // The third field of each text record selects its region, 0 or 1, which is why the checks
    // below read elementAt(0) and elementAt(1).
    appendText({0, "Zahnriemen", 0, {.height = -13, .faceName = "Arial"}, 0});
    appendText({0, "Kette", 1, {.height = -13, .faceName = "Arial"}, 0});
    TextRegionenNeuVermessen();
    window.recording.selectFont({.height = -13, .faceName = "Arial"});
    const int w = window.recording.textExtent("Zahnriemen").cx;
    EXPECT_EQ(elementAt(0).x2, 300);
    EXPECT_EQ(elementAt(0).x1, 300 - w);
    EXPECT_EQ(elementAt(1).x1, 100);
    EXPECT_EQ(pages.regions.at(0), elementAt(0).rect());
}

// Even though the element spans the whole int range, the drawn box for the missing file starts at
// the drawing position. Its far edges stop at the int maximum and do not wrap around.
TEST_F(TextObjectsTest, ExtremeCoordinatesOfTheFileHoldAtTheEndsOfTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const ObjNr missing = element('t', kMin, kMin, kMax, kMax);
    appendText({0, "fehlt.txt", 0, {.height = -13, .faceName = "Arial"}, 0});
    pages.regions.append({kMin, kMin, kMax, kMax});
    TextAusDateiLesen(window.recording, kMax - 1, kMax - 1, 0, missing);
    EXPECT_EQ(drawn({"Rectangle"}), std::vector<std::string>{"Rectangle(2147483646,2147483646,2147483647,2147483647)"});

    // The three lines of a real file are drawn at kMax - 1. The hit region keeps that position and
    // its right and bottom edges end at kMax.
    ASSERT_TRUE(platform::writeLines(dir.path() / "ergebnis.txt", {"Belt", "Length", "Width"}));
    const ObjNr shown = element('t', 0, 0, 10, 10);
    appendText({0, "ergebnis.txt", 1, {.height = -13, .faceName = "Arial"}, 0});
    pages.regions.append({0, 0, 10, 10});
    TextAusDateiLesen(window.recording, kMax - 1, kMax - 1, 1, shown);
    EXPECT_EQ(pages.regions.at(1), (Rect{kMax - 1, kMax - 1, kMax, kMax}));
}

// The label's corner and anchor sit at kMax - 5. When it is placed again and measured, its right
// and bottom edges stop at kFormCoordinateLimit, not at the end of the int range.
TEST_F(TextObjectsTest, ALabelAtTheRightEndOfTheIntRangeIsRemeasuredAtThePagesRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    const ObjNr v = variable({.Name = "Leistung", .Kurz = "P", .VarTyp = 1, .Anzeig = 0});
    const ObjNr label = element('T', 0, 0, 0, 0);
    // x1, y1 and both reference coordinates are set together, so that no old coordinate is left
    // inside the range.
    for (const char* name : {"x1", "y1", "XRef", "YRef"})
        recordStore().setInt(formTables().FonElement, label, name, kMax - 5);
    element('V', 50, 10, 90, 25);
    buildRegionTable();
    const ObjNr text = appendText({0, "old", 0, symbolFont(), 0});
    appendPlacement({0, 0, v, "", 1, 0, text, elementOfRegion(1)});
    PlazierAktuell();
    EXPECT_EQ(elementAt(0).x2, kFormCoordinateLimit);
    EXPECT_EQ(elementAt(0).y2, kFormCoordinateLimit);
}

// Free texts from a file near the int range's ends, remeasured after a change of language and rewritten in
// another font: each edge stops at the pages' range's end.
TEST_F(TextObjectsTest, FreeTextsNearTheEndsOfTheIntRangeAreRemeasuredAndRewrittenAtThePagesRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const ObjNr right = element('T', 0, 0, 10, 10);
    recordStore().setInt(formTables().FonElement, right, "Buendig", 1);
    // A right-aligned text anchored just above the int minimum has its left edge held at -L.
    recordStore().setInt(formTables().FonElement, right, "XRef", kMin + 3);
    // A left-aligned text whose corner and anchor sit just below the int maximum has every edge
    // held at L.
    const ObjNr left = element('T', 0, 0, 0, 0);
    for (const char* name : {"x1", "y1", "XRef", "YRef"})
        recordStore().setInt(formTables().FonElement, left, name, kMax - 3);
    buildRegionTable();
    appendText({0, "Zahnriemen", 0, {.height = -13, .faceName = "Arial"}, 0});
    appendText({0, "Kette", 1, {.height = -13, .faceName = "Arial"}, 0});
    constexpr int L = kFormCoordinateLimit;
    TextRegionenNeuVermessen();
    EXPECT_EQ(elementAt(0).x1, -L);
    EXPECT_EQ(elementAt(1).x1, L);
    EXPECT_EQ(elementAt(1).x2, L);
    EXPECT_EQ(elementAt(1).y2, L);
    EXPECT_EQ(pages.regions.at(1), elementAt(1).rect());

    // Drawing region 1 again with a longer text still stops its right and bottom edges, and those
    // of its hit region, at L.
    TextRegionNeuZeichnen(1, 0, "Kette und Rad");
    EXPECT_EQ(elementAt(1).x2, L);
    EXPECT_EQ(elementAt(1).y2, L);
    EXPECT_EQ(pages.regions.at(1).right, L);
    EXPECT_EQ(pages.regions.at(1).bottom, L);
}

} // namespace
} // namespace host::testing
