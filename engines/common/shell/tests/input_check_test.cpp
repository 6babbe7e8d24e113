// Completing and checking the inputs, and the error.txt they write.
#include "engines/common/shell/input_check.h"

#include "common/testing/recording_messages.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <limits>

namespace engines {
namespace {

using common::testing::RecordingMessages;

// Non-finite values used to check that every numeric check refuses them rather than passing them
// through comparisons.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class InputCheck : public ::testing::Test {
protected:
    // Writes 99 messages "000 Mn", so message n's text is "Mn" and error.txt lines can be matched
    // by number, such as "\tM44".
    void SetUp() override {
        std::string file;
        for (int n = 0; n < 99; ++n)
            file += "000 M" + std::to_string(n) + "\n";
        ASSERT_EQ(common::LoadMessageFile(messages, dir.write("messkeil.txt", file)), 0);
    }
    std::string errorText() const {
        auto bytes = platform::readFileBytes(errorFile());
        return bytes ? bytes.value() : std::string("<none>");
    }
    std::filesystem::path errorFile() const { return dir / "error.txt"; }

    // Power 7500 W, speed 1450, ratio 2, service factor 1.2, running time 25000 and section 0
    // selected; CheckInputs accepts this record without faults.
    static VBeltInputs validVBelt() {
        VBeltInputs in;
        in.power = 7500, in.powerStatus = 2, in.speed1 = 1450, in.speed1Status = 2, in.ratio = 2, in.ratioStatus = 2;
        in.serviceFactor = 1.2, in.laufz = 25000;
        in.sectionFlags[0] = 1;
        return in;
    }

    platform::testing::TempDir dir;
    common::MessageFile messages;
    // Accepts every length and pulley, so tests using it see no standard-part faults.
    AnyPartIsStandard anyPart;
    // Records the message boxes shown during a test; shown.shown is read back where a check shows
    // one.
    RecordingMessages shown;
};

// Only sections below 10 have the length; only section 3 the pulley.
class SomeParts : public StandardParts {
public:
    // Sections 0 to 9 have the standard length; 40, 50 and 78 in the tests below do not.
    bool isStandardLength(int section, double) const override { return section < 10; }
    // Only section 3 has the standard pulley, so selecting 0 or 5 gives a pulley fault.
    bool isStandardPulley(int section, double, int) const override { return section == 3; }
};

// A passing check neither creates error.txt nor overwrites one already there.
TEST_F(InputCheck, ValidInputsWriteNoFileAndKeepAnOldOne) {
    VBeltInputs in = validVBelt();
    EXPECT_EQ(CheckInputs(in, messages, anyPart, errorFile()), 0);
    EXPECT_FALSE(std::filesystem::exists(errorFile()));
    dir.write("error.txt", "old");
    EXPECT_EQ(CheckInputs(in, messages, anyPart, errorFile()), 0);
    EXPECT_EQ(errorText(), "old");
}

// A default record lacks power, speed, ratio and service factor: the result is 1 and the file
// holds heading M43, a blank line and one tab-indented line per fault, all CRLF.
TEST_F(InputCheck, MissingVariablesGiveTheHeadingAndOneLinePerFault) {
    VBeltInputs in; // nothing read
    in.laufz = 25000;
    EXPECT_EQ(CheckInputs(in, messages, anyPart, errorFile()), 1);
    EXPECT_EQ(errorText(), "M43\r\n\r\n\tM44\r\n\tM45\r\n\tM46\r\n\tM48\r\n");
}

// With speed 1 missing, it follows from speed 2 times the ratio: 725 times 2 gives 1450, marked
// with status 2.
TEST_F(InputCheck, SpeedOneFollowsFromSpeedTwoAndRatio) {
    VBeltInputs in = validVBelt();
    in.speed1 = 0, in.speed1Status = 0, in.speed2 = 725, in.speed2Status = 2;
    EXPECT_EQ(CheckInputs(in, messages, anyPart, errorFile()), 0);
    EXPECT_DOUBLE_EQ(in.speed1, 1450);
    EXPECT_EQ(in.speed1Status, 2);
}

// Fixed diameters 100 and 250 give the ratio 250 / 100 = 2.5, and a fixed belt length drops the
// centre distance by clearing its status.
TEST_F(InputCheck, PrepareDerivesRatioAndDropsCentreDistance) {
    VBeltInputs in = validVBelt();
    in.pulley1DiameterMode = 3, in.pulley1Diameter = 100, in.pulley2DiameterMode = 3, in.pulley2Diameter = 250;
    in.centreDistance = 500, in.centreDistanceStatus = 2;
    in.beltLengthMode = 3, in.beltLength = 1000;
    in.sectionFlags[11] = in.sectionFlags[25] = in.sectionFlags[16] = 1;
    PrepareInputs(in);
    EXPECT_DOUBLE_EQ(in.ratio, 2.5);
    EXPECT_EQ(in.centreDistanceStatus, 0);
    EXPECT_DOUBLE_EQ(in.beltLength, 1000) << "the corrections belong to the sections, not to the record";
    // GivenBeltLength adds a per-section correction to the given length: sections 11 and 25 add
    // 33.02, 16 adds 83.82, and section 0 adds none.
    EXPECT_DOUBLE_EQ(GivenBeltLength(in, 11), 1000 + 33.02);
    EXPECT_DOUBLE_EQ(GivenBeltLength(in, 25), 1000 + 33.02);
    EXPECT_DOUBLE_EQ(GivenBeltLength(in, 16), 1000 + 83.82);
    EXPECT_DOUBLE_EQ(GivenBeltLength(in, 0), 1000);

    RibbedInputs ribbed;
    ribbed.pulley1DiameterMode = ribbed.pulley2DiameterMode = 3;
    // With pulley 1 at diameter 0 the ratio is left at 0 instead of being divided out.
    ribbed.pulley2Diameter = 100; // pulley 1 diameter 0: no infinite ratio
    PrepareRibbedInputs(ribbed);
    EXPECT_DOUBLE_EQ(ribbed.ratio, 0);
}

// A given centre distance that its given range no longer holds (a range typed after the assistant set the centre
// distance) is replaced by the middle of the range; one inside the range, or without a range, is kept.
TEST_F(InputCheck, PrepareTakesTheMiddleOfTheRangeForACentreDistanceOutsideIt) {
    // Each case gives a centre distance with its status, the range ends and the centre distance
    // expected after preparing; the middle of 600..800 is 700.
    struct Case {
        double a;
        int aStatus;
        double amin, amax;
        double expected;
    } cases[] = {
        {375, 2, 600, 800, 700},  // the assistant's old value below a newly typed range
        {900, 1, 600, 800, 700},  // a typed value above it
        {kNaN, 2, 600, 800, 700}, // no usable value
        {650, 1, 600, 800, 650},  // a typed value inside the range is the user's
        {600, 2, 600, 800, 600},  // the ends belong to the range
        {800, 2, 600, 800, 800},  // (the upper end)
        {375, 2, 0, 0, 375},      // no range given
        {375, 2, 800, 600, 375},  // no range: the ends the wrong way round
        {375, 2, 600, kInf, 375}, // nor an endless one
        {0, 0, 600, 800, 0},      // no centre distance given: the engine chooses one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " in " + std::to_string(c.amin) + ".." + std::to_string(c.amax));
        VBeltInputs vbelt = validVBelt();
        RibbedInputs ribbed;
        // The same case is put into both engines through their shared base record, so both
        // preparations are checked against one table.
        for (BeltDriveInputs* in : {static_cast<BeltDriveInputs*>(&vbelt), static_cast<BeltDriveInputs*>(&ribbed)}) {
            in->centreDistance = c.a, in->centreDistanceStatus = c.aStatus;
            in->centreDistanceMin = c.amin, in->centreDistanceMax = c.amax;
        }
        PrepareInputs(vbelt);
        PrepareRibbedInputs(ribbed);
        for (const BeltDriveInputs* in :
             {static_cast<BeltDriveInputs*>(&vbelt), static_cast<BeltDriveInputs*>(&ribbed)}) {
            EXPECT_DOUBLE_EQ(in->centreDistance, c.expected);
            // Only the centre distance may change: its status and both range ends stay as given.
            EXPECT_EQ(in->centreDistanceStatus, c.aStatus);
            EXPECT_DOUBLE_EQ(in->centreDistanceMin, c.amin);
            EXPECT_DOUBLE_EQ(in->centreDistanceMax, c.amax);
        }
    }
    // A fixed belt length still drops the centre distance, whatever the range.
    VBeltInputs fixedLength = validVBelt();
    // The fixed length wins over the range: the centre distance becomes 0 with status 0 rather
    // than the middle of 600..800.
    fixedLength.beltLengthMode = 3, fixedLength.beltLength = 1000;
    fixedLength.centreDistance = 375, fixedLength.centreDistanceStatus = 2;
    fixedLength.centreDistanceMin = 600, fixedLength.centreDistanceMax = 800;
    PrepareInputs(fixedLength);
    EXPECT_EQ(fixedLength.centreDistanceStatus, 0);
    EXPECT_DOUBLE_EQ(fixedLength.centreDistance, 0);
}

TEST_F(InputCheck, InputsWithoutFiniteRatingsAreFaults) {
    constexpr int kSmallSection = 7; // VB_5: its rating divides by lg(laufz)
    // Each case gives the running time, the centre distance, which of the two faults error.txt
    // should name, and whether section 7 is selected.
    struct Case {
        double laufz;
        double centreDistance;
        bool runningTimeFault;
        bool centreDistanceFault;
        bool smallSection = false;
    } cases[] = {{25000, 500, false, false},       {0, 500, true, false},
                 {1.0, 500, false, false},         {1.0, 500, true, false, true},
                 {25000, 500, false, false, true}, {-5, 500, true, false},
                 {25000, 50, false, true},         {kNaN, 500, true, false},
                 {kInf, 500, true, false},         {25000, kNaN, false, true},
                 {25000, kInf, false, true}};
    // Running time 1.0 is a fault only with section 7 selected; 0, negative and non-finite running
    // times are always faults; centre distance 50 is too small for pulleys of 100 and 250.
    for (const Case& c : cases) {
        VBeltInputs in = validVBelt();
        in.sectionFlags[kSmallSection] = c.smallSection ? 1 : 0;
        in.laufz = c.laufz;
        in.pulley1DiameterMode = 3, in.pulley1Diameter = 100, in.pulley2DiameterMode = 3, in.pulley2Diameter = 250;
        in.centreDistance = c.centreDistance, in.centreDistanceStatus = 2;
        std::filesystem::remove(errorFile());
        CheckInputs(in, messages, anyPart, errorFile());
        const std::string text = errorText();
        const std::string runningTime = "\tM" + std::to_string(check_message::kRunningTime);
        const std::string centreDistance = "\tM" + std::to_string(check_message::kCentreDistanceTooSmall);
        EXPECT_EQ(text.find(runningTime) != std::string::npos, c.runningTimeFault) << c.laufz << " " << c.smallSection;
        EXPECT_EQ(text.find(centreDistance) != std::string::npos, c.centreDistanceFault) << c.centreDistance;
    }
    // Every ribbed profile's rating divides by lg(laufz).
    RibbedInputs ribbed;
    // Assigning through the base copies only the shared fields, so no ribbed profile is selected,
    // yet running time 1.0 is still a fault.
    static_cast<BeltDriveInputs&>(ribbed) = validVBelt();
    ribbed.laufz = 1.0;
    EXPECT_EQ(CheckRibbedInputs(ribbed, messages, anyPart, errorFile()), 1);
    EXPECT_NE(errorText().find("\tM" + std::to_string(check_message::kRunningTime)), std::string::npos);
}

// A given centre distance with a range the wrong way round is a fault naming both ends in the form's units (inch
// for the inch sections, whose inputs arrive converted to mm); without a centre distance the range is not used.
TEST_F(InputCheck, AReversedCentreDistanceRangeIsAFaultNamingBothEnds) {
    constexpr int kInchSection = 4; // 3V
    const std::string reversed = "\tM" + std::to_string(check_message::kCentreDistanceRangeReversed);
    // Each case gives the selected section, the centre distance status, the range ends and the
    // text expected after the fault, or nullptr for no fault.
    const struct {
        int section;
        int aStatus;
        double amin, amax;
        const char* fault; // nullptr: none
    } cases[] = {
        {0, 2, 600, 400, " 600 > 400"},
        {0, 2, 600.5, 600.25, " 600.5 > 600.25"},
        {kInchSection, 2, 24 * 25.4, 16 * 25.4, " 24 > 16"},
        {0, 0, 600, 400, nullptr},
        {0, 2, 600, 600, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.amin) + " " + std::to_string(c.amax) + " section " + std::to_string(c.section));
        VBeltInputs in = validVBelt();
        // Section 0 is cleared so that only the case's section is selected.
        in.sectionFlags[0] = 0;
        in.sectionFlags[static_cast<size_t>(c.section)] = 1;
        in.centreDistance = 500, in.centreDistanceStatus = c.aStatus;
        in.centreDistanceMin = c.amin, in.centreDistanceMax = c.amax;
        std::filesystem::remove(errorFile());
        EXPECT_EQ(CheckInputs(in, messages, anyPart, errorFile()), c.fault ? 1 : 0);
        if (c.fault) {
            // The fault line is the message followed by both ends as written, for example " 600.5
            // > 600.25", with inch sections shown in inch.
            EXPECT_EQ(errorText(), "M43\r\n\r\n" + reversed + c.fault + "\r\n");
        }
    }
    RibbedInputs ribbed;
    static_cast<BeltDriveInputs&>(ribbed) = validVBelt();
    ribbed.centreDistance = 500, ribbed.centreDistanceStatus = 2;
    ribbed.centreDistanceMin = 600, ribbed.centreDistanceMax = 400;
    // The ribbed check names the reversed range in the same way, in mm.
    EXPECT_EQ(CheckRibbedInputs(ribbed, messages, anyPart, errorFile()), 1);
    EXPECT_EQ(errorText(), "M43\r\n\r\n" + reversed + " 600 > 400\r\n");
}

TEST_F(InputCheck, NotANumberAndInfinityAreRefusedInEveryCheck) {
    // Each case gives a name for the trace, a function that puts the bad value into one input, and
    // the single fault line expected.
    struct Case {
        const char* name;
        void (*spoil)(BeltDriveInputs&, double);
        const char* fault;
    } cases[] = {
        {"power", [](BeltDriveInputs& in, double v) { in.power = v; }, "\tM44"},
        {"speed", [](BeltDriveInputs& in, double v) { in.speed1 = v; }, "\tM45"},
        {"ratio", [](BeltDriveInputs& in, double v) { in.ratio = v; }, "\tM46"},
        {"service factor", [](BeltDriveInputs& in, double v) { in.serviceFactor = v; }, "\tM48"},
        {"speed 2 for speed 1",
         [](BeltDriveInputs& in, double v) { in.speed1Status = 0, in.speed2Status = 2, in.speed2 = v; }, "\tM45"},
    };
    for (const Case& c : cases)
        for (double value : {kNaN, kInf, -kInf}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(value));
            VBeltInputs in = validVBelt();
            // Every spoiled value yields exactly one fault line, so no other check trips on the
            // NaN or infinity.
            c.spoil(in, value);
            std::filesystem::remove(errorFile());
            EXPECT_EQ(CheckInputs(in, messages, anyPart, errorFile()), 1);
            EXPECT_EQ(errorText(), std::string("M43\r\n\r\n") + c.fault + "\r\n");
            RibbedInputs ribbed;
            static_cast<BeltDriveInputs&>(ribbed) = validVBelt();
            // The same spoiled record must fail the ribbed check too; only its result is checked.
            c.spoil(ribbed, value);
            EXPECT_EQ(CheckRibbedInputs(ribbed, messages, anyPart, errorFile()), 1);
        }

    using TimingSpoil = void (*)(TimingInputs&, double);
    for (TimingSpoil spoil : {TimingSpoil([](TimingInputs&in, double v) { in.power = v; }),
                              TimingSpoil([](TimingInputs&in, double v) { in.ratio = v; }),
                              TimingSpoil([](TimingInputs&in, double v) { in.speed1 = v; }),
                              TimingSpoil([](TimingInputs&in, double v) { in.serviceFactor = v; })})
        for (double value : {kNaN, kInf}) {
            // A timing record that passes in language 30, so each spoiled field alone turns the
            // result to 1.
            TimingInputs in;
            in.power = 5000, in.ratio = 2, in.serviceFactor = 1.4, in.speed1 = 1450, in.profileFlags[27] = 1;
            ASSERT_EQ(CheckTimingInputs(in, 30, errorFile()), 0);
            spoil(in, value);
            EXPECT_EQ(CheckTimingInputs(in, 30, errorFile()), 1) << value;
        }
}

// Sections 3, 40 and 78 plus section 0 are selected with a fixed length; SomeParts gives the
// length only below section 10.
TEST_F(InputCheck, VBeltStandardLengthsDeselectUntilNoneRemains) {
    VBeltInputs in = validVBelt();
    in.standardLengthsOnly = 1, in.beltLengthMode = 3, in.beltLength = 1000;
    in.sectionFlags[3] = in.sectionFlags[40] = in.sectionFlags[78] = 1;
    SomeParts parts;
    EXPECT_EQ(CheckInputs(in, messages, parts, errorFile()), 0);
    // Sections without the standard length are deselected rather than reported while another
    // section remains, so the check still returns 0.
    EXPECT_EQ(in.sectionFlags[40], 0);
    EXPECT_EQ(in.sectionFlags[78], 0) << "the last section is tested too";
    EXPECT_EQ(in.sectionFlags[3], 1);

    VBeltInputs none = validVBelt();
    // With only section 50, deselecting leaves nothing, and the check gives M75 and M76 with
    // result 1.
    none.sectionFlags[0] = 0, none.sectionFlags[50] = 1;
    none.standardLengthsOnly = 1, none.beltLengthMode = 3;
    EXPECT_EQ(CheckInputs(none, messages, parts, errorFile()), 1);
    EXPECT_EQ(errorText(), "M43\r\n\r\n\tM75\r\n\tM76\r\n");
}

TEST_F(InputCheck, StandardPulleysFaultOncePerSectionAndInchBushIsNoFault) {
    VBeltInputs in = validVBelt();
    in.standardPulleysOnly = 1, in.pulley1DiameterMode = 3, in.pulley1Diameter = 100;
    // Sections 0, 3 and 5 are selected with a fixed pulley 1 of 100, and SomeParts gives the
    // pulley only to section 3.
    in.sectionFlags[3] = in.sectionFlags[5] = 1; // 0 and 5 lack the pulley, 5 is an inch section
    in.bushKind = 1;
    SomeParts parts;
    EXPECT_EQ(CheckInputs(in, messages, parts, errorFile()), 1);
    // M77 and M78 appear once for each section lacking the pulley, here 0 and 5.
    EXPECT_EQ(errorText(), "M43\r\n\r\n\tM77\r\n\tM78\r\n\tM77\r\n\tM78\r\n");
    ASSERT_EQ(shown.shown.size(), 1u);
    // The taper bush with an inch section shows one message box of M83 and M84 and resets bushKind
    // to 0, without a line in error.txt.
    EXPECT_EQ(shown.shown[0].text, "M83\nM84");
    EXPECT_EQ(in.bushKind, 0);
}

TEST_F(InputCheck, RibbedStandardLengthsFaultPerProfileWithoutDeselecting) {
    RibbedInputs in;
    static_cast<BeltDriveInputs&>(in) = validVBelt();
    in.standardLengthsOnly = 1, in.beltLengthMode = 3;
    // Profiles 0, 2 and 4 are selected and none has the standard length.
    in.profileFlags = {1, 0, 1, 0, 1};
    class NoLength : public AnyPartIsStandard {
        bool isStandardLength(int, double) const override { return false; }
    } parts;
    EXPECT_EQ(CheckRibbedInputs(in, messages, parts, errorFile()), 1);
    // The ribbed check reports M75 and M76 once per selected profile and leaves the profiles
    // selected.
    EXPECT_EQ(errorText(), "M43\r\n\r\n\tM75\r\n\tM76\r\n\tM75\r\n\tM76\r\n\tM75\r\n\tM76\r\n");
    EXPECT_EQ(in.profileFlags[4], 1);
}

// The timing texts do not come from the message file: language 30 gives the English texts and 7
// the German ones.
TEST_F(InputCheck, TimingTextsByLanguageAndSpeedZero) {
    TimingInputs in;
    in.power = 5000, in.ratio = 2, in.serviceFactor = 1.4, in.speed1 = 0;
    EXPECT_EQ(CheckTimingInputs(in, 30, errorFile()), 1);
    // With speed 0 and no profile selected, four lines appear, ratio among them although a ratio
    // of 2 is given.
    EXPECT_EQ(errorText(), "Wrong or missing data:\r\n\r\n\tRatio\r\n\tSpeed\r\n\tNo. of teeth\r\n\tBelt type\r\n");
    in.speed1 = 1450;
    in.profileFlags[27] = 1;
    // Speed 1450 and profile 27 clear every fault.
    EXPECT_EQ(CheckTimingInputs(in, 30, errorFile()), 0);
    in.power = 0;
    EXPECT_EQ(CheckTimingInputs(in, 7, errorFile()), 1);
    // Power 0 alone gives one fault line, in language 7's texts.
    EXPECT_EQ(errorText(), "Fehlende oder unzulaessige Werte fuer folgende Eingaben:\r\n\r\n\tLeistung\r\n");
}

} // namespace
} // namespace engines
