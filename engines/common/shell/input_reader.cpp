// Reading the engines' input records from the exchange table by short name and flag runs.
#include "engines/common/shell/input_reader.h"

#include "common/message_sink.h"
#include "platform/base/numbers.h"

#include <cmath>
#include <functional>
#include <span>

namespace engines {
namespace {

enum class Take {
    Value,
    Status,
    Times1000,
    Absolute,
    StatusUnlessTiny,    // the status, 0 when the value is below 0.00001
    ValueWithStatus,     // the value, 0 when the status is 0
    Times1000WithStatus, // value x 1000, 0 when the status is 0
    ValueWhenStatus2     // the value when the status is 2, else 0
};

template <typename Record>
struct Rule {
    const char* name;
    Take take;
    double Record::*number = nullptr;
    int Record::*integer = nullptr;
};

template <typename Record>
constexpr Rule<Record> real(const char* name, double Record::*field, Take take = Take::Value) {
    return {name, take, field, nullptr};
}

template <typename Record>
constexpr Rule<Record> whole(const char* name, int Record::*field, Take take = Take::Value) {
    return {name, take, nullptr, field};
}

struct FlagRun {
    const char* name;
    int firstFlag;
    int length;
};

double taken(const DLL6Variable& slot, Take take) {
    const double value = slot.Wert;
    const int status = static_cast<unsigned char>(slot.Status);
    switch (take) {
    case Take::Value:
        return value;
    case Take::Status:
        return status;
    case Take::Times1000:
        return value * 1000.0;
    case Take::Absolute:
        return std::fabs(value);
    case Take::StatusUnlessTiny:
        return value < 0.00001 ? 0 : status;
    case Take::ValueWithStatus:
        return status == 0 ? 0 : value;
    case Take::Times1000WithStatus:
        return status == 0 ? 0 : value * 1000.0;
    case Take::ValueWhenStatus2:
        return status == 2 ? value : 0;
    }
    return value;
}

// An integer field takes the value truncated toward zero; values beyond int are clamped.
int truncated(double value) {
    if (!std::isfinite(value))
        return 0;
    if (value >= 2147483647.0)
        return 2147483647;
    if (value <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(value);
}

// Walks the slots: flag runs first, then the record's rules, then `other` for the names the record lacks.
template <typename Record, size_t Flags>
void readSlots(common::VariableSlots slots, Record& record, std::span<const Rule<Record>> rules,
               std::span<const FlagRun> runs, std::array<int, Flags>& flags,
               const std::function<void(std::string_view, const DLL6Variable&, size_t)>& other) {
    size_t index = 0;
    while (index < slots.size()) {
        const DLL6Variable& slot = slots[index];
        const std::string_view name = common::shortName(slot);
        const FlagRun* run = nullptr;
        for (const FlagRun& candidate : runs)
            if (name == candidate.name)
                run = &candidate;
        if (run) {
            const size_t end = std::min(slots.size(), index + static_cast<size_t>(run->length));
            for (size_t k = index; k < end; ++k)
                flags[static_cast<size_t>(run->firstFlag) + (k - index)] = truncated(slots[k].Wert);
            index = end;
            continue;
        }
        bool matched = false;
        for (const Rule<Record>& rule : rules) {
            if (name != rule.name)
                continue;
            matched = true;
            const double value = taken(slot, rule.take);
            if (rule.number)
                record.*(rule.number) = value;
            else
                record.*(rule.integer) = truncated(value);
        }
        if (!matched && other)
            other(name, slot, index);
        ++index;
    }
}

using B = BeltDriveInputs;
constexpr Rule<B> kBeltDriveRules[] = {
    real("P", &B::power, Take::Times1000),
    whole("P", &B::powerStatus, Take::Status),
    real("n1", &B::speed1),
    whole("n1", &B::speed1Status, Take::Status),
    real("n2", &B::speed2),
    whole("n2", &B::speed2Status, Take::Status),
    real("i", &B::ratio),
    whole("i", &B::ratioStatus, Take::Status),
    real("a", &B::centreDistance),
    whole("a", &B::centreDistanceStatus, Take::StatusUnlessTiny),
    real("c2", &B::serviceFactor),
    whole("bbtab", &B::pulleyWidthMode),
    real("bbval", &B::pulleyWidthLimit),
    whole("d1tab", &B::pulley1DiameterMode),
    real("d1val", &B::pulley1Diameter),
    whole("d2tab", &B::pulley2DiameterMode),
    real("d2val", &B::pulley2Diameter),
    whole("abtab", &B::shaftLoadMode),
    real("abval", &B::shaftLoadLimit),
    whole("stdSc", &B::standardPulleysOnly),
    whole("StdLa", &B::standardLengthsOnly),
    whole("taper", &B::bushKind),
    real("c2max", &B::c2Max),
    real("c2min", &B::c2Min, Take::Absolute),
    real("iemax", &B::ratioMax),
    real("iemin", &B::ratioMin, Take::Absolute),
    real("n2max", &B::speed2Max),
    real("n2min", &B::speed2Min, Take::Absolute),
    real("amax", &B::centreDistanceMax),
    real("amin", &B::centreDistanceMin, Take::Absolute),
    real("M1", &B::torque1),
    whole("w1tab", &B::shaft1DiameterMode),
    real("w1val", &B::shaft1Diameter),
    whole("w2tab", &B::shaft2DiameterMode),
    real("w2val", &B::shaft2Diameter),
    whole("lTab", &B::beltLengthMode),
    real("lVal", &B::beltLength),
    whole("riTab", &B::beltCountMode),
    whole("riVal", &B::beltCount),
    real("laufz", &B::laufz),
    whole("keilf", &B::keilf),
};

constexpr FlagRun kVBeltRuns[] = {
    {"RTG1", 0, 4},   {"RTG2", 4, 3},  {"RTG3", 7, 11}, {"RTG4", 18, 10}, {"RTG5", 28, 7},  {"RTG6", 35, 7},
    {"RTG7", 42, 11}, {"RTG8", 53, 5}, {"RTG9", 58, 7}, {"RTG10", 65, 5}, {"RTG11", 70, 6}, {"RTG12", 76, 3},
};

constexpr FlagRun kRibbedRuns[] = {{"RTG1", 0, kRibbedProfiles}};

// The flags both belt engines keep beside the record.
bool readBeltDriveFlag(std::string_view name, const DLL6Variable& slot, BeltDriveFlags& flags) {
    if (name == "preis")
        flags.price = truncated(slot.Wert);
    else if (name == "debug")
        flags.debug = truncated(slot.Wert);
    else if (name == "svmax")
        flags.svmax = truncated(slot.Wert);
    else if (name == "sc2")
        flags.sc2 = truncated(slot.Wert);
    else
        return false;
    return true;
}

template <typename Inputs, size_t Flags>
void readBeltDrive(common::VariableSlots slots, Inputs& inputs, std::span<const FlagRun> runs,
                   std::array<int, Flags>& flags,
                   const std::function<void(std::string_view, const DLL6Variable&, size_t)>& other) {
    BeltDriveInputs& common = inputs;
    readSlots<BeltDriveInputs, Flags>(slots, common, kBeltDriveRules, runs, flags, other);
}

using T = TimingInputs;
constexpr Rule<T> kTimingRules[] = {
    real("P", &T::power, Take::Times1000WithStatus),
    real("n1", &T::speed1, Take::ValueWithStatus),
    real("n2", &T::speed2, Take::ValueWithStatus),
    real("i", &T::ratio, Take::ValueWithStatus),
    real("a", &T::centreDistance, Take::ValueWithStatus),
    real("c2", &T::serviceFactor),
    whole("bstgm", &T::beltWidthMode),
    real("be", &T::beltWidth),
    whole("dw1gm", &T::pulley1DiameterMode),
    real("dw1e", &T::pulley1Diameter, Take::ValueWithStatus),
    whole("dw2gm", &T::pulley2DiameterMode),
    real("dw2e", &T::pulley2Diameter, Take::ValueWithStatus),
    whole("abtab", &T::shaftLoadMode),
    real("abval", &T::shaftLoadLimit),
    whole("ssjn", &T::standardPulleysOnly),
    whole("lrsjn", &T::standardLengthsOnly),
    whole("taper", &T::bushKind),
    real("Tc2pl", &T::c2TolerancePlus),
    real("Tc2mi", &T::c2ToleranceMinus, Take::Absolute),
    real("iplus", &T::ratioTolerancePlus),
    real("imin", &T::ratioToleranceMinus, Take::Absolute),
    real("Taplu", &T::centreDistanceTolerancePlus),
    real("Tamin", &T::centreDistanceToleranceMinus, Take::Absolute),
    real("M1", &T::torque1),
    whole("w1tab", &T::shaft1DiameterMode),
    real("w1val", &T::shaft1Diameter),
    whole("w2tab", &T::shaft2DiameterMode),
    real("w2val", &T::shaft2Diameter),
    real("lfix", &T::fixedBeltLength, Take::ValueWhenStatus2),
    whole("LwOpt", &T::lengthOption),
    whole("z1fix", &T::fixedTeeth1, Take::ValueWhenStatus2),
    whole("z2fix", &T::fixedTeeth2, Take::ValueWhenStatus2),
    whole("nz", &T::nz),
    real("rbval", &T::rbval, Take::ValueWithStatus),
    whole("rbtab", &T::rbtab),
    whole("WH4", &T::wh4),
    whole("WH8", &T::shaftPositionCode),
    real("Pint", &T::internalPower),
    real("Bint", &T::internalWidth),
};

constexpr FlagRun kTimingRuns[] = {{"riemt", 0, kTimingProfileSlots}};

std::string timingDebugList(const TimingInputs& in) {
    std::string text;
    const auto line = [&text](const char* name, double value) { text += platform::formatC("%s = %g\n", name, value); };
    line("P", in.power);
    line("n1", in.speed1);
    line("n2", in.speed2);
    line("i", in.ratio);
    line("a", in.centreDistance);
    line("c2", in.serviceFactor);
    line("ssjn", in.standardPulleysOnly);
    line("lrsjn", in.standardLengthsOnly);
    line("taper", in.bushKind);
    return text;
}

} // namespace

VBeltReadResult ReadInputVariables(common::VariableSlots slots, const common::MessageFile& messages) {
    VBeltReadResult result;
    bool bearbSeen = false;
    readBeltDrive(slots, result.inputs, kVBeltRuns, result.inputs.sectionFlags,
                  [&](std::string_view name, const DLL6Variable& slot, size_t) {
                      if (readBeltDriveFlag(name, slot, result.flags))
                          return;
                      if (name == "BEARB" && !bearbSeen) {
                          bearbSeen = true;
                          result.flags.processingMode1 = slot.Status == 1;
                          result.flags.processingMode2 = slot.Status == 2;
                      }
                  });
    if (result.inputs.bushKind == kVBeltUnsupportedHub) {
        common::showMessage(messages.text(53));
        result.inputs.bushKind = kBoredPulley;
    }
    return result;
}

RibbedReadResult ReadRibbedInputs(common::VariableSlots slots) {
    RibbedReadResult result;
    readBeltDrive(slots, result.inputs, kRibbedRuns, result.inputs.profileFlags,
                  [&](std::string_view name, const DLL6Variable& slot, size_t) {
                      if (readBeltDriveFlag(name, slot, result.flags))
                          return;
                      if (name == "BEARB")
                          result.flags.processingMode1 = slot.Status == 1;
                  });
    if (result.inputs.bushKind == kQDBush) {
        common::showMessage("es wird zylindrisch gew\xE4hlt!");
        result.inputs.bushKind = kBoredPulley;
    }
    return result;
}

TimingReadResult ReadTimingInputs(common::VariableSlots slots, bool updateMode) {
    TimingReadResult result;
    TimingInputs& in = result.inputs;
    readSlots<TimingInputs, kTimingProfileSlots>(slots, in, kTimingRules, kTimingRuns, in.profileFlags,
                                                 [&](std::string_view name, const DLL6Variable& slot, size_t) {
                                                     if (name == "preis")
                                                         result.flags.price = truncated(slot.Wert);
                                                     else if (name == "DEBUG")
                                                         result.flags.debug = truncated(slot.Wert);
                                                     else if (name == "BEARB")
                                                         result.flags.internalMode = slot.Status == 1;
                                                 });
    for (size_t index = 0; index < slots.size(); ++index) {
        const std::string_view name = common::shortName(slots[index]);
        if (name == "Pint")
            in.internalPowerSlot = static_cast<int>(index);
        else if (name == "Bint")
            in.internalWidthSlot = static_cast<int>(index);
    }
    if (!updateMode) {
        in.standardPulleysOnly = 1;
        in.standardLengthsOnly = 1;
    }
    if (in.bushKind == kQDBush) {
        common::showMessage("Scheibenart FREI geht zur Zeit noch nicht, es wird zylindrisch gewaehlt!");
        in.bushKind = kBoredPulley;
    }
    if (result.flags.debug)
        common::showMessage(timingDebugList(in), std::string("Werte aus Formular gelesen"));
    return result;
}

} // namespace engines
