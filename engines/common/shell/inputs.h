// The drive data an engine reads from the exchange table once, at start-up.
#pragma once

#include "engines/common/vbeltdata/vbelt_section_count.h"

#include <array>

namespace engines {

// Hub kinds of the pulleys (the input `taper`, `bushKind` below).
inline constexpr int kBoredPulley = 0;
inline constexpr int kTaperBush = 1;
inline constexpr int kQDBush = 2;
inline constexpr int kVBeltUnsupportedHub = 3; // refused by the V-belt engine with message 53

inline constexpr int kRibbedProfiles = 5;
inline constexpr int kTimingProfileSlots = 36;

// Limit modes of the (mode, value) input pairs.
namespace limit_mode {
inline constexpr int kMinimum = 1;
inline constexpr int kMaximum = 2;
inline constexpr int kFixed = 3;
} // namespace limit_mode

// The fields that the V-belt and ribbed engines share, in record order. Statuses are the slots' status bytes.
struct BeltDriveInputs {
    double power = 0; // W (the variable P times 1000)
    int powerStatus = 0;
    double speed1 = 0;
    int speed1Status = 0;
    double speed2 = 0;
    int speed2Status = 0;
    double ratio = 0;
    int ratioStatus = 0;
    double centreDistance = 0;
    int centreDistanceStatus = 0;
    double serviceFactor = 0;
    int pulleyWidthMode = 0;
    double pulleyWidthLimit = 0;
    int pulley1DiameterMode = 0;
    double pulley1Diameter = 0;
    int pulley2DiameterMode = 0;
    double pulley2Diameter = 0;
    int shaftLoadMode = 0;
    double shaftLoadLimit = 0;
    int standardPulleysOnly = 0;
    int standardLengthsOnly = 0;
    int bushKind = 0;
    double c2Max = 0;
    double c2Min = 0;
    double ratioMax = 0;
    double ratioMin = 0;
    double speed2Max = 0;
    double speed2Min = 0;
    double centreDistanceMax = 0;
    double centreDistanceMin = 0;
    double torque1 = 0;
    int shaft1DiameterMode = 0;
    double shaft1Diameter = 0;
    int shaft2DiameterMode = 0;
    double shaft2Diameter = 0;
    int beltLengthMode = 0;
    double beltLength = 0;
    int beltCountMode = 0;
    int beltCount = 0;
    double laufz = 0; // running time
    int keilf = 0;    // flat driven pulley
};

struct VBeltInputs : BeltDriveInputs {
    std::array<int, kVBeltSectionCount> sectionFlags{};
};

struct RibbedInputs : BeltDriveInputs {
    std::array<int, kRibbedProfiles> profileFlags{};
};

// Flags the V-belt and ribbed engines keep beside their record.
struct BeltDriveFlags {
    int price = 0; // preis
    int debug = 0;
    int svmax = 0;
    int sc2 = 0;
    bool processingMode1 = false; // BEARB with status 1 (the ribbed engine's one processing-mode flag)
    bool processingMode2 = false; // BEARB with status 2 (V-belt only)
};

struct TimingInputs {
    double power = 0; // W
    double speed1 = 0;
    double speed2 = 0;
    double ratio = 0;
    double centreDistance = 0;
    double serviceFactor = 0;
    int beltWidthMode = 0;
    double beltWidth = 0;
    int pulley1DiameterMode = 0;
    double pulley1Diameter = 0;
    int pulley2DiameterMode = 0;
    double pulley2Diameter = 0;
    int shaftLoadMode = 0;
    double shaftLoadLimit = 0;
    int standardPulleysOnly = 0; // ssjn
    int standardLengthsOnly = 0; // lrsjn
    int bushKind = 0;
    double c2TolerancePlus = 0;
    double c2ToleranceMinus = 0;
    double ratioTolerancePlus = 0;
    double ratioToleranceMinus = 0;
    double centreDistanceTolerancePlus = 0;
    double centreDistanceToleranceMinus = 0;
    double torque1 = 0;
    int shaft1DiameterMode = 0;
    double shaft1Diameter = 0;
    int shaft2DiameterMode = 0;
    double shaft2Diameter = 0;
    double fixedBeltLength = 0;
    int lengthOption = 0; // LwOpt
    int fixedTeeth1 = 0;
    int fixedTeeth2 = 0;
    int nz = 0;
    std::array<int, kTimingProfileSlots> profileFlags{};
    double rbval = 0;
    int rbtab = 0;
    int wh4 = 0;
    int shaftPositionCode = 0; // WH8
    double internalPower = 0;  // Pint
    double internalWidth = 0;  // Bint
    int internalPowerSlot = -1;
    int internalWidthSlot = -1;
};

struct TimingFlags {
    int price = 0;
    int debug = 0;
    bool internalMode = false; // BEARB with status 1
};

// Section groups of the V-belt engine.
bool HasInchSection(const VBeltInputs& inputs);
bool HasClassicalSection(const VBeltInputs& inputs);
bool AnySectionSelected(const VBeltInputs& inputs);

} // namespace engines
