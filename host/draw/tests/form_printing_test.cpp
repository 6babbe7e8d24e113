// Printing form pages: the pages and sheets of a print, page numbers and frames, PDF files, failures.
#include "host/draw/form_printing.h"

#include "host/draw/page_painter.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include "draw_fixture.h"

#include <algorithm>
#include <memory>
#include <regex>

namespace host::testing {
namespace {

using platform::canvas::DeviceCaps;
using platform::canvas::RecordingCanvas;

int count(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// Sheets that record what is drawn on each; a sheet change can be made to fail.
class RecordingSheets final : public PrintSheets {
public:
    explicit RecordingSheets(DeviceCaps caps) : caps_(caps) {
        sheets.push_back(std::make_unique<RecordingCanvas>(caps));
    }
    platform::canvas::Canvas& canvas() override { return *sheets.back(); }
    Status newSheet() override {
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

const DeviceCaps kPortrait = DeviceCaps::forSize(1320, 1780, 192);
const DeviceCaps kLandscape = DeviceCaps::forSize(1780, 1320, 192);

class PrintTest : public DrawTest {
protected:
    // A form with `pageCount` pages, the text "Seite n" at the top of page n.
    void makeForm(int pageCount) {
        for (int p = 0; p < 10; ++p) {
            Element end;
            end.Typ = 'P';
            end.x1 = 0, end.x2 = 660, end.y1 = end.y2 = 880 + p * 890;
            end.Pen = p;
            end.RgnNr = static_cast<int>(recordStore().objectCount(formTables().FonElement));
            appendElement(end);
            pages.regionen.append(end.rect());
        }
        for (int p = 1; p <= pageCount; ++p) {
            const ObjNr nr = element('T', 40, (p - 1) * 890 + 100, 200, (p - 1) * 890 + 120);
            (void)nr;
            pages.regionen.append({40, (p - 1) * 890 + 100, 200, (p - 1) * 890 + 120});
            appendText({0,
                        "Seite " + std::to_string(p),
                        pages.regionen.anzahl() - 1,
                        {.height = -13, .faceName = "Arial"},
                        0});
        }
    }

    static DruckEinstellungen range(int von, int bis) {
        DruckEinstellungen s;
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
        DruckEinstellungen settings;
        DeviceCaps caps;
        std::vector<std::vector<int>> sheets; // the pages on each sheet
    };
    DruckEinstellungen chosen = range(1, 4);
    chosen.SeitenAuswahl = {true, false, true, false};
    DruckEinstellungen copies = range(2, 3);
    copies.DruckKopien = 2;
    DruckEinstellungen twoUp = range(1, 3);
    twoUp.ZweiSeitenProBlatt = true;
    DruckEinstellungen twoUpCopies = twoUp;
    twoUpCopies.DruckKopien = 2;
    DruckEinstellungen beyond = range(3, 9);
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
        auto printed = FormularSeiteDrucken(sheets, c.settings);
        ASSERT_TRUE(printed.ok());
        ASSERT_EQ(sheets.sheets.size(), c.sheets.size());
        for (std::size_t s = 0; s < c.sheets.size(); ++s) {
            const std::vector<std::string> lines = sheets.lines(s);
            for (int p = 1; p <= 4; ++p) {
                const bool wanted = std::count(c.sheets[s].begin(), c.sheets[s].end(), p) > 0;
                EXPECT_EQ(count(lines, "Seite " + std::to_string(p)), wanted ? 1 : 0) << "sheet " << s << " page " << p;
            }
        }
    }
}

TEST_F(PrintTest, TwoUpPutsTheSecondPageOnTheRightHalf) {
    makeForm(2);
    DruckEinstellungen s = range(1, 2);
    s.ZweiSeitenProBlatt = true;
    s.DruckRand = 0;
    RecordingSheets sheets(kLandscape);
    auto printed = FormularSeiteDrucken(sheets, s);
    ASSERT_TRUE(printed.ok());
    ASSERT_EQ(printed->size(), 2u);
    EXPECT_FALSE((*printed)[0].right);
    EXPECT_TRUE((*printed)[1].right);
    const int half = int(1320 * 0.7063643427279791);
    const std::vector<std::string> lines = sheets.lines(0);
    EXPECT_EQ(count(lines, "SetViewportOrg(0,0)"), 1);
    EXPECT_EQ(count(lines, "SetViewportOrg(" + std::to_string(half) + ",0)"), 1);
    EXPECT_EQ(count(lines, "SetViewportExt(" + std::to_string(half) + ",1320)"), 2);
}

TEST_F(PrintTest, PageNumbersAndFramesOnEachPrintedPage) {
    makeForm(3);
    DruckEinstellungen s = range(2, 3);
    s.SeitenNumerieren = true;
    s.DruckRahmen = true;
    s.DruckRand = 10; // 10 mm = 30 form units = 60 device units at 2 units per form unit
    RecordingSheets sheets(kPortrait);
    ASSERT_TRUE(FormularSeiteDrucken(sheets, s).ok());
    ASSERT_EQ(sheets.sheets.size(), 2u);
    EXPECT_EQ(count(sheets.lines(0), "\"2/3\""), 1);
    EXPECT_EQ(count(sheets.lines(1), "\"3/3\""), 1);
    EXPECT_EQ(count(sheets.lines(0), "Rectangle(60,0,1320,1780)"), 1);
    EXPECT_EQ(count(sheets.lines(0), "SetViewportOrg(60,0)"), 1) << "the margin shifts the page";

    DruckEinstellungen plain = range(1, 1);
    RecordingSheets bare(kPortrait);
    ASSERT_TRUE(FormularSeiteDrucken(bare, plain).ok());
    EXPECT_EQ(count(bare.lines(0), "\"1/1\""), 0);
    EXPECT_EQ(count(bare.lines(0), "Rectangle("), 0);
}

TEST_F(PrintTest, AFailingSheetStopsThePrintWithAMessage) {
    makeForm(3);
    RecordingSheets sheets(kPortrait);
    sheets.failAfter = 1;
    auto printed = FormularSeiteDrucken(sheets, range(1, 3));
    EXPECT_FALSE(printed.ok());
    ASSERT_EQ(sheets.sheets.size(), 2u);
    EXPECT_EQ(count(sheets.lines(1), "Seite 2"), 1);
    EXPECT_EQ(count(messages.texts(), "Error Page-New"), 1);
}

TEST(FarbDruckTest, ColourCountsOfPrinters) {
    EXPECT_TRUE(FarbDruck(DeviceCaps::forSize(10, 10, 96, -1)));
    EXPECT_TRUE(FarbDruck(DeviceCaps::forSize(10, 10, 96, 256)));
    EXPECT_FALSE(FarbDruck(DeviceCaps::forSize(10, 10, 96, 2)));
}

int pdfPageCount(const std::string& pdf) {
    static const std::regex page(R"(/Type\s*/Page[^s])");
    return int(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

TEST_F(PrintTest, PagesPrintedIntoAPdfFile) {
    makeForm(3);
    platform::testing::TempDir dir;
    const auto path = dir / "form.pdf";
    DruckEinstellungen s = range(1, 3);
    auto printed = formularAlsPdfDrucken(path, s);
    ASSERT_TRUE(printed.ok()) << printed.error();
    auto pdf = platform::readFileBytes(path);
    ASSERT_TRUE(pdf.ok());
    EXPECT_EQ(pdf->rfind("%PDF", 0), 0u);
    EXPECT_EQ(pdfPageCount(*pdf), 3);
    EXPECT_NE(pdf->find("/MediaBox [0 0 595"), std::string::npos) << "A4 portrait";
    EXPECT_FALSE(std::filesystem::exists(dir / "form.pdf.part"));

    s.ZweiSeitenProBlatt = true;
    ASSERT_TRUE(formularAlsPdfDrucken(dir / "twoup.pdf", s).ok());
    auto twoUp = platform::readFileBytes(dir / "twoup.pdf");
    ASSERT_TRUE(twoUp.ok());
    EXPECT_EQ(pdfPageCount(*twoUp), 2);
    EXPECT_NE(twoUp->find("/MediaBox [0 0 842"), std::string::npos) << "A4 landscape";
}

TEST_F(PrintTest, AListingPrintedIntoAPdfFile) {
    recordStore().InsertObjekt(formTables().Bedingung, {std::string("A"), 0, std::string("1"), 0, 0, std::string(),
                                                        std::string("B"), std::string("2"), std::string()});
    platform::testing::TempDir dir;
    EXPECT_FALSE(druckAuftragLaeuft());
    ASSERT_TRUE(formularAlsPdfDrucken(dir / "list.pdf", range(1, 1), DruckArt::Bedingungen).ok());
    auto pdf = platform::readFileBytes(dir / "list.pdf");
    ASSERT_TRUE(pdf.ok());
    EXPECT_EQ(pdfPageCount(*pdf), 1);
    EXPECT_FALSE(druckAuftragLaeuft());
}

TEST_F(PrintTest, AnUnwritablePdfPathLeavesNoFile) {
    makeForm(1);
    platform::testing::TempDir dir;
    const auto path = dir / "missing" / "form.pdf";
    EXPECT_FALSE(formularAlsPdfDrucken(path, range(1, 1)).ok());
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    EXPECT_EQ(messages.texts().size(), 1u);
}

} // namespace
} // namespace host::testing
