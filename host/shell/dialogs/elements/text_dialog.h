// `CTextDialog` (template 150): one line of text for the form view's text tools, shown on the page at its place
// while it is typed.
#pragma once

#include "host/shell/program/editing_state.h"
#include "platform/base/result.h"
#include "platform/ui/dialog.h"
#include "platform/ui/template_file.h"

#include <filesystem>
#include <optional>
#include <string>

namespace host {

// The template file of the text dialog, "host_text_dialog.dlg".
const platform::ui::ProgramDialogs& textDialogs();

// The longest text the dialog takes.
inline constexpr int kMaxTextDialogLength = 255;

class CTextDialog {
public:
    // At window point (x, y) of the form view, starting with `text`. The preview goes onto `feedback` (none:
    // no preview) in the current text font and colour.
    CTextDialog(int x, int y, std::string text, EditFeedback* feedback);

    // Runs modally over `owner`. OK is refused while the text is empty; Cancel erases the preview, OK leaves
    // it for the caller to replace with the element. 1 after OK, 0 after Cancel or when the dialog cannot open.
    int DoModal(const platform::ui::Window* owner);
    // The text after OK.
    const std::string& GetText() const { return text_; }

private:
    friend class TextDialogProcedure;
    void redrawPreview();
    void erasePreview();

    int x_, y_;
    std::string text_;
    EditFeedback* feedback_;
    bool ErsterLauf = true;
};

} // namespace host
