// The delivered ribbed price files against the drives users meet: every profile that a selection chart offers
// for a drive finds at least one drive with catalogue pulleys and belt lengths, and no block of the files
// passes the readers' capacities.
#include "engines/common/pricefiles/ribbed_price_files.h"
#include "engines/common/ribbeddata/ribbed_profiles.h"
#include "engines/ribbedcalc/design/ribbed_design.h"
#include "engines/ribbedcalc/design/tests/ribbed_design_fixture.h"

#include <ostream>
#include <vector>

namespace engines {
namespace {

struct Drive {
    double kW;
    double n1; // 1/min
    double ratio;
    double serviceFactor;
    std::vector<int> profiles; // the profiles a selection chart offers for the design power and n1
};

constexpr int PH = 0, PJ = 1, PK = 2, PL = 3, PM = 4;

const std::vector<Drive> kDrives = {
    {1.1, 2850, 1.0, 1.1, {PH, PJ, PK}}, {2.2, 1420, 2.0, 1.2, {PJ, PK}},       {5.5, 725, 6.0, 1.3, {PK, PL}},
    {7.5, 2900, 1.5, 1.2, {PJ, PK, PL}}, {15, 1460, 3.0, 1.3, {PK, PL}},        {30, 970, 2.5, 1.4, {PL, PM}},
    {55, 1480, 4.0, 1.2, {PL, PM}},      {75, 1450, 1450.0 / 310.0, 1.4, {PM}}, {110, 990, 2.0, 1.3, {PM}},
    {160, 740, 3.0, 1.2, {PM}},          {200, 1485, 1.5, 1.1, {PM}},           {200, 740, 2.0, 1.3, {PM}},
};

struct Row {
    const Drive* drive;
    int profile;
};

std::vector<Row> rows() {
    std::vector<Row> out;
    for (const Drive& d : kDrives)
        for (int p : d.profiles)
            out.push_back({&d, p});
    return out;
}

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.drive->kW << " kW " << row.drive->n1 << " 1/min i " << row.drive->ratio << " "
        << ribbedProfile(row.profile)->code;
}

class RibbedDeliveredCatalogue : public testing::RibbedDesignFixture, public ::testing::WithParamInterface<Row> {};

TEST_P(RibbedDeliveredCatalogue, FindsADriveWithCataloguePulleysAndLengths) {
    copyDeliveredPreis();
    const Drive& drive = *GetParam().drive;
    RibbedInputs in = baseInputs();
    in.power = drive.kW * 1000;
    in.speed1 = drive.n1;
    in.ratio = drive.ratio;
    in.serviceFactor = drive.serviceFactor;
    in.c2Min = drive.serviceFactor;
    in.c2Max = 1.6 * drive.serviceFactor;
    in.ratioMin = drive.ratio * 0.97;
    in.ratioMax = drive.ratio * 1.03;
    in.speed2Min = drive.n1 / drive.ratio * 0.97;
    in.speed2Max = drive.n1 / drive.ratio * 1.03;
    in.standardPulleysOnly = 1;
    in.standardLengthsOnly = 1;
    in.profileFlags[GetParam().profile] = 1;
    ASSERT_EQ(CheckProfileLimits(GetParam().profile, in.power * in.serviceFactor, in.speed1), 400);
    ASSERT_EQ(DesignAllRibbedProfiles(in, 0, solutionCount, counts, context), 0);
    WriteProtocolSummary(protocol, messages, solutionCount, counts);
    EXPECT_GT(solutionCount, 0) << protocolText();
    EXPECT_TRUE(shown.shown.empty()) << shown.shown.front().text;
}

INSTANTIATE_TEST_SUITE_P(Drives, RibbedDeliveredCatalogue, ::testing::ValuesIn(rows()));

class RibbedDeliveredFiles : public testing::RibbedDesignFixture {};

// Every profile block of the delivered files stays below the capacity of its reader's list.
TEST_F(RibbedDeliveredFiles, BlocksStayBelowTheReadersCapacities) {
    copyDeliveredPreis();
    const PriceFileContext files{dir.path(), nullptr, &messages};
    for (int profile = 0; profile < kRibbedProfiles; ++profile) {
        SCOPED_TRACE(profile);
        for (int bushKind : {kBoredPulley, kTaperBush}) {
            CatalogPulleys pulleys;
            ASSERT_EQ(ReadRibbedPulleyCatalog(files, profile, bushKind, pulleys), 0);
            EXPECT_LT(pulleys.size(), kMaxRibbedPulleys);
        }
        CatalogBelts belts;
        ASSERT_EQ(ReadRibbedBeltCatalog(files, profile, belts), 0);
        EXPECT_FALSE(belts.empty());
        EXPECT_LT(belts.size(), kMaxRibbedBelts);
    }
    EXPECT_TRUE(shown.shown.empty());
}

} // namespace
} // namespace engines
