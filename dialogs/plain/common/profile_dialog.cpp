// The section chooser dialog.
#include "dialogs/plain/common/profile_dialog.h"

#include "common/message_sink.h"
#include "common/window/centring.h"

namespace dialogs::plain {
namespace {

using platform::ui::Dialog;

// The section table built once in profile_sections.cpp; every group index below refers into it.
const auto& groups() { return KeilriemenProfilTabelle(); }

// Skipping ids the loaded template lacks lets one procedure serve both users' layouts; a failed
// show is logged, not returned.
void showIf(Dialog& dialog, int id, bool visible) {
    if (dialog.hasControl(id))
        dialog.show(id, visible).logIfFailed();
}

// A missing control or a failed query both read as unchecked.
bool checkedIf(const Dialog& dialog, int id) {
    if (!dialog.hasControl(id))
        return false;
    auto checked = dialog.isChecked(id);
    return checked && *checked;
}

// A missing control or a failed query both read as hidden, which makes showReachableCheckedBoxes
// treat a group with no "-" control as having no way out.
bool shownIf(const Dialog& dialog, int id) {
    if (!dialog.hasControl(id))
        return false;
    auto shown = dialog.isShown(id);
    return shown && *shown;
}

} // namespace

// Only code 109 varies its labels with the user; codes with no case take the default pair.
ProfileTabLabels profileTabLabels(ProfileUser user, int language) {
    switch (language) {
    case 0:
    case 40:
        return {"Einzelriemen", "Kraftb\xE4nder"};
    case 36:
        // The literal is split so the hex escape ends at \xE9; written as one piece, the following
        // "e" characters would be read as further hex digits.
        return {"Courroies", "Courroies jumel\xE9"
                             "es"};
    case 109:
        return user == ProfileUser::Wizard ? ProfileTabLabels{"Correa individual", "Correa multiple"}
                                           : ProfileTabLabels{"Correa indiv.", "Correa m\xFAltiple"};
    case 112:
        return {"Singelremmar", "Kraftband"};
    default:
        return {"single belts", "Kraftbands  "};
    }
}

// Code 112 has no case here and gets the default text.
std::string noSectionMessage(ProfileUser user, int language) {
    switch (language) {
    case 0:
    case 40:
        return "Mindestens 1 Keilriemenprofil mu\xDF gew\xE4hlt werden!";
    case 36:
        return "Il faut choisir au noins une section!";
    case 109:
        return user == ProfileUser::Wizard ? "Debe elegirse como m\xEDnimo un perfil de correa"
                                           : "Debe elegirse como m\xEDnimo un perfil de correa!";
    default:
        return "Please choose one belt section!";
    }
}

// The text depends only on the user, not on the language.
std::string mixedFamiliesMessage(ProfileUser user) {
    return user == ProfileUser::Wizard ? "You can\xB4t choose a European and a US belt section at one time!"
                                       : "You can\xB4t choose a European und a US belt section at one time!";
}

// flags_ must be loaded before ShowProfileChecks and before the tab is shown, because both the box
// checks and the visible box count depend on it.
void KeilriemenProfilDlgProc::init(Dialog& dialog) {
    common::CenterOnDesktop(dialog, 0);
    const ProfileTabLabels labels = profileTabLabels(setup_.user, setup_.language);
    dialog.setText(kSingleTab, labels.single).logIfFailed();
    dialog.setText(kBandedTab, labels.banded).logIfFailed();
    flags_ = LoadProfileFlags(slots_, profile_, setup_.mode);
    ShowProfileChecks(dialog);
    // Reset so that drawItem paints the single-belt tab as the active one.
    bandedActive_ = false;
    ShowEinzelriemenGroups(dialog);
}

// Only the first groupSize(g) boxes are set, so the group whose size follows the mode sets 7 boxes
// outside full mode and 11 in it.
void KeilriemenProfilDlgProc::ShowProfileChecks(Dialog& dialog) {
    for (int g = 0; g < kProfileGroupCount; ++g)
        for (int k = 0; k < flags_.groupSize(g); ++k)
            if (dialog.hasControl(groups()[g].boxId(k)))
                dialog.setCheck(groups()[g].boxId(k), flags_.flags[g][k] != 0).logIfFailed();
}

// Overwrites flags_ from the boxes; a box the template lacks becomes 0, and the result is whether
// any box is still set.
bool KeilriemenProfilDlgProc::ReadProfileChecks(Dialog& dialog) {
    for (int g = 0; g < kProfileGroupCount; ++g)
        for (int k = 0; k < flags_.groupSize(g); ++k)
            flags_.flags[g][k] = checkedIf(dialog, groups()[g].boxId(k)) ? 1 : 0;
    return flags_.any();
}

// The ids from base up to the first box are the group's own controls, such as the heading and its
// "+" (base+2) and "-" (base+3). Boxes at or past groupSize stay hidden even when `visible` is
// true.
void KeilriemenProfilDlgProc::showGroup(Dialog& dialog, int group, bool visible) {
    const SectionGroup& g = groups()[group];
    for (int id = g.base; id < g.boxId(0); ++id)
        showIf(dialog, id, visible);
    for (size_t k = 0; k < g.sections.size(); ++k)
        showIf(dialog, g.boxId(static_cast<int>(k)), visible && static_cast<int>(k) < flags_.groupSize(group));
}

// Groups 0, 1, 3, 4 and 10 are shown whole.
void KeilriemenProfilDlgProc::ShowEinzelriemenGroups(Dialog& dialog) {
    for (int g : {0, 1, 3, 4, 10})
        showGroup(dialog, g, true);
    const SectionGroup& vb = groups()[2];
    showGroup(dialog, 2, true);
    // Of group 2 only boxes 4, 5, 7 and 9 stay visible.
    for (int k : {0, 1, 2, 3, 6, 8, 10})
        showIf(dialog, vb.boxId(k), false);
    // Group 5 is shown whole only in full mode. Reduced mode shows its first two controls and
    // boxes 5 and 6, and mode None hides it entirely.
    const bool full = setup_.mode == ProfileMode::Full;
    showGroup(dialog, 5, full);
    if (setup_.mode == ProfileMode::Reduced) {
        const SectionGroup& aramid = groups()[5];
        showIf(dialog, aramid.base, true);
        showIf(dialog, aramid.base + 1, true);
        showIf(dialog, aramid.boxId(5), true);
        showIf(dialog, aramid.boxId(6), true);
    }
    // Groups 6 to 9 and 11 belong to the banded tab.
    for (int g : {6, 7, 8, 9, 11})
        showGroup(dialog, g, false);
    // This must run after the show calls above, since it reads which boxes they left visible.
    showReachableCheckedBoxes(dialog, false);
}

void KeilriemenProfilDlgProc::ShowKraftbandGroups(Dialog& dialog) {
    for (int g : {0, 1, 2, 3, 4, 5, 10})
        showGroup(dialog, g, false);
    const bool full = setup_.mode == ProfileMode::Full;
    // Groups 6 and 7 are always shown; group 8 is shown except its boxes 0 and 1 outside full
    // mode; groups 9 and 11 are shown only in full mode.
    showGroup(dialog, 6, true);
    showGroup(dialog, 7, true);
    showGroup(dialog, 8, true);
    showIf(dialog, groups()[8].boxId(0), full);
    showIf(dialog, groups()[8].boxId(1), full);
    showGroup(dialog, 9, full);
    showGroup(dialog, 11, full);
    showReachableCheckedBoxes(dialog, true);
}

// A checked box that the mode hides in a group whose "-" is hidden too would refuse the user with no visible way
// out: such a group is shown whole on its tab.
void KeilriemenProfilDlgProc::showReachableCheckedBoxes(Dialog& dialog, bool banded) {
    // Groups of the other tab, and groups whose "-" is visible, are skipped; showGroup still hides
    // boxes at or past groupSize.
    for (int g = 0; g < kProfileGroupCount; ++g) {
        const SectionGroup& group = groups()[g];
        if (group.banded != banded || shownIf(dialog, group.base + 3))
            continue;
        bool hiddenChecked = false;
        for (int k = 0; k < flags_.groupSize(g); ++k)
            hiddenChecked = hiddenChecked || (checkedIf(dialog, group.boxId(k)) && !shownIf(dialog, group.boxId(k)));
        if (hiddenChecked)
            showGroup(dialog, g, true);
    }
}

void KeilriemenProfilDlgProc::confirm(Dialog& dialog) {
    // With nothing checked, an error is shown and the dialog stays open with no slot written.
    if (!ReadProfileChecks(dialog)) {
        common::messageSink().ask(noSectionMessage(setup_.user, setup_.language), std::string(),
                                  common::MessageButtons::Ok, common::MessageIcon::Error);
        return;
    }
    const SectionFamily family = sectionFamily(flags_);
    // Each toggle returns 1 for a Mixed family before writing anything, so a refusal leaves the
    // units, the flags and the list texts as they were.
    const int refused = setup_.user == ProfileUser::Wizard
                            ? ToggleSectionUnitsWizard(slots_, profile_.einhe, setup_.taper, setup_.taperCode, family)
                            : ToggleSectionUnitsProfile(slots_, profile_.einhe, setup_.lengths, family);
    if (refused) {
        common::messageSink().ask(mixedFamiliesMessage(setup_.user), std::string(), common::MessageButtons::Ok,
                                  common::MessageIcon::Error);
        return;
    }
    // Runs only after the units were switched, and writes the flags and both list texts from
    // flags_ as ReadProfileChecks left it.
    WriteProfileSelection(slots_, profile_, flags_);
    pageResult_ = kPageNext;
    dialog.end(1);
}

// Only clicks are handled. The "+" and "-" buttons change only the boxes, and flags_ is read back
// from them on confirm.
void KeilriemenProfilDlgProc::command(Dialog& dialog, int id, platform::ui::Notification code) {
    if (code != platform::ui::Notification::Clicked)
        return;
    if (id == kSingleTab || id == kBandedTab) {
        bandedActive_ = id == kBandedTab;
        if (bandedActive_)
            ShowKraftbandGroups(dialog);
        else
            ShowEinzelriemenGroups(dialog);
        // Both tabs are repainted, since drawItem draws each one differently depending on
        // bandedActive_.
        dialog.invalidate(kSingleTab).logIfFailed();
        dialog.invalidate(kBandedTab).logIfFailed();
        return;
    }
    // Next counts only for the wizard and OK only for the section program, so each user's other
    // button does nothing here.
    if ((setup_.user == ProfileUser::Wizard && id == kWizardNext) ||
        (setup_.user == ProfileUser::Profile && id == kProfileOk)) {
        confirm(dialog);
        return;
    }
    if (setup_.user == ProfileUser::Wizard && id == kWizardBack) {
        pageResult_ = kPageBack;
        dialog.end(0);
        return;
    }
    if (id == platform::ui::IDCANCEL) {
        pageResult_ = kPageCancel;
        dialog.end(0);
        return;
    }
    for (int g = 0; g < kProfileGroupCount; ++g) {
        const SectionGroup& group = groups()[g];
        if (id != group.base + 2 && id != group.base + 3)
            continue;
        // "+" (base+2) checks boxes from `first` on, while "-" (base+3) always clears from box 0
        // up to groupSize.
        const bool set = id == group.base + 2;
        int first = 0;
        // The section program's "+" of the KB group of Arc Vigor II takes SPB to 8V outside the mode full.
        if (set && g == 8 && setup_.user == ProfileUser::Profile && setup_.mode != ProfileMode::Full)
            first = 2;
        for (int k = first; k < flags_.groupSize(g); ++k)
            if (dialog.hasControl(group.boxId(k)))
                dialog.setCheck(group.boxId(k), set).logIfFailed();
        return;
    }
}

void KeilriemenProfilDlgProc::drawItem(Dialog& dialog, const platform::ui::DrawItem& item) {
    // Only the two tab buttons are drawn here, and only when a canvas is given.
    if (!item.canvas || (item.controlId != kSingleTab && item.controlId != kBandedTab))
        return;
    using namespace platform::canvas;
    Canvas& canvas = *item.canvas;
    const Rect& r = item.rect;
    canvas.fillRect(r, Brush::solid({192, 192, 192}));
    canvas.selectPen(Pen{PenStyle::Solid, 2, {255, 255, 255}});
    // A tab is active when whether it is the banded one matches bandedActive_.
    const bool active = (item.controlId == kBandedTab) == bandedActive_;
    // The active tab's left and top edges start at top+1; the inactive one starts at top+4 and
    // gets a bottom line, so it looks set back.
    if (active) {
        canvas.moveTo(r.left + 1, r.bottom);
        canvas.lineTo(r.left + 1, r.top + 1);
        canvas.lineTo(r.right, r.top + 1);
    } else {
        canvas.moveTo(r.left + 1, r.bottom - 1);
        canvas.lineTo(r.right, r.bottom - 1);
        canvas.moveTo(r.left + 1, r.bottom);
        canvas.lineTo(r.left + 1, r.top + 4);
        canvas.lineTo(r.right, r.top + 4);
    }
    canvas.setBkMode(BkMode::Transparent);
    canvas.setTextColor({128, 128, 128});
    // The text sits 10 pixels in and about 7 above the middle: a rect with top 0 and bottom 20
    // puts it at y = 3.
    canvas.textOut(r.left + 10, r.top + (r.bottom - r.top) / 2 - 7, item.text);
}

} // namespace dialogs::plain
