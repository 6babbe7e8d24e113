// CAD-Script: rounding, the reader, field values, measuring and the scale, and drawings as recorded calls.
#include "host/draw/cad_script.h"

#include "host/draw/graphic_windows.h"
#include "host/model/parameter_file.h"
#include "platform/base/text_file.h"
#include "platform/canvas/painter_canvas.h"
#include "platform/testing/temp_dir.h"

#include "draw_fixture.h"

#include <QImage>

#include <cmath>

namespace host::testing {
namespace {

using platform::canvas::RecordingCanvas;

// Builds a script from its header and body. The header defaults to a version 5.11 graphic header,
// which the reader takes as the version and which marks the script as drawable. Tests about old or
// plain versions pass their own header.
std::string script(const std::string& body, const std::string& header = "KALDOR 5.11-Grafik # Crestil CAD-Script") {
    return header + "\n" + body;
}

// The second case shows the two steps. 2.45 gives 3, although rounding once would give 2, while
// 2.44 stays 2. Negative values mirror this, so -0.94 gives -1.
TEST(Rundung, TwoStepsHalfAwayFromZero) {
    const std::pair<double, double> cases[] = {{2.46, 3},   {2.45, 3},   {2.44, 2}, {-2.46, -3},
                                               {-0.96, -1}, {-0.94, -1}, {0.04, 0}, {0, 0}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Rundung(in), out) << in;
    // deviceUnits clamps its result to plus or minus 1000000000 and turns NaN into 0. Huge
    // coordinates therefore never overflow an int on the canvas.
    EXPECT_EQ(deviceUnits(1e300), 1000000000);
    EXPECT_EQ(deviceUnits(-1e300), -1000000000);
    EXPECT_EQ(deviceUnits(std::nan("")), 0);
}

TEST(CadScriptReader, RecordsFieldsBlocksAndFormatErrors) {
    const CadScript s = parseCadScript(script("# comment\r\n"
                                              "\n"
                                              "WD      200 100 20 10 1 1\n"
                                              "WD      1 1 1 1\n"
                                              "LINE    0,0,,10,90\n"
                                              "ARC     ,1,2\n"
                                              "ATTRIB  90,0,1.5,3.7,0,0\n"
                                              "# inside the block\n"
                                              "TEXT    10,20,0,1,4,Belt a,0,0,0,0,3,0\n"
                                              "POINTS  1,2\n"
                                              "TEXT    1,2\n"
                                              "line    1,2\n"
                                              "EL-ARC  1\n"));
    ASSERT_TRUE(s.version);
    EXPECT_DOUBLE_EQ(*s.version, 5.11);
    ASSERT_TRUE(s.window);
    // Only the first WD record sets the window, but every WD line is listed in windowLines. The
    // comment text is kept without its trailing CR.
    EXPECT_EQ(s.window->values, (std::vector<std::string>{"200", "100", "20", "10"}));
    EXPECT_EQ(s.window->i1, 1);
    EXPECT_EQ(s.window->i2, 1);
    EXPECT_EQ(s.windowLines, (std::vector<int>{4, 5}));
    ASSERT_EQ(s.comments.size(), 1u); // the one inside the text block is dropped
    EXPECT_EQ(s.comments[0].line, 2);
    EXPECT_EQ(s.comments[0].text, "# comment");
    ASSERT_EQ(s.records.size(), 6u);
    EXPECT_EQ(s.records[4].kind, CadRecord::Kind::Points);
    EXPECT_EQ(s.records[4].fields, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(s.records[5].kind, CadRecord::Kind::EllipticArc);
    // An empty field ends the field list. "0,0,,10,90" therefore keeps only "0" and "0", and ARC
    // ",1,2" keeps no field at all.
    EXPECT_EQ(s.records[0].fields, (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(s.records[0].line, 6);
    EXPECT_TRUE(s.records[1].fields.empty());
    EXPECT_EQ(s.records[2].kind, CadRecord::Kind::Attrib);
    // ATTRIB keeps four of its six fields. TEXT keeps all twelve, and the space inside "Belt a"
    // stays part of the fifth field.
    EXPECT_EQ(s.records[2].fields.size(), 4u);
    EXPECT_EQ(s.records[3].kind, CadRecord::Kind::Text);
    EXPECT_EQ(s.records[3].fields[5], "Belt a");
    EXPECT_EQ(s.records[3].fields.size(), 12u);
    EXPECT_EQ(s.formatErrors, 2); // TEXT after POINTS, and "line"
    EXPECT_EQ(s.firstFormatErrorLine, 12);
}

// The reader must cope with arbitrary bytes, a 100000-character field, all-empty fields, blank
// lines, a bare header and an empty string. Each record it returns holds at most 12 fields of at
// most 254 bytes.
TEST(CadScriptReader, HostileInputIsReadWithoutFault) {
    std::string binary(5000, '\0');
    for (std::size_t i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>(i * 37);
    const std::string longLine = "LINE    " + std::string(100000, '1') + ",2,3\n";
    for (const std::string& text : {binary, script(longLine), script("LINE    ,,,,\n"), std::string("\n\n\n"),
                                    std::string("KALDOR"), std::string()}) {
        const CadScript s = parseCadScript(text);
        for (const CadRecord& r : s.records) {
            EXPECT_LE(r.fields.size(), 12u);
            for (const std::string& f : r.fields)
                EXPECT_LE(f.size(), 254u);
        }
    }
    // A field that is too long is cut rather than rejected, so the first field of the long line
    // comes back as 246 ones.
    EXPECT_EQ(parseCadScript(script(longLine)).records.at(0).fields.at(0).size(), 246u);
}

class CadScriptTest : public DrawTest {
protected:
    // d1 has the value 4, which the value tests below multiply. e0 is a variable with no value, so
    // every use of it is a value problem.
    CadScriptTest() {
        parameter().BildOrdner = dir.path().string();
        d1 = variable({.Name = "Diameter", .Kurz = "d1"});
        value(d1, 4);
        variable({.Name = "Empty", .Kurz = "e0"});
    }

    // Each measurement gets a fresh CadValueReader, so problems from one case never carry over
    // into the next.
    CadMeasure measure(const std::string& text) {
        CadValueReader values;
        return CadScriptVermessen(parseCadScript(text), values);
    }

    // The drawing calls of a script at scale 1.
    std::vector<std::string> draw(const std::string& body, CadValueReader& values) {
        RecordingCanvas canvas;
        CadScriptZeichnen(canvas, parseCadScript(script(body)), {1}, values);
        // Only pen, move, line, arc, font, colour and text calls are compared. Other calls the
        // canvas records are filtered out.
        return canvas.lines({"SelectPen", "MoveTo", "LineTo", "Arc", "SelectFont", "SetTextColor", "TextOut"});
    }

    platform::testing::TempDir dir;
    ObjNr d1 = 0;
};

// The first three cases all satisfy extent × scale = 32000: 200 × 160, 250 × 128 and 100 × 320.
TEST_F(CadScriptTest, MeasuringAndTheScale) {
    struct Case {
        std::string text;
        int result, w, h;
        bool stretch;
        double extent, scale;
    } cases[] = {
        {script("WD      200 100 20 10\n"), 1, 200, 100, true, 200, 160},
        {script("WD      200 100 20 10 1 1\nARC     150,0,0,100,0,360,1,0,0,0,0,0\n"), 1, 200, 100, false, 250, 128},
        {script("WD      0 100 20 10\n"), 0, 0, 100, true, 100, 320},
        {script("WD      200 100 20 10\n", "KALDOR 5.0-Grafik"), 0, 0, 0, false, 0, 10000},
        {script("WD      200 100 20 10\n", "KALDOR 5.1"), 1, 200, 100, true, 200, 160},
        {script("LINE    0,0,0,1,0\n"), 0, 0, 0, false, 0, 10000},
        {script("WD      d1*50 d1 0 0\n"), 1, 200, 4, true, 200, 160},
        {script("WD      e0 100 0 0 0 1\nLINE    e0,1,0,5\nLINE    1e999,0,0,1\n"), 0, 0, 100, true, 100, 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CadMeasure m = measure(c.text);
        EXPECT_EQ(m.result, c.result);
        EXPECT_EQ(m.w, c.w);
        EXPECT_EQ(m.h, c.h);
        EXPECT_EQ(m.stretch, c.stretch);
        EXPECT_DOUBLE_EQ(m.extent, c.extent);
        EXPECT_EQ(cadScale(m), c.scale);
    }
    // A bare width or height with no extent gives a power of ten that grows as the size shrinks.
    // Width 3201 gives 1, and height 4 gives 1000.
    EXPECT_EQ(cadScale({.w = 3201}), 1);
    EXPECT_EQ(cadScale({.w = 321}), 10);
    EXPECT_EQ(cadScale({.h = 33}), 100);
    EXPECT_EQ(cadScale({.h = 4}), 1000);
}

TEST_F(CadScriptTest, DrawingsAsRecordedCalls) {
    struct Case {
        const char* body;
        std::vector<std::string> calls;
    } cases[] = {
        {"LINE    0,0,0,10,90,0,1,4,0,0,1,0\n", {"SelectPen(SOLID,1,#ff0000)", "MoveTo(0,0)", "LineTo(0,10)"}},
        {"ARC     0,0,0,5,0,360,1,0,0,0,0,0\n", {"SelectPen(SOLID,0,#000000)", "Arc(-5,-5,5,5,5,0,5,0)"}},
        // An empty third field ends the list: length, angle and pen carry over from the record before.
        {"LINE    0,0,0,10,0,0,2,1,0,0,0,0\nLINE    5,5,,20,90\n",
         {"SelectPen(DASH,0,#0000ff)", "MoveTo(0,0)", "LineTo(10,0)", "SelectPen(DASH,0,#0000ff)", "MoveTo(5,5)",
          "LineTo(15,5)"}},
        {"LINE    0,0,0,1,0,0,1,8\nLINE    0,0,0,1,0,0,1,16\nLINE    0,0,0,1,0,0,1,15\n",
         {"SelectPen(SOLID,0,#000000)", "MoveTo(0,0)", "LineTo(1,0)", "SelectPen(SOLID,0,#000000)", "MoveTo(0,0)",
          "LineTo(1,0)", "SelectPen(SOLID,0,#ffffff)", "MoveTo(0,0)", "LineTo(1,0)"}},
        {"LINE    0,0,0,1,0,0,2,0,0,0,2,0\n", {"SelectPen(INSIDEFRAME,2,#000000)", "MoveTo(0,0)", "LineTo(1,0)"}},
        {"ATTRIB  90,0,1.5,3.7\nTEXT    10,20,0,1,4,Belted,0,0,0,0,3,0\n",
         {"SelectFont(-3,0,0,0,400,0,0,0,0,3,2,1,0x22,\"Arial\")", "SetTextColor(#000000)", "TextOut(10,20,\"Belt\")"}},
        // Field 7 of a text sets the colour too; the text keeps its bytes, DOS umlauts become Windows ones.
        {"ATTRIB  90,0,1,2\nTEXT    0,0,0,2,3,\x81\x94x,4\n",
         {"SelectFont(-2,0,0,0,400,0,0,0,0,3,2,1,0x31,\"Courier New\")", "SetTextColor(#ff0000)",
          "TextOut(0,0,\"\xc3\xbc\xc3\xb6x\")"}},
        {"LINE    d1*2,0,0,1,0\n", {"SelectPen(SOLID,0,#000000)", "MoveTo(8,0)", "LineTo(9,0)"}},
        // Records with a value that cannot be read are skipped; the rest is drawn.
        {"LINE    e0,0,0,1,0\nLINE    1/0,0,0,1,0\nLINE    nope,0,0,1,0\nLINE    1e999,0,0,1,0\nBOGUS   1\n"
         "LINE    0,0,0,2,0\n",
         {"SelectPen(SOLID,0,#000000)", "MoveTo(0,0)", "LineTo(2,0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        CadValueReader values;
        EXPECT_EQ(draw(c.body, values), c.calls);
    }
    // Drawing alone never opens a message box. Problems stay in the CadValueReader for the caller.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CadScriptTest, ProblemsAreCollectedWithTheirLines) {
    CadValueReader values;
    draw("LINE    0,0,0,1,0\nLINE    e0,0,0,1,0\nLINE    1/0,0,0,1,0\n", values);
    EXPECT_EQ(values.problemCount(), 2);
    ASSERT_TRUE(values.firstProblem());
    EXPECT_EQ(values.firstProblem()->line, 3);
    EXPECT_EQ(values.firstProblem()->text, "Variable:e0 has no value.");
    EXPECT_TRUE(messages.shown.empty());
}

// The drive drawings of the belt-length program, as its tests compare them, are read whole and drawn without a
// problem.
TEST_F(CadScriptTest, BeltLengthDrawingsAreReadWhole) {
    for (const char* name : {"two_pulleys.cad", "inside_idler.cad"}) {
        SCOPED_TRACE(name);
        auto text = platform::readFileBytes(std::string(SUITE_SOURCE_DIR) + "/dialogs/framework/Lumo/tests/" + name);
        ASSERT_TRUE(text);
        const CadScript s = parseCadScript(*text);
        EXPECT_EQ(s.formatErrors, 0);
        ASSERT_TRUE(s.window);
        EXPECT_EQ(s.window->i1, 1);
        EXPECT_EQ(s.window->i2, 1);
        CadValueReader values;
        const CadMeasure m = CadScriptVermessen(s, values);
        EXPECT_EQ(m.result, 1);
        EXPECT_FALSE(m.stretch);
        RecordingCanvas canvas;
        CadScriptZeichnen(canvas, s, {cadScale(m)}, values);
        EXPECT_EQ(values.problemCount(), 0);
        // The test expects two arcs for two_pulleys.cad and three otherwise, with one text per
        // arc.
        EXPECT_EQ(canvas.lines({"Arc"}).size(), std::string_view(name) == "two_pulleys.cad" ? 2u : 3u);
        EXPECT_EQ(canvas.lines({"TextOut"}).size(), canvas.lines({"Arc"}).size());
    }
}

// A 'G' region with its text record (stored window 100 x 50, reference 10, 5).
class GraphicRegionTest : public CadScriptTest {
protected:
    // Makes a 'G' element and stores the file name in a text record. The font fields hold the
    // stored window: width 100, height 50, weight 10, orientation 5. The pen given here is the
    // window number the tests later pass to drawCadScriptWindow.
    void region(const std::string& file, int pen = 0) {
        const ObjNr nr = element('G', 100, 100, 300, 200);
        Element e;
        readElement(nr, e);
        e.Pen = pen;
        writeElement(e);
        TextRecord text{0, file, e.RgnNr, {.height = 50, .width = 100, .orientation = 5, .weight = 10}, 0};
        appendText(text);
        pages.regions.append(e.rect());
    }
};

TEST_F(GraphicRegionTest, ScreenMappingOfAWindowLine) {
    dir.write("riemen.cad", script("WD      200 100 20 10\nLINE    0,0,0,10,0\n"));
    region("riemen.cad");
    RecordingCanvas canvas;
    // The negative viewport height flips y upward. LineTo reaches 1600 because the 10-unit line is
    // scaled by 160, the scale that WD 200 100 gives.
    drawCadScriptWindow(canvas, 0, {400, 200});
    EXPECT_EQ(
        canvas.lines({"SetMapMode", "SetWindowExt", "SetViewportExt", "SetViewportOrg", "MoveTo", "LineTo"}),
        (std::vector<std::string>{"SetMapMode(ANISOTROPIC)", "SetWindowExt(32080,16080)", "SetViewportExt(400,-200)",
                                  "SetViewportOrg(40,179)", "MoveTo(0,0)", "LineTo(1600,0)"}));
}

TEST_F(GraphicRegionTest, OldFilesUseTheStoredWindowAndMissingFilesAFrame) {
    // A "KALDOR 5.0" script has no usable WD. The window therefore falls back to the stored 100 ×
    // 50 and is mapped isotropically rather than anisotropically.
    dir.write("alt.cad", script("LINE    0,0,0,10,0\n", "KALDOR 5.0"));
    region("alt.cad");
    region("fehlt.cad", 1);
    RecordingCanvas canvas;
    drawCadScriptWindow(canvas, 0, {100, 50});
    EXPECT_EQ(canvas.lines({"SetMapMode", "SetWindowExt"}),
              (std::vector<std::string>{"SetMapMode(ISOTROPIC)", "SetWindowExt(10100,5100)"}));
    // A file not written yet gives an empty frame; one that is there but unreadable names itself.
    dir.write("leer.cad", "");
    region("leer.cad", 2);
    for (const auto& [window, shown] : {std::pair{1, ""}, std::pair{2, "leer.cad"}}) {
        canvas.clear();
        drawCadScriptWindow(canvas, window, {100, 50});
        EXPECT_EQ(canvas.lines({"Rectangle"}).size(), 1u) << window;
        const auto text = canvas.lines({"TextOut"});
        ASSERT_EQ(text.size(), *shown ? 1u : 0u) << window;
        if (*shown) {
            EXPECT_NE(text[0].find(shown), std::string::npos);
        }
        EXPECT_TRUE(canvas.lines({"LineTo"}).empty());
    }
}

TEST_F(GraphicRegionTest, ABrokenScriptDrawsWhatItCanAndReportsOnce) {
    dir.write("kaputt.cad", script("WD      200 100 0 0\nLINE    0,0,0,10,0\nUNKNOWN 1,2\nLINE    e0,0,0,1,0\n"
                                   "LINE    0,0,0,20,90\n"));
    region("kaputt.cad");
    RecordingCanvas canvas;
    drawCadScriptWindow(canvas, 0, {200, 100});
    drawCadScriptWindow(canvas, 0, {200, 100});
    EXPECT_EQ(canvas.lines({"LineTo"}).size(), 4u);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("Line 4: File is not available or has wrong format!"), std::string::npos);
    EXPECT_NE(messages.shown[0].text.find("1 more lines were not drawn."), std::string::npos);
}

// Painting leaves the stored width at 100. Only GespeicherteFensterAktualisieren copies WD 200 100
// 20 10 into width, height, weight and orientation and returns the count it updated. A second call
// finds nothing to change and returns 0.
TEST_F(GraphicRegionTest, StoredWindowsAreWrittenOutsidePaintingOnly) {
    dir.write("riemen.cad", script("WD      200 100 20 10\nLINE    0,0,0,10,0\n"));
    region("riemen.cad");
    RecordingCanvas canvas;
    drawCadScriptWindow(canvas, 0, {400, 200});
    TextRecord text;
    readText(textOfRegion(0), text);
    EXPECT_EQ(text.font.width, 100);
    EXPECT_EQ(GespeicherteFensterAktualisieren(), 1);
    readText(textOfRegion(0), text);
    EXPECT_EQ(text.font.width, 200);
    EXPECT_EQ(text.font.height, 100);
    EXPECT_EQ(text.font.weight, 20);
    EXPECT_EQ(text.font.orientation, 10);
    EXPECT_EQ(GespeicherteFensterAktualisieren(), 0);
}

TEST_F(GraphicRegionTest, MetafileMappingIsDirect) {
    dir.write("riemen.cad", script("WD      200 100 20 10 1\nLINE    0,0,0,10,90\n"));
    region("riemen.cad");
    RecordingCanvas canvas;
    EXPECT_TRUE(CadScriptInMetafileZeichnen(canvas, {0, 0, 400, 300}, 0));
    // sx = 400 / 200, sy = 300 / 100: (0 + 20) * 2 = 40, 300 - (0 + 10) * 3 = 270 and 300 - 20 * 3 = 240.
    EXPECT_EQ(canvas.lines({"MoveTo", "LineTo"}), (std::vector<std::string>{"MoveTo(40,270)", "LineTo(40,240)"}));
}

// Without the window's client-area size the print draws nothing at all. With it, the line is again
// scaled by 160, and every saved canvas state is restored by the end (save level 0).
TEST_F(GraphicRegionTest, PrintingNeedsTheWindowsClientArea) {
    dir.write("riemen.cad", script("WD      200 100 0 0\nLINE    0,0,0,10,0\n"));
    region("riemen.cad");
    RecordingCanvas canvas;
    CadScriptDrucken(canvas, 50, 60, 0, 0, 2.0f, 2.0f);
    EXPECT_TRUE(canvas.lines().empty());
    CadScriptDrucken(canvas, 50, 60, 0, 0, 2.0f, 2.0f, platform::canvas::Size{200, 100});
    EXPECT_EQ(canvas.lines({"SetWindowExt", "SetViewportOrg", "LineTo"}),
              (std::vector<std::string>{"SetWindowExt(16080,8080)", "SetViewportOrg(50,259)", "LineTo(1600,0)"}));
    EXPECT_EQ(canvas.saveLevel(), 0);
}

// Both windows are drawn into a real image rather than a recording, to show that huge lengths, pen
// widths, font sizes and window sizes do not fault the painter.
TEST_F(GraphicRegionTest, HugeCoordinatesAndWindowsDrawWithoutFault) {
    dir.write("gross.cad", script("WD      300 150 0 0\nLINE    -1e300,0,0,1e300,1,0,2,4\n"
                                  "ARC     0,0,0,1e8,0,270,3,1\nLINE    0,0,0,1e12,45,0,0,0,0,0,1e6\n"
                                  "ATTRIB  90,0,1,1e9\nTEXT    0,0,0,1,1e9,huge,0\n"));
    dir.write("riesig.cad", script("WD      1e300 1e300 0 0\nLINE    0,0,0,1,0\n"));
    region("gross.cad");
    region("riesig.cad", 1);
    QImage image = platform::canvas::makeCanvasImage(300, 150);
    platform::canvas::ImageCanvas canvas(image);
    drawCadScriptWindow(canvas, 0, {300, 150});
    drawCadScriptWindow(canvas, 1, {300, 150});
    RecordingCanvas recording;
    CadValueReader values;
    CadScriptZeichnen(recording, parseCadScript(script("LINE    1e300,0,0,1,0\n")), {1}, values);
    // An x of 1e300 is clamped to 1000000000 by deviceUnits.
    EXPECT_EQ(recording.lines({"MoveTo"}), std::vector<std::string>{"MoveTo(1000000000,0)"});
}

// Both regions numbered 3 and the region numbered 40 each produce a message. Only one of the three
// regions gets a window.
TEST_F(GraphicRegionTest, AWindowNumberUsedTwiceOrOutOfRangeGetsNoWindow) {
    region("a.cad", 3);
    region("b.cad", 3);
    region("c.cad", 40);
    EXPECT_EQ(createGraphicWindowsOfForm(), 1);
    EXPECT_EQ(messages.shown.size(), 2u);
}

} // namespace
} // namespace host::testing
