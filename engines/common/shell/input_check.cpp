// Completing and checking the engines' input records.
#include "engines/common/shell/input_check.h"

#include "common/message_sink.h"
#include "engines/common/shell/timing_strings.h"
#include "engines/common/vbeltdata/vbelt_rating.h"
#include "engines/common/vbeltdata/vbelt_units.h"
#include "platform/base/numbers.h"
#include "platform/base/text_mode_file.h"

#include <cmath>
#include <initializer_list>

namespace engines {
namespace {

constexpr double kEpsilon = 0.00001;

bool anyOf(const std::array<int, kVBeltSectionCount>& flags, std::initializer_list<std::pair<int, int>> ranges) {
    for (const auto& [first, last] : ranges)
        for (int s = first; s <= last; ++s)
            if (flags[static_cast<size_t>(s)] != 0)
                return true;
    return false;
}

// A value that a check takes: finite and above the tolerance. NaN and infinity never pass, whatever the
// comparison.
bool positive(double value) { return std::isfinite(value) && value > kEpsilon; }

// Whether a running time of 1 is a fault: it leaves the ratings that divide by its logarithm without a
// finite value.
enum class RunningTimeOfOne { Refused, Allowed };

void prepareBeltDrive(BeltDriveInputs& in) {
    using namespace limit_mode;
    // A pulley 1 diameter of 0 would give an infinite ratio: the ratio check reports it instead.
    if (in.pulley1DiameterMode == kFixed && in.pulley2DiameterMode == kFixed && in.pulley1Diameter > kEpsilon) {
        in.ratio = in.pulley2Diameter / in.pulley1Diameter;
        in.ratioStatus = 2;
    }
    if (in.beltLengthMode == kFixed) {
        in.centreDistance = 0;
        in.centreDistanceStatus = 0;
    }
    if (const std::optional<double> middle = CentreDistanceFromRange(in))
        in.centreDistance = *middle;
}

// The checks that the V-belt and ribbed engines share, steps 1 to 4, and the inputs for which the ratings
// have no finite value (running time, a given centre distance shorter than the pulleys allow).
// `lengthsPerMm`: the form's unit of length per mm, for the values a fault names.
void checkBeltDriveBasics(BeltDriveInputs& in, RunningTimeOfOne runningTimeOfOne, double lengthsPerMm,
                          const common::MessageFile& messages, ErrorFile& errors) {
    using namespace check_message;
    if (in.powerStatus == 0 || !positive(in.power))
        errors.addFault(messages.text(kPower));
    if (in.speed1Status == 0 || !positive(in.speed1)) {
        if (in.speed2Status != 0 && in.ratioStatus != 0 && positive(in.speed2) && positive(in.ratio) &&
            std::isfinite(in.speed2 * in.ratio)) {
            in.speed1 = in.speed2 * in.ratio;
            in.speed1Status = 2;
        } else {
            errors.addFault(messages.text(kSpeed));
        }
    }
    if (in.ratioStatus == 0 || !positive(in.ratio))
        errors.addFault(messages.text(kRatio));
    if (!std::isfinite(in.serviceFactor) || in.serviceFactor <= 0)
        errors.addFault(messages.text(kServiceFactor));
    if (!std::isfinite(in.laufz) || in.laufz <= 0 ||
        (runningTimeOfOne == RunningTimeOfOne::Refused && std::fabs(in.laufz - 1.0) <= kEpsilon))
        errors.addFault(messages.text(kRunningTime));
    const bool bothPulleysGiven =
        in.pulley1DiameterMode == limit_mode::kFixed && in.pulley2DiameterMode == limit_mode::kFixed;
    if (bothPulleysGiven && in.centreDistanceStatus != 0 &&
        !(in.centreDistance > std::fabs(in.pulley2Diameter - in.pulley1Diameter) / 2.0 &&
          std::isfinite(in.centreDistance)))
        errors.addFault(messages.text(kCentreDistanceTooSmall));
    // A range the wrong way round holds no drive: said with its ends, as the form gives them, instead of a search
    // that finds nothing.
    if (in.centreDistanceStatus != 0 && in.centreDistanceMin > in.centreDistanceMax)
        errors.addFault(messages.text(kCentreDistanceRangeReversed) +
                        platform::formatC(" %.6g > %.6g", in.centreDistanceMin * lengthsPerMm,
                                          in.centreDistanceMax * lengthsPerMm));
}

template <size_t N>
void checkStandardPulleys(const BeltDriveInputs& in, const std::array<int, N>& flags,
                          const common::MessageFile& messages, const StandardParts& parts, ErrorFile& errors) {
    if (!in.standardPulleysOnly || in.pulley1DiameterMode != limit_mode::kFixed)
        return;
    for (size_t s = 0; s < N; ++s) {
        if (flags[s] && !parts.isStandardPulley(static_cast<int>(s), in.pulley1Diameter, in.bushKind)) {
            errors.addFault(messages.text(check_message::kStandardPulley1));
            errors.addFault(messages.text(check_message::kStandardPulley2));
        }
    }
}

} // namespace

ErrorFile::ErrorFile(std::filesystem::path path, std::string heading)
    : path_(std::move(path)), heading_(std::move(heading)) {}

void ErrorFile::addFault(std::string_view text) {
    platform::TextModeFile file;
    const auto mode = faults_ == 0 ? platform::TextModeFile::Mode::Truncate : platform::TextModeFile::Mode::Append;
    if (file.open(path_, mode)) {
        if (faults_ == 0)
            file.print("%s\n\n", heading_.c_str());
        file.write("\t");
        file.write(text);
        file.write("\n");
    }
    ++faults_;
}

bool HasInchSection(const VBeltInputs& in) {
    return anyOf(in.sectionFlags,
                 {{4, 6}, {22, 23}, {32, 34}, {39, 41}, {46, 48}, {54, 55}, {62, 64}, {67, 69}, {74, 75}, {77, 78}});
}

bool HasClassicalSection(const VBeltInputs& in) {
    return anyOf(in.sectionFlags, {{7, 17}, {24, 27}, {49, 52}, {56, 57}});
}

bool AnySectionSelected(const VBeltInputs& in) { return anyOf(in.sectionFlags, {{0, kVBeltSectionCount - 1}}); }

std::optional<double> CentreDistanceFromRange(const BeltDriveInputs& in) {
    // A given centre distance outside the given range (left over from before the range was typed) would choose
    // belt lengths the range then refuses: the design starts from the middle of the range, as the assistants set it.
    const bool rangeGiven = std::isfinite(in.centreDistanceMax) && in.centreDistanceMax > kEpsilon &&
                            in.centreDistanceMin <= in.centreDistanceMax;
    if (in.centreDistanceStatus == 0 || !rangeGiven ||
        (in.centreDistance >= in.centreDistanceMin && in.centreDistance <= in.centreDistanceMax))
        return std::nullopt;
    return (in.centreDistanceMin + in.centreDistanceMax) * 0.5;
}

void PrepareInputs(VBeltInputs& in) { prepareBeltDrive(in); }

double GivenBeltLength(const VBeltInputs& in, int section) {
    switch (section) {
    case 11:
    case 25:
        return in.beltLength + 33.02;
    case 12:
    case 26:
        return in.beltLength + 45.72;
    case 14:
    case 27:
        return in.beltLength + 73.66;
    case 16:
        return in.beltLength + 83.82;
    default:
        return in.beltLength;
    }
}

void PrepareRibbedInputs(RibbedInputs& in) { prepareBeltDrive(in); }

int CheckInputs(VBeltInputs& in, const common::MessageFile& messages, const StandardParts& parts,
                const std::filesystem::path& errorFile) {
    using namespace check_message;
    ErrorFile errors(errorFile, messages.text(kHeading));
    bool smallSectionSelected = false;
    for (int s = 0; s < kVBeltSectionCount; ++s)
        smallSectionSelected = smallSectionSelected ||
                               (in.sectionFlags[static_cast<size_t>(s)] != 0 && RatingDividesByLogOfRunningTime(s));
    const double lengthsPerMm = ChooseVBeltUnits(in.sectionFlags).lengthsInInch ? units::kMmToInch : 1.0;
    checkBeltDriveBasics(in, smallSectionSelected ? RunningTimeOfOne::Refused : RunningTimeOfOne::Allowed,
                         lengthsPerMm, messages, errors);
    if (in.bushKind == kTaperBush && HasInchSection(in)) {
        common::showMessage(messages.text(kInchBush1) + "\n" + messages.text(kInchBush2), std::nullopt);
        in.bushKind = kBoredPulley;
    }
    if (in.keilf && anyOf(in.sectionFlags, {{0, 9}, {18, 41}})) {
        errors.addFault(messages.text(kFlatPulley1));
        errors.addFault(messages.text(kFlatPulley2));
    }
    if (in.standardLengthsOnly && in.beltLengthMode == limit_mode::kFixed) {
        for (int s = 0; s < kVBeltSectionCount; ++s) {
            int& flag = in.sectionFlags[static_cast<size_t>(s)];
            if (flag && !parts.isStandardLength(s, GivenBeltLength(in, s)))
                flag = 0;
        }
        if (!AnySectionSelected(in)) {
            errors.addFault(messages.text(kStandardLength1));
            errors.addFault(messages.text(kStandardLength2));
        }
    }
    checkStandardPulleys(in, in.sectionFlags, messages, parts, errors);
    return errors.hasFaults() ? 1 : 0;
}

int CheckRibbedInputs(RibbedInputs& in, const common::MessageFile& messages, const StandardParts& parts,
                      const std::filesystem::path& errorFile) {
    using namespace check_message;
    ErrorFile errors(errorFile, messages.text(kHeading));
    // Every profile's rating divides by the logarithm of the running time.
    checkBeltDriveBasics(in, RunningTimeOfOne::Refused, 1.0, messages, errors);
    if (in.standardLengthsOnly && in.beltLengthMode == limit_mode::kFixed) {
        for (int p = 0; p < kRibbedProfiles; ++p) {
            if (in.profileFlags[static_cast<size_t>(p)] && !parts.isStandardLength(p, in.beltLength)) {
                errors.addFault(messages.text(kStandardLength1));
                errors.addFault(messages.text(kStandardLength2));
            }
        }
    }
    checkStandardPulleys(in, in.profileFlags, messages, parts, errors);
    return errors.hasFaults() ? 1 : 0;
}

int CheckTimingInputs(const TimingInputs& in, int languageCode, const std::filesystem::path& errorFile) {
    const int base = timingCheckTextBase(languageCode);
    const auto text = [base](int offset) { return timingCheckText(base + offset); };
    ErrorFile errors(errorFile, text(0));
    const auto refused = [](double value) { return !std::isfinite(value) || value <= 0; };
    if (refused(in.power))
        errors.addFault(text(1));
    // A speed of 0 gives no finite belt pull: it is reported with the ratio and speed text.
    if (refused(in.ratio) || refused(in.speed1))
        errors.addFault(text(2));
    if (refused(in.serviceFactor))
        errors.addFault(text(3));
    bool anyProfile = false;
    for (int flag : in.profileFlags)
        anyProfile = anyProfile || flag != 0;
    if (!anyProfile)
        errors.addFault(text(4));
    return errors.hasFaults() ? 1 : 0;
}

} // namespace engines
