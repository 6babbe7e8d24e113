// The page-label dialog.
#include "host/shell/dialogs/form/page_label_dialog.h"

#include "dialog_ids/DLG_SEITE_BESCHRIFTUNG.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/form/form_dialogs.h"

namespace host {
namespace {

using namespace dialog_ids::dlg_seite_beschriftung;
using platform::ui::Dialog;
using platform::ui::Notification;

// Page k's box and label: the boxes one run of ids, the labels another with a step of 2.
static_assert(kPage10 == kPage1 + 9 && kText10 == kText1 + 18);
// Page k, counted from 1 to 10, maps to the check box kPage1 + k - 1, so page 3 is kPage1 + 2.
int checkBoxOf(int k) { return kPage1 + k - 1; }
// Labels step by 2, so page 3's edit is kText1 + 4 and page 10's is kText1 + 18, as the
// static_assert above checks.
int editOf(int k) { return kText1 + 2 * (k - 1); }

class PageLabelProcedure final : public platform::ui::DialogProcedure {
public:
    // rows_ is held by reference, so the PageLabels must outlive the procedure; run passes it a
    // local copy.
    PageLabelProcedure(PageLabels& rows, bool onePage) : rows_(rows), onePage_(onePage) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        for (int k = 1; k <= 10; ++k) {
            // i = k - 1 maps page k onto the 0-based arrays.
            const std::size_t i = static_cast<std::size_t>(k - 1);
            dialog.setCheck(checkBoxOf(k), rows_.used[i]).logIfFailed();
            dialog.setText(editOf(k), rows_.labels[i]).logIfFailed();
            // On a one-page form rows 2 to 10 still show their values but cannot be changed.
            if (onePage_ && k > 1) {
                dialog.enable(checkBoxOf(k), false).logIfFailed();
                dialog.enable(editOf(k), false).logIfFailed();
            }
        }
    }

    void command(Dialog& dialog, int id, Notification code) override {
        // Only clicks are handled, so ticking a box or typing a label ends nothing.
        if (code != Notification::Clicked)
            return;
        // Cancel ends with 0, which run treats as leaving the rows unchanged.
        if (id == platform::ui::IDCANCEL) {
            dialog.end(0);
            return;
        }
        // Any other clicked control, such as a page box, leaves the dialog open.
        if (id != platform::ui::IDOK)
            return;
        for (int k = 1; k <= 10; ++k) {
            const std::size_t i = static_cast<std::size_t>(k - 1);
            auto text = dialog.text(editOf(k));
            auto checked = dialog.isChecked(checkBoxOf(k));
            // A failed read clears the label; a read text is cut to kPageLabelLength, so 45
            // characters come back as 38.
            rows_.labels[i] = text.ok() ? text->substr(0, kPageLabelLength) : std::string();
            // A check state that cannot be read counts as not in use.
            rows_.used[i] = checked.ok() && *checked;
        }
        dialog.end(1);
    }

private:
    PageLabels& rows_;
    bool onePage_;
};

} // namespace

int ShellPageLabelDialog::run(PageLabels& rows, bool onePage) {
    if (const platform::Status loaded = registerFormDialogs(); !loaded) {
        ShowError(loaded.error());
        return 0;
    }
    // The dialog edits a copy, so Cancel, closing or a failed run leaves the caller's rows as they
    // were.
    PageLabels edited = rows;
    PageLabelProcedure procedure(edited, onePage);
    Dialog dialog("DLG_SEITE_BESCHRIFTUNG", &procedure);
    auto result = dialog.runModal(nullptr);
    // Anything but a run that ended with 1 counts as Cancel.
    if (!result.ok() || *result != 1)
        return 0;
    rows = edited;
    return 1;
}

} // namespace host
