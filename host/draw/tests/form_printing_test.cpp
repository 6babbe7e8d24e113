// Printing form pages: the pages and sheets of a print, page numbers and frames, PDF files, failures.
#include "host/draw/form_printing.h"

#include "host/draw/page_painter.h"
#include "host/draw/variable_placement.h"
#include "host/model/parameter_file.h"
#include "platform/base/text_file.h"
#include "platform/testing/pdf_text.h"
#include "platform/testing/temp_dir.h"

#include "draw_fixture.h"
#include "pdf_print.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <regex>

namespace host::testing {
namespace {

using platform::canvas::DeviceCaps;
using platform::canvas::RecordingCanvas;

// Counts the lines that contain part anywhere, so Seite 1 would also match Seite 10; the forms
// here have at most four page texts.
int count(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// Sheets that record what is drawn on each; a sheet change can be made to fail.
class RecordingSheets final : public PrintSheets {
public:
    // The first sheet exists from the start, and canvas() always draws on the newest sheet.
    explicit RecordingSheets(DeviceCaps caps) : caps_(caps) {
        sheets.push_back(std::make_unique<RecordingCanvas>(caps));
    }
    platform::canvas::Canvas& canvas() override { return *sheets.back(); }
    Status newSheet() override {
        // With failAfter 1 the first newSheet still succeeds, since one sheet is not more than 1,
        // and the second fails, leaving two sheets; -1 never fails.
        if (failAfter >= 0 && int(sheets.size()) > failAfter)
            return Error{"the printer ran out of paper"};
        sheets.push_back(std::make_unique<RecordingCanvas>(caps_));
        return Status::success();
    }
    std::vector<std::string> lines(std::size_t sheet) const { return sheets.at(sheet)->lines(); }

    std::vector<std::unique_ptr<RecordingCanvas>> sheets;
    int failAfter = -1;

private:
    DeviceCaps caps_;
};

// Both at 192 units per inch; landscape swaps width and height.
const DeviceCaps kPortrait = DeviceCaps::forSize(1320, 1780, 192);
const DeviceCaps kLandscape = DeviceCaps::forSize(1780, 1320, 192);

class PrintTest : public DrawTest {
protected:
    // The marker pictures that paper shows come from the picture directory the suite ships.
    PrintTest() { parameter().BildOrdner = std::string(SUITE_SOURCE_DIR) + "/data/bild"; }

    // A form with `pageCount` pages, the text "Seite n" at the top of page n.
    void makeForm(int pageCount) {
        // Ten page ends are laid down whatever pageCount is, each at 880 + p*890 with its index in
        // Pen, and each gets its region as it is appended, so the region number and RgnNr stay
        // equal.
        for (int p = 0; p < 10; ++p) {
            Element end;
            end.Typ = 'P';
            end.x1 = 0, end.x2 = 660, end.y1 = end.y2 = 880 + p * 890;
            end.Pen = p;
            end.RgnNr = static_cast<int>(recordStore().objectCount(formTables().FonElement));
            appendElement(end);
            pages.regions.append(end.rect());
        }
        for (int p = 1; p <= pageCount; ++p) {
            // Page p's text sits 100 below the top of page p, with pages counted 890 units apart;
            // its text record names the region just appended.
            const ObjNr nr = element('T', 40, (p - 1) * 890 + 100, 200, (p - 1) * 890 + 120);
            (void)nr;
            pages.regions.append({40, (p - 1) * 890 + 100, 200, (p - 1) * 890 + 120});
            appendText(
                {0, "Seite " + std::to_string(p), pages.regions.anzahl() - 1, {.height = -13, .faceName = "Arial"}, 0});
        }
    }

    static PrintSettings range(int von, int bis) {
        PrintSettings s;
        // Every page is selected, so the range alone decides what prints.
        s.SeitenAuswahl.fill(true);
        s.DruckVon = von;
        s.DruckBis = bis;
        return s;
    }
};

TEST_F(PrintTest, PagesAndSheetsOfAPrint) {
    makeForm(4);
    struct Case {
        const char* name;
        PrintSettings settings;
        DeviceCaps caps;
        std::vector<std::vector<int>> sheets; // the pages on each sheet
    };
    PrintSettings chosen = range(1, 4);
    chosen.SeitenAuswahl = {true, false, true, false};
    PrintSettings copies = range(2, 3);
    copies.DruckKopien = 2;
    PrintSettings twoUp = range(1, 3);
    twoUp.ZweiSeitenProBlatt = true;
    PrintSettings twoUpCopies = twoUp;
    twoUpCopies.DruckKopien = 2;
    PrintSettings beyond = range(3, 9);
    const std::vector<Case> cases = {
        {"the whole range", range(1, 4), kPortrait, {{1}, {2}, {3}, {4}}},
        {"chosen pages only", chosen, kPortrait, {{1}, {3}}},
        {"copies repeat the range", copies, kPortrait, {{2}, {3}, {2}, {3}}},
        {"two pages to a landscape sheet", twoUp, kLandscape, {{1, 2}, {3}}},
        {"each copy starts a sheet", twoUpCopies, kLandscape, {{1, 2}, {3}, {1, 2}, {3}}},
        {"a range past the last page ends there", beyond, kPortrait, {{3}, {4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSheets sheets(c.caps);
        // On success the result holds one entry for each printed page; each case draws on its own
        // sheets.
        auto printed = FormularSeiteDrucken(sheets, c.settings);
        ASSERT_TRUE(printed.ok());
        ASSERT_EQ(sheets.sheets.size(), c.sheets.size());
        for (std::size_t s = 0; s < c.sheets.size(); ++s) {
            const std::vector<std::string> lines = sheets.lines(s);
            for (int p = 1; p <= 4; ++p) {
                // A page printed on a sheet shows its Seite text there exactly once, and a page
                // not printed on it not at all.
                const bool wanted = std::count(c.sheets[s].begin(), c.sheets[s].end(), p) > 0;
                EXPECT_EQ(count(lines, "Seite " + std::to_string(p)), wanted ? 1 : 0) << "sheet " << s << " page " << p;
            }
        }
    }
}

TEST_F(PrintTest, TwoUpPutsTheSecondPageOnTheRightHalf) {
    makeForm(2);
    PrintSettings s = range(1, 2);
    s.ZweiSeitenProBlatt = true;
    s.DruckRand = 0;
    RecordingSheets sheets(kLandscape);
    auto printed = FormularSeiteDrucken(sheets, s);
    ASSERT_TRUE(printed.ok());
    ASSERT_EQ(printed->size(), 2u);
    EXPECT_FALSE((*printed)[0].right);
    EXPECT_TRUE((*printed)[1].right);
    // Both the right page's viewport origin and each page's viewport width are this part of the
    // landscape sheet's height of 1320, with no margin, since DruckRand is 0.
    const int half = int(1320 * 0.7063643427279791);
    const std::vector<std::string> lines = sheets.lines(0);
    EXPECT_EQ(count(lines, "SetViewportOrg(0,0)"), 1);
    EXPECT_EQ(count(lines, "SetViewportOrg(" + std::to_string(half) + ",0)"), 1);
    EXPECT_EQ(count(lines, "SetViewportExt(" + std::to_string(half) + ",1320)"), 2);
}

TEST_F(PrintTest, PageNumbersAndFramesOnEachPrintedPage) {
    makeForm(3);
    PrintSettings s = range(2, 3);
    s.SeitenNumerieren = true;
    s.DruckRahmen = true;
    s.DruckRand = 10; // 10 mm = 30 form units = 60 device units at 2 units per form unit
    RecordingSheets sheets(kPortrait);
    ASSERT_TRUE(FormularSeiteDrucken(sheets, s).ok());
    ASSERT_EQ(sheets.sheets.size(), 2u);
    // Page numbers count against the form's three pages; the frame starts at the 60-unit margin
    // and runs to the sheet's edges.
    EXPECT_EQ(count(sheets.lines(0), "\"2/3\""), 1);
    EXPECT_EQ(count(sheets.lines(1), "\"3/3\""), 1);
    EXPECT_EQ(count(sheets.lines(0), "Rectangle(60,0,1320,1780)"), 1);
    EXPECT_EQ(count(sheets.lines(0), "SetViewportOrg(60,0)"), 1) << "the margin shifts the page";

    PrintSettings plain = range(1, 1);
    RecordingSheets bare(kPortrait);
    ASSERT_TRUE(FormularSeiteDrucken(bare, plain).ok());
    // Without SeitenNumerieren and DruckRahmen, no number and no frame are drawn.
    EXPECT_EQ(count(bare.lines(0), "\"1/1\""), 0);
    EXPECT_EQ(count(bare.lines(0), "Rectangle("), 0);
}

// Three lines: on page 1, exactly on the end of page 1 (890) and 5 units below it.
TEST_F(PrintTest, AnElementOnAPageEndPrintsOnOnePage) {
    // makeForm(0) gives page ends but no page texts, so only the three lines draw anything.
    makeForm(0);
    element('L', 20, 100, 301, 100);
    element('L', 20, 890, 302, 890);
    element('L', 20, 895, 303, 895);
    const auto lineEnds = [](const std::vector<std::string>& lines) {
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.rfind("LineTo", 0) == 0)
                out.push_back(l);
        return out;
    };
    using Lines = std::vector<std::string>;
    RecordingSheets both(kPortrait);
    ASSERT_TRUE(FormularSeiteDrucken(both, range(1, 2)).ok());
    ASSERT_EQ(both.sheets.size(), 2u);
    EXPECT_EQ(lineEnds(both.lines(0)), (Lines{"LineTo(301,100)", "LineTo(302,890)"}));
    EXPECT_EQ(lineEnds(both.lines(1)), (Lines{"LineTo(303,5)"})) << "three lines, three drawings";

    RecordingSheets second(kPortrait);
    ASSERT_TRUE(FormularSeiteDrucken(second, range(2, 2)).ok());
    EXPECT_EQ(lineEnds(second.lines(0)), (Lines{"LineTo(302,0)", "LineTo(303,5)"}))
        << "a print from page 2 takes the line on the end of page 1 at its top";
}

TEST_F(PrintTest, AFailingSheetStopsThePrintWithAMessage) {
    makeForm(3);
    RecordingSheets sheets(kPortrait);
    // The second newSheet fails: the print returns an error after page 2 has been drawn on sheet
    // 2, page 3 never starts, and one Error Page-New message is shown.
    sheets.failAfter = 1;
    auto printed = FormularSeiteDrucken(sheets, range(1, 3));
    EXPECT_FALSE(printed.ok());
    ASSERT_EQ(sheets.sheets.size(), 2u);
    EXPECT_EQ(count(sheets.lines(1), "Seite 2"), 1);
    EXPECT_EQ(count(messages.texts(), "Error Page-New"), 1);
}

TEST(FarbDruckTest, ColourCountsOfPrinters) {
    // A fourth argument of -1 or 256 counts as colour, and 2 does not.
    EXPECT_TRUE(FarbDruck(DeviceCaps::forSize(10, 10, 96, -1)));
    EXPECT_TRUE(FarbDruck(DeviceCaps::forSize(10, 10, 96, 256)));
    EXPECT_FALSE(FarbDruck(DeviceCaps::forSize(10, 10, 96, 2)));
}

int pdfPageCount(const std::string& pdf) {
    // The [^s] keeps /Type /Pages, the page tree, out of the count; each page object has /Type
    // /Page followed by some other character.
    static const std::regex page(R"(/Type\s*/Page[^s])");
    return int(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

TEST_F(PrintTest, PagesPrintedIntoAPdfFile) {
    makeForm(3);
    platform::testing::TempDir dir;
    const auto path = dir / "form.pdf";
    PrintSettings s = range(1, 3);
    auto printed = printIntoPdf(path, s);
    ASSERT_TRUE(printed.ok()) << printed.error();
    auto pdf = platform::readFileBytes(path);
    ASSERT_TRUE(pdf.ok());
    // A success leaves the PDF at its path and no .part file beside it; 595 is the width of an A4
    // page in points, and 842 its landscape width.
    EXPECT_EQ(pdf->rfind("%PDF", 0), 0u);
    EXPECT_EQ(pdfPageCount(*pdf), 3);
    EXPECT_NE(pdf->find("/MediaBox [0 0 595"), std::string::npos) << "A4 portrait";
    EXPECT_FALSE(std::filesystem::exists(dir / "form.pdf.part"));

    s.ZweiSeitenProBlatt = true;
    ASSERT_TRUE(printIntoPdf(dir / "twoup.pdf", s).ok());
    auto twoUp = platform::readFileBytes(dir / "twoup.pdf");
    ASSERT_TRUE(twoUp.ok());
    EXPECT_EQ(pdfPageCount(*twoUp), 2);
    EXPECT_NE(twoUp->find("/MediaBox [0 0 842"), std::string::npos) << "A4 landscape";
}

TEST_F(PrintTest, AListingPrintedIntoAPdfFile) {
    // A single Bedingung record gives a one-page listing; printJobRunning is false both before the
    // job and after it.
    recordStore().InsertObjekt(formTables().Bedingung, {std::string("A"), 0, std::string("1"), 0, 0, std::string(),
                                                        std::string("B"), std::string("2"), std::string()});
    platform::testing::TempDir dir;
    EXPECT_FALSE(printJobRunning());
    ASSERT_TRUE(printIntoPdf(dir / "list.pdf", range(1, 1), DruckArt::Conditions).ok());
    auto pdf = platform::readFileBytes(dir / "list.pdf");
    ASSERT_TRUE(pdf.ok());
    EXPECT_EQ(pdfPageCount(*pdf), 1);
    EXPECT_FALSE(printJobRunning());
}

// A PDF file that cannot be made stops the job before it starts: the job hands on why, for the print command to
// name the file, and shows no box of its own (no printer is missing).
TEST_F(PrintTest, AnUnwritablePdfPathLeavesNoFile) {
    makeForm(1);
    platform::testing::TempDir dir;
    // The parent directory does not exist; the error names the path and the system's reason,
    // nothing is created and no message is shown.
    const auto path = dir / "missing" / "form.pdf";
    const auto printed = printIntoPdf(path, range(1, 1));
    ASSERT_FALSE(printed.ok());
    EXPECT_EQ(printed.error(), "Cannot write " + path.string() + ": No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    EXPECT_TRUE(messages.texts().empty()) << ::testing::PrintToString(messages.texts());
}

TEST_F(PrintTest, EachPdfPageCarriesItsFormPage) {
    makeForm(3);
    platform::testing::TempDir dir;
    struct Case {
        const char* name;
        bool zweiSeiten;
        const char* mediaBox; // how the sheets' boxes start
        std::vector<std::vector<std::string>> sheets;
    };
    const Case cases[] = {
        {"one page to a portrait sheet", false, "0 0 595", {{"Seite 1"}, {"Seite 2"}, {"Seite 3"}}},
        {"two pages to a landscape sheet", true, "0 0 842", {{"Seite 1", "Seite 2"}, {"Seite 3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintSettings s = range(1, 3);
        s.ZweiSeitenProBlatt = c.zweiSeiten;
        s.SeitenNumerieren = true;
        const auto path = dir / (std::string(c.name) + ".pdf");
        ASSERT_TRUE(printIntoPdf(path, s).ok());
        auto pdf = platform::readFileBytes(path);
        ASSERT_TRUE(pdf.ok());
        // pdfPages gives each sheet's media box and extracted text, so every page text must appear
        // on its own sheet and on no other.
        const auto sheets = platform::testing::pdfPages(*pdf);
        ASSERT_EQ(sheets.size(), c.sheets.size());
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            EXPECT_EQ(sheets[i].mediaBox.rfind(c.mediaBox, 0), 0u) << sheets[i].mediaBox;
            for (const std::string& text : c.sheets[i])
                EXPECT_NE(sheets[i].text.find(text), std::string::npos) << "sheet " << i << ": " << sheets[i].text;
            for (int p = 1; p <= 3; ++p) {
                const std::string other = "Seite " + std::to_string(p);
                if (std::find(c.sheets[i].begin(), c.sheets[i].end(), other) == c.sheets[i].end()) {
                    EXPECT_EQ(sheets[i].text.find(other), std::string::npos) << "sheet " << i;
                }
            }
        }
        EXPECT_NE(sheets.back().text.find("3/3"), std::string::npos) << "page numbers print";
    }
}

TEST_F(PrintTest, FirstAndLastPageComeFromTheForm) {
    makeForm(4);
    struct Case {
        const char* name;
        std::optional<double> apage, epage;
        int von, bis;
        std::vector<int> chosen;
        bool alle;
    };
    // APAGE 2.7 gives page 2 and EPAGE 9 is cut to the four pages. With neither variable, DruckVon
    // keeps the 2 set below and AlleSeiten becomes true; the chosen pages run from DruckVon to
    // DruckBis.
    const Case cases[] = {
        {"both set", 2.7, 9, 2, 4, {2, 3, 4}, false},
        {"APAGE 0 gives page 1", 0.0, std::nullopt, 1, 4, {1, 2, 3, 4}, false},
        {"a first page behind the last chooses none", 3, 2, 3, 2, {}, false},
        {"a negative page wraps as the form holds it", -1, std::nullopt, 65535, 4, {}, false},
        {"neither keeps the last first page", std::nullopt, std::nullopt, 2, 4, {2, 3, 4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the document and recreating its tables drops the previous case's APAGE and
        // EPAGE variables.
        document.clear();
        document.createFormKlassen();
        makeForm(4);
        if (c.apage)
            value(variable({.Name = "Erste", .Kurz = "APAGE"}), *c.apage);
        if (c.epage)
            value(variable({.Name = "Letzte", .Kurz = "EPAGE"}), *c.epage);
        PrintSettings s;
        s.DruckVon = 2;
        // For a pages print of a four-page form, the settings are taken from the values of APAGE
        // and EPAGE.
        preselectPrintSettings(s, DruckArt::Pages, 4);
        EXPECT_EQ(s.DruckVon, c.von);
        EXPECT_EQ(s.DruckBis, c.bis);
        EXPECT_EQ(s.AlleSeiten, c.alle);
        std::vector<int> chosen;
        for (int p = 1; p <= 10; ++p)
            if (s.SeitenAuswahl[std::size_t(p - 1)])
                chosen.push_back(p);
        EXPECT_EQ(chosen, c.chosen);
    }

    // A listing overrides what the settings held: all pages and frames on, two-up and numbering
    // off, range 1 to 1.
    PrintSettings listing;
    listing.ZweiSeitenProBlatt = listing.SeitenNumerieren = true;
    listing.AlleSeiten = listing.DruckRahmen = false;
    listing.DruckVon = 3;
    preselectPrintSettings(listing, DruckArt::Conditions, 4);
    EXPECT_TRUE(listing.AlleSeiten && listing.DruckRahmen);
    EXPECT_FALSE(listing.ZweiSeitenProBlatt || listing.SeitenNumerieren);
    EXPECT_EQ(listing.DruckVon, 1);
    EXPECT_EQ(listing.DruckBis, 1);
}

// What paper shows and the screen does not, and the other way round.
TEST_F(PrintTest, PaperLeavesOutButtonsAndMarksInputValues) {
    makeForm(1);
    element('H', 300, 100, 360, 120);
    pages.regions.append({300, 100, 360, 120});
    appendText({0, "rechnen.exe", pages.regions.anzahl() - 1, {.height = -12, .faceName = "Rechnen"}, 0});
    element('L', 40, 300, 400, 300, 3);
    pages.regions.append({40, 300, 400, 300});
    element('M', 40, 400, 100, 420);
    pages.regions.append({40, 400, 100, 420});

    // Paints the whole page area once for the screen and once for paper, switching DruckModus only
    // around the call so later draws start in screen mode.
    const auto page = [&](bool paper) {
        RecordingCanvas canvas(kPortrait);
        pages.DruckModus = paper;
        PaintRequest request;
        request.mode = PaintRequest::Mode::Page;
        request.target = PaintRequest::PageTarget::Area;
        request.area = {0, 0, 1320, 1780};
        FormularAnsichtZeichnen(canvas, request);
        pages.DruckModus = false;
        return canvas.lines();
    };
    const std::vector<std::string> screen = page(false);
    const std::vector<std::string> paper = page(true);
    EXPECT_EQ(count(screen, "\"Rechnen\""), 1);
    EXPECT_EQ(count(paper, "\"Rechnen\""), 0) << "buttons do not print";
    // The pen of width 3 is drawn 3 wide on screen and 6 wide on paper.
    EXPECT_EQ(count(screen, "SelectPen(INSIDEFRAME,3,"), 1);
    EXPECT_EQ(count(paper, "SelectPen(INSIDEFRAME,6,"), 1) << "wide pens print twice as wide";
    EXPECT_EQ(count(paper, "Seite 1"), 1);
    EXPECT_LT(count(paper, "StretchBitmap("), count(screen, "StretchBitmap("))
        << "the drawing's placeholder does not print";
}

TEST_F(PrintTest, OnlyInputValuesCarryTheMarkOnPaper) {
    for (int varTyp : {0, 2}) {
        SCOPED_TRACE(varTyp);
        document.clear();
        document.createFormKlassen();
        pages.regions.clear();
        makeForm(1);
        const ObjNr v = variable({.Name = "Power", .Kurz = "P", .VarTyp = varTyp});
        const ObjNr placement = VarPlazierung(v, 100, 200);
        ASSERT_NE(placement, 0);
        RecordingSheets sheets(kPortrait);
        pages.DruckModus = true;
        ASSERT_TRUE(FormularSeiteDrucken(sheets, range(1, 1)).ok());
        pages.DruckModus = false;
        // Only the VarTyp 0 placement draws the 20 by 20 mark on paper.
        EXPECT_EQ(count(sheets.lines(0), ",20x20,"), varTyp == 0 ? 1 : 0);
    }
}

TEST_F(PrintTest, MarkersPrintThePicturesOfThePictureDirectory) {
    makeForm(1);
    element('b', 40, 300, 100, 320);
    element('m', 40, 400, 100, 420);
    const auto paper = [&] {
        RecordingSheets sheets(kPortrait);
        pages.DruckModus = true;
        EXPECT_TRUE(FormularSeiteDrucken(sheets, range(1, 1)).ok());
        pages.DruckModus = false;
        return sheets.lines(0);
    };
    const std::vector<std::string> shipped = paper();
    // Each marker's picture is stretched over its element's rectangle and combined with AND.
    EXPECT_EQ(count(shipped, "StretchBitmap(40,300,100,320,60x20,AND"), 1) << "d_grafik.bmp over the page";
    EXPECT_EQ(count(shipped, "StretchBitmap(40,400,100,420,60x20,AND"), 1) << "d_cad.bmp over the page";
    EXPECT_TRUE(messages.texts().empty());

    platform::testing::TempDir empty;
    // With the picture directory pointed at an empty folder, both markers draw nothing, and each
    // missing file is named in one message.
    parameter().BildOrdner = empty.path().string();
    const std::vector<std::string> missing = paper();
    EXPECT_EQ(count(missing, "StretchBitmap("), 0);
    EXPECT_EQ(count(messages.texts(), "d_grafik.bmp"), 1) << "a missing picture is reported once";
    EXPECT_EQ(count(messages.texts(), "d_cad.bmp"), 1);
}

TEST_F(PrintTest, APrinterWithoutColourPrintsBlack) {
    makeForm(1);
    const ObjNr line = element('L', 40, 300, 400, 300);
    // Rot 255 is written into the record after element() has stored it.
    recordStore().setInt(formTables().FonElement, line, "Rot", 255);
    pages.regions.append({40, 300, 400, 300});
    platform::testing::TempDir dir;
    for (bool colour : {true, false}) {
        SCOPED_TRACE(colour ? "colour" : "black and white");
        RecordingSheets sheets(DeviceCaps::forSize(1320, 1780, 192, colour ? -1 : 2));
        pages.DruckModus = true;
        // DruckSchwarz follows the printer's colour count, so the red line prints as #ff0000 only
        // on the colour printer.
        pages.DruckSchwarz = !FarbDruck(sheets.canvas().deviceCaps());
        ASSERT_TRUE(FormularSeiteDrucken(sheets, range(1, 1)).ok());
        pages.DruckModus = pages.DruckSchwarz = false;
        EXPECT_EQ(count(sheets.lines(0), "#ff0000"), colour ? 1 : 0);
    }
}

} // namespace
} // namespace host::testing
