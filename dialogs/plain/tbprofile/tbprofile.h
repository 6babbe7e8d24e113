// tbprofile: 36 timing-belt sections chosen by check box; OK writes the flags, the readable list and clears the
// pulley and width choices that depend on the section.
#pragma once

#include "dialog_ids/RIEMEN_EINGABE.h"
#include "dialogs/plain/common/plain_program.h"
#include "platform/ui/dialog.h"
#include "platform/ui/launcher.h"
#include "platform/ui/template_file.h"

#include <array>
#include <optional>
#include <string>

namespace tbprofile {

using dialogs::plain::ExchangeSlots;

inline constexpr int kSectionCount = 36;
using dialog_ids::riemen_eingabe::kFirstBox;
using dialog_ids::riemen_eingabe::kOk;

using Flags = std::array<int, kSectionCount>;

struct ProfileSlots {
    std::optional<int> riemt, BEARB, TypRN, TypR1, dw1gm, dw2gm, rbtab, z1fix, z2fix, dw1e, dw2e, rbval;
};
ProfileSlots findProfileSlots(const ExchangeSlots& vars);

Flags LoadProfileFlags(const ExchangeSlots& vars, const ProfileSlots& at);
// The readable list of the chosen sections ("AT,HTD 8M" ends as "AT,HTD 8M "); nullopt for the case that is
// written as "POLYURETHANE + CHLOROPRENE".
std::optional<std::string> sectionList(const Flags& flags);
// Writes the flags, the list and the cleared choices; returns 1.
int BuildSectionList(ExchangeSlots& vars, const ProfileSlots& at, const Flags& flags);

// The "+" and "--" buttons and the boxes they set or clear.
struct RowButton {
    int plus, minus;
    std::vector<std::pair<int, int>> ranges; // sections, both ends included
};
const std::vector<RowButton>& rowButtons();

class RiemenProfilDlgProc : public platform::ui::DialogProcedure {
public:
    RiemenProfilDlgProc(ExchangeSlots& vars, const ProfileSlots& at, int language)
        : vars_(vars), at_(at), language_(language) {}
    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

private:
    ExchangeSlots& vars_;
    const ProfileSlots& at_;
    int language_;
};

const platform::ui::ProgramDialogs& profileDialogs();
int run(const platform::ui::ProgramArguments& arguments);

} // namespace tbprofile
