// tbprofile: the section groups, the list and the dialog.
#include "dialogs/plain/tbprofile/tbprofile.h"

#include "dialogs/plain/tbprofile/exchange_names.h"

#include "common/window/centring.h"
#include "platform/ui/message_box.h"

#include <cmath>

namespace tbprofile {
namespace {

using common::SlotChoice;
using platform::ui::Dialog;

// Display names indexed by section number 0 to 35. The same index is the offset of a section's
// flag from the riemt slot and of its check box from kFirstBox, so reordering this table changes
// all three.
constexpr const char* kListNames[kSectionCount] = {
    "AT-5",   "AT-10",   "AT-20",   "T-2.5", "T-5",  "T-10",  "T-20",   "ZRP-MXL", "ZRP-XL",
    "ZRP-L",  "2M",      "3M",      "5M",    "8M",   "14M",   "3M-HP",  "5M-HP",   "8M-HP",
    "14M-HP", "ZR-MXL",  "ZR-XL",   "ZR-L",  "ZR-H", "ZR-XH", "ZR-XXH", "HTD 3M",  "HTD 5M",
    "HTD 8M", "HTD 14M", "HTD 20M", "S-3M",  "S-5M", "S-8M",  "S-14M",  "8M-HL",   "14M-HL"};

// A run of consecutive sections and the token that replaces their names when every one of them is
// chosen; with a null token the names are always listed.
struct Group {
    int first, last; // sections, both included
    const char* token;
};
// The ranges cover 0 to 35 with no gap or overlap: AT 0-2, T 3-6 (written as ZRM), ZRP 7-9, VELTA
// 10-14, VELTA-HP 15-18, ZR 19-24, HTD 25-29, STD 30-33, HL 34-35.
constexpr Group kAT{0, 2, "AT,"}, kT{3, 6, "ZRM,"}, kZRP{7, 9, "ZRP,"}, kVelta{10, 14, "VELTA,"},
    kVeltaHp{15, 18, "VELTA-HP,"}, kZR{19, 24, "ZR,"}, kHTD{25, 29, "HTD,"}, kSTD{30, 33, "STD,"}, kHL{34, 35, nullptr};

// True only when every flag from first to last is nonzero; a one-section group is complete when
// that flag alone is set.
bool complete(const Flags& flags, const Group& group) {
    for (int k = group.first; k <= group.last; ++k)
        if (!flags[static_cast<size_t>(k)])
            return false;
    return true;
}

// Adds either the group token or, for a partial group or one without a token, the names of the set
// sections in index order, each with a trailing comma; AT with sections 0 and 2 set adds
// "AT-5,AT-20,".
void append(std::string& text, const Flags& flags, const Group& group) {
    if (group.token && complete(flags, group)) {
        text += group.token;
        return;
    }
    for (int k = group.first; k <= group.last; ++k)
        if (flags[static_cast<size_t>(k)])
            text += std::string(kListNames[k]) + ",";
}

// The flags sit in consecutive slots starting at riemt, so section k is slot riemt+k. The result
// is nullopt when riemt was not found or the table has no slot at that index, and callers pass
// that nullopt straight on to value and setVar.
std::optional<int> offset(const ExchangeSlots& vars, std::optional<int> first, int k) {
    if (!first)
        return std::nullopt;
    const std::optional<int> index = *first + k;
    return vars.has(index) ? index : std::nullopt;
}

} // namespace

// riemt takes the first slot of its name, every other name takes the last one.
ProfileSlots findProfileSlots(const ExchangeSlots& vars) {
    ProfileSlots at;
    auto last = [&](const char* name) { return vars.find(name, SlotChoice::Last); };
    at.riemt = vars.find(kTbprofileNames("riemt"), SlotChoice::First);
    at.BEARB = last(kTbprofileNames("BEARB"));
    at.TypRN = last(kTbprofileNames("TypRN"));
    at.TypR1 = last(kTbprofileNames("TypR1"));
    at.dw1gm = last(kTbprofileNames("dw1gm"));
    at.dw2gm = last(kTbprofileNames("dw2gm"));
    at.rbtab = last(kTbprofileNames("rbtab"));
    at.z1fix = last(kTbprofileNames("z1fix"));
    at.z2fix = last(kTbprofileNames("z2fix"));
    at.dw1e = last(kTbprofileNames("dw1e"));
    at.dw2e = last(kTbprofileNames("dw2e"));
    at.rbval = last(kTbprofileNames("rbval"));
    return at;
}

// Reads the 36 values from riemt onward; 0.5 or NaN leaves a box unchecked, while 2 or -1 checks
// it.
Flags LoadProfileFlags(const ExchangeSlots& vars, const ProfileSlots& at) {
    Flags flags{};
    for (int k = 0; k < kSectionCount; ++k) {
        const double value = vars.value(offset(vars, at.riemt, k));
        // Any whole value other than 0 checks the box.
        flags[static_cast<size_t>(k)] = std::isfinite(value) && std::fabs(value) >= 1 ? 1 : 0;
    }
    return flags;
}

// Returns nullopt when every section outside STD (30-33) is set, whatever STD holds. Otherwise it
// builds the comma list, turns the last comma into a space and cuts the text at 140 characters;
// with no flag set the result is an empty string, not nullopt.
std::optional<std::string> sectionList(const Flags& flags) {
    bool allButStd = true;
    for (int k = 0; k < kSectionCount; ++k)
        if ((k < kSTD.first || k > kSTD.last) && !flags[static_cast<size_t>(k)])
            allButStd = false;
    if (allButStd)
        return std::nullopt;
    std::string text;
    // Sections 0 to 9 all set collapse to one token. Otherwise each of the three groups is
    // shortened on its own, so AT complete and T partial gives "AT," followed by the chosen T
    // names.
    if (complete(flags, kAT) && complete(flags, kT) && complete(flags, kZRP)) {
        text += "POLYURETHAN,";
    } else {
        append(text, flags, kAT);
        append(text, flags, kT);
        append(text, flags, kZRP);
    }
    // When 10 to 29 are complete, the token replaces them and STD and HL are not listed at all, so
    // 10-29 plus S-3M yields "CHLOROPRENE ".
    if (complete(flags, kZR) && complete(flags, kHTD) && complete(flags, kVelta) && complete(flags, kVeltaHp)) {
        text += "CHLOROPRENE,";
    } else {
        for (const Group& group : {kVelta, kVeltaHp, kZR, kHTD, kSTD, kHL})
            append(text, flags, group);
    }
    // Only the last separator becomes a space; an empty text stays empty.
    if (!text.empty())
        text.back() = ' ';
    if (text.size() > 140)
        text.resize(140);
    return text;
}

// Each flag is written as 1.0 or 0.0 with status 2 into riemt+k. TypRN gets the first 64
// characters and TypR1 the rest, and each keeps its numeric value, so a 100-character list puts
// characters 64 to 99 into TypR1 and a short list empties TypR1.
int BuildSectionList(ExchangeSlots& vars, const ProfileSlots& at, const Flags& flags) {
    for (int k = 0; k < kSectionCount; ++k)
        vars.setVar(offset(vars, at.riemt, k), 2, flags[static_cast<size_t>(k)] ? 1.0 : 0.0);
    const std::optional<std::string> list = sectionList(flags);
    const std::string text = list ? *list : "POLYURETHANE + CHLOROPRENE";
    vars.setVar(at.TypRN, 2, vars.value(at.TypRN), text.substr(0, 64).c_str());
    vars.setVar(at.TypR1, 2, vars.value(at.TypR1), text.size() > 64 ? text.substr(64).c_str() : "");
    // Choosing every section keeps the pulley and bore choices: each of them still has its sections.
    if (!list)
        return 1;
    // These text slots are emptied but keep status 2 and their value; the numeric slots below are
    // set to 0 with status 0.
    for (std::optional<int> slot : {at.dw1gm, at.dw2gm, at.rbtab})
        vars.setVar(slot, 2, vars.value(slot), "");
    for (std::optional<int> slot : {at.z1fix, at.z2fix, at.dw1e, at.dw2e, at.rbval})
        vars.setVar(slot, 0, 0.0);
    return 1;
}

// The list is built on the first call and shared after that. Plus checks and minus clears every
// box in the row's ranges; the all row covers 0-9 and 19-33 only, so it leaves the VELTA, VELTA-HP
// and HL boxes as they are.
const std::vector<RowButton>& rowButtons() {
    using namespace dialog_ids::riemen_eingabe;
    // A row's minus button follows its plus button.
    auto row = [](int plus, std::vector<std::pair<int, int>> ranges) {
        return RowButton{plus, plus + 1, std::move(ranges)};
    };
    static const std::vector<RowButton> buttons{row(kAllPlus, {{0, 9}, {19, 33}}),
                                                row(kPolyurethanePlus, {{0, 9}}),
                                                row(kTPlus, {{3, 6}}),
                                                row(kAtPlus, {{0, 2}}),
                                                row(kZrpPlus, {{7, 9}}),
                                                row(kChloroprenePlus, {{19, 33}}),
                                                row(kZrPlus, {{19, 24}}),
                                                row(kHtdPlus, {{25, 29}}),
                                                row(kStdPlus, {{30, 33}}),
                                                row(kVeltaPlus, {{10, 14}}),
                                                row(kVeltaHpPlus, {{15, 18}})};
    return buttons;
}

// Boxes mirror the stored flags. Boxes 34 and 35 (HL) are hidden unless BEARB has status 1, but
// hiding keeps their check state, so OK still writes those flags.
void RiemenProfilDlgProc::init(Dialog& dialog) {
    common::CenterOnDesktop(dialog, 0);
    const Flags flags = LoadProfileFlags(vars_, at_);
    for (int k = 0; k < kSectionCount; ++k)
        dialog.setCheck(kFirstBox + k, flags[static_cast<size_t>(k)] != 0).logIfFailed();
    if (vars_.status(at_.BEARB) != 1) {
        dialog.show(kFirstBox + 34, false).logIfFailed();
        dialog.show(kFirstBox + 35, false).logIfFailed();
    }
}

// Row buttons change boxes and leave the dialog open. OK ends with 1 only when at least one box is
// checked; otherwise it writes nothing and the dialog stays open. A box whose state cannot be read
// counts as unchecked.
void RiemenProfilDlgProc::command(Dialog& dialog, int id, platform::ui::Notification code) {
    if (code != platform::ui::Notification::Clicked)
        return;
    for (const RowButton& row : rowButtons()) {
        if (id != row.plus && id != row.minus)
            continue;
        for (const auto& [first, last] : row.ranges)
            for (int k = first; k <= last; ++k)
                dialog.setCheck(kFirstBox + k, id == row.plus).logIfFailed();
        return;
    }
    if (id == kOk) {
        Flags flags{};
        bool any = false;
        for (int k = 0; k < kSectionCount; ++k) {
            auto checked = dialog.isChecked(kFirstBox + k);
            flags[static_cast<size_t>(k)] = checked && *checked ? 1 : 0;
            any = any || flags[static_cast<size_t>(k)] != 0;
        }
        if (any) {
            BuildSectionList(vars_, at_, flags);
            dialog.end(1);
            return;
        }
        // Languages other than 0, 40, 30 and 36 get no message, so OK with nothing checked then
        // shows nothing at all.
        const char* message = nullptr;
        if (language_ == 0 || language_ == 40)
            message = "Mindestens 1 Riementyp mu\xDF gew\xE4hlt werden!";
        else if (language_ == 30)
            message = "Please choose a belt section!";
        else if (language_ == 36)
            message = "Choisir au minimum un profil de courroie!";
        if (message)
            platform::ui::messageBox(nullptr, message, "", platform::ui::MessageButtons::Ok,
                                     platform::ui::MessageIcon::Error);
    } else if (id == platform::ui::IDCANCEL) {
        // Cancel ends with 0 and writes nothing.
        dialog.end(0);
    }
}

// Built once on first use and returned by reference to every caller.
const platform::ui::ProgramDialogs& profileDialogs() {
    static const platform::ui::ProgramDialogs dialogs{"tbprofile.dlg"};
    return dialogs;
}

int run(const platform::ui::ProgramArguments&) {
    using namespace dialogs::plain;
    return runPlainProgram(*plainProgram("tbprofile"), profileDialogs(), [](PlainRun& program) {
        // Outside a host the table is empty: nothing is found, read or written.
        const ProfileSlots at = findProfileSlots(program.vars);
        // The procedure keeps references to program.vars and at, so at is declared first and
        // outlives both the procedure and the dialog.
        RiemenProfilDlgProc procedure(program.vars, at, program.language);
        platform::ui::Dialog dialog(ResourceNameForLanguage("RIEMEN_EINGABE", program.row, program.language),
                                    &procedure);
        // No result becomes exit value 0; otherwise the value passed to end is returned, 1 for OK
        // and 0 for Cancel.
        auto result = dialog.runModal();
        if (!result)
            return 0;
        return *result;
    });
}

} // namespace tbprofile
