// The text dialog with its live preview on the form view.
#include "host/shell/dialogs/elements/text_dialog.h"

#include "dialog_ids/150.h"
#include "host/draw/form_pages.h"
#include "host/shell/dialogs/common/colour_font_choice.h"
#include "host/shell/dialogs/common/dialog_utilities.h"

namespace host {

using platform::ui::Dialog;
using platform::ui::Notification;
using namespace dialog_ids::dialog_150;

// The template file is described once, on the first call, and shared by every later dialog.
const platform::ui::ProgramDialogs& textDialogs() {
    static const platform::ui::ProgramDialogs dialogs{"host_text_dialog.dlg"};
    return dialogs;
}

namespace {

// Maps the form's text font onto the edit control's font, turning the integer flags into booleans
// so the edit shows the text as it will appear.
platform::ui::FontSpec editFont(const platform::canvas::LogFont& font) {
    return {.face = font.faceName,
            .height = font.height,
            .weight = font.weight,
            .italic = font.italic != 0,
            .underline = font.underline != 0,
            .strikeOut = font.strikeOut != 0};
}

} // namespace

// Handles the template's events for one CTextDialog. It keeps text_ in step with the edit, redraws
// the preview on each change and on a new font, and decides how the dialog ends.
class TextDialogProcedure final : public platform::ui::DialogProcedure {
public:
    explicit TextDialogProcedure(CTextDialog& owner) : d_(owner) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        // Limits the edit to the same 255 characters the constructor cuts text_ to.
        dialog.setTextLimit(kText, kMaxTextDialogLength).logIfFailed();
        // The edit notifies its first text too: the preview shows the text being edited at once.
        dialog.setText(kText, d_.text_).logIfFailed();
        dialog.setFont(kText, editFont(formPages().currentTextFont)).logIfFailed();
        // From here on, change notifications copy the edit's text into text_.
        d_.ErsterLauf = false;
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (id == kText && code == Notification::Change) {
            // During init the edit already holds text_, so it is not read back.
            if (!d_.ErsterLauf)
                d_.text_ = controlText(dialog, kText);
            // Reapplied on each change, so the edit follows the current text font.
            dialog.setFont(kText, editFont(formPages().currentTextFont)).logIfFailed();
            d_.redrawPreview();
            return;
        }
        if (code != Notification::Clicked)
            return;
        if (id == kFont) {
            // A non-zero result means a font was chosen. A cancelled chooser leaves the edit and
            // the preview as they were.
            if (SchriftWaehlen(&dialog) != 0) {
                dialog.setFont(kText, editFont(formPages().currentTextFont)).logIfFailed();
                d_.redrawPreview();
            }
            // The focus goes back to the edit whether or not a font was chosen.
            dialog.setFocus(kText).logIfFailed();
        } else if (id == platform::ui::IDOK) {
            // An empty text makes no element: the dialog stays.
            if (!d_.text_.empty())
                dialog.end(1);
        } else if (id == platform::ui::IDCANCEL) {
            // Erased before ending, though DoModal erases again for any result but 1.
            d_.erasePreview();
            dialog.end(0);
        }
    }

private:
    CTextDialog& d_;
};

// A longer text is cut to the edit's limit, e.g. 300 characters become the first 255, so text_ and
// the edit agree from the start.
CTextDialog::CTextDialog(int x, int y, std::string text, EditFeedback* feedback)
    : x_(x), y_(y), text_(std::move(text)), feedback_(feedback) {
    if (text_.size() > static_cast<std::size_t>(kMaxTextDialogLength))
        text_.resize(kMaxTextDialogLength);
}

// The procedure lives only for this run. Any result but 1, from Cancel or from a dialog that could
// not open, erases the preview and is returned as 0.
int CTextDialog::DoModal(const platform::ui::Window* owner) {
    TextDialogProcedure procedure(*this);
    const int result = runProgramDialog(textDialogs(), "150", procedure, owner);
    if (result != 1)
        erasePreview();
    return result == 1 ? 1 : 0;
}

void CTextDialog::redrawPreview() {
    // Without a feedback target there is no preview to draw.
    if (feedback_ == nullptr)
        return;
    // Each change first erases the whole earlier preview, so a shorter text leaves nothing of a longer one.
    feedback_->clear();
    // An empty text leaves only the cleared area.
    if (!text_.empty()) {
        const FormPages& pages = formPages();
        feedback_->text({x_, y_}, text_, pages.currentTextFont, pages.textColour);
    }
}

void CTextDialog::erasePreview() {
    if (feedback_ != nullptr)
        feedback_->clear();
}

} // namespace host
