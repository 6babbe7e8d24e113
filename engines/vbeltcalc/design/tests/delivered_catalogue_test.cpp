// The delivered price files against the drives users meet: every section that a selection chart offers for a
// drive finds at least one drive with catalogue pulleys (taper bush) and catalogue belt lengths, and no block
// of the files passes the readers' capacities.
#include "engines/vbeltcalc/design/vbelt_design.h"

#include "common/message_file.h"
#include "common/testing/recording_messages.h"
#include "engines/common/pricefiles/vbelt_price_files.h"
#include "engines/common/shell/design_context.h"
#include "engines/common/vbeltdata/vbelt_sections.h"
#include "platform/base/text_file.h"
#include "platform/base/text_mode_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace engines {
namespace {

struct Drive {
    double kW;
    double n1; // 1/min
    double ratio;
    double serviceFactor;
    std::vector<int> sections; // the sections a selection chart offers for the design power and n1
};

// Section numbers.
constexpr int SPZ = 0, SPA = 1, SPB = 2, SPC = 3, V3 = 4, V5 = 5, V8 = 6, Z = 10, A = 11, B = 12, C = 14, D = 16,
              E = 17, XPZ = 18, XPA = 19, XPB = 20, XPC = 21;

// Motor drives from 1 to 200 kW with the usual service factors; the sections are those whose chart range holds
// the design power at the speed of the small pulley.
const std::vector<Drive> kDrives = {
    {1.1, 2850, 1.0, 1.1, {SPZ, V3, Z, A}},
    {2.2, 1420, 2.0, 1.2, {SPZ, V3, XPZ, Z, A}},
    {5.5, 725, 6.0, 1.3, {SPZ, SPA, V3, XPZ, XPA, A, B}},
    {7.5, 2900, 1.5, 1.2, {SPZ, SPA, V3, XPZ, XPA, A, B}},
    {15, 1460, 3.0, 1.3, {SPZ, SPA, SPB, V3, V5, XPZ, XPA, XPB, A, B}},
    {30, 970, 2.5, 1.4, {SPA, SPB, SPC, V5, XPA, XPB, XPC, B, C}},
    {55, 1480, 4.0, 1.2, {SPA, SPB, SPC, V5, XPA, XPB, XPC, C}},
    {75, 1450, 1450.0 / 310.0, 1.4, {SPB, SPC, V5, V8, XPB, XPC, C, D}},
    {110, 990, 2.0, 1.3, {SPB, SPC, V5, V8, XPB, XPC, C, D}},
    {160, 740, 3.0, 1.2, {SPC, V8, XPC, D, E}},
    {200, 1485, 1.5, 1.1, {SPC, V5, V8, XPC, C, D}},
    {200, 740, 2.0, 1.3, {SPC, V8, XPC, D, E}},
};

struct Row {
    const Drive* drive;
    int section;
};

std::vector<Row> rows() {
    std::vector<Row> out;
    for (const Drive& d : kDrives)
        for (int s : d.sections)
            out.push_back({&d, s});
    return out;
}

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.drive->kW << " kW " << row.drive->n1 << " 1/min i " << row.drive->ratio << " "
        << vbeltSection(row.section)->code;
}

// One copy of the delivered files for all rows.
class DeliveredCatalogue : public ::testing::TestWithParam<Row> {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<platform::testing::TempDir>();
        const std::filesystem::path data = std::filesystem::path(SUITE_SOURCE_DIR) / "data";
        std::filesystem::copy(data / "PREIS", *dir_ / "PREIS");
        std::filesystem::create_directories(*dir_ / "RESULTAT");
        messages_ = std::make_unique<common::MessageFile>();
        common::LoadMessageFile(*messages_, data / "messkeil.txt");
    }
    static void TearDownTestSuite() {
        messages_.reset();
        dir_.reset();
    }

    DesignContext context() {
        EXPECT_TRUE(protocol.open(*dir_ / "riemen.log", platform::TextModeFile::Mode::Truncate));
        std::filesystem::remove(*dir_ / "RESULTAT" / "RESKEIL.DAT");
        DesignContext c;
        c.protocol = &protocol;
        c.messages = messages_.get();
        c.programDirectory = dir_->path();
        return c;
    }
    static PriceFileContext priceContext() { return {dir_->path(), nullptr, messages_.get()}; }

    static std::unique_ptr<platform::testing::TempDir> dir_;
    static std::unique_ptr<common::MessageFile> messages_;
    platform::TextModeFile protocol;
    common::testing::RecordingMessages shown;
};

std::unique_ptr<platform::testing::TempDir> DeliveredCatalogue::dir_;
std::unique_ptr<common::MessageFile> DeliveredCatalogue::messages_;

TEST_P(DeliveredCatalogue, FindsADriveWithCataloguePulleysAndLengths) {
    const Drive& drive = *GetParam().drive;
    const int section = GetParam().section;
    VBeltInputs in;
    in.power = drive.kW * 1000;
    in.speed1 = drive.n1;
    in.ratio = drive.ratio;
    in.serviceFactor = drive.serviceFactor;
    in.c2Min = drive.serviceFactor;
    in.c2Max = 1.6 * drive.serviceFactor;
    in.speed2Min = drive.n1 / drive.ratio * 0.97;
    in.speed2Max = drive.n1 / drive.ratio * 1.03;
    in.laufz = 25000;
    in.standardPulleysOnly = 1;
    in.standardLengthsOnly = 1;
    in.bushKind = kTaperBush;
    in.sectionFlags[section] = 1;
    ASSERT_EQ(CheckTypeLimits(section, in.power * in.serviceFactor, in.speed1), kTypeAdmissible);

    DesignContext c = context();
    int solutions = 0;
    RejectionCounts counts{};
    EXPECT_EQ(DesignAllTypes(in, 0, solutions, counts, c), 0);
    WriteProtocolSummary(protocol, *messages_, solutions, counts);
    protocol.close();
    const auto log = platform::readFileBytes(*dir_ / "riemen.log");
    EXPECT_GT(solutions, 0) << (log ? *log : std::string());
    EXPECT_TRUE(shown.shown.empty()) << shown.shown.front().text;
}

INSTANTIATE_TEST_SUITE_P(Drives, DeliveredCatalogue, ::testing::ValuesIn(rows()));

// Every block of the delivered files stays below the capacity of its reader's list.
TEST_F(DeliveredCatalogue, BlocksStayBelowTheReadersCapacities) {
    for (int section = 0; section < kVBeltSectionCount; ++section) {
        SCOPED_TRACE(vbeltSection(section)->code);
        for (int bushKind : {kBoredPulley, kTaperBush, kQDBush}) {
            if (!PulleyFileFor(section, bushKind))
                continue;
            CatalogPulleys pulleys;
            ASSERT_EQ(ReadPulleyCatalog(priceContext(), section, bushKind, pulleys), 0) << bushKind;
            EXPECT_FALSE(pulleys.empty()) << bushKind;
            EXPECT_LT(pulleys.size(), kMaxVBeltPulleys) << bushKind;
        }
        CatalogBelts belts;
        ASSERT_EQ(ReadBeltCatalog(priceContext(), section, vbeltSection(section)->group, belts), 0);
        EXPECT_FALSE(belts.empty());
        EXPECT_LT(belts.size(), kMaxVBeltBelts);
    }
    EXPECT_TRUE(shown.shown.empty());
}

} // namespace
} // namespace engines
