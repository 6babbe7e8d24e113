// The suite's timing-belt catalogue against the drives users meet: every profile that a selection chart offers
// for a drive finds at least one drive with catalogue pulleys and belts, and no pulley table passes the
// capacity of the teeth list.
#include "engines/timingcalc/ruriveri/timing_design.h"

#include "engines/timingcalc/ruriveri/catalogue_query.h"
#include "engines/timingcalc/ruriveri/timing_catalogue.h"
#include "engines/timingcalc/ruriveri/timing_profiles.h"

#include "platform/base/text_file.h"
#include "timing_test_support.h"

#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace engines {
namespace {

// One drive taken from a selection chart. Each drive becomes one test case per entry in
// `profiles`, and every such case must find at least one catalogue solution.
struct Drive {
    // Kilowatts; the tests multiply by 1000 before filling `TimingInputs::power`.
    double kW;
    double n1; // 1/min
    // Given as a plain ratio; the 75 kW row uses 1450.0 / 310.0, about 4.68.
    double ratio;
    // Multiplies the power for preselection. The tests also reuse it as the upper c2 tolerance.
    double serviceFactor;
    std::vector<int> profiles; // the profiles a selection chart offers for the design power and n1
};

// Profile slots.
constexpr int AT5 = 0, AT10 = 1, AT20 = 2, T5 = 4, T10 = 5, T20 = 6, VELTA8MHP = 17, VELTA14MHP = 18, L = 21, H = 22,
              XH = 23, XXH = 24, HTD3M = 25, HTD5M = 26, HTD8M = 27, HTD14M = 28, HTD20M = 29;

// The twelve drives expand into 41 rows (5+4+2+5+5+3+4+2+4+2+3+2). `TimingReadAhead` picks entries
// 1, 3 and 6 by index, so reordering this table changes which drives that test covers.
const std::vector<Drive> kDrives = {
    {1.1, 2850, 1.0, 1.1, {AT5, T5, L, HTD3M, HTD5M}},
    {2.2, 1420, 2.0, 1.2, {AT5, L, HTD3M, HTD5M}},
    {5.5, 725, 6.0, 1.3, {H, HTD8M}},
    {7.5, 2900, 1.5, 1.2, {AT10, T10, H, HTD5M, HTD8M}},
    {15, 1460, 3.0, 1.3, {AT20, T20, H, HTD8M, VELTA8MHP}},
    {30, 970, 2.5, 1.4, {XH, HTD14M, VELTA8MHP}},
    {55, 1480, 4.0, 1.2, {XH, HTD14M, VELTA8MHP, VELTA14MHP}},
    {75, 1450, 1450.0 / 310.0, 1.4, {HTD14M, VELTA14MHP}},
    {110, 990, 2.0, 1.3, {XXH, HTD14M, HTD20M, VELTA14MHP}},
    {160, 740, 3.0, 1.2, {HTD20M, VELTA14MHP}},
    {200, 1485, 1.5, 1.1, {HTD14M, HTD20M, VELTA14MHP}},
    {200, 740, 2.0, 1.3, {HTD20M, VELTA14MHP}},
};

// `drive` points into the static `kDrives` vector, so it stays valid for the whole run of the
// suite.
struct Row {
    const Drive* drive;
    int slot;
};

// Flattens `kDrives` in table order. The first five rows are the 1.1 kW drive with AT5, T5, L,
// HTD3M and HTD5M, followed by the four rows of the 2.2 kW drive, and so on.
std::vector<Row> rows() {
    std::vector<Row> out;
    // Binding `d` by const reference matters: `&d` must address the element inside `kDrives`, not
    // a loop copy that would dangle once the loop ends.
    for (const Drive& d : kDrives)
        for (int s : d.profiles)
            out.push_back({&d, s});
    return out;
}

// gtest uses this to print a parameter in failure output, for example "1.1 kW 2850 1/min i 1 "
// followed by the slot's display name. `slot` indexes `kTimingProfileTable` unchecked.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.drive->kW << " kW " << row.drive->n1 << " 1/min i " << row.drive->ratio << " "
        << kTimingProfileTable[row.slot].displayName;
}

class TimingDeliveredCatalogue : public ::testing::TestWithParam<Row> {
protected:
    // The order matters. RESULTAT must exist before a pass writes its solutions file, and the log
    // is opened truncated so each test starts empty. The message file is copied from the source
    // tree and loaded from the catalogue directory. The context is wired up, and the catalogue is
    // opened last. Any failed ASSERT aborts the test before the design runs.
    void SetUp() override {
        std::filesystem::create_directories(catalogue.directory() / "RESULTAT");
        ASSERT_TRUE(protocol.open(catalogue.directory() / "riemen.log", platform::TextModeFile::Mode::Truncate));
        const auto messageFile =
            platform::readFileBytes(std::filesystem::path(SUITE_SOURCE_DIR) / "data" / "messzahn.txt");
        ASSERT_TRUE(messageFile) << messageFile.error();
        const auto copied = platform::writeFileAtomically(catalogue.directory() / "messzahn.txt", *messageFile);
        ASSERT_TRUE(copied) << copied.error();
        common::LoadMessageFile(messages, catalogue.directory() / "messzahn.txt");
        context.protocol = &protocol;
        context.messages = &messages;
        context.programDirectory = catalogue.directory();
        catalogue.open();
    }

    testing::CatalogueSession catalogue{testing::CatalogueSession::Content::SuiteCatalogue};
    // Collects message boxes shown during the test; every test below expects `shown` to stay
    // empty.
    common::testing::RecordingMessages boxes;
    platform::TextModeFile protocol;
    common::MessageFile messages{common::kTimingMessageLayout};
    // Holds raw pointers to `protocol` and `messages`. Both are fixture members, so they live as
    // long as the context.
    DesignContext context;
};

// Only this row's slot is flagged. The chart's claim is checked twice: preselection must admit the
// profile, and the full search must then deliver at least one solution.
TEST_P(TimingDeliveredCatalogue, FindsADriveWithCataloguePulleysAndBelts) {
    const Drive& drive = *GetParam().drive;
    const TimingProfileSlot& profile = kTimingProfileTable[GetParam().slot];
    TimingInputs in;
    in.power = drive.kW * 1000;
    in.speed1 = drive.n1;
    in.ratio = drive.ratio;
    in.serviceFactor = drive.serviceFactor;
    in.ratioTolerancePlus = 3;
    in.ratioToleranceMinus = 3;
    in.c2TolerancePlus = drive.serviceFactor;
    in.c2ToleranceMinus = 0;
    // Restricting to standard pulleys and lengths means every solution must come from catalogue
    // pulleys and belts.
    in.standardPulleysOnly = 1;
    in.standardLengthsOnly = 1;
    in.profileFlags[GetParam().slot] = 1;
    // Design power is watts times the service factor. For the first row that is 1100 × 1.1 = 1210
    // W at 2850 1/min, with factor 1.0. If preselection refuses the profile, the chart and the
    // profile limits disagree, and the design is never run.
    ASSERT_EQ(PreselectProfile(profile.code, in.power * in.serviceFactor, in.speed1, 1.0), kProfileAdmissible);

    int solutions = 0;
    TimingRejectionCounts counts{};
    double power = 0, width = 0;
    // The `power` and `width` outputs are not checked here; only `solutions` and the rejection
    // counts matter.
    ASSERT_EQ(DesignAllProfiles(in, 0, solutions, counts, power, width, context), 0);
    WriteTimingProtocolSummary(protocol, messages, solutions, counts);
    // The summary is written and the log closed before reading it back, so the failure message
    // shows the complete protocol.
    protocol.close();
    const auto log = platform::readFileBytes(catalogue.directory() / "riemen.log");
    std::ostringstream rejected;
    for (int c : counts)
        rejected << c << ' ';
    // On failure the message carries the whole log and the rejection counts separated by spaces,
    // so a failing row can be diagnosed from the test output alone.
    EXPECT_GT(solutions, 0) << (log ? *log : std::string()) << "rejections: " << rejected.str();
    // gtest evaluates the streamed text only when the expectation fails. `front()` is therefore
    // reached only when `shown` is non-empty.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text;
    EXPECT_TRUE(catalogue.linkBoxes.empty()) << catalogue.linkBoxes.front();
}

// Produces one test instance per `Row`, 41 in all.
INSTANTIATE_TEST_SUITE_P(Drives, TimingDeliveredCatalogue, ::testing::ValuesIn(rows()));

// The queries read ahead of a pass are every query the pass asks, and answering them from the read-ahead
// changes nothing the pass writes: a drive with all its chart's profiles, the pass run without and then with
// the queries read ahead.
class TimingReadAhead : public TimingDeliveredCatalogue {
protected:
    // The solutions file a pass over `in` writes, and the queries it asks of the library.
    std::pair<std::string, long> pass(const TimingInputs& in) {
        // Deleting the file first makes a pass that writes nothing return an empty string rather
        // than a previous pass's output.
        const std::filesystem::path solutionsFile = catalogue.directory() / "RESULTAT" / "RESZAHN.DAT";
        std::filesystem::remove(solutionsFile);
        // Resetting the counts means `queries` reflects only this pass.
        catalogueQueryCounts() = {};
        int solutions = 0;
        TimingRejectionCounts counts{};
        double power = 0, width = 0;
        EXPECT_EQ(DesignAllProfiles(in, 0, solutions, counts, power, width, context), 0);
        EXPECT_GT(solutions, 0);
        const auto written = platform::readFileBytes(solutionsFile);
        // An unreadable solutions file yields an empty string, which the caller's comparison then
        // treats as the written content.
        return {written ? *written : std::string(), catalogueQueryCounts().queries};
    }
};

TEST_F(TimingReadAhead, CoversEveryQueryOfThePassAndChangesNothing) {
    // Uses the 2.2 kW, 7.5 kW and 55 kW drives, each with every profile its chart offers.
    for (const Drive* drive : {&kDrives[1], &kDrives[3], &kDrives[6]}) {
        SCOPED_TRACE(std::to_string(drive->kW) + " kW");
        TimingInputs in;
        in.power = drive->kW * 1000;
        in.speed1 = drive->n1;
        in.ratio = drive->ratio;
        in.serviceFactor = drive->serviceFactor;
        in.ratioTolerancePlus = 3;
        in.ratioToleranceMinus = 3;
        in.c2TolerancePlus = drive->serviceFactor;
        in.standardPulleysOnly = 1;
        in.standardLengthsOnly = 1;
        for (int slot : drive->profiles)
            in.profileFlags[slot] = 1;

        // The first pass runs with no read-ahead, so it must ask the library at least once;
        // otherwise the later check of zero queries proves nothing.
        const auto [alone, asked] = pass(in);
        EXPECT_GT(asked, 0);
        // Scoped to one loop iteration. The test requires that, while it lives, answering the
        // pass's own query list leaves the second pass with no queries of its own.
        const CatalogueQueryMemo readAhead;
        for (const std::string& query : CatalogueQueriesOfPass(in, false))
            EXPECT_TRUE(ForEachCatalogueRow(query, [](const CatalogueRow&) {})) << query;
        const auto [afterReadAhead, askedAfter] = pass(in);
        // Zero queries shows the read-ahead list covered every query. Equal file bytes show the
        // results were unchanged.
        EXPECT_EQ(askedAfter, 0);
        EXPECT_EQ(afterReadAhead, alone);
    }
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text;
    EXPECT_TRUE(catalogue.linkBoxes.empty()) << catalogue.linkBoxes.front();
}

} // namespace
} // namespace engines

namespace engines {
namespace {

// The teeth numbers of every profile's pulleys stay below the capacity of the reader's list.
TEST(TimingDeliveredTeeth, StayBelowTheReadersCapacity) {
    // This test has no fixture, so it opens its own catalogue session.
    testing::CatalogueSession catalogue{testing::CatalogueSession::Content::SuiteCatalogue};
    catalogue.open();
    common::testing::RecordingMessages boxes;
    for (const TimingProfileSlot& profile : kTimingProfileTable) {
        SCOPED_TRACE(profile.displayName);
        std::vector<int> teeth;
        // A non-zero return skips the profile; only profiles whose pulley list was read are
        // checked.
        if (StandardScheibenLesen(profile.code, profile.family, teeth) != 0)
            continue;
        EXPECT_FALSE(teeth.empty());
        // The bound is strict: a list exactly `kMaxStandardTeeth` long fails.
        EXPECT_LT(teeth.size(), static_cast<size_t>(kMaxStandardTeeth));
    }
    EXPECT_TRUE(catalogue.linkBoxes.empty());
}

} // namespace
} // namespace engines
