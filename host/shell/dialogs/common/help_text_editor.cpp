// The help-text editor D_HILFTEXT_EDIT.
#include "host/shell/dialogs/common/help_text_editor.h"

#include "dialog_ids/D_HILFTEXT_EDIT.h"
#include "host/shell/dialogs/common/dialog_text_font.h"
#include "host/shell/dialogs/common/dialog_utilities.h"

#include <cstring>

namespace host {

// One byte more than the limit leaves room for the terminating zero, even when the edit holds a
// full 1000 bytes.
char HelpTextBuffer[kHelpTextLimit + 1] = {};

namespace {

constexpr int kTextControl = dialog_ids::d_hilftext_edit::kHelpText;

class HelpTextProcedure final : public platform::ui::DialogProcedure {
public:
    void init(platform::ui::Dialog& dialog) override {
        CentreDialog(dialog, 0);
        // The edit control's limit matches the buffer, so the dialog cannot collect more text than
        // OK can store.
        dialog.setTextLimit(kTextControl, kHelpTextLimit).logIfFailed();
        dialog.addKeyFilter(kTextControl, GreekEditProc).logIfFailed();
        if (DialogTextFont)
            dialog.setFont(kTextControl, *DialogTextFont).logIfFailed();
        // Shows the buffer as it stands, which needs it to be zero-terminated; OK always leaves it
        // that way.
        dialog.setText(kTextControl, HelpTextBuffer).logIfFailed();
        showGreekModeLabel(dialog);
    }
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override {
        if (code != platform::ui::Notification::Clicked)
            return;
        if (id == platform::ui::IDOK) {
            auto edited = dialog.text(kTextControl);
            // A failed read counts as empty text, so OK then clears the buffer.
            const std::string text = edited ? *edited : std::string();
            // Zeroing the whole buffer first, with strncpy copying at most kHelpTextLimit bytes,
            // keeps the last byte 0. A longer text is therefore cut to 1000 bytes and stays
            // terminated.
            std::memset(HelpTextBuffer, 0, sizeof HelpTextBuffer);
            std::strncpy(HelpTextBuffer, text.c_str(), kHelpTextLimit);
            dialog.end(1);
        } else if (id == platform::ui::IDCANCEL) {
            dialog.end(0);
        }
    }
};

} // namespace

int editHelpText(const platform::ui::Window* owner) {
    HelpTextProcedure procedure;
    platform::ui::Dialog dialog("D_HILFTEXT_EDIT", &procedure);
    auto result = dialog.runModal(owner);
    // The dialog's own end value (1 or 0) is passed on, and -1 stands for a dialog that never ran.
    return result ? *result : -1;
}

} // namespace host
