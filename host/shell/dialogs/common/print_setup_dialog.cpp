// The program's print options dialog.
#include "host/shell/dialogs/common/print_setup_dialog.h"

#include "dialog_ids/LUMO_DRUCK_SETUP_WD_DLG.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"

namespace host {

namespace {

using namespace dialog_ids::lumo_druck_setup_wd_dlg;
using platform::ui::Dialog;

// The boxes of pages 1..10 are a run of ids.
static_assert(kPage10 == kPage1 + 9);

// Edits a copy of the caller's PrintSettings and writes it back only on a valid OK. `art_` decides
// which controls take part.
class PrintOptionsProcedure final : public platform::ui::DialogProcedure {
public:
    PrintOptionsProcedure(PrintSettings& settings, int seitenZahl, DruckArt art)
        : settings_(settings), seitenZahl_(seitenZahl), art_(art) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        // The page boxes are addressed as kPage1 plus an offset, which relies on the run of ids
        // checked by the static_assert above.
        for (int k = 1; k <= PrintSettings::kMaxSeiten; ++k)
            dialog.setCheck(kPage1 + k - 1, settings_.SeitenAuswahl[std::size_t(k - 1)]).logIfFailed();
        // Exactly one of the two choices, all pages or chosen pages, is checked from AlleSeiten.
        dialog.setCheck(settings_.AlleSeiten ? kAll : kPages, true).logIfFailed();
        dialog.setInt(kCopies, settings_.DruckKopien).logIfFailed();
        dialog.setInt(kMargin, settings_.DruckRand).logIfFailed();
        dialog.setInt(kNumberX, settings_.SeitenNrX).logIfFailed();
        dialog.setInt(kNumberY, settings_.SeitenNrY).logIfFailed();
        dialog.setCheck(kTwoPages, settings_.ZweiSeitenProBlatt).logIfFailed();
        dialog.setCheck(kFrame, settings_.DruckRahmen).logIfFailed();
        dialog.setCheck(kNumbering, settings_.SeitenNumerieren).logIfFailed();
        // For any print other than pages, the layout controls stay shown with their values but
        // cannot be changed.
        if (art_ != DruckArt::Pages) {
            for (int id : {kPages, kTwoPages, kMargin, kCopies, kFrame, kNumbering})
                dialog.enable(id, false).logIfFailed();
        }
        enableChoices(dialog);
    }

    void command(Dialog& dialog, int id, platform::ui::Notification code) override {
        if (code != platform::ui::Notification::Clicked)
            return;
        // Both radio buttons and the numbering box change what is enabled, so a click on any of
        // them re-evaluates the enables.
        if (id == kAll || id == kPages || id == kNumbering)
            enableChoices(dialog);
        else if (id == platform::ui::IDOK)
            takeOver(dialog);
        else if (id == platform::ui::IDCANCEL)
            dialog.end(0);
    }

private:
    // A state that cannot be read counts as unchecked.
    bool checked(const Dialog& dialog, int id) const {
        auto state = dialog.isChecked(id);
        return state.ok() && *state;
    }

    void enableChoices(Dialog& dialog) {
        // Page boxes are enabled only for a page print with "chosen pages" selected, and only up
        // to the form's length. With seitenZahl_ 3, boxes 4 to 10 stay disabled.
        const bool chosen = !checked(dialog, kAll) && art_ == DruckArt::Pages;
        for (int k = 1; k <= PrintSettings::kMaxSeiten; ++k)
            dialog.enable(kPage1 + k - 1, chosen && k <= seitenZahl_).logIfFailed();
        // The number positions can be edited only while numbering is checked on a page print.
        const bool numbers = checked(dialog, kNumbering) && art_ == DruckArt::Pages;
        dialog.enable(kNumberX, numbers).logIfFailed();
        dialog.enable(kNumberY, numbers).logIfFailed();
    }

    // The choices are taken over only here, so that Cancel leaves every setting as it was.
    void takeOver(Dialog& dialog) {
        // All checks work on this copy, so a refusal part-way leaves `settings_` untouched.
        PrintSettings next = settings_;
        next.AlleSeiten = checked(dialog, kAll);
        if (next.AlleSeiten) {
            next.SeitenAuswahl.fill(true);
        } else {
            int first = 0;
            // Walking from the last page down leaves `first` at the lowest checked page: with
            // boxes 2 and 5 checked, `first` becomes 2. Boxes beyond seitenZahl_ are stored as off
            // even if they were checked.
            for (int k = PrintSettings::kMaxSeiten; k >= 1; --k) {
                const bool on = k <= seitenZahl_ && checked(dialog, kPage1 + k - 1);
                next.SeitenAuswahl[std::size_t(k - 1)] = on;
                if (on)
                    first = k;
            }
            // With no page chosen the dialog stays open, with focus on the first page box.
            if (first == 0) {
                dialog.setFocus(kPage1).logIfFailed();
                return;
            }
            // DruckVon is set only for chosen pages. With all pages it keeps its old value.
            next.DruckVon = first;
        }
        // An unreadable count becomes 0. The count is reduced modulo 65536, so 70000 gives 4464
        // and 65536 gives 0. A negative entry stays negative, because C++ % keeps the sign.
        const int copies = dialog.intValue(kCopies).ok() ? *dialog.intValue(kCopies) % 65536 : 0;
        // Zero or negative copies keep the dialog open, with focus on the copies field.
        if (copies <= 0) {
            dialog.setFocus(kCopies).logIfFailed();
            return;
        }
        next.DruckKopien = copies;
        // A negative or unreadable margin is stored as 0.
        next.DruckRand = std::max(0, dialog.intValue(kMargin).ok() ? *dialog.intValue(kMargin) : 0);
        next.ZweiSeitenProBlatt = checked(dialog, kTwoPages);
        next.DruckRahmen = checked(dialog, kFrame);
        next.SeitenNumerieren = checked(dialog, kNumbering);
        if (next.SeitenNumerieren) {
            // X is checked before Y. The first value of 0 or less shows message 200 and focuses
            // that field. Without numbering, both positions keep their old values.
            for (auto [id, field] : {std::pair{kNumberX, &next.SeitenNrX}, std::pair{kNumberY, &next.SeitenNrY}}) {
                const int value = dialog.intValue(id).ok() ? *dialog.intValue(id) : 0;
                if (value <= 0) {
                    ShowError(programText(200, "Invalid value"), "");
                    dialog.setFocus(id).logIfFailed();
                    return;
                }
                *field = value;
            }
        }
        // Written back only after every check has passed.
        settings_ = next;
        dialog.end(1);
    }

    PrintSettings& settings_;
    int seitenZahl_;
    DruckArt art_;
};

} // namespace

int runPrintOptionsDialog(const platform::ui::Window* owner, PrintSettings& settings, int seitenZahl, DruckArt art) {
    PrintOptionsProcedure procedure(settings, seitenZahl, art);
    Dialog dialog("LUMO_DRUCK_SETUP_WD_DLG", &procedure);
    auto result = dialog.runModal(owner);
    // A dialog that could not be created gives 0, the same as Cancel.
    return result ? *result : 0;
}

} // namespace host
