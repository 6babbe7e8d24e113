// Completing and checking the engines' input records, and the input-error file error.txt.
#pragma once

#include "common/message_file.h"
#include "engines/common/shell/inputs.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engines {

// The input-error file: created (emptied) at the first fault with the heading and an empty line, then one
// line per fault, a tab and the text. Without a fault no file is written.
class ErrorFile {
public:
    ErrorFile(std::filesystem::path path, std::string heading);
    void addFault(std::string_view text);
    bool hasFaults() const { return faults_ > 0; }

private:
    std::filesystem::path path_;
    std::string heading_;
    int faults_ = 0;
};

// What the standard-length and standard-pulley tests ask of the price and catalogue files. A file that
// cannot be read counts as a match.
class StandardParts {
public:
    virtual ~StandardParts() = default;
    virtual bool isStandardLength(int section, double lengthMm) const = 0;
    virtual bool isStandardPulley(int section, double diameterMm, int bushKind) const = 0;
};

// Every length and pulley counts as standard (no catalogue at hand).
class AnyPartIsStandard : public StandardParts {
public:
    bool isStandardLength(int, double) const override { return true; }
    bool isStandardPulley(int, double, int) const override { return true; }
};

// The centre distance the design starts from when the given one lies outside the given range `amin` to `amax`:
// the middle of the range, in the units of the inputs. None when the given one stands: no centre distance given,
// no range (`amax` not above 0 or endless), a range the wrong way round (a fault of the checks), or one that holds it.
std::optional<double> CentreDistanceFromRange(const BeltDriveInputs& inputs);

// Both diameters given make the ratio their quotient; a given belt length drops the centre distance; a centre
// distance outside its range becomes CentreDistanceFromRange.
void PrepareInputs(VBeltInputs& inputs);

// The given belt length (mode 3) as section `section` takes it: the classical inch sections VB/UNV 13, 17,
// 22 and VB_32 add their length correction. Each section gets its own correction; several selected sections
// never add theirs up into one length.
double GivenBeltLength(const VBeltInputs& inputs, int section);
void PrepareRibbedInputs(RibbedInputs& inputs);

// Input checks. Each returns 1 when at least one fault was written to `errorFile` (error.txt in the
// working directory), else 0. Message numbers refer to the engine's message file; the timing check takes
// its texts from the program's string table (numbers 1200-1284 by language). A checked value that is NaN or
// infinite is a fault. A running time of 1 is a fault only for the ribbed belts and the V-belt sections whose
// rating divides by its logarithm. A given centre distance with a range whose shortest end is above its longest is a
// fault that names both ends, in the form's units of length.
int CheckInputs(VBeltInputs& inputs, const common::MessageFile& messages, const StandardParts& parts,
                const std::filesystem::path& errorFile);
int CheckRibbedInputs(RibbedInputs& inputs, const common::MessageFile& messages, const StandardParts& parts,
                      const std::filesystem::path& errorFile);
int CheckTimingInputs(const TimingInputs& inputs, int languageCode, const std::filesystem::path& errorFile);

// Message numbers of the checks of the belt engines.
namespace check_message {
inline constexpr int kHeading = 43;
inline constexpr int kPower = 44;
inline constexpr int kSpeed = 45;
inline constexpr int kRatio = 46;
inline constexpr int kServiceFactor = 48;
inline constexpr int kStandardLength1 = 75;
inline constexpr int kStandardLength2 = 76;
inline constexpr int kStandardPulley1 = 77;
inline constexpr int kStandardPulley2 = 78;
inline constexpr int kInchBush1 = 83;
inline constexpr int kInchBush2 = 84;
inline constexpr int kFlatPulley1 = 85;
inline constexpr int kFlatPulley2 = 86;
// Inputs for which the ratings have no finite value.
inline constexpr int kRunningTime = 34;
inline constexpr int kCentreDistanceTooSmall = 35;
// Followed by the two ends of the range: " 600 > 400".
inline constexpr int kCentreDistanceRangeReversed = 36;
} // namespace check_message

} // namespace engines
