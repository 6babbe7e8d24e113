// The V-belt sections a design may use: twelve groups of check boxes, kept in the table as runs of flags (RTG1 to
// RTG12) and as a readable list (TypRN, TypR1), and the length unit that follows the family of the sections.
#pragma once

#include "dialogs/plain/common/plain_program.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dialogs::plain {

struct ProfileSection {
    const char* wizardLabel;  // the check box in the assistant ("3V/9N")
    const char* profileLabel; // the check box in the section program ("3V")
    const char* listName;     // the name in the list ("Arc Vigor II-3V")
    bool european;
};

struct SectionGroup {
    const char* run;        // "RTG1"
    const char* label;      // the group's label static
    int base;               // label; frame +1, "+" +2, "-" +3, check boxes from +4
    const char* wholeToken; // the list's text for the whole group
    bool banded;            // on the banded-belt tab
    std::vector<ProfileSection> sections;

    int boxId(int k) const { return base + 4 + k; }
};

inline constexpr int kProfileGroupCount = 12;
inline constexpr int kKbGroup = 6; // RTG7, whose size follows the mode
inline constexpr int kMagnaFluxGroup = 10;    // RTG11
inline constexpr int kMagnaKbxFluxGroup = 11; // RTG12

// KeilriemenProfilTabelle: the twelve groups in the order of the runs, the list and the check boxes.
const std::array<SectionGroup, kProfileGroupCount>& KeilriemenProfilTabelle();

// The mode of the chooser, from the status byte of BEARB: 1 full, 2 reduced (the section program only).
enum class ProfileMode { None, Full, Reduced };
ProfileMode profileMode(int bearbStatus, bool reducedAllowed);

// The vars the chooser uses; a run that the table lacks has no index, its flags start at 0 and are never written.
struct ProfileSlots {
    std::optional<int> bearb;
    std::array<std::optional<int>, kProfileGroupCount> runs;
    std::optional<int> typRN, typR1, einhe;
};
ProfileSlots findProfileSlots(const ExchangeSlots& vars);

struct ProfileFlags {
    int kbSize = 7; // 11 in the mode full
    std::array<std::vector<int>, kProfileGroupCount> flags;

    int groupSize(int group) const;
    bool any() const;
};

// LoadProfileFlags: each flag is the value of slot (run + k) truncated to an int; vars beyond the table read 0.
ProfileFlags LoadProfileFlags(const ExchangeSlots& vars, const ProfileSlots& profile, ProfileMode mode);

enum class SectionFamily { None, European, US, Mixed };
SectionFamily sectionFamily(const ProfileFlags& flags);

// The list texts: TypRN and TypR1 ("alle" and empty when every group is whole).
struct SectionListTexts {
    std::string typRN;
    std::string typR1;
};
SectionListTexts sectionListTexts(const ProfileFlags& flags);

// WriteProfileSelection: the flags into the runs and the list into TypRN and TypR1, in place.
void WriteProfileSelection(ExchangeSlots& vars, const ProfileSlots& profile, const ProfileFlags& flags);

// ToggleSectionUnits of the assistant: "mm" with European sections (taper 2 becomes 1.0), "inch" with US sections
// (taper 0 becomes 2.0), in place. 1 and no change when the families are mixed.
int ToggleSectionUnitsWizard(ExchangeSlots& vars, std::optional<int> einhe, std::optional<int> taper, int taperCode,
                             SectionFamily family);

// The lengths the section program converts between inch and mm (each only when its status is 2).
struct ProfileLengths {
    std::array<std::optional<int>, 6> vars; // d1val, d2val, a, lVal, amin, amax
};
ProfileLengths findProfileLengths(const ExchangeSlots& vars);

// ToggleSectionUnits of the section program: converts the lengths when the unit changes. 1 when mixed.
int ToggleSectionUnitsProfile(ExchangeSlots& vars, std::optional<int> einhe, const ProfileLengths& lengths,
                              SectionFamily family);

} // namespace dialogs::plain
