// The ribbed-belt solution list: lines and marks against lines worked out by hand, the sort keys of the
// columns, and the reading of whole, long, truncated and garbled solutions files.
#include "results/ribbedresults/ribbed_list.h"

#include "engines/common/solutions/solution_file.h"
#include "platform/testing/temp_dir.h"
#include "results/common/marked_line.h"
#include "results/common/solution_sort.h"
#include "results/ribbedresults/ribbedresults.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace ribbedresults {
namespace {

namespace fs = std::filesystem;

// A PK drive, priced.
engines::RibbedSolution pkDrive() {
    // Section 2 is the PK code, as the record read back in ReadsTheRecordsFields shows. With
    // prices, the drive's price comes to 6 × 10 + 30 + 50 + 8 + 9 = 157.00.
    engines::RibbedSolution s;
    s.section = 2, s.sectionCode = "PK", s.z = 6, s.lwst = 1200, s.dw1 = 100, s.dw2 = 200, s.anom = 450;
    s.n2a = 725, s.v = 7.6, s.c2Res = 1.45, s.sa = 850, s.b2 = 21;
    s.beltPrice = 10, s.pulley1Price = 30, s.pulley2Price = 50, s.bush1Price = 8, s.bush2Price = 9;
    return s;
}

TEST(RibbedListLine, PriceColumnByPricesAndTheirLimits) {
    // The value columns for index 0, common to every case; only the price tail differs.
    const std::string values = " 1) PK       1200   6  100.0  200.0   450    725    7.6   1.45     850";
    engines::RibbedSolution cheap = pkDrive();
    // Six ribs at 0.05 would still add up to 97.30, yet the line shows no price. A belt price this
    // small counts as none.
    cheap.beltPrice = 0.05;
    engines::RibbedSolution noPulleyPrice = pkDrive();
    noPulleyPrice.pulley2Price = 0;
    const struct {
        engines::RibbedSolution solution;
        bool prices;
        std::string tail;
    } cases[] = {
        {pkDrive(), true, "   157.00"}, // six ribs at the belt price of one, pulleys and bushes
        {cheap, true, "    ----"},
        {noPulleyPrice, true, "    ----"},
        {pkDrive(), false, "   ----"},
    };
    // The tails are not all the same width: a priced line ends in nine characters, an unpriced one
    // in eight, and a line with prices switched off in seven.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail);
        EXPECT_EQ(listLine(c.solution, 0, c.prices), values + c.tail);
    }
}

// The stretches index the line without its marks. Ribs take 19–20, the centre distance 36–40 and
// the speed 49–54; " 6", "  450" and "    7.6" each keep their leading blanks.
TEST(RibbedListLine, MarksByTheSectionsLimits) {
    using results::MarkedStretch;
    auto with = [](auto change) {
        engines::RibbedSolution s = pkDrive();
        change(s);
        return s;
    };
    const struct {
        const char* name;
        engines::RibbedSolution solution;
        std::vector<MarkedStretch> marks;
    } cases[] = {
        {"none", pkDrive(), {}},
        {"PM at 31 m/s: red", with([](auto& s) { s.section = 4, s.v = 31; }), {{49, 54, 'R'}}},
        {"PH at 31 m/s: violet", with([](auto& s) { s.section = 0, s.v = 31; }), {{49, 54, 'B'}}},
        {"PK at 55 m/s: red", with([](auto& s) { s.v = 55; }), {{49, 54, 'R'}}},
        {"centre below 0.7 (d1 + d2)", with([](auto& s) { s.anom = 209; }), {{36, 40, 'R'}}},
        {"centre above 2 (d1 + d2)", with([](auto& s) { s.anom = 601; }), {{36, 40, 'R'}}},
        {"centre at its limits", with([](auto& s) { s.anom = 210; }), {}},
        {"b2 above both diameters", with([](auto& s) { s.b2 = 201; }), {{19, 20, 'R'}}},
        {"all three",
         with([](auto& s) { s.b2 = 201, s.anom = 700, s.section = 4, s.v = 35; }),
         {{19, 20, 'R'}, {36, 40, 'R'}, {49, 54, 'R'}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string line = listLine(c.solution, 0, true);
        const auto marks = results::markedStretches(line);
        ASSERT_EQ(marks.size(), c.marks.size()) << line;
        for (size_t i = 0; i < marks.size(); ++i) {
            EXPECT_EQ(marks[i].first, c.marks[i].first) << line;
            EXPECT_EQ(marks[i].last, c.marks[i].last) << line;
            EXPECT_EQ(marks[i].letter, c.marks[i].letter) << line;
        }
        // Marks never change the shown width: every case is 79 characters without them.
        EXPECT_EQ(results::withoutMarks(line).size(), 79u) << line;
    }
}

// Wide values shift the columns after them; the marks stay on their values.
TEST(RibbedListLine, MarksFollowWideValues) {
    // An anom of 123456 overflows its five-column field and is far above 600, so it is marked. The
    // PM speed 123.4 is marked as well, while the seven-digit length only pushes the columns after
    // it to the right.
    engines::RibbedSolution s = pkDrive();
    s.lwst = 1234567, s.anom = 123456, s.section = 4, s.v = 123.4;
    const std::string line = listLine(s, 0, false);
    const std::string shown = results::withoutMarks(line);
    const auto marks = results::markedStretches(line);
    ASSERT_EQ(marks.size(), 2u) << line;
    // The marked stretch is the six digits with no blank, because the value has filled its field.
    EXPECT_EQ(shown.substr(marks[0].first, marks[0].last - marks[0].first + 1), "123456");
    EXPECT_EQ(shown.substr(marks[1].first, marks[1].last - marks[1].first + 1), " 123.4");
}

// Every column sorts by the value it shows; the marks are not part of a value, and the lines without a price
// go last.
TEST(RibbedListSort, EveryColumnSortsByItsValueWhateverTheMarks) {
    std::vector<engines::RibbedSolution> drives(3, pkDrive());
    // Drive 0 has no belt price and marks on its centre (700 > 2 × 340) and its PK speed of 55.
    // Drive 1 has its ribs marked (b2 300 > 180) and its centre marked (170 < 0.7 × 260 = 182).
    drives[0].lwst = 1500, drives[0].z = 4, drives[0].dw1 = 90, drives[0].dw2 = 250, drives[0].anom = 700;
    drives[0].n2a = 600, drives[0].v = 55, drives[0].c2Res = 1.2, drives[0].sa = 900, drives[0].beltPrice = 0;
    drives[1].lwst = 1100, drives[1].z = 8, drives[1].dw1 = 80, drives[1].dw2 = 180, drives[1].anom = 170;
    drives[1].n2a = 800, drives[1].v = 35, drives[1].c2Res = 1.9, drives[1].sa = 700, drives[1].b2 = 300;
    // Drive 2 is priced at 60 + 100 + 50 + 17 = 227, above drive 1's 177, so the price key orders
    // them {1, 2, 0}.
    drives[2].pulley1Price = 100;
    std::vector<std::string> lines;
    for (int i = 0; i < 3; ++i)
        lines.push_back(listLine(drives[static_cast<size_t>(i)], i, true));
    // Both marked lines must really carry marks, or the sorts below would prove nothing about
    // them.
    ASSERT_NE(lines[0].find('~'), std::string::npos);
    ASSERT_NE(lines[1].find('~'), std::string::npos);

    const struct {
        int key;
        std::vector<int> order;
    } cases[] = {
        {12, {0, 1, 2}}, {1, {0, 1, 2}}, {2, {1, 2, 0}}, {3, {0, 2, 1}}, {4, {1, 0, 2}},  {5, {1, 2, 0}},
        {6, {1, 2, 0}},  {7, {0, 2, 1}}, {8, {2, 1, 0}}, {9, {0, 2, 1}}, {10, {1, 2, 0}}, {11, {1, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(results::sortedOrder(lines, dialogLayout().sortColumns, c.key), c.order);
    }
}

TEST(RibbedResultHeader, ByLanguageAndDrivenPulley) {
    EXPECT_EQ(resultHeader(40, false)[0],
              "Nr. Profil  L\xE4nge   z    db1   db2    a    n2eff    v   c2 real. Sa stat.Preis");
    // Code 0 gets the same German header as 40. A flat driven pulley swaps db2 for da2.
    EXPECT_EQ(resultHeader(0, true)[0],
              "Nr. Profil  L\xE4nge   z    db1   da2    a    n2eff    v   c2 real. Sa stat.Preis");
    EXPECT_EQ(resultHeader(30, false)[0],
              "No. Belt    Length  z    db1   db2    a     n2eff   v   c2 real. Sa stat. Price");
    EXPECT_EQ(resultHeader(109, true)[0],
              "No. Perfil Desarrol. z   db1  da2     a     n2eff   v    c2 \xE9   Sa stat. Precio");
    // The second header line matched between Spanish with a flat pulley and French without one.
    EXPECT_EQ(resultHeader(109, true)[1], resultHeader(36, false)[1]);
    // Codes of no table, 31 among them, get the German header of the other codes.
    EXPECT_EQ(resultHeader(31, false)[0],
              "Nr. Profil  L\xE4nge   z    db1   db2     a     n2eff   v   c2 real. Sa stat. Preis");
}

// Each test gets its own temporary directory holding RESULTAT. readSolutionList is given the
// directory itself and finds RESRIPP.DAT beneath it.
class RibbedSolutionsFile : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(dir / "RESULTAT"); }
    void append(const engines::RibbedSolution& s) const {
        // An ASSERT here ends only append, not the calling test, but the failure is still
        // recorded.
        ASSERT_EQ(engines::AppendRibbedSolution(s, dir / "RESULTAT" / "RESRIPP.DAT"), 0);
    }
    platform::testing::TempDir dir;
};

TEST_F(RibbedSolutionsFile, ListsAtMost42Solutions) {
    for (int i = 0; i < 45; ++i) {
        engines::RibbedSolution s = pkDrive();
        s.lwst = 1000 + i;
        append(s);
    }
    const SolutionList list = readSolutionList(dir.path(), true);
    ASSERT_EQ(list.lines.size(), 42u);
    ASSERT_EQ(list.solutions.size(), 42u);
    // The 42nd line comes from i = 41, so its length is 1041. Its two-digit number fills the
    // leading blank of " 1)".
    EXPECT_EQ(list.lines[41].substr(0, 17), "42) PK       1041");
}

TEST_F(RibbedSolutionsFile, ReadsTheRecordsFields) {
    engines::RibbedSolution s = pkDrive();
    s.pulley1Designation = "PK 100-6 TB", s.pulley2Designation = "PK 200-6", s.bush1Code = "1610";
    s.pulley2Price = 12345.67, s.nr = 5.4, s.ribbedValue1 = 24, s.ribbedValue2 = 0, s.gewic = 3.25;
    s.serviceFactorUsed = 1.4, s.T = 230;
    append(s);
    const SolutionList list = readSolutionList(dir.path(), true);
    ASSERT_EQ(list.solutions.size(), 1u);
    const engines::RibbedSolution& read = list.solutions[0];
    EXPECT_EQ(read.section, 2);
    // The fields as read: the designation with the blank before it, the bush code with its five columns.
    EXPECT_EQ(read.pulley1Designation, " PK 100-6 TB");
    EXPECT_EQ(read.bush1Code, "1610 ");
    EXPECT_DOUBLE_EQ(read.pulley2Price, 12345.67);
    EXPECT_EQ(read.z, 6);
    EXPECT_DOUBLE_EQ(read.ribbedValue1, 24);
    EXPECT_DOUBLE_EQ(read.gewic, 3.25);
    EXPECT_DOUBLE_EQ(read.serviceFactorUsed, 1.4);
    EXPECT_DOUBLE_EQ(read.T, 230);
}

TEST_F(RibbedSolutionsFile, BadFilesGiveAShorterListOrNone) {
    EXPECT_TRUE(readSolutionList(dir.path(), true).lines.empty()); // no file

    append(pkDrive());
    append(pkDrive());
    // The second record loses its third line: only the first is listed.
    std::ifstream in(dir / "RESULTAT" / "RESRIPP.DAT", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // Skipping the final newline, rfind finds the newline that ends the line before it. Resizing
    // just past that newline drops the file's last line.
    text.resize(text.rfind('\n', text.size() - 2) + 1);
    dir.write("RESULTAT/RESRIPP.DAT", text);
    EXPECT_EQ(readSolutionList(dir.path(), true).lines.size(), 1u);

    // An empty file, text that is no record, and stray bytes with mark sequences each give an
    // empty list.
    for (const char* garbled : {"", "garbage\r\n", "\x01\x02~R~\n~R~R\n\n"}) {
        dir.write("RESULTAT/RESRIPP.DAT", garbled);
        EXPECT_TRUE(readSolutionList(dir.path(), true).lines.empty()) << garbled;
    }
}

} // namespace
} // namespace ribbedresults
