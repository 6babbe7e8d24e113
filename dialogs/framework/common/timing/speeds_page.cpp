// The speeds and ratio page of the assistant and of RIROVAVE.
#include "dialogs/framework/common/timing/speeds_page.h"

#include "common/message_sink.h"
#include "dialogs/framework/common/control_reads.h"
#include "platform/base/numbers.h"

#include <cmath>

namespace tbassist {
namespace {

using namespace speeds_control;
using platform::formatC;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::Notification;

using dialogs::framework::isChecked;
using dialogs::framework::selectionOf;
using dialogs::framework::textOf;

// The shortest form of a number with up to 15 significant digits, as the page's fields show it.
std::string shortest(double value) { return formatC("%.15g", value); }

// sscanf "%d" and "%lf" of a list's edit: nothing when no number starts the text.
std::optional<int> scanInt(std::string_view text) {
    // The prefix check only decides whether a number starts the text; the value itself comes from
    // atolC of the text as typed, without the decimal-point conversion. So "36" gives 36 and "x36"
    // gives nothing.
    const auto parsed = platform::parseNumberPrefix(text);
    if (!parsed)
        return std::nullopt;
    return static_cast<int>(platform::atolC(text));
}
std::optional<double> scanDouble(std::string_view text) {
    // Unlike scanInt, the text is passed through withDecimalPoint before parsing, and the parsed
    // value is returned directly.
    const auto parsed = platform::parseNumberPrefix(platform::withDecimalPoint(text));
    if (!parsed)
        return std::nullopt;
    return parsed->value;
}

// The whole part of x rounded to two decimals first.
int wholeOfTwoDecimals(double x) { return static_cast<int>(std::trunc(std::floor(x * 100 + 0.5) / 100)); }

// Checks the radio of a mode among a pulley's four from its first: no data (mode 0), exact (3), minimal (1),
// maximal (2). A mode outside these (a form's value) checks none, and the mode update then keeps it.
void checkModeRadio(Dialog& dialog, int first, int mode) {
    // Maps a mode to its radio's offset from `first`: mode 0 to 0 (no data), 3 to 1 (exact), 1 to
    // 2 (minimal), 2 to 3 (maximal). The range test comes before the index, so a mode such as 5
    // never reads past the table and leaves all four radios unchecked.
    static constexpr int kOffsets[] = {0, 2, 3, 1};
    for (int k = 0; k < 4; ++k)
        (void)dialog.setCheck(first + k, mode >= 0 && mode <= 3 && kOffsets[mode] == k);
}

// The mode of the checked radio of a pulley's four, or nothing when none is checked.
std::optional<int> checkedMode(const Dialog& dialog, int first) {
    // The inverse of kOffsets in checkModeRadio: radio k gives kModes[k], and the first checked
    // radio wins.
    static constexpr int kModes[] = {0, 3, 1, 2};
    for (int k = 0; k < 4; ++k)
        if (isChecked(dialog, first + k))
            return kModes[k];
    return std::nullopt;
}

// True only when both pulleys are minimal or both are maximal. Only then does commit carry a typed
// diameter or tooth count over to the other pulley through i.
bool sameLimitModes(const SpeedFields& f) { return (f.mode1 == 1 && f.mode2 == 1) || (f.mode1 == 2 && f.mode2 == 2); }

} // namespace

// An empty caption falls back to the setup's title. The box has only an OK button, and its answer
// is not used.
void SpeedsPage::error(std::string_view text, const std::string& caption) const {
    common::messageSink().ask(text, caption.empty() ? s_.title : caption, common::MessageButtons::Ok,
                              common::MessageIcon::Error);
}

// Ignores the profile code: every query uses the drive's taper choice.
int SpeedsPage::pulleyTableTaper(int) const { return s_.drive.taper; }

// The old flag is restored rather than cleared. A setText nested inside another page step
// therefore does not end the suppression early. command drops every Change notification while the
// flag is set, so the page's own writes never re-enter speedChanged.
void SpeedsPage::setText(Dialog& dialog, int id, const std::string& text) {
    // The page's own writes raise change notifications; the cascade ends after the step that made them.
    const bool before = settingText_;
    settingText_ = true;
    (void)dialog.setText(id, text);
    settingText_ = before;
}

// Copies i, n1, n2 and the tolerances from the drive rounded by round4, fills the edits, then sets
// up modes, tolerances and lists. The order matters: recomputeTolerances needs f_ filled, and
// updateModes and exact need the lists and radios in place.
void SpeedsPage::init(Dialog& dialog) {
    DriveData& drive = s_.drive;
    f_.i = round4(drive.i);
    f_.n1 = round4(drive.n1);
    f_.n2 = round4(drive.n2);
    f_.plus = round4(drive.iplusIn);
    f_.minus = round4(drive.iminIn);
    // Only the drive's pulley values are zeroed here; f_ keeps whatever pulley values it already
    // holds.
    if (s_.pulleys == Pulleys::Cleared) {
        // The pulleys of an earlier visit are not restored.
        drive.d1 = drive.d2 = 0;
        drive.z1 = drive.z2 = drive.mode1 = drive.mode2 = 0;
    } else {
        f_.d1 = drive.d1, f_.d2 = drive.d2, f_.z1 = drive.z1, f_.z2 = drive.z2;
        f_.mode1 = drive.mode1, f_.mode2 = drive.mode2;
    }
    // The profile box shows TypRN followed directly by TypR1.
    setText(dialog, kProfiles, drive.TypRN + drive.TypR1);
    setText(dialog, kD1, formatC("%.2lf", f_.d1));
    setText(dialog, kD2, formatC("%.2lf", f_.d2));
    setText(dialog, kZ1, formatC("%d", f_.z1));
    setText(dialog, kZ2, formatC("%d", f_.z2));
    checkModeRadio(dialog, kPulley1, f_.mode1);
    checkModeRadio(dialog, kPulley2, f_.mode2);
    // The exact radios and the four list edits start disabled. setUpPulleyLists enables the exact
    // radios only when the profiles share a pitch group, and updateModes enables the edits once a
    // pulley has a mode.
    for (int id : {kPulley1 + 1, kPulley2 + 1, kD1, kD2, kZ1, kZ2})
        (void)dialog.enable(id, false);
    (void)dialog.setCheck(kPercent, true);
    (void)dialog.setCheck(kRange, false);
    // Every visit starts in percent mode. recomputeTolerances then derives the driven speed range
    // from n1, i and the tolerances.
    percentMode(dialog, true);
    recomputeTolerances(dialog);
    setUpPulleyLists(dialog);
    showGiven(dialog);
    showFields(dialog);
    // With the form's pulleys, updateModes reads the radios just checked into f_. If either pulley
    // is exact, exact() takes i from the teeth when both are exact.
    if (s_.pulleys == Pulleys::Kept) {
        updateModes(dialog);
        if (f_.mode1 == 3 || f_.mode2 == 3)
            exact(dialog);
    }
}

// Resets every field and the speed range, sets the ratio to 0.000001, and puts both pulleys on "no
// data" with the exact radios and list edits disabled. The given boxes keep their state.
void SpeedsPage::showDefaults(Dialog& dialog) {
    f_ = {};
    f_.i = 0.000001;
    n2Min_ = n2Max_ = 0;
    checkModeRadio(dialog, kPulley1, 0);
    checkModeRadio(dialog, kPulley2, 0);
    for (int id : {kPulley1 + 1, kPulley2 + 1, kD1, kD2, kZ1, kZ2})
        (void)dialog.enable(id, false);
    showGiven(dialog);
    showFields(dialog);
}

// Returns silently, with no lists and pitchKnown_ left false, when ProfileNames fails, when fewer
// than one or more than three profiles are ticked, or when the ticked profiles share no pitch
// group.
void SpeedsPage::setUpPulleyLists(Dialog& dialog) {
    DriveData& drive = s_.drive;
    if (drive.ProfileNames() == 0)
        return;
    if (drive.profileCodes.empty() || drive.profileCodes.size() > 3)
        return;
    const std::optional<int> group = sharedPitchGroup(drive.profileCodes);
    if (!group)
        return;
    pitchGroupFound(drive.profileCodes, *group);
    // Only the first profile code chooses the pulley table.
    const int code = drive.profileCodes.front();
    PulleyTable pulleys;
    // A profile without a pulley table still enables the radios and sets pitchKnown_. Its lists
    // stay empty, but commit can still convert between teeth and diameters through the pitch.
    if (!hasNoPulleyTable(code)) {
        const int taper = pulleyTableTaper(code);
        pulleyTableChosen(code, taper);
        const std::optional<PulleyTable> loaded = LoadPulleyTable(code, taper, dialogs::framework::languageCodeOf(s_.sprachIndex));
        // A catalogue fault was reported; the page goes on without pulley lists.
        if (!loaded)
            return;
        pulleys = *loaded;
    }
    // kPulley1's minimal and maximal radios are not in this list.
    for (int id : {kPulley2, kPulley2 + 2, kPulley2 + 3, kPulley2 + 1, kPulley1 + 1})
        (void)dialog.enable(id, true);
    // Each table entry goes into both pulleys' lists in the same order. listSelected relies on
    // this to treat one index as the same pulley in the diameter and teeth lists.
    for (double d : pulleys.diameters) {
        (void)dialog.addString(kD1, formatC("%.2lf", d));
        (void)dialog.addString(kD2, formatC("%.2lf", d));
    }
    for (int z : pulleys.teeth) {
        (void)dialog.addString(kZ1, formatC("%d", z));
        (void)dialog.addString(kZ2, formatC("%d", z));
    }
    // Gates every teeth-to-diameter and diameter-to-teeth conversion in commit.
    pitchKnown_ = true;
}

// Reads the bound edits. While the user types, a text that is no number (a lone "-", an emptied field) keeps
// the field's value without a message; leaving the page with its values refuses such a text.
void SpeedsPage::readFields(Dialog& dialog) {
    // The whole text must parse (after the decimal-point conversion), otherwise the field keeps
    // its value. This lets "-" or an empty edit pass silently while typing.
    auto read = [&](int id, double& field) {
        if (const auto value = platform::parseNumber(platform::withDecimalPoint(textOf(dialog, id))))
            field = *value;
    };
    read(kI, f_.i);
    read(kN1, f_.n1);
    read(kN2, f_.n2);
    read(kMinus, f_.minus);
    read(kPlus, f_.plus);
    read(kN2MinEdit, n2Min_);
    read(kN2MaxEdit, n2Max_);
}

// Writes through setText, so the shown values raise no change cascade. The %.15g form lets
// readFields read back the same values.
void SpeedsPage::showFields(Dialog& dialog) {
    setText(dialog, kI, shortest(f_.i));
    setText(dialog, kN1, shortest(f_.n1));
    setText(dialog, kN2, shortest(f_.n2));
    setText(dialog, kMinus, shortest(f_.minus));
    setText(dialog, kPlus, shortest(f_.plus));
    setText(dialog, kN2MinEdit, shortest(n2Min_));
    setText(dialog, kN2MaxEdit, shortest(n2Max_));
}

// A box and its edit are always enabled together with the box's given state.
void SpeedsPage::showGiven(Dialog& dialog) {
    (void)dialog.setCheck(kIBox, given_.i);
    (void)dialog.setCheck(kN1Box, given_.n1);
    (void)dialog.setCheck(kN2Box, given_.n2);
    (void)dialog.enable(kI, given_.i);
    (void)dialog.enable(kN1, given_.n1);
    (void)dialog.enable(kN2, given_.n2);
}

// clickSpeedBox decides the new state from the state before the click; showGiven only displays it.
void SpeedsPage::clickBox(Dialog& dialog, SpeedBox box) {
    given_ = clickSpeedBox(given_, box);
    showGiven(dialog);
}

// Reads every field, lets recomputeSpeeds fill the one that follows, and then writes only that
// field. Speeds are shown with no decimals, i with two, while f_ keeps the unrounded value until
// the next read.
void SpeedsPage::speedChanged(Dialog& dialog, SpeedBox box) {
    readFields(dialog);
    recomputeSpeeds(f_, given_, box);
    switch (box) {
    // A change of i writes n1 or n2, whichever follows. It does not reset the tolerance mode or
    // the range.
    case SpeedBox::I:
        if (given_.n2 && !given_.n1)
            setText(dialog, kN1, formatC("%1.0lf", f_.n1));
        else if (given_.n1 && !given_.n2 && f_.i != 0)
            setText(dialog, kN2, formatC("%1.0lf", f_.n2));
        return;
    case SpeedBox::N1:
    // Only the follower of the edited speed is written; the i != 0 and n2 != 0 guards skip the
    // write when the value could not be divided out. Any speed change also forces percent mode and
    // recomputes the range.
    case SpeedBox::N2: {
        const bool n1Follows = box == SpeedBox::N2 && given_.i && !given_.n1;
        const bool n2Follows = box == SpeedBox::N1 && given_.i && !given_.n2;
        const bool iFollows = (box == SpeedBox::N1 ? given_.n2 && !given_.i : given_.n1 && !given_.i);
        if (n1Follows && f_.i != 0)
            setText(dialog, kN1, formatC("%1.0lf", f_.n1));
        else if (n2Follows && f_.i != 0)
            setText(dialog, kN2, formatC("%1.0lf", f_.n2));
        else if (iFollows && f_.n2 != 0)
            setText(dialog, kI, formatC("%1.2lf", f_.i));
        (void)dialog.setCheck(kPercent, true);
        (void)dialog.setCheck(kRange, false);
        percentMode(dialog, true);
        recomputeTolerances(dialog);
        return;
    }
    }
}

// Exactly one pair is editable: the percent tolerances or the driven speed bounds.
void SpeedsPage::percentMode(Dialog& dialog, bool percent) {
    (void)dialog.enable(kMinus, percent);
    (void)dialog.enable(kPlus, percent);
    (void)dialog.enable(kN2MinEdit, !percent);
    (void)dialog.enable(kN2MaxEdit, !percent);
}

// In percent mode the range is zeroed first and stays 0 when i is 0. Otherwise the edits show it
// rounded to whole revolutions while n2Min_ and n2Max_ keep the exact values.
void SpeedsPage::recomputeTolerances(Dialog& dialog) {
    if (isChecked(dialog, kPercent)) {
        n2Min_ = n2Max_ = 0;
        if (f_.i != 0) {
            const SpeedRange range = rangeOfPercent(f_.n1, f_.i, f_.plus, f_.minus);
            n2Min_ = range.n2Min;
            n2Max_ = range.n2Max;
            setText(dialog, kN2MaxEdit, formatC("%1.0lf", n2Max_));
            setText(dialog, kN2MinEdit, formatC("%1.0lf", n2Min_));
        }
        return;
    }
    // The range of the driven speed becomes the tolerances in percent of i, which is what the engine reads
    // from iplus and imin.
    const Tolerances t = percentOfRange(f_.n1, f_.i, n2Min_, n2Max_);
    f_.plus = t.plus;
    f_.minus = t.minus;
    setText(dialog, kPlus, formatC("%1.2lf", f_.plus));
    setText(dialog, kMinus, formatC("%1.2lf", f_.minus));
}

// A pulley whose four radios are all unchecked keeps its previous mode; this is how a form's
// out-of-range mode survives.
void SpeedsPage::updateModes(Dialog& dialog) {
    f_.mode1 = checkedMode(dialog, kPulley1).value_or(f_.mode1);
    f_.mode2 = checkedMode(dialog, kPulley2).value_or(f_.mode2);
    (void)dialog.enable(kD1, f_.mode1 != 0);
    (void)dialog.enable(kZ1, f_.mode1 != 0);
    (void)dialog.enable(kD2, f_.mode2 != 0);
    (void)dialog.enable(kZ2, f_.mode2 != 0);
    // With both pulleys exact, the ratio comes from the teeth, so the speed edits and the n1 and
    // n2 boxes are locked. The i box stays enabled.
    if (f_.mode1 == 3 && f_.mode2 == 3) {
        for (int id : {kI, kN1, kN2, kN1Box, kN2Box})
            (void)dialog.enable(id, false);
        return;
    }
    // Re-enables only the checked boxes and their edits; unchecked ones keep their current enable
    // state.
    const std::pair<int, int> boxes[] = {{kIBox, kI}, {kN1Box, kN1}, {kN2Box, kN2}};
    for (const auto& [box, edit] : boxes) {
        if (isChecked(dialog, box)) {
            (void)dialog.enable(box, true);
            (void)dialog.enable(edit, true);
        }
    }
}

// When both pulleys turn exact and i is not given, the boxes switch to i and n1 given, with n2
// following.
void SpeedsPage::exact(Dialog& dialog) {
    updateModes(dialog);
    const bool bothExact = f_.mode1 == 3 && f_.mode2 == 3;
    if (!given_.i && bothExact) {
        given_ = {true, true, false};
        (void)dialog.setCheck(kIBox, true);
        (void)dialog.setCheck(kN1Box, true);
        (void)dialog.setCheck(kN2Box, false);
        (void)dialog.enable(kI, true);
        (void)dialog.enable(kN1, true);
        (void)dialog.enable(kN2, false);
    }
    if (!bothExact)
        return;
    // The ratio is the teeth ratio rounded to four decimals: z1 22 and z2 44 give i = 2. A z1 of 0
    // or an unreadable z1 stops before dividing. speedChanged(I) then recomputes the following
    // speed from the new i.
    const int z1 = scanInt(textOf(dialog, kZ1)).value_or(0);
    const int z2 = scanInt(textOf(dialog, kZ2)).value_or(0);
    if (z1 == 0)
        return;
    f_.z1 = z1;
    f_.z2 = z2;
    f_.i = round4(static_cast<double>(z2) / z1);
    showFields(dialog);
    speedChanged(dialog, SpeedBox::I);
}

// A pick puts the entry of the same index into both edits of the pulley while it has a mode; the commit follows
// in every mode.
void SpeedsPage::listSelected(Dialog& dialog, int id) {
    const bool first = id == kD1 || id == kZ1;
    const int mode = first ? f_.mode1 : f_.mode2;
    if (mode >= 1 && mode <= 3) {
        const int index = selectionOf(dialog, id);
        if (index >= 0) {
            for (int list : {first ? kD1 : kD2, first ? kZ1 : kZ2})
                if (auto text = dialog.itemText(list, index))
                    setText(dialog, list, *text);
        }
    }
    commit(dialog, id);
}

// Runs on a list pick or when a list edit loses focus. It reads all fields and modes first, so the
// branches below see the radios as they are now.
void SpeedsPage::commit(Dialog& dialog, int id) {
    readFields(dialog);
    updateModes(dialog);
    const double pitch = s_.drive.pitch;
    const bool bothExact = f_.mode1 == 3 && f_.mode2 == 3;
    // The diameter edit is reset to f_'s value before it is read. d1 and d2 therefore come from
    // f_, and i is their ratio, unchanged when d1 is 0.
    if (bothExact && (id == kD1 || id == kD2)) {
        // In this mode the diameters follow the teeth: a typed or picked diameter does not count.
        setText(dialog, id, formatC("%.2lf", id == kD1 ? f_.d1 : f_.d2));
        const double d1 = scanDouble(textOf(dialog, kD1)).value_or(0);
        const double d2 = scanDouble(textOf(dialog, kD2)).value_or(0);
        if (d1 != 0) {
            f_.d1 = d1;
            f_.d2 = d2;
            f_.i = round4(d2 / d1);
        }
        showFields(dialog);
        speedChanged(dialog, SpeedBox::I);
        return;
    }
    // Teeth decide i as in exact(); only the edited pulley's diameter is then recomputed from its
    // teeth as read here.
    if (bothExact) {
        const int z1 = scanInt(textOf(dialog, kZ1)).value_or(0);
        const int z2 = scanInt(textOf(dialog, kZ2)).value_or(0);
        if (z1 != 0) {
            f_.z1 = z1;
            f_.z2 = z2;
            f_.i = round4(static_cast<double>(z2) / z1);
        }
        showFields(dialog);
        speedChanged(dialog, SpeedBox::I);
        if (pitchKnown_) {
            const bool one = id == kZ1;
            double& d = one ? f_.d1 : f_.d2;
            d = pulleyDiameter(one ? z1 : z2, pitch);
            setText(dialog, one ? kD1 : kD2, formatC("%.2lf", d));
        }
        return;
    }
    switch (id) {
    case kD1:
    case kD2: {
        const bool one = id == kD1;
        const double d = scanDouble(textOf(dialog, id)).value_or(0);
        // Both minimal or both maximal: the other diameter follows from i. For d1 56.02 and i 2,
        // d2 becomes 112.04; going the other way, d1 = d2 / i, which the i != 0 guard protects.
        if (sameLimitModes(f_) && (one || f_.i != 0)) {
            double& other = one ? f_.d2 : f_.d1;
            other = one ? d * f_.i : d / f_.i;
            setText(dialog, one ? kD2 : kD1, formatC("%1.2lf", other));
        }
        if (pitchKnown_) {
            // Both tooth counts are derived: the own one from the typed diameter, the other from
            // f_'s diameter, which was just updated in the same-limits case.
            const int zOwn = pulleyTeeth(d, pitch);
            const int zOther = pulleyTeeth(one ? f_.d2 : f_.d1, pitch);
            f_.z1 = one ? zOwn : zOther;
            f_.z2 = one ? zOther : zOwn;
            setText(dialog, kZ1, formatC("%d", f_.z1));
            setText(dialog, kZ2, formatC("%d", f_.z2));
        }
        return;
    }
    case kZ1:
    case kZ2: {
        const bool one = id == kZ1;
        const int z = scanInt(textOf(dialog, id)).value_or(0);
        const bool same = sameLimitModes(f_);
        if (same && (one || f_.i != 0)) {
            int& other = one ? f_.z2 : f_.z1;
            // The other pulley's teeth are the whole part of the product rounded to two decimals.
            // For z 25 and i 1.5, 37.5 gives 37; for z 22 and i 2, 44.
            other = wholeOfTwoDecimals(one ? z * f_.i : z / f_.i);
            setText(dialog, one ? kZ2 : kZ1, formatC("%d", other));
        }
        // Without a known pitch only the tooth counts change.
        if (!pitchKnown_)
            return;
        double& dOwn = one ? f_.d1 : f_.d2;
        dOwn = pulleyDiameter(z, pitch);
        setText(dialog, one ? kD1 : kD2, formatC("%.2lf", dOwn));
        if (same) {
            double& dOther = one ? f_.d2 : f_.d1;
            dOther = pulleyDiameter(one ? f_.z2 : f_.z1, pitch);
            setText(dialog, one ? kD2 : kD1, formatC("%.2lf", dOther));
        }
        return;
    }
    default:
        return;
    }
}

// A list edit that holds no number keeps f_'s value; the modes are then re-read and all fields
// shown again.
void SpeedsPage::readBack(Dialog& dialog) {
    f_.z1 = scanInt(textOf(dialog, kZ1)).value_or(f_.z1);
    f_.d1 = scanDouble(textOf(dialog, kD1)).value_or(f_.d1);
    f_.z2 = scanInt(textOf(dialog, kZ2)).value_or(f_.z2);
    f_.d2 = scanDouble(textOf(dialog, kD2)).value_or(f_.d2);
    updateModes(dialog);
    showFields(dialog);
}

// Steps run in this order: number check, read, read back, ratio check, limit check. The first
// failure shows its message and keeps the page open. The list edits are not checked here.
bool SpeedsPage::accept(Dialog& dialog) {
    // A field left with a text that is no number is refused here, not while it was typed.
    for (int id : {kN1, kN2, kI, kMinus, kPlus, kN2MinEdit, kN2MaxEdit}) {
        if (!platform::parseNumber(platform::withDecimalPoint(textOf(dialog, id)))) {
            error("Please enter a number.");
            (void)dialog.setFocus(id);
            return false;
        }
    }
    readFields(dialog);
    readBack(dialog);
    // An empty caption in the message means error() uses the page title.
    if (const auto message = CheckRatio(f_, s_.sprachIndex)) {
        error(message->text, message->caption);
        return false;
    }
    if (const auto message = CheckLimits(f_)) {
        error(*message);
        return false;
    }
    return true;
}

// Cancel ends the dialog at once. Every other notification is dispatched by its kind: Change,
// SelChange, KillFocus, then Clicked.
void SpeedsPage::command(Dialog& dialog, int id, Notification code) {
    if (id == IDCANCEL && code == Notification::Clicked) {
        dialog.end(IDCANCEL);
        return;
    }
    if (code == Notification::Change) {
        // Change notifications raised by the page's own setText calls are dropped here.
        if (settingText_)
            return;
        const bool percent = isChecked(dialog, kPercent);
        switch (id) {
        case kI:
            speedChanged(dialog, SpeedBox::I);
            return;
        case kN1:
            speedChanged(dialog, SpeedBox::N1);
            return;
        case kN2:
            speedChanged(dialog, SpeedBox::N2);
            return;
        case kMinus:
        case kPlus:
            // The tolerance edits react only in percent mode and the bound edits only in range
            // mode. Text in the inactive pair is not read.
            if (percent) {
                readFields(dialog);
                recomputeTolerances(dialog);
            }
            return;
        case kN2MinEdit:
        case kN2MaxEdit:
            if (!percent) {
                readFields(dialog);
                recomputeTolerances(dialog);
            }
            return;
        default:
            return;
        }
    }
    // Only the four list controls react to a pick or a lost focus.
    if (code == Notification::SelChange && (id == kD1 || id == kD2 || id == kZ1 || id == kZ2)) {
        listSelected(dialog, id);
        return;
    }
    if (code == Notification::KillFocus && (id == kD1 || id == kD2 || id == kZ1 || id == kZ2)) {
        commit(dialog, id);
        return;
    }
    if (code != Notification::Clicked)
        return;
    switch (id) {
    case kIBox:
        // Any pulley in exact mode is moved to "no data" (the radio just before its exact radio).
        // After clickSpeedBox, updateModes reads those radios back into f_.
        for (int exactRadio : {kPulley1 + 1, kPulley2 + 1}) {
            if (isChecked(dialog, exactRadio)) {
                (void)dialog.setCheck(exactRadio, false);
                (void)dialog.setCheck(exactRadio - 1, true);
            }
        }
        clickBox(dialog, SpeedBox::I);
        updateModes(dialog);
        return;
    case kN1Box:
        clickBox(dialog, SpeedBox::N1);
        return;
    case kN2Box:
        clickBox(dialog, SpeedBox::N2);
        return;
    // Switching between percent and range only changes which edits are enabled; nothing is
    // recomputed until one of them changes.
    case kRange:
        percentMode(dialog, false);
        return;
    case kPercent:
        percentMode(dialog, true);
        return;
    case kPulley1:
    case kPulley2:
        updateModes(dialog);
        return;
    // A minimal or maximal radio moves the focus to that pulley's teeth edit; ids below kPulley2
    // belong to the first pulley.
    case kPulley1 + 2:
    case kPulley1 + 3:
    case kPulley2 + 2:
    case kPulley2 + 3:
        (void)dialog.setFocus(id < kPulley2 ? kZ1 : kZ2);
        updateModes(dialog);
        return;
    // exact() runs before the focus moves, so the ratio and boxes follow the teeth first.
    // updateModes then applies the enables once more.
    case kPulley1 + 1:
    case kPulley2 + 1:
        exact(dialog);
        (void)dialog.setFocus(id < kPulley2 ? kZ1 : kZ2);
        updateModes(dialog);
        return;
    // Every other click (OK, Back, Next) goes to the program's own button handler.
    default:
        button(dialog, id);
        return;
    }
}

} // namespace tbassist
