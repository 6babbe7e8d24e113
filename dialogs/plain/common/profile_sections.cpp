// The V-belt section groups and what the chooser writes.
#include "dialogs/plain/common/profile_sections.h"

#include "dialogs/plain/common/exchange_names.h"

#include "common/int_conversion.h"
#include "dialog_ids/KEILRIEMEN_EINGABE.h"

#include <algorithm>
#include <deque>

namespace dialogs::plain {
namespace {

namespace ids = dialog_ids::keilriemen_eingabe;

// Pairs each label pair with the next name, prefixed, and flags the first `european` sections as
// European. Example: prefix "KB-" with 4 makes "KB-SPZ" to "KB-SPC" European and "KB-3V" onward
// not. `names` must hold at least as many entries as `labels`, since the iterator is advanced
// without a check.
std::vector<ProfileSection> prefixed(const char* prefix, std::vector<std::pair<const char*, const char*>> labels,
                                     std::initializer_list<const char*> names, int european) {
    std::vector<ProfileSection> sections;
    int k = 0;
    auto name = names.begin();
    for (const auto& [wizard, profile] : labels) {
        // The list names are kept alive for the program's run with the table.
        static std::deque<std::string> keep;
        keep.push_back(std::string(prefix) + *name++);
        sections.push_back({wizard, profile, keep.back().c_str(), k++ < european});
    }
    return sections;
}

const std::vector<std::pair<const char*, const char*>> kSevenSingle{{"SPZ", "SPZ"},  {"SPA", "SPA"},  {"SPB", "SPB"},
                                                                    {"SPC", "SPC"},  {"3V/9N", "3V"}, {"5V/15N", "5V"},
                                                                    {"8V/25N", "8V"}};
// Differs from kSevenSingle only in the letter after the US sizes.
const std::vector<std::pair<const char*, const char*>> kSevenBanded{{"SPZ", "SPZ"},  {"SPA", "SPA"},  {"SPB", "SPB"},
                                                                    {"SPC", "SPC"},  {"3V/9J", "3V"}, {"5V/15J", "5V"},
                                                                    {"8V/25J", "8V"}};

// Twelve groups in the order of the indexes the dialog uses, groups 6 to 9 and 11 being the banded
// ones. The strings ending in a comma have the same shape as the list entries sectionListTexts
// joins.
std::array<SectionGroup, kProfileGroupCount> makeTable() {
    const auto seven = {"SPZ", "SPA", "SPB", "SPC", "3V", "5V", "8V"};
    return {{
        {kProfileNames("RTG1"), "SK DIN/ISO", ids::kGroup1Heading, "SK-DIN,", false,
         prefixed("", {{"SPZ", "SPZ"}, {"SPA", "SPA"}, {"SPB", "SPB"}, {"SPC", "SPC"}}, {"SPZ", "SPA", "SPB", "SPC"},
                  4)},
        {kProfileNames("RTG2"), "SK USA", ids::kGroup2Heading, "SK-USA,", false,
         prefixed("", {{"3V/9N", "3V"}, {"5V/15N", "5V"}, {"8V/25N", "8V"}}, {"3V", "5V", "8V"}, 0)},
        {kProfileNames("RTG3"), "VB", ids::kGroup3Heading, "VB,", false,
         prefixed("",
                  {{"5", "5"},
                   {"Y/6", "Y"},
                   {"8", "8"},
                   {"Z/10", "Z"},
                   {"A/13", "A"},
                   {"B/17", "B"},
                   {"20", "20"},
                   {"C/22", "C"},
                   {"25", "25"},
                   {"D/32", "D"},
                   {"E/40", "E"}},
                  {"5", "Y", "8", "Z", "A/4L", "B", "20", "C", "25", "D", "E"}, 0)},
        {kProfileNames("RTG4"), "U-NV", ids::kGroup4Heading, "Ultra-NV,", false,
         prefixed("",
                  {{"XPZ", "XPZ"},
                   {"XPA", "XPA"},
                   {"XPB", "XPB"},
                   {"XPC", "XPC"},
                   {"3VX", "3VX"},
                   {"5VX", "5VX"},
                   {"ZX/X10", "ZX"},
                   {"AX/X13", "AX"},
                   {"BX/X17", "BX"},
                   {"CX/X22", "CX"}},
                  {"XPZ", "XPA", "XPB", "XPC", "3VX", "5VX", "ZX", "AX", "BX", "CX"}, 4)},
        {kProfileNames("RTG5"), "Arc Vigor II", ids::kGroup5Heading, "DW II,", false,
         prefixed("Arc Vigor II-", kSevenSingle, seven, 4)},
        {kProfileNames("RTG6"), "Aramid KR", ids::kGroup6Heading, "AKR,", false,
         prefixed("Aramid-", kSevenSingle, seven, 4)},
        {kProfileNames("RTG7"), "KB", ids::kGroup7Heading, "KB,", true,
         prefixed("KB-",
                  {{"SPZ", "SPZ"},
                   {"SPA", "SPA"},
                   {"SPB", "SPB"},
                   {"SPC", "SPC"},
                   {"3V/9J", "3V"},
                   {"5V/15J", "5V"},
                   {"8V/25J", "8V"},
                   {"A/HA", "A"},
                   {"B/HB", "B"},
                   {"C/HC", "C"},
                   {"D/HD", "D"}},
                  {"SPZ", "SPA", "SPB", "SPC", "3V", "5V", "8V", "A", "B", "C", "D"}, 4)},
        {kProfileNames("RTG8"), "KBX", ids::kGroup8Heading, "KBX,", true,
         prefixed("KBX-", {{"XPB", "XPB"}, {"3VX/9JX", "3VX"}, {"5VX/15JX", "5VX"}, {"AX/HAX", "AX"}, {"BX/HBX", "BX"}},
                  {"XPB", "3VX", "5VX", "AX", "BX"}, 1)},
        {kProfileNames("RTG9"), "Arc Vigor II KB", ids::kGroup9Heading, "DW II KB,", true,
         prefixed("Arc Vigor II KB-", kSevenBanded, seven, 4)},
        {kProfileNames("RTG10"), "Aramid KB", ids::kGroup10Heading, "AKB,", true,
         prefixed("Aramid KB-", {{"SPB", "SPB"}, {"SPC", "SPC"}, {"3V/9J", "3V"}, {"5V/15J", "5V"}, {"8V/25J", "8V"}},
                  {"SPB", "SPC", "3V", "5V", "8V"}, 2)},
        {kProfileNames("RTG11"), "M Flux", ids::kGroup11Heading, "Magna Flux,", false,
         prefixed("Magna Flux ",
                  {{"XPZ", "XPZ"}, {"XPA", "XPA"}, {"XPB", "XPB"}, {"XPC", "XPC"}, {"3VX", "3VX"}, {"5VX", "5VX"}},
                  {"XPZ", "XPA", "XPB", "XPC", "3VX", "5VX"}, 4)},
        {kProfileNames("RTG12"), "M KBX-Flux", ids::kGroup12Heading, "Magna KBX-Flux,", true,
         prefixed("Magna KBX-Flux ", {{"XPB", "XPB"}, {"3VX", "3VX"}, {"5VX", "5VX"}}, {"XPB", "3VX", "5VX"}, 1)},
    }};
}

// A value toInt cannot convert counts as unset.
int flagOf(double value) { return common::toInt(value).value_or(0); }

// A list shorter than kTypRNSplit characters goes wholly into TypRN.
constexpr size_t kTypRNSplit = 50;
// The most characters StoreVarText keeps, one byte being left for the NUL.
constexpr size_t kTextField = sizeof(DLL6Variable::Text) - 1;

} // namespace

const std::array<SectionGroup, kProfileGroupCount>& KeilriemenProfilTabelle() {
    // Built once on first use; the references returned and the list names from prefixed live for
    // the rest of the run.
    static const std::array<SectionGroup, kProfileGroupCount> table = makeTable();
    return table;
}

// Status 1 gives Full, status 2 gives Reduced only when allowed, and every other case, including 2
// when not allowed, gives None.
ProfileMode profileMode(int bearbStatus, bool reducedAllowed) {
    if (bearbStatus == 1)
        return ProfileMode::Full;
    if (bearbStatus == 2 && reducedAllowed)
        return ProfileMode::Reduced;
    return ProfileMode::None;
}

// BEARB and einhe take the first slot of their name and TypRN and TypR1 the last. Each group's run
// index is the first of consecutive slots, one per section.
ProfileSlots findProfileSlots(const ExchangeSlots& vars) {
    using common::SlotChoice;
    ProfileSlots profile;
    profile.bearb = vars.find(kProfileNames("BEARB"), SlotChoice::First);
    for (int g = 0; g < kProfileGroupCount; ++g)
        profile.runs[g] = vars.find(KeilriemenProfilTabelle()[g].run, SlotChoice::First);
    profile.typRN = vars.find(kProfileNames("TypRN"), SlotChoice::Last);
    profile.typR1 = vars.find(kProfileNames("TypR1"), SlotChoice::Last);
    profile.einhe = vars.find(kProfileNames("einhe"), SlotChoice::First);
    return profile;
}

int ProfileFlags::groupSize(int group) const {
    // The size of the group named kKbGroup follows the mode through kbSize; every other group uses
    // its full section count.
    return group == kKbGroup ? kbSize : static_cast<int>(KeilriemenProfilTabelle()[group].sections.size());
}

bool ProfileFlags::any() const {
    for (int g = 0; g < kProfileGroupCount; ++g)
        for (int k = 0; k < groupSize(g); ++k)
            if (flags[g][k])
                return true;
    return false;
}

ProfileFlags LoadProfileFlags(const ExchangeSlots& vars, const ProfileSlots& profile, ProfileMode mode) {
    ProfileFlags result;
    // Full mode reads all 11 sections of that group and every other mode 7, so a reduced run never
    // reads or writes its last four slots.
    result.kbSize = mode == ProfileMode::Full ? 11 : 7;
    for (int g = 0; g < kProfileGroupCount; ++g) {
        // flags always gets every section of the group, so later index use up to the section count
        // stays in range; a group with no run slot stays all zeros.
        result.flags[g].assign(KeilriemenProfilTabelle()[g].sections.size(), 0);
        if (!profile.runs[g])
            continue;
        for (int k = 0; k < result.groupSize(g); ++k) {
            // Example: a run at slot 40 for group 0 reads slots 40 to 43; any slot past the table
            // reads as 0.
            const std::optional<int> index = *profile.runs[g] + k;
            result.flags[g][k] = vars.has(index) ? flagOf(vars.value(index)) : 0;
        }
    }
    return result;
}

// Example: "KB-SPZ" (European) together with "KB-3V" (not) gives Mixed; nothing set gives None.
SectionFamily sectionFamily(const ProfileFlags& flags) {
    bool european = false;
    bool us = false;
    for (int g = 0; g < kProfileGroupCount; ++g)
        for (int k = 0; k < flags.groupSize(g); ++k)
            if (flags.flags[g][k])
                (KeilriemenProfilTabelle()[g].sections[k].european ? european : us) = true;
    if (european && us)
        return SectionFamily::Mixed;
    return european ? SectionFamily::European : us ? SectionFamily::US : SectionFamily::None;
}

// A fully set group contributes its group string and any other group its set names. When every
// group is whole the result is "alle" with an empty rest, and when nothing is set both texts are
// empty.
SectionListTexts sectionListTexts(const ProfileFlags& flags) {
    bool everything = true;
    std::string list;
    for (int g = 0; g < kProfileGroupCount; ++g) {
        const SectionGroup& group = KeilriemenProfilTabelle()[g];
        bool whole = true;
        for (int k = 0; k < flags.groupSize(g); ++k)
            whole = whole && flags.flags[g][k] != 0;
        everything = everything && whole;
        if (whole) {
            list += group.wholeToken;
            continue;
        }
        for (int k = 0; k < flags.groupSize(g); ++k)
            if (flags.flags[g][k])
                list += std::string(group.sections[k].listName) + ",";
    }
    if (everything)
        return {"alle", ""};
    if (list.empty())
        return {};
    // The final comma becomes the closing point.
    list.back() = '.';
    if (list.size() < kTypRNSplit)
        return {list, ""};
    // Example: a 70-character list whose last comma within the first 50 is at 45 gives 46
    // characters to TypRN and 24 to TypR1; with no such comma it is cut at 50.
    const size_t comma = list.rfind(',', kTypRNSplit - 1);
    const size_t cut = comma == std::string::npos ? kTypRNSplit : comma + 1;
    SectionListTexts texts{list.substr(0, cut), list.substr(cut)};
    // A rest longer than the text field ends at the last whole name that fits, with the closing point.
    if (texts.typR1.size() > kTextField) {
        const size_t last = texts.typR1.rfind(',', kTextField - 1);
        // Without a comma in reach the rest is cut at the field size and its last character
        // becomes the point.
        texts.typR1.resize(last == std::string::npos ? kTextField : last + 1);
        texts.typR1.back() = '.';
    }
    return texts;
}

// Run slots are written in place, only up to groupSize, and a group with no run slot is skipped;
// then both list texts are written, each cut to its field by StoreVarText.
void WriteProfileSelection(ExchangeSlots& vars, const ProfileSlots& profile, const ProfileFlags& flags) {
    for (int g = 0; g < kProfileGroupCount; ++g) {
        if (!profile.runs[g])
            continue;
        for (int k = 0; k < flags.groupSize(g); ++k)
            vars.StoreVarValue(*profile.runs[g] + k, flags.flags[g][k]);
    }
    const SectionListTexts texts = sectionListTexts(flags);
    vars.StoreVarText(profile.typRN, texts.typRN);
    vars.StoreVarText(profile.typR1, texts.typR1);
}

// Returns 1 for Mixed and writes nothing. European sets "mm" and, with taperCode 2, the taper slot
// to 1; US sets "inch" and, with taperCode 0, the taper slot to 2; None changes nothing and
// returns 0.
int ToggleSectionUnitsWizard(ExchangeSlots& vars, std::optional<int> einhe, std::optional<int> taper, int taperCode,
                             SectionFamily family) {
    if (family == SectionFamily::Mixed)
        return 1;
    if (family == SectionFamily::European) {
        vars.StoreVarText(einhe, "mm");
        if (taperCode == 2)
            vars.StoreVarValue(taper, 1.0);
    } else if (family == SectionFamily::US) {
        vars.StoreVarText(einhe, "inch");
        if (taperCode == 0)
            vars.StoreVarValue(taper, 2.0);
    }
    return 0;
}

ProfileLengths findProfileLengths(const ExchangeSlots& vars) {
    ProfileLengths lengths;
    // The names are in slot order; the loop runs over lengths.vars, so this array must be at least
    // that long.
    const char* names[] = {"d1val", "d2val", "a", "lVal", "amin", "amax"};
    for (size_t k = 0; k < lengths.vars.size(); ++k)
        lengths.vars[k] = vars.find(names[k], common::SlotChoice::First);
    return lengths;
}

int ToggleSectionUnitsProfile(ExchangeSlots& vars, std::optional<int> einhe, const ProfileLengths& lengths,
                              SectionFamily family) {
    if (family == SectionFamily::Mixed)
        return 1;
    if (family == SectionFamily::None)
        return 0;
    const bool european = family == SectionFamily::European;
    // Only lengths whose slot exists and whose status is 2 are scaled in place; the others keep
    // their value.
    auto convert = [&](double factor) {
        for (const std::optional<int>& slot : lengths.vars)
            if (vars.has(slot) && vars.status(slot) == 2)
                vars.StoreVarValue(slot, vars.value(slot) * factor);
    };
    // Example: unit "mm" with US sections and d1val 100 at status 2 gives d1val 3.937 and "inch";
    // "inch" with European sections multiplies by 25.4 and sets "mm".
    std::string unit = vars.text(einhe);
    if (unit == "inch" && european) {
        convert(25.4);
        // The lengths are now in mm: the steps below see the unit they are in.
        unit = "mm";
    }
    // Unit "mm" with European sections needs no conversion and only rewrites "mm".
    if (unit == "mm") {
        if (!european)
            convert(0.03937007874015748);
        vars.StoreVarText(einhe, european ? "mm" : "inch");
        return 0;
    }
    // Reached for "inch" with US sections and for any other unit text, including a missing einhe:
    // nothing is converted and only the unit is written.
    vars.StoreVarText(einhe, european ? "mm" : "inch");
    return 0;
}

} // namespace dialogs::plain
