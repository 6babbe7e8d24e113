// The section chooser dialog (KEILRIEMEN_EINGABE): page 3 of the V-belt assistant and the section program.
#pragma once

#include "dialog_ids/KEILRIEMEN_EINGABE.h"
#include "dialogs/plain/common/profile_sections.h"
#include "platform/ui/dialog.h"

namespace dialogs::plain {

// Where the chooser runs: it decides the buttons, the labels, the messages and the unit rule.
enum class ProfileUser { Wizard, Profile };

// Control ids of the chooser besides the groups'.
using dialog_ids::keilriemen_eingabe::kBandedTab;
using dialog_ids::keilriemen_eingabe::kSingleTab;
inline constexpr int kWizardNext = dialog_ids::keilriemen_eingabe::kNext;
inline constexpr int kWizardBack = dialog_ids::keilriemen_eingabe::kBack;
inline constexpr int kProfileOk = dialog_ids::keilriemen_eingabe::kOk;

// The page results of the assistant.
inline constexpr int kPageNext = 4000;
inline constexpr int kPageBack = 4001;
inline constexpr int kPageCancel = 4003;

struct ProfileTabLabels {
    std::string single;
    std::string banded;
};
ProfileTabLabels profileTabLabels(ProfileUser user, int language);
std::string noSectionMessage(ProfileUser user, int language);
std::string mixedFamiliesMessage(ProfileUser user);

// KeilriemenProfilDlgProc.
class KeilriemenProfilDlgProc : public platform::ui::DialogProcedure {
public:
    struct Setup {
        ProfileUser user = ProfileUser::Profile;
        ProfileMode mode = ProfileMode::None;
        int language = 0;
        int taperCode = 0;        // the assistant's unit rule
        std::optional<int> taper; // the assistant's taper slot
        ProfileLengths lengths;   // the section program's lengths
    };

    KeilriemenProfilDlgProc(ExchangeSlots& vars, const ProfileSlots& profile, Setup setup)
        : slots_(vars), profile_(profile), setup_(std::move(setup)) {}

    int pageResult() const { return pageResult_; }

    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;
    void drawItem(platform::ui::Dialog& dialog, const platform::ui::DrawItem& item) override;

private:
    void ShowProfileChecks(platform::ui::Dialog& dialog);
    bool ReadProfileChecks(platform::ui::Dialog& dialog);
    void ShowEinzelriemenGroups(platform::ui::Dialog& dialog);
    void ShowKraftbandGroups(platform::ui::Dialog& dialog);
    void showGroup(platform::ui::Dialog& dialog, int group, bool visible);
    void showReachableCheckedBoxes(platform::ui::Dialog& dialog, bool banded);
    void confirm(platform::ui::Dialog& dialog);

    ExchangeSlots& slots_;
    ProfileSlots profile_;
    Setup setup_;
    ProfileFlags flags_;
    bool bandedActive_ = false;
    int pageResult_ = kPageNext;
};

} // namespace dialogs::plain
