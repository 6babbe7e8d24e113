// The price files held in memory for a pass: lines cut as the line reader cuts them, and readers that give
// through the cache what they give from the disk.
#include "common/testing/recording_messages.h"
#include "engines/common/pricefiles/catalog_file.h"
#include "engines/common/pricefiles/price_file_cache.h"
#include "engines/common/pricefiles/vbelt_price_files.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include "platform/base/numbers.h"

#include <gtest/gtest.h>

#include <random>

namespace engines {
namespace {

// Reference lines: the file read through platform::LineReader with the same byte limit until
// next() gives no more.
std::vector<std::string> readerLines(const std::filesystem::path& file, size_t maxBytes) {
    platform::LineReader reader;
    EXPECT_TRUE(reader.open(file).ok());
    std::vector<std::string> lines;
    std::string line;
    while (reader.next(line, maxBytes))
        lines.push_back(line);
    return lines;
}

// Each case compares SplitReaderLines with the real LineReader on the same bytes with an 8-byte
// limit. The cases cover CR and LF endings, lines at and past the limit, and NUL bytes.
TEST(SplitReaderLines, GivesTheLinesOfTheLineReader) {
    const std::string limit(8, 'x');
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"crlf and lf", "a b\r\nc\nd\r\n"},
        {"no last line end", "a\r\nlast"},
        {"empty lines", "\n\r\n\n"},
        {"lone cr", "a\rb\r\rc\r"},
        {"line at the limit", limit + "\r\n" + limit + "\n" + limit},
        {"line one over the limit", limit + "y\r\n" + limit + "\r\r\n"},
        {"cr just past the limit", limit + "\r\n" + limit + "y\r"},
        {"long line in pieces", std::string(30, 'z') + "\r\nend"},
        {"nul bytes", std::string("a\0b\r\n\0", 6)},
    };
    // One file name is rewritten for each case.
    platform::testing::TempDir dir;
    for (const auto& c : cases) {
        const auto file = dir.write("f.txt", c.bytes);
        const auto views = SplitReaderLines(c.bytes, limit.size());
        EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), readerLines(file, limit.size())) << c.name;
    }
}

// Compares LineScanner::real with platform::parseNumberPrefix on fixed odd tokens and 20000 random
// decimals. A token that parseNumberPrefix rejects must mark the scanner failed.
TEST(LineScanner, RealsAreTheValuesOfTheCReader) {
    std::vector<std::string> tokens = {"0",
                                       "-0",
                                       "1.",
                                       ".5",
                                       "-.5",
                                       "0.1",
                                       "2.675",
                                       "999999999999999",
                                       "9999999999999999",
                                       "0.000000000000001",
                                       "1.0000000000000001",
                                       "1e3",
                                       "+7",
                                       "12abc",
                                       "1.2.3",
                                       "-",
                                       ".",
                                       "0x10",
                                       "inf",
                                       "25.4",
                                       "-123.456789012345"};
    // A fixed seed gives the same random tokens at every run.
    std::mt19937_64 random(21);
    for (int i = 0; i < 20000; ++i) {
        // About one token in three is negative, with up to 9 whole digits and up to 11 fraction
        // digits. A token with no digits and no sign is empty and skipped, but a lone "-" is kept.
        std::string token = random() % 3 == 0 ? "-" : "";
        const int whole = static_cast<int>(random() % 10), fraction = static_cast<int>(random() % 12);
        for (int d = 0; d < whole; ++d)
            token += static_cast<char>('0' + random() % 10);
        if (fraction > 0)
            token += '.';
        for (int d = 0; d < fraction; ++d)
            token += static_cast<char>('0' + random() % 10);
        if (!token.empty())
            tokens.push_back(token);
    }
    for (const std::string& token : tokens) {
        // A second field follows the token, as in a file line.
        const std::string line = token + " 1";
        LineScanner scan(line);
        const double value = scan.real();
        const auto expected = platform::parseNumberPrefix(token);
        if (!expected) {
            EXPECT_TRUE(scan.failed()) << token;
            continue;
        }
        // The sign is checked apart from the value, because EXPECT_EQ treats -0 and 0 as equal.
        EXPECT_EQ(std::signbit(value), std::signbit(expected->value)) << token;
        EXPECT_EQ(value, expected->value) << token;
    }
}

// The fixture puts a PriceFileCache into the context, so every read goes through the cache.
class PriceFileCacheTest : public ::testing::Test {
protected:
    PriceFileCacheTest() {
        EXPECT_TRUE(protocol_.open(dir_ / "riemen.log", platform::TextModeFile::Mode::Truncate));
        // failedFile stays nullptr.
        context_ = {dir_.path(), &protocol_, &messages_, &cache_};
    }
    // Closes the protocol first, so that all written lines are in the file when it is read.
    std::string protocolText() {
        protocol_.close();
        return platform::readFileBytes(dir_ / "riemen.log").value();
    }

    platform::testing::TempDir dir_;
    common::MessageFile messages_;
    platform::TextModeFile protocol_;
    PriceFileCache cache_;
    PriceFileContext context_;
    common::testing::RecordingMessages shown_;
};

// Sections 11 and 12 read the same VB_17 lines from one cache. Each read must equal an uncached
// read and keep its own conversion: section 11 gives 4.0 × 25.4 = 101.6, section 12 gives 4.4 ×
// 25.4 = 111.76.
TEST_F(PriceFileCacheTest, SectionsSharingABlockGetTheirOwnConversions) {
    // The QD pulleys of VB_13 (section 11) are the VB_17 block (section 12) with 0.4 in less.
    dir_.write("PREIS/VB_SQD.DAT", "h\nh\nh\nh\nh\nVB_13 3 1 0 0.5 SH 9\nVB_17 4.4 2 0 1.5 SDS 31\n"
                                   "VB_17 5 2 0 1.8 SK 35\nVB_22 9 1 0 4 SF 60\n");
    // A copy without a cache reads from the disk every time and serves as the reference.
    PriceFileContext uncached = context_;
    uncached.cache = nullptr;
    // Section 11 again after 12 shows that the parse cached for one section does not carry the
    // other's conversion.
    for (const int section : {11, 12, 11}) {
        CatalogPulleys cached, fromDisk;
        ASSERT_EQ(ReadPulleyCatalog(context_, section, kQDBush, cached), 0);
        ASSERT_EQ(ReadPulleyCatalog(uncached, section, kQDBush, fromDisk), 0);
        ASSERT_EQ(cached.size(), 2u);
        ASSERT_EQ(fromDisk.size(), 2u);
        for (size_t i = 0; i < cached.size(); ++i) {
            EXPECT_EQ(cached[i].diameter, fromDisk[i].diameter);
            EXPECT_EQ(cached[i].bush, fromDisk[i].bush);
        }
        EXPECT_NEAR(cached[0].diameter, (section == 11 ? 4.0 : 4.4) * 25.4, 1e-9);
    }
}

// A missing file is never cached. Each of the two failed reads writes its own protocol line, and
// the read after the file appears succeeds with no line.
TEST_F(PriceFileCacheTest, AFileThatCannotBeReadIsReportedAtEveryRead) {
    CatalogBelts belts;
    EXPECT_EQ(ReadBeltCatalog(context_, 0, 0, belts), 1);
    EXPECT_EQ(ReadBeltCatalog(context_, 0, 0, belts), 1);
    // Once it is there, the next read takes it.
    dir_.write("PREIS/SKD_R.DAT", "h\nh\nh\nh\nh\nSK_SPZ 630 9.5\n");
    EXPECT_EQ(ReadBeltCatalog(context_, 0, 0, belts), 0);
    EXPECT_EQ(belts.size(), 1u);
    EXPECT_EQ(protocolText(), ": PREIS//SKD_R.DAT\r\n: PREIS//SKD_R.DAT\r\n");
}

// The parsed block is cached, yet the zero diameter fails both reads. Each read shows its own box,
// with the line between bars and the file's full path.
TEST_F(PriceFileCacheTest, AWrongDiameterFailsEveryReadWithItsLine) {
    dir_.write("PREIS/SKD_SZ.DAT", "h\nh\nh\nh\nh\nSK_SPZ 63 1 0 0.3 12 10\nSK_SPZ 0 1 0 0.3 12 10\n");
    CatalogPulleys list;
    EXPECT_EQ(ReadPulleyCatalog(context_, 0, kBoredPulley, list), 1);
    EXPECT_EQ(ReadPulleyCatalog(context_, 0, kBoredPulley, list), 1);
    ASSERT_EQ(shown_.texts().size(), 2u);
    EXPECT_EQ(shown_.texts()[1],
              "Scheibe mit FALSCHEN d in Zeile |SK_SPZ 0 1 0 0.3 12 10| \n" + (dir_ / "PREIS/SKD_SZ.DAT").string());
}

} // namespace
} // namespace engines
