// The readers of the price and catalogue files on small fixture files.
#include "common/testing/recording_messages.h"
#include "engines/common/pricefiles/bush_files.h"
#include "engines/common/pricefiles/catalog_lookup.h"
#include "engines/common/pricefiles/catalog_standard_parts.h"
#include "engines/common/pricefiles/ribbed_price_files.h"
#include "engines/common/pricefiles/vbelt_price_files.h"
#include "platform/base/string_table.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

namespace engines {
namespace {

// Five header lines with CR LF endings, the count the block readers pass over.
constexpr const char* kHeader = "h1\r\nh2\r\nh3\r\nh4\r\nh5\r\n";

// This fixture leaves the cache out, so every read goes to the disk.
class PriceFilesTest : public ::testing::Test {
protected:
    PriceFilesTest() {
        messages_path_ = dir_.write("msg.txt", "");
        EXPECT_TRUE(protocol_.open(dir_ / "riemen.log", platform::TextModeFile::Mode::Truncate));
        // cache and failedFile stay nullptr.
        context_ = {dir_.path(), &protocol_, &messages_};
    }
    void writePreis(const std::string& name, const std::string& body) { dir_.write("PREIS/" + name, body); }
    std::string protocolText() {
        protocol_.close();
        return platform::readFileBytes(dir_ / "riemen.log").value();
    }

    platform::testing::TempDir dir_;
    std::filesystem::path messages_path_;
    common::MessageFile messages_;
    platform::TextModeFile protocol_;
    PriceFileContext context_;
    common::testing::RecordingMessages shown_;
};

// The lower-case name is still found. Section 1 takes the two SK_SPA lines; SK_SPB ends the block,
// so the later SK_SPA 500 is never read.
TEST_F(PriceFilesTest, PulleyBlockOfOneSectionIsReadBetweenItsNeighbours) {
    writePreis("skd_sz.dat", std::string(kHeader) + "SK_SPZ  63 1 0 0.3 12 10.5\r\n"
                                                    "SK_SPA  90 1 0 0.6 14 12\r\n"
                                                    "SK_SPA 100 2 0 1.1 19 18.25\r\n"
                                                    "SK_SPB 140 1 0 1.9 24 30\r\n"
                                                    "SK_SPA 500 1 0 9 40 99\r\n");
    CatalogPulleys list;
    ASSERT_EQ(ReadPulleyCatalog(context_, 1, kBoredPulley, list), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].sectionCode, "SK_SPA");
    EXPECT_DOUBLE_EQ(list[1].diameter, 100);
    EXPECT_EQ(list[1].grooves, 2);
    EXPECT_DOUBLE_EQ(list[1].weight, 1.1);
    EXPECT_DOUBLE_EQ(list[1].bore, 19);
    EXPECT_DOUBLE_EQ(list[1].price, 18.25);
    EXPECT_EQ(list[1].bush, "----");
}

TEST_F(PriceFilesTest, ClassicalDiametersAreConvertedByBushKind) {
    writePreis("VB_ST.DAT", std::string(kHeader) + "VB_13 3.75 1 0 0.8 1210 20\n");
    writePreis("VB_SQD.DAT", std::string(kHeader) + "VB_17 4.4 2 0 1.5 SDS 31\n");
    CatalogPulleys list;
    ASSERT_EQ(ReadPulleyCatalog(context_, 11, kTaperBush, list), 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NEAR(list[0].diameter, 76.2, 1e-9);
    EXPECT_EQ(list[0].bush, "1210");
    ASSERT_EQ(ReadPulleyCatalog(context_, 11, kQDBush, list), 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NEAR(list[0].diameter, 101.6, 1e-9);
    EXPECT_EQ(list[0].bush, "SDS");
}

// A missing QD file of section 7 and bush kind 3 each return 1 without a protocol line. The
// protocol is then reopened empty for the belt read, which does write one.
TEST_F(PriceFilesTest, MissingFilesAndFilesThatDoNotExistForABushKind) {
    CatalogPulleys list;
    // VB_5 has no QD-bush file at all: no protocol line.
    EXPECT_EQ(ReadPulleyCatalog(context_, 7, kQDBush, list), 1);
    EXPECT_EQ(ReadPulleyCatalog(context_, 0, 3, list), 1);
    EXPECT_EQ(protocolText(), "");
    CatalogBelts belts;
    EXPECT_TRUE(protocol_.open(dir_ / "riemen.log", platform::TextModeFile::Mode::Truncate));
    EXPECT_EQ(ReadBeltCatalog(context_, 0, 0, belts), 1);
    EXPECT_EQ(protocolText(), ": PREIS//SKD_R.DAT\r\n");
}

// A header-only body, arbitrary bytes, and lines of another section each give no SK_SPZ block for
// section 0. All three are reported as an unreadable file.
TEST_F(PriceFilesTest, ABeltFileWithoutTheSectionsLengthsIsNamedAsUnreadable) {
    const std::string random = "\x8f\x02\xd1Q\x00\x7f\x13\xee\x41\x10\n\xfe\x90";
    for (const std::string& body : {std::string(kHeader).substr(0, 40), random, std::string(kHeader) + "SK_SPA 800 9\n"}) {
        writePreis("SKD_R.DAT", body);
        CatalogBelts belts;
        EXPECT_TRUE(protocol_.open(dir_ / "riemen.log", platform::TextModeFile::Mode::Truncate));
        EXPECT_EQ(ReadBeltCatalog(context_, 0, 0, belts), 1);
        EXPECT_EQ(protocolText(), ": PREIS//SKD_R.DAT\r\n");
    }
}

// The box shows the offending line between bars, then the file's path.
TEST_F(PriceFilesTest, ZeroDiameterFailsTheReadWithTheLineShown) {
    writePreis("SKD_SZ.DAT", std::string(kHeader) + "SK_SPZ 0 1 0 0.3 12 10.5\n");
    CatalogPulleys list;
    EXPECT_EQ(ReadPulleyCatalog(context_, 0, kBoredPulley, list), 1);
    ASSERT_EQ(shown_.shown.size(), 1u);
    EXPECT_EQ(shown_.shown[0].text,
              "Scheibe mit FALSCHEN d in Zeile |SK_SPZ 0 1 0 0.3 12 10.5| \n" + (dir_ / "PREIS/SKD_SZ.DAT").string());
}

// 170 belt lines against a capacity of 160: the read still returns 0, keeps 160 entries and shows
// one "Mehr als 160 Riemen" box.
TEST_F(PriceFilesTest, ListStopsAtItsCapacityWithAMessage) {
    std::string body = kHeader;
    for (int i = 0; i < 170; ++i)
        body += "SK_SPZ " + std::to_string(500 + i) + " 12.5\n";
    writePreis("SKD_R.DAT", body);
    CatalogBelts belts;
    ASSERT_EQ(ReadBeltCatalog(context_, 0, 0, belts), 0);
    EXPECT_EQ(belts.size(), kMaxVBeltBelts);
    ASSERT_EQ(shown_.shown.size(), 1u);
    EXPECT_EQ(shown_.shown[0].text, "Mehr als 160 Riemen in der Datei " + (dir_ / "PREIS/SKD_R.DAT").string() + "!!!");
}

// Section 22 with kind 3 skips the UNV_XPZ line and reads both 3VX lines; 25 becomes 635 mm (×
// 25.4). Section 11 with kind 2 gives 40 → 1016 mm and keeps the rest of the line, "A 39", as
// text.
TEST_F(PriceFilesTest, BeltPrefixesUnitsAndTexts) {
    writePreis("NV_R.DAT", std::string(kHeader) + "UNV_XPZ 800 9\nUNV_3VX250 25 11\nUNV_3VX280 28 12\n");
    writePreis("VB_R.DAT", std::string(kHeader) + "VB_13 35 7.5 A 34\nVB_13 40 8 A 39\nVB_17 60 9 B 59\n");
    CatalogBelts belts;
    ASSERT_EQ(ReadBeltCatalog(context_, 22, 3, belts), 0);
    ASSERT_EQ(belts.size(), 2u);
    EXPECT_NEAR(belts[0].length, 635, 1e-9);
    EXPECT_EQ(belts[0].text, "");
    ASSERT_EQ(ReadBeltCatalog(context_, 11, 2, belts), 0);
    ASSERT_EQ(belts.size(), 2u);
    EXPECT_NEAR(belts[1].length, 1016, 1e-9);
    EXPECT_EQ(belts[1].text, "A 39");
}

// The classical length 60 becomes 1524 mm, so 1604 matches and 1608 does not. The pulley 100
// matches 100.4 but not 100.5. No box is shown.
TEST_F(PriceFilesTest, StandardPartsFromTheFiles) {
    writePreis("VB_R.DAT", std::string(kHeader) + "VB_17 60 9 B 59\n");
    writePreis("SKD_SZ.DAT", std::string(kHeader) + "SK_SPZ 100 1 0 0.3 12 10.5\n");
    const VBeltCatalogParts parts(context_);
    // Classical lengths are corrected later, so they match within 84 mm.
    EXPECT_TRUE(parts.isStandardLength(12, 1524 + 80));
    EXPECT_FALSE(parts.isStandardLength(12, 1524 + 84));
    EXPECT_TRUE(parts.isStandardPulley(0, 100.4, 0));
    EXPECT_FALSE(parts.isStandardPulley(0, 100.5, 0));
    EXPECT_TRUE(shown_.shown.empty());
}

// A catalogue that cannot be read counts as a match, and its box names the file and why, in the program's
// language, under the program's caption.
TEST_F(PriceFilesTest, AnUnreadableCatalogueOfAStandardPartIsNamed) {
    // English for the expected texts; German is set back at the end of the test.
    platform::programStrings().setLanguage(platform::language::kEnglish);
    // SKD_R.DAT exists but has no SK_SPZ lines, so the length case names damaged lines while the
    // pulley cases name missing files.
    writePreis("SKD_R.DAT", std::string(kHeader) + "SK_SPA 800 9\n");
    const VBeltCatalogParts vbelt(context_);
    const RibbedCatalogParts ribbed(context_);
    struct Case {
        std::function<bool()> check;
        std::string text;
    };
    // Every case must return true and show exactly one box with this text.
    const Case cases[] = {
        {[&] { return vbelt.isStandardLength(0, 1000); },
         "error reading data for belt-type 0\nThe catalogue " + (dir_ / "PREIS/SKD_R.DAT").string() +
             " cannot be read: its lines for SK_SPZ are missing or damaged"},
        {[&] { return vbelt.isStandardPulley(0, 100, 0); },
         "error reading data for belt-type 0\nThe catalogue " + (dir_ / "PREIS/SKD_SZ.DAT").string() +
             " cannot be read: the file does not exist"},
        {[&] { return ribbed.isStandardPulley(2, 50, 0); },
         "error reading data for belt-type 2\nThe catalogue " + (dir_ / "PREIS/RIPP_SZ.DAT").string() +
             " cannot be read: the file does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        shown_.shown.clear();
        EXPECT_TRUE(c.check());
        ASSERT_EQ(shown_.shown.size(), 1u);
        EXPECT_EQ(shown_.shown[0].text, c.text);
        EXPECT_EQ(shown_.shown[0].caption, "ZERVOLAN");
    }
    platform::programStrings().setLanguage(platform::language::kGerman);
}

TEST_F(PriceFilesTest, TaperBushesByFixedColumns) {
    dir_.write("PREIS/TAP_PREI.DAT", std::string("a\nb\nc\nd\n") + "1008" + std::string(13, ' ') + "  0.15  8.20\n" +
                                         "1210" + std::string(13, ' ') + "  0.31 11.40\n");
    dir_.write("PREIS/TAP_DURC.DAT", "a\nb\nc\nd\n"
                                     "1210 11  12  14  x   32\n");
    BushData data;
    EXPECT_EQ(ReadTaperBush(context_, "1210", data), 0);
    EXPECT_DOUBLE_EQ(data.weight, 0.31);
    EXPECT_DOUBLE_EQ(data.price, 11.4);
    EXPECT_DOUBLE_EQ(data.bores[2], 14);
    EXPECT_DOUBLE_EQ(data.bores[3], 0); // a field without a number ends the list
    EXPECT_DOUBLE_EQ(data.bores[4], 0);
    // Found in the price file only: no bores.
    EXPECT_EQ(ReadTaperBush(context_, "1008", data), 0);
    EXPECT_DOUBLE_EQ(data.price, 8.2);
    EXPECT_DOUBLE_EQ(data.bores[0], 0);
    // Longer designations never match in the V-belt engine; the ribbed engine cuts them.
    EXPECT_EQ(ReadTaperBush(context_, "1210X", data), 0);
    EXPECT_DOUBLE_EQ(data.price, 0);
    EXPECT_EQ(ReadRibbedTaperBush(context_, "1210X", data), 0);
    EXPECT_DOUBLE_EQ(data.price, 11.4);
}

TEST_F(PriceFilesTest, QDBushesIgnoreTrailingBlanksAndConvertInch) {
    dir_.write("PREIS/QD_PREIS.DAT", "a\nb\nc\nd\nSDS  1 0.45 0 0 0 0 14.9\n");
    dir_.write("PREIS/QD_DURCH.DAT", "a\nb\nc\nd\nSDS 0.5     0.625   \n");
    BushData data;
    EXPECT_EQ(ReadQDBush(context_, "SDS ", data), 0);
    EXPECT_DOUBLE_EQ(data.weight, 0.45);
    EXPECT_DOUBLE_EQ(data.price, 14.9);
    EXPECT_DOUBLE_EQ(data.bores[0], 12.7);
    EXPECT_DOUBLE_EQ(data.bores[1], 15.875);
    EXPECT_DOUBLE_EQ(data.bores[2], 0);
    EXPECT_EQ(ReadTaperBush(context_, "1210", data), 1);
    EXPECT_EQ(protocolText(), ": PREIS//TAP_PREI.DAT\r\n");
}

// Profile 2 takes "PK50" as well as "PK", since first tokens are cut to the code's length. QD
// returns 1. The ribbed pulley test rejects 50.001.
TEST_F(PriceFilesTest, RibbedFilesCompareTheProfileCode) {
    writePreis("RIPP_SZ.DAT", std::string(kHeader) + "PJ 20 4 x 8 0.1 5\nPK50 50 6 x 14 0.4 9\nPK 63 6 x 16 0.5 10\n");
    writePreis("RIPP_R.DAT", std::string(kHeader) + "PK 600 0 0 7.5\n");
    CatalogPulleys pulleys;
    ASSERT_EQ(ReadRibbedPulleyCatalog(context_, 2, kBoredPulley, pulleys), 0);
    ASSERT_EQ(pulleys.size(), 2u);
    EXPECT_DOUBLE_EQ(pulleys[0].bore, 14);
    EXPECT_DOUBLE_EQ(pulleys[0].weight, 0.4);
    EXPECT_DOUBLE_EQ(pulleys[1].price, 10);
    EXPECT_EQ(ReadRibbedPulleyCatalog(context_, 2, kQDBush, pulleys), 1);
    const RibbedCatalogParts parts(context_);
    EXPECT_TRUE(parts.isStandardLength(2, 600.5));
    EXPECT_FALSE(parts.isStandardPulley(2, 50.001, 0));
    EXPECT_TRUE(parts.isStandardPulley(2, 50, 0));
}

TEST(CatalogLookup, NearestDiametersAndLengths) {
    CatalogPulleys pulleys;
    for (double d : {132.0, 132.0, 150.0, 160.0})
        pulleys.push_back(CatalogPulley{.diameter = d, .sectionCode = {}, .bush = {}});
    EXPECT_DOUBLE_EQ(NearestCatalogDiameter(pulleys, 140), 132);
    EXPECT_DOUBLE_EQ(NearestCatalogDiameter(pulleys, 141), 150); // equal distance: the larger
    EXPECT_DOUBLE_EQ(NearestCatalogDiameter({}, 141), 0);
    // The first price is 0, so it is reported as 0.01.
    const CatalogBelts belts = {{1000, 0, "a"}, {1100, 12, "b"}, {1200, 13, "c"}};
    const CatalogLength between = NearestStandardLength(belts, 1050); // equal distance: the shorter
    EXPECT_DOUBLE_EQ(between.length, 1000);
    EXPECT_DOUBLE_EQ(between.price, 0.01);
    EXPECT_EQ(between.text, "a");
    EXPECT_DOUBLE_EQ(NearestStandardLength(belts, 1180).length, 1200);
    EXPECT_DOUBLE_EQ(NearestStandardLength({}, 1180).length, 0);
    EXPECT_DOUBLE_EQ(BeltLengthRange(belts).maximum, 1200);
    // 1100.9 lies within 0.99 of 1100 and gets price 12. 1101 is exactly 1 away and gets 0.
    EXPECT_DOUBLE_EQ(FindCatalogLength(belts, 1100.9).price, 12);
    EXPECT_DOUBLE_EQ(FindCatalogLength(belts, 1101).price, 0);
}

} // namespace
} // namespace engines
