// The assistant's pages as dialogs.
#include "dialogs/framework/tbassist/pages.h"

#include "common/message_sink.h"
#include "dialogs/plain/common/machine_list.h"
#include "platform/base/numbers.h"
#include "platform/canvas/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace tbassist {
namespace {

using platform::formatC;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Notification;

// Template numbers of a page by language: German, English, French, Swedish, Spanish.
struct PageTemplates {
    int page;
    std::array<int, 5> byLanguage;
};
constexpr PageTemplates kTemplates[] = {
    {2, {106, 107, 108, 131, 138}}, {3, {110, 112, 111, 126, 129}}, {4, {102, 103, 104, 137, 136}},
    {5, {116, 120, 117, 135, 132}}, {6, {113, 115, 114, 130, 125}}, {7, {119, 123, 124, 127, 128}},
};
constexpr std::array<int, 5> kFreeFactorTemplates{122, 118, 121, 134, 133};

int languageSlot(int sprachIndex) { return sprachIndex >= 0 && sprachIndex <= 4 ? sprachIndex : 0; }

template <class T, class U>
T valueOr(const platform::Result<T>& result, U&& otherwise) {
    return result ? *result : T(std::forward<U>(otherwise));
}

std::string textOf(const Dialog& dialog, int id) { return valueOr(dialog.text(id), std::string()); }

void error(std::string_view text, const std::string& caption = kProgramTitle) {
    common::messageSink().ask(text, caption, common::MessageButtons::Ok, common::MessageIcon::Error);
}

// The shortest form of a number with up to 15 significant digits, as the pages' fields show it.
std::string shortest(double value) { return formatC("%.15g", value); }

// sscanf "%d" and "%lf" of a list's edit: nothing when no number starts the text.
std::optional<int> scanInt(std::string_view text) {
    const auto parsed = platform::parseNumberPrefix(text);
    if (!parsed)
        return std::nullopt;
    return static_cast<int>(platform::atolC(text));
}
std::optional<double> scanDouble(std::string_view text) {
    const auto parsed = platform::parseNumberPrefix(text);
    if (!parsed)
        return std::nullopt;
    return parsed->value;
}

// The whole part of x rounded to two decimals first.
int wholeOfTwoDecimals(double x) { return static_cast<int>(std::trunc(std::floor(x * 100 + 0.5) / 100)); }

bool handleCancel(Dialog& dialog, int id) {
    if (id != IDCANCEL)
        return false;
    dialog.end(IDCANCEL);
    return true;
}

} // namespace

std::string pageTemplate(int page, int sprachIndex) {
    for (const PageTemplates& t : kTemplates)
        if (t.page == page)
            return std::to_string(t.byLanguage[static_cast<size_t>(languageSlot(sprachIndex))]);
    return {};
}

std::string freeFactorTemplate(int sprachIndex) {
    return std::to_string(kFreeFactorTemplates[static_cast<size_t>(languageSlot(sprachIndex))]);
}

const platform::ui::ProgramDialogs& tbassistDialogs() {
    auto withButtons = [](std::vector<int> ids) {
        ids.insert(ids.end(), {kBack, kNext, IDOK, IDCANCEL});
        return ids;
    };
    std::vector<int> boxes;
    for (const ProfileSlot& slot : profileTable())
        if (slot.box)
            boxes.push_back(slot.box);
    boxes.insert(boxes.end(),
                 {2006, 2007, 2008, 2009, 2010, 2011, 2012, 2013, 2014, 2015, 2018, 2019, 2020, 2021, 2036, 2037});
    std::vector<int> factor{5016, 5200};
    for (int id = 5000; id < 5016; ++id)
        factor.push_back(id);
    static const platform::ui::ProgramDialogs dialogs{
        "tbassist.dlg",
        {},
        {{"TB_POWER", withButtons({3019, 3020, 3011, 3003, 3014, 3009})},
         {"TB_PROFILE", withButtons(boxes)},
         {"TB_PROFILE_FR", withButtons(boxes)},
         {"TB_SPEEDS", withButtons({1000, 1001, 1002, 1007, 1008, 1009, 1016, 1017, 1018, 1019, 1020, 1021, 1022,
                                    1023, 1024, 1025, 1027, 1028, 1029, 1030, 1038, 1039, 1040, 1041, 1043})},
         {"TB_FACTOR", withButtons(factor)},
         {"TB_FREE_FACTOR", {2000, IDOK, IDCANCEL}},
         {"TB_CENTRE", withButtons({4008, 1000})},
         {"TB_SHAFTS", withButtons({1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010})}}};
    return dialogs;
}

// ---- Page 2: power and machines

void PowerPage::init(Dialog& dialog) {
    (void)dialog.setText(3003, formatC("%.2lf", c_.drive.P));
    (void)dialog.setText(3009, formatC("%.2lf", c_.drive.M));
    (void)dialog.setCheck(3011, true);
    (void)dialog.setCheck(3014, false);
    (void)dialog.enable(3003, true);
    (void)dialog.enable(3009, false);
    // The lists follow the assistant's language: an unknown form language is German here.
    static constexpr int kCodes[] = {40, 30, 36, 112, 109};
    const dialogs::plain::MachineListFiles files =
        dialogs::plain::machineListFiles(kCodes[languageSlot(c_.sprachIndex)]);
    fillList(dialog, 3019, files.driving, true);
    fillList(dialog, 3020, files.driven, false);
}

void PowerPage::fillList(Dialog& dialog, int id, const std::filesystem::path& file, bool driving) {
    std::vector<int>& classes = driving ? drivingClasses_ : drivenClasses_;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return; // no placeholder either: the list stays empty
    const auto entries = dialogs::plain::readMachineList(file, driving ? dialogs::plain::MachineListKind::Driving
                                                                       : dialogs::plain::MachineListKind::Driven);
    classes.assign(1, 0);
    (void)dialog.addString(id, dialogs::plain::kNoMachine);
    for (const dialogs::plain::MachineEntry& entry : entries) {
        (void)dialog.addString(id, entry.name);
        classes.push_back(entry.code);
    }
    (void)dialog.setCurrentSelection(id, 0);
}

void PowerPage::command(Dialog& dialog, int id, Notification code) {
    if (handleCancel(dialog, id) || code != Notification::Clicked)
        return;
    if (id == 3011 || id == 3014) {
        const int on = id == 3011 ? 3003 : 3009;
        (void)dialog.enable(id == 3011 ? 3009 : 3003, false);
        (void)dialog.enable(on, true);
        (void)dialog.setFocus(on);
        (void)dialog.setEditSelection(on, 0, -1);
    } else if (id == kNext) {
        accept(dialog);
    }
}

void PowerPage::accept(Dialog& dialog) {
    if (!acceptPower(c_.drive, valueOr(dialog.isChecked(3011), true), textOf(dialog, 3003), textOf(dialog, 3009))) {
        error(checkInputMessage(c_.sprachIndex));
        return;
    }
    auto machine = [&](int id, const std::vector<int>& classes, std::string& name, int& cls) {
        const int selected = valueOr(dialog.currentSelection(id), -1);
        if (selected < 0 || static_cast<size_t>(selected) >= classes.size()) {
            name = dialogs::plain::kNoMachine;
            cls = 0;
            return;
        }
        name = valueOr(dialog.itemText(id, selected), std::string(dialogs::plain::kNoMachine));
        cls = classes[static_cast<size_t>(selected)];
    };
    machine(3020, drivenClasses_, c_.drive.arbeiName, c_.drive.arbeiClass);
    machine(3019, drivingClasses_, c_.drive.antriName, c_.drive.antriClass);
    c_.nextPage = 3;
    dialog.end(IDOK);
}

// ---- Page 3: profiles

namespace {

struct FamilyButtons {
    int plus;
    int first, last; // slots
};
constexpr FamilyButtons kFamilyButtons[] = {{2008, 0, 2},   {2006, 3, 6},   {2010, 7, 9},  {2018, 10, 14},
                                            {2020, 15, 18}, {2012, 19, 24}, {2014, 25, 29}};

} // namespace

void ProfilePage::init(Dialog& dialog) {
    const auto& table = profileTable();
    for (size_t slot = 0; slot < table.size(); ++slot)
        if (table[slot].box)
            (void)dialog.setCheck(table[slot].box, c_.drive.riemtFlags[slot] == 1);
    if (!c_.drive.showHL) {
        for (int id : {2134, 2135, 2036, 2037})
            (void)dialog.show(id, false);
    }
}

void ProfilePage::command(Dialog& dialog, int id, Notification code) {
    if (handleCancel(dialog, id) || code != Notification::Clicked)
        return;
    for (const FamilyButtons& family : kFamilyButtons) {
        if (id != family.plus && id != family.plus + 1)
            continue;
        for (int slot = family.first; slot <= family.last; ++slot)
            (void)dialog.setCheck(2100 + slot, id == family.plus);
        return;
    }
    if (id == kBack) {
        c_.nextPage = 2;
        dialog.end(kBack);
        return;
    }
    if (id != kNext)
        return;
    bool any = false;
    const auto& table = profileTable();
    for (size_t slot = 0; slot < table.size(); ++slot) {
        const bool ticked = table[slot].box && valueOr(dialog.isChecked(table[slot].box), false);
        c_.drive.riemtFlags[slot] = ticked ? 1 : 0;
        any = any || ticked;
    }
    if (!any)
        error(noProfileMessage(c_.sprachIndex));
    BuildSelection(c_.drive, c_.sprachIndex);
    if (!any)
        return;
    c_.nextPage = 4;
    dialog.end(kNext);
}

// ---- Page 4: speeds, ratio and pulleys

namespace {

constexpr int kI = 1000, kN1 = 1001, kN2 = 1002, kIBox = 1007, kN1Box = 1008, kN2Box = 1009;
constexpr int kMinus = 1016, kPlus = 1017, kN2MinEdit = 1018, kN2MaxEdit = 1019, kRange = 1020, kPercent = 1021;
constexpr int kD1 = 1038, kD2 = 1039, kZ1 = 1040, kZ2 = 1041, kProfiles = 1043;
constexpr int kPulley1 = 1022, kPulley2 = 1027; // "no data"; then exact, minimal, maximal

// The mode of the checked radio of a pulley's four, or nothing when none is checked.
std::optional<int> checkedMode(const Dialog& dialog, int first) {
    static constexpr int kModes[] = {0, 3, 1, 2};
    for (int k = 0; k < 4; ++k)
        if (valueOr(dialog.isChecked(first + k), false))
            return kModes[k];
    return std::nullopt;
}

bool sameLimitModes(const SpeedFields& f) { return (f.mode1 == 1 && f.mode2 == 1) || (f.mode1 == 2 && f.mode2 == 2); }

} // namespace

void SpeedsPage::setText(Dialog& dialog, int id, const std::string& text) {
    // The page's own writes raise change notifications; the cascade ends after the step that made them.
    const bool before = settingText_;
    settingText_ = true;
    (void)dialog.setText(id, text);
    settingText_ = before;
}

void SpeedsPage::init(Dialog& dialog) {
    DriveData& drive = c_.drive;
    f_.i = round4(drive.i);
    f_.n1 = round4(drive.n1);
    f_.n2 = round4(drive.n2);
    f_.plus = round4(drive.iplusIn);
    f_.minus = round4(drive.iminIn);
    // The pulleys of an earlier visit are not restored.
    drive.d1 = drive.d2 = 0;
    drive.z1 = drive.z2 = drive.mode1 = drive.mode2 = 0;
    setText(dialog, kProfiles, drive.TypRN + drive.TypR1);
    setText(dialog, kD1, formatC("%.2lf", f_.d1));
    setText(dialog, kD2, formatC("%.2lf", f_.d2));
    setText(dialog, kZ1, formatC("%d", f_.z1));
    setText(dialog, kZ2, formatC("%d", f_.z2));
    (void)dialog.setCheck(kPulley1, true);
    (void)dialog.setCheck(kPulley2, true);
    for (int id : {kPulley1 + 1, kPulley2 + 1, kD1, kD2, kZ1, kZ2})
        (void)dialog.enable(id, false);
    (void)dialog.setCheck(kPercent, true);
    (void)dialog.setCheck(kRange, false);
    percentMode(dialog, true);
    recomputeTolerances(dialog);
    setUpPulleyLists(dialog);
    showGiven(dialog);
    showFields(dialog);
}

void SpeedsPage::setUpPulleyLists(Dialog& dialog) {
    DriveData& drive = c_.drive;
    if (drive.ProfileNames() == 0)
        return;
    if (drive.profileCodes.empty() || drive.profileCodes.size() > 3 || !sharedPitchGroup(drive.profileCodes))
        return;
    const int code = drive.profileCodes.front();
    PulleyTable pulleys;
    if (!hasNoPulleyTable(code)) {
        const std::optional<PulleyTable> loaded = LoadPulleyTable(code, drive.taper);
        // A catalogue fault was reported; the page goes on without pulley lists.
        if (!loaded)
            return;
        pulleys = *loaded;
    }
    for (int id : {1027, 1029, 1030, 1028, 1023})
        (void)dialog.enable(id, true);
    for (double d : pulleys.diameters) {
        (void)dialog.addString(kD1, formatC("%.2lf", d));
        (void)dialog.addString(kD2, formatC("%.2lf", d));
    }
    for (int z : pulleys.teeth) {
        (void)dialog.addString(kZ1, formatC("%d", z));
        (void)dialog.addString(kZ2, formatC("%d", z));
    }
    pitchKnown_ = true;
}

// Reads the bound edits. While the user types, a text that is no number (a lone "-", an emptied field) keeps
// the field's value without a message; Next and Finish refuse such a text.
void SpeedsPage::readFields(Dialog& dialog) {
    auto read = [&](int id, double& field) {
        if (const auto value = platform::parseNumber(textOf(dialog, id)))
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

void SpeedsPage::showFields(Dialog& dialog) {
    setText(dialog, kI, shortest(f_.i));
    setText(dialog, kN1, shortest(f_.n1));
    setText(dialog, kN2, shortest(f_.n2));
    setText(dialog, kMinus, shortest(f_.minus));
    setText(dialog, kPlus, shortest(f_.plus));
    setText(dialog, kN2MinEdit, shortest(n2Min_));
    setText(dialog, kN2MaxEdit, shortest(n2Max_));
}

void SpeedsPage::showGiven(Dialog& dialog) {
    (void)dialog.setCheck(kIBox, given_.i);
    (void)dialog.setCheck(kN1Box, given_.n1);
    (void)dialog.setCheck(kN2Box, given_.n2);
    (void)dialog.enable(kI, given_.i);
    (void)dialog.enable(kN1, given_.n1);
    (void)dialog.enable(kN2, given_.n2);
}

void SpeedsPage::clickBox(Dialog& dialog, SpeedBox box) {
    given_ = clickSpeedBox(given_, box);
    showGiven(dialog);
}

void SpeedsPage::speedChanged(Dialog& dialog, SpeedBox box) {
    readFields(dialog);
    recomputeSpeeds(f_, given_, box);
    switch (box) {
    case SpeedBox::I:
        if (given_.n2 && !given_.n1)
            setText(dialog, kN1, formatC("%1.0lf", f_.n1));
        else if (given_.n1 && !given_.n2 && f_.i != 0)
            setText(dialog, kN2, formatC("%1.0lf", f_.n2));
        return;
    case SpeedBox::N1:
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

void SpeedsPage::percentMode(Dialog& dialog, bool percent) {
    (void)dialog.enable(kMinus, percent);
    (void)dialog.enable(kPlus, percent);
    (void)dialog.enable(kN2MinEdit, !percent);
    (void)dialog.enable(kN2MaxEdit, !percent);
}

void SpeedsPage::recomputeTolerances(Dialog& dialog) {
    if (valueOr(dialog.isChecked(kPercent), true)) {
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

void SpeedsPage::updateModes(Dialog& dialog) {
    f_.mode1 = checkedMode(dialog, kPulley1).value_or(f_.mode1);
    f_.mode2 = checkedMode(dialog, kPulley2).value_or(f_.mode2);
    (void)dialog.enable(kD1, f_.mode1 != 0);
    (void)dialog.enable(kZ1, f_.mode1 != 0);
    (void)dialog.enable(kD2, f_.mode2 != 0);
    (void)dialog.enable(kZ2, f_.mode2 != 0);
    if (f_.mode1 == 3 && f_.mode2 == 3) {
        for (int id : {kI, kN1, kN2, kN1Box, kN2Box})
            (void)dialog.enable(id, false);
        return;
    }
    const std::pair<int, int> boxes[] = {{kIBox, kI}, {kN1Box, kN1}, {kN2Box, kN2}};
    for (const auto& [box, edit] : boxes) {
        if (valueOr(dialog.isChecked(box), false)) {
            (void)dialog.enable(box, true);
            (void)dialog.enable(edit, true);
        }
    }
}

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

void SpeedsPage::listSelected(Dialog& dialog, int id) {
    const bool first = id == kD1 || id == kZ1;
    const int mode = first ? f_.mode1 : f_.mode2;
    if (mode >= 1 && mode <= 3) {
        const int index = valueOr(dialog.currentSelection(id), -1);
        if (index >= 0) {
            for (int list : {first ? kD1 : kD2, first ? kZ1 : kZ2})
                if (auto text = dialog.itemText(list, index))
                    setText(dialog, list, *text);
        }
    }
    commit(dialog, id);
}

void SpeedsPage::commit(Dialog& dialog, int id) {
    readFields(dialog);
    updateModes(dialog);
    const double pitch = c_.drive.pitch;
    const bool bothExact = f_.mode1 == 3 && f_.mode2 == 3;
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
        if (sameLimitModes(f_) && (one || f_.i != 0)) {
            double& other = one ? f_.d2 : f_.d1;
            other = one ? d * f_.i : d / f_.i;
            setText(dialog, one ? kD2 : kD1, formatC("%1.2lf", other));
        }
        if (pitchKnown_) {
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
            other = wholeOfTwoDecimals(one ? z * f_.i : z / f_.i);
            setText(dialog, one ? kZ2 : kZ1, formatC("%d", other));
        }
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

bool SpeedsPage::readBack(Dialog& dialog) {
    f_.z1 = scanInt(textOf(dialog, kZ1)).value_or(f_.z1);
    f_.d1 = scanDouble(textOf(dialog, kD1)).value_or(f_.d1);
    f_.z2 = scanInt(textOf(dialog, kZ2)).value_or(f_.z2);
    f_.d2 = scanDouble(textOf(dialog, kD2)).value_or(f_.d2);
    updateModes(dialog);
    showFields(dialog);
    return true;
}

void SpeedsPage::leave(Dialog& dialog, int target, bool check) {
    if (check) {
        // A field left with a text that is no number is refused here, not while it was typed.
        for (int id : {kN1, kN2, kI, kMinus, kPlus, kN2MinEdit, kN2MaxEdit}) {
            if (!platform::parseNumber(textOf(dialog, id))) {
                error("Please enter a number.");
                (void)dialog.setFocus(id);
                return;
            }
        }
        readFields(dialog);
    }
    readBack(dialog);
    if (check) {
        if (const auto message = CheckRatio(f_, c_.sprachIndex)) {
            error(message->text, message->caption.empty() ? std::string(kProgramTitle) : message->caption);
            return;
        }
        if (const auto message = CheckLimits(f_)) {
            error(*message);
            return;
        }
    }
    c_.nextPage = target;
    store();
    dialog.end(target == 1 ? IDOK : target == 3 ? kBack : kNext);
}

void SpeedsPage::store() {
    DriveData& drive = c_.drive;
    drive.i = f_.i;
    drive.n1 = f_.n1;
    drive.n2 = f_.n2;
    drive.d1 = f_.d1;
    drive.d2 = f_.d2;
    drive.mode1 = f_.mode1;
    drive.mode2 = f_.mode2;
    drive.z1 = f_.z1;
    drive.z2 = f_.z2;
    drive.iplusOut = f_.plus;
    drive.iminOut = f_.minus;
}

void SpeedsPage::command(Dialog& dialog, int id, Notification code) {
    if (handleCancel(dialog, id))
        return;
    if (code == Notification::Change) {
        if (settingText_)
            return;
        const bool percent = valueOr(dialog.isChecked(kPercent), true);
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
        for (int exactRadio : {kPulley1 + 1, kPulley2 + 1}) {
            if (valueOr(dialog.isChecked(exactRadio), false)) {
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
    case kPulley1 + 2:
    case kPulley1 + 3:
    case kPulley2 + 2:
    case kPulley2 + 3:
        (void)dialog.setFocus(id < kPulley2 ? kZ1 : kZ2);
        updateModes(dialog);
        return;
    case kPulley1 + 1:
    case kPulley2 + 1:
        exact(dialog);
        (void)dialog.setFocus(id < kPulley2 ? kZ1 : kZ2);
        updateModes(dialog);
        return;
    case kBack:
        leave(dialog, 3, false);
        return;
    case kNext:
        leave(dialog, 5, true);
        return;
    case IDOK:
        leave(dialog, 1, true);
        return;
    default:
        return;
    }
}

// ---- Page 5: load factor

namespace {

// The texts of the factor table picture by language.
struct TableTexts {
    const char* title;
    const char* driverHead;
    const char* columnGroups[2];
    const char* hours[2];
    const char* rows[4];
};

const TableTexts kTableTexts[] = {
    {"Grundbelastungsfaktor C0",
     "Antriebsmaschine",
     {"Gleichf\xf6rmiger Lauf: Elektromotor, schnelllaufende Turbine, Mehrzylinder-Kolbenmaschine",
      "Ungleichf\xf6rmiger Lauf: Hydromotor, langsamlaufende Turbine, Kolbenmaschine mit wenigen Zylindern"},
     {"bis 16 h/Tag", "\xfc"
                      "ber 16 h/Tag"},
     {"Leichte Antriebe, sto\xdf"
      "frei: Messger\xe4te, Filmkameras, B\xfcromaschinen, F\xf6rderb\xe4nder f\xfcr leichtes Gut",
      "Mittlere Antriebe, kleine bis mittlere St\xf6\xdf"
      "e: Mischer, K\xfc"
      "chen-, Druck-, Textil-, Verpackungsmaschinen",
      "Schwere Antriebe, mittlere bis schwere St\xf6\xdf"
      "e: Werkzeug-, Holzbearbeitungsmaschinen, Exzenterantriebe",
      "Sehr schwere Antriebe, schwere St\xf6\xdf"
      "e: M\xfchlen, Kalander, Extruder, Hebezeuge, Kolbenpumpen"}},
    {"Basic load factor C0",
     "Driving machine",
     {"Uniform running: electric motor, fast-running turbine, multi-cylinder piston engine",
      "Non-uniform running: hydraulic motor, slow-running turbine, piston engine with few cylinders"},
     {"up to 16 h/day", "over 16 h/day"},
     {"Light drives, shock-free: measuring instruments, film cameras, office machines, light conveyors",
      "Medium drives, small to medium shocks: mixers, kitchen, printing, textile and packaging machines",
      "Heavy drives, medium to heavy shocks: machine tools, woodworking machines, eccentric drives",
      "Very heavy drives, heavy shocks: mills, calenders, extruders, hoists, piston pumps"}},
    {"Facteur de charge de base C0",
     "Machine motrice",
     {"Marche r\xe9guli\xe8re: moteur \xe9lectrique, turbine rapide, moteur \xe0 pistons multicylindre",
      "Marche irr\xe9guli\xe8re: moteur hydraulique, turbine lente, moteur \xe0 pistons peu de cylindres"},
     {"jusqu'\xe0 16 h/jour", "plus de 16 h/jour"},
     {"Entra\xeenements l\xe9gers, sans \xe0-coups: instruments de mesure, machines de bureau, convoyeurs l\xe9gers",
      "Entra\xeenements moyens, \xe0-coups faibles \xe0 moyens: m\xe9langeurs, machines d'imprimerie, textiles",
      "Entra\xeenements lourds, \xe0-coups moyens \xe0 forts: machines-outils, machines \xe0 bois, excentriques",
      "Entra\xeenements tr\xe8s lourds, \xe0-coups forts: broyeurs, calandres, extrudeuses, pompes \xe0 pistons"}},
    {"Grundbelastningsfaktor C0",
     "Drivmaskin",
     {"J\xe4mn g\xe5ng: elmotor, snabbg\xe5"
      "ende turbin, kolvmotor med m\xe5nga cylindrar",
      "Oj\xe4mn g\xe5ng: hydraulmotor, l\xe5ngsamg\xe5"
      "ende turbin, kolvmotor med f\xe5 cylindrar"},
     {"upp till 16 h/dag", "\xf6ver 16 h/dag"},
     {"L\xe4tta drifter, st\xf6tfria: m\xe4tinstrument, kontorsmaskiner, l\xe4tta transport\xf6rer",
      "Medelsvara drifter, sm\xe5 till medelstora st\xf6tar: blandare, tryck- och textilmaskiner",
      "Tunga drifter, medelstora till kraftiga st\xf6tar: verktygsmaskiner, tr\xe4"
      "bearbetningsmaskiner",
      "Mycket tunga drifter, kraftiga st\xf6tar: kvarnar, kalandrar, extruders, kolvpumpar"}},
    {"Factor de carga b\xe1sico C0",
     "M\xe1quina motriz",
     {"Marcha uniforme: motor el\xe9"
      "ctrico, turbina r\xe1pida, motor de pistones de varios cilindros",
      "Marcha no uniforme: motor hidr\xe1ulico, turbina lenta, motor de pistones de pocos cilindros"},
     {"hasta 16 h/d\xed"
      "a",
      "m\xe1s de 16 h/d\xed"
      "a"},
     {"Accionamientos ligeros, sin choques: instrumentos de medida, m\xe1quinas de oficina, transportadores",
      "Accionamientos medios, choques peque\xf1os a medios: mezcladoras, m\xe1quinas de imprenta y textiles",
      "Accionamientos pesados, choques medios a fuertes: m\xe1quinas herramienta, m\xe1quinas para madera",
      "Accionamientos muy pesados, choques fuertes: molinos, calandrias, extrusoras, bombas de pist\xf3n"}},
};

platform::canvas::LogFont tableFont(int height, int weight) {
    platform::canvas::LogFont font;
    font.height = height;
    font.weight = weight;
    font.faceName = "Arial";
    return font;
}

// Draws a text broken at blanks into lines that fit the width of `box`, from its top; lines below the box are
// left out. `centred` centres each line.
void drawWrapped(platform::canvas::Canvas& c, const platform::canvas::Rect& box, std::string_view text,
                 bool centred = false) {
    const int lineHeight = c.textMetrics().height;
    int y = box.top;
    std::string line;
    auto flush = [&] {
        if (y + lineHeight <= box.bottom + 2) {
            const int width = c.textExtent(line).cx;
            c.textOut(centred ? box.left + std::max(0, (box.width() - width) / 2) : box.left, y, line);
        }
        y += lineHeight;
        line.clear();
    };
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(' ', pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string word(text.substr(pos, end - pos));
        pos = end + 1;
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && c.textExtent(candidate).cx > box.width()) {
            flush();
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty())
        flush();
}

} // namespace

void LoadFactorPage::init(Dialog& dialog) {
    factor_ = c_.drive.c0;
    drawTable(dialog);
}

// The table picture: the heads of the driving machines above the buttons and the driven machines' load
// classes beside them, drawn into the area the buttons lie over.
void LoadFactorPage::drawTable(Dialog& dialog) {
    using namespace platform::canvas;
    auto area = dialog.controlRect(5016);
    auto canvas = dialog.controlCanvas(5016);
    if (!area || !canvas)
        return;
    Canvas& c = **canvas;
    const TableTexts& texts = kTableTexts[languageSlot(c_.sprachIndex)];
    auto rectOf = [&](int button) {
        auto r = dialog.controlRect(button);
        return r ? Rect{r->left - area->left, r->top - area->top, r->right - area->left, r->bottom - area->top}
                 : Rect{};
    };
    c.fillRect({0, 0, area->width(), area->height()}, Brush::solid({255, 255, 255}));
    c.setBkMode(BkMode::Transparent);
    const Rect first = rectOf(5000);
    const Rect last = rectOf(5015);

    c.setTextColor({0, 0, 128});
    c.selectFont(tableFont(-15, 700));
    drawWrapped(c, {6, 6, first.left - 6, first.top - 28}, texts.title);
    c.setTextColor({0, 0, 0});
    c.selectFont(tableFont(-11, 700));
    drawWrapped(c, {first.left, 4, last.right, 18}, texts.driverHead, true);
    c.selectFont(tableFont(-10, 400));
    for (int group = 0; group < 2; ++group) {
        const Rect left = rectOf(5000 + 2 * group);
        const Rect right = rectOf(5001 + 2 * group);
        drawWrapped(c, {left.left, 20, right.right, first.top - 28}, texts.columnGroups[group], true);
        for (int k = 0; k < 2; ++k) {
            const Rect cell = rectOf(5000 + 2 * group + k);
            drawWrapped(c, {cell.left - 1, first.top - 26, cell.right + 1, first.top - 1}, texts.hours[k], true);
        }
    }
    c.selectFont(tableFont(-9, 400));
    for (int row = 0; row < 4; ++row) {
        const Rect cell = rectOf(5000 + 4 * row);
        drawWrapped(c, {4, cell.top + 2, cell.left - 4, cell.bottom - 1}, texts.rows[row]);
    }
    c.selectPen(Pen{PenStyle::Solid, 1, {128, 128, 128}});
    for (int row = 0; row <= 4; ++row) {
        const int y = row < 4 ? rectOf(5000 + 4 * row).top - 1 : last.bottom;
        c.moveTo(2, y);
        c.lineTo(last.right + 1, y);
    }
}

void LoadFactorPage::leave(Dialog& dialog, int target) {
    c_.drive.c0 = factor_;
    c_.nextPage = target;
    dialog.end(target == 1 ? IDOK : kNext);
}

void LoadFactorPage::command(Dialog& dialog, int id, Notification code) {
    if (handleCancel(dialog, id) || code != Notification::Clicked)
        return;
    if (id >= 5000 && id < 5016) {
        factor_ = factorOfButton(id);
        leave(dialog, 6);
        return;
    }
    switch (id) {
    case kNext:
        if (factor_ > 0)
            leave(dialog, 6);
        return;
    case IDOK:
        if (factor_ > 0)
            leave(dialog, 1);
        return;
    case kBack:
        c_.drive.c0 = factor_;
        c_.nextPage = 4;
        dialog.end(kBack);
        return;
    case 5200: {
        FreeFactorDialog free(c_.drive.c0, c_.sprachIndex);
        Dialog input(freeFactorTemplate(c_.sprachIndex), &free);
        if (valueOr(input.runModal(&dialog), IDCANCEL) == IDOK)
            factor_ = c_.drive.c0;
        return;
    }
    default:
        return;
    }
}

void FreeFactorDialog::init(Dialog& dialog) { (void)dialog.setText(2000, formatC("%.2lf", factor_)); }

void FreeFactorDialog::command(Dialog& dialog, int id, Notification code) {
    if (handleCancel(dialog, id) || code != Notification::Clicked || id != IDOK)
        return;
    const double value = readDecimal(textOf(dialog, 2000));
    if (value == 0) {
        error(checkInputMessage(sprachIndex_));
        return;
    }
    factor_ = value;
    dialog.end(IDOK);
}

// ---- Page 6: centre distance

void CentreDistancePage::init(Dialog& dialog) {
    (void)dialog.setText(4008, formatC("%.2lf", c_.drive.a));
    if (c_.drive.a > 0)
        return;
    (void)dialog.setCheck(1000, true);
    toggle(dialog);
}

void CentreDistancePage::toggle(Dialog& dialog) {
    if (noValueShown_) {
        (void)dialog.enable(4008, true);
        (void)dialog.setFocus(4008);
        (void)dialog.setEditSelection(4008, 0, -1);
        noValueShown_ = false;
        return;
    }
    (void)dialog.setText(4008, "*****");
    (void)dialog.enable(4008, false);
    noValueShown_ = true;
}

void CentreDistancePage::leave(Dialog& dialog, int target, bool check) {
    const std::string text = textOf(dialog, 4008);
    if (check) {
        if (const auto message = checkCentreDistance(text, valueOr(dialog.isChecked(1000), false), c_.sprachIndex)) {
            error(*message);
            return;
        }
    }
    c_.drive.a = readDecimal(text);
    c_.nextPage = target;
    dialog.end(target == 1 ? IDOK : target == 5 ? kBack : kNext);
}

void CentreDistancePage::command(Dialog& dialog, int id, Notification code) {
    if (handleCancel(dialog, id) || code != Notification::Clicked)
        return;
    switch (id) {
    case 1000:
        toggle(dialog);
        return;
    case kNext:
        leave(dialog, 7, true);
        return;
    case IDOK:
        leave(dialog, 1, true);
        return;
    case kBack:
        leave(dialog, 5, false);
        return;
    default:
        return;
    }
}

// ---- Page 7: shaft diameters

namespace {

// The radio of a mode among a shaft's four (no data, exact, minimal, maximal).
int radioOfMode(int first, int mode) {
    switch (mode) {
    case 3:
        return first + 1;
    case 1:
        return first + 2;
    case 2:
        return first + 3;
    default:
        return first;
    }
}

} // namespace

void ShaftDiameterPage::init(Dialog& dialog) {
    modeW1_ = c_.drive.w1tab;
    modeW2_ = c_.drive.w2tab;
    const struct {
        int edit, first, mode;
        double value;
    } shafts[] = {{1001, 1003, modeW1_, c_.drive.w1val}, {1002, 1007, modeW2_, c_.drive.w2val}};
    for (const auto& s : shafts) {
        (void)dialog.checkRadio(s.first, s.first + 3, radioOfMode(s.first, s.mode));
        if (s.mode == 0)
            noData(dialog, s.edit);
        else
            (void)dialog.setText(s.edit, formatC("%.2lf", s.value));
    }
}

void ShaftDiameterPage::noData(Dialog& dialog, int edit) {
    (void)dialog.setText(edit, "******");
    (void)dialog.enable(edit, false);
    (edit == 1001 ? modeW1_ : modeW2_) = 0;
}

void ShaftDiameterPage::given(Dialog& dialog, int edit, int& mode, int newMode) {
    (void)dialog.enable(edit, true);
    (void)dialog.setFocus(edit);
    (void)dialog.setEditSelection(edit, 0, -1);
    mode = newMode;
}

void ShaftDiameterPage::leave(Dialog& dialog, int target, bool check) {
    const std::string text1 = textOf(dialog, 1001);
    const std::string text2 = textOf(dialog, 1002);
    if (check) {
        if (const auto message = checkShafts(modeW1_, text1, modeW2_, text2, c_.sprachIndex)) {
            error(*message);
            return;
        }
    }
    c_.drive.w1val = readDecimal(text1);
    c_.drive.w2val = readDecimal(text2);
    c_.drive.w1tab = modeW1_;
    c_.drive.w2tab = modeW2_;
    c_.nextPage = target;
    dialog.end(target == 1 ? IDOK : kBack);
}

void ShaftDiameterPage::command(Dialog& dialog, int id, Notification code) {
    if (handleCancel(dialog, id) || code != Notification::Clicked)
        return;
    static constexpr int kModes[] = {0, 3, 1, 2};
    if (id >= 1003 && id <= 1010) {
        const bool driving = id <= 1006;
        const int edit = driving ? 1001 : 1002;
        const int k = id - (driving ? 1003 : 1007);
        if (k == 0)
            noData(dialog, edit);
        else
            given(dialog, edit, driving ? modeW1_ : modeW2_, kModes[k]);
        return;
    }
    if (id == IDOK)
        leave(dialog, 1, true);
    else if (id == kBack)
        leave(dialog, 6, false);
}

// ---- The page loop's showing of a page

bool showPage(int page, DriveData& drive, int sprachIndex, int& nextPage) {
    PageContext context{drive, sprachIndex, nextPage};
    PowerPage power(context);
    ProfilePage profiles(context);
    SpeedsPage speeds(context);
    LoadFactorPage factor(context);
    CentreDistancePage centre(context);
    ShaftDiameterPage shafts(context);
    platform::ui::DialogProcedure* procedures[] = {&power, &profiles, &speeds, &factor, &centre, &shafts};
    if (page < 2 || page > 7)
        return true;
    Dialog dialog(pageTemplate(page, sprachIndex), procedures[page - 2]);
    const auto result = dialog.runModal();
    if (!result) {
        std::fprintf(stderr, "tbassist: %s\n", result.error().c_str());
        return true;
    }
    return *result == IDCANCEL;
}

} // namespace tbassist
