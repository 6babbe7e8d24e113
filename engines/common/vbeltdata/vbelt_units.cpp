// The unit decision by the enabled sections and the conversions of inputs and solutions.
#include "engines/common/vbeltdata/vbelt_units.h"

#include "engines/common/vbeltdata/section_lists.h"

namespace engines {

namespace {

using vbelt_detail::rowOf;
using vbelt_detail::rowsBySection;
using vbelt_detail::SectionValue;

// Only membership matters for these lists, so the entry carries no value.
struct SectionList {
    std::string_view sections;
};
// Sections whose enabled flag makes ChooseVBeltUnits treat lengths as inch.
constexpr SectionList kInchSections[] = {
    {"SK_3V, SK_5V, SK_8V, UNV_3V, UNV_5V, DW_3V, DW_5V, DW_8V, AKR_3V, AKR_5V, AKR_8V, KB_3V, KB_5V, KB_8V, KBX_3V, "
     "KBX_5V, DWK_3V, DWK_5V, DWK_8V, AKB_3V, AKB_5V, AKB_8V, 3VX, 5VX, HKBXV_3, HKBXV_5"}};
constexpr auto kInchSectionRow = rowsBySection(kInchSections);
constexpr SectionList kClassicalSections[] = {
    {"VB_5, VB_6, VB_8, VB_10, VB_13, VB_17, VB_20, VB_22, VB_25, VB_32, VB_40, UNV_10, UNV_13, UNV_17, UNV_22, KB_A, "
     "KB_B, KB_C, KB_D, KBX_AX, KBX_BX"}};
constexpr auto kClassicalSectionRow = rowsBySection(kClassicalSections);

// inch
constexpr SectionValue kInchLengthCorrections[] = {
    {1.3, "VB_13, UNV_13"},
    {1.8, "VB_17, UNV_17"},
    {2.9, "VB_22, UNV_22"},
    {3.3, "VB_32"},
};
constexpr auto kInchLengthCorrectionRow = rowsBySection(kInchLengthCorrections);

// Only positions present in both the flags and the row map are checked, so a shorter flag span
// tests only its first sections. Any non-zero flag counts as enabled.
bool anyFlagSet(std::span<const int> flags, const vbelt_detail::SectionRows& listed) {
    const std::size_t count = flags.size() < listed.size() ? flags.size() : listed.size();
    for (std::size_t section = 0; section < count; ++section)
        if (flags[section] != 0 && listed[section] >= 0)
            return true;
    return false;
}

} // namespace

bool HasInchSection(std::span<const int> flags) { return anyFlagSet(flags, kInchSectionRow); }

bool HasClassicalSection(std::span<const int> flags) { return anyFlagSet(flags, kClassicalSectionRow); }

// A classical section also switches lengths to inch. Flags for VB_13 alone give both members true,
// SK_3V alone gives only the first, and neither gives both false.
VBeltUnitChoice ChooseVBeltUnits(std::span<const int> flags) {
    const bool classical = HasClassicalSection(flags);
    return {HasInchSection(flags) || classical, classical};
}

// Values are in inch. Unlisted sections, for example VB_20, get 0.
double InchLengthCorrection(int section) {
    const int row = rowOf(kInchLengthCorrectionRow, section);
    return row < 0 ? 0.0 : kInchLengthCorrections[row].value;
}

// Each call scales in place, so a second call on the same fields converts them twice. Power, the
// widths bbval, w1val, w2val, the force and the torque are converted in every case; the first
// length group only when lengthsInInch is set.
void InputsToMetric(const VBeltInputFields& inputs, const VBeltUnitChoice& choice) {
    inputs.P *= units::kHpToKw;
    if (choice.lengthsInInch)
        for (double* length : {&inputs.a, &inputs.d1val, &inputs.d2val, &inputs.amax, &inputs.amin, &inputs.lVal})
            *length *= units::kInchToMm;
    for (double* length : {&inputs.bbval, &inputs.w1val, &inputs.w2val})
        *length *= units::kInchToMm;
    inputs.abval *= units::kLbfToN;
    inputs.M1 *= units::kLbfFtToNm;
}

// lwst is converted to inch before the correction is subtracted, because the correction table is
// in inch. The correction applies only when lengths are in inch and a classical section is
// enabled.
void SolutionToImperial(const VBeltSolutionFields& s, const VBeltUnitChoice& choice) {
    if (choice.lengthsInInch) {
        for (double* length : {&s.dw1, &s.dw2, &s.theoreticalLength, &s.lwst, &s.ltrum, &s.anom})
            *length *= units::kMmToInch;
        if (choice.classicalSection)
            s.lwst -= InchLengthCorrection(s.section);
    }
    s.v *= units::kMpsToFtPerMin;
    for (double* force : {&s.T, &s.Fp, &s.sa, &s.sadyn})
        *force *= units::kNToLbf;
    s.designPower *= units::kKwToHp;
    s.PN *= units::kKwToHp;
    // These are converted whatever the length choice.
    for (double* length : {&s.Ea, &s.EaEin, &s.R, &s.REin, &s.b2})
        *length *= units::kMmToInch;
    s.gewic *= units::kWeightFactor;
}

} // namespace engines
