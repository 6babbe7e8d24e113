// The error box D_FEHLER.
#include "host/shell/dialogs/common/error_box.h"

#include "dialog_ids/D_FEHLER.h"
#include "host/shell/dialogs/common/dialog_text_font.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/ui/message_box.h"

#include <algorithm>
#include <cstring>

namespace host {
namespace {

constexpr int kMessageControl = dialog_ids::d_fehler::kErrorText;

class ErrorBoxProcedure final : public platform::ui::DialogProcedure {
public:
    void init(platform::ui::Dialog& box) override {
        CentreDialog(box, 0);
        box.setCaption(ErrorCaption).logIfFailed();
        if (DialogTextFont)
            box.setFont(kMessageControl, *DialogTextFont).logIfFailed();
        box.setText(kMessageControl, MessageBuffer).logIfFailed();
        // The box grows with the lines the text is shown in: its line feeds and the wraps of long lines (a long
        // text without line feeds would be cut otherwise).
        const int lineFeeds =
            static_cast<int>(std::count(MessageBuffer, MessageBuffer + std::strlen(MessageBuffer), '\n'));
        const auto wrapped = box.textLineCount(kMessageControl);
        const int shownLines = std::max(lineFeeds + 1, wrapped ? *wrapped : 1);
        const platform::ui::Rect centred = box.windowRect();
        const int height = errorBoxHeight(shownLines - 1);
        // Re-centred for the new height; moving the top down by half of it would push tall boxes off the view.
        const int top = centred.top + centred.height() / 2 - height / 2;
        box.setWindowRect({centred.left, top, centred.right, top + height}).logIfFailed();
        if (auto label = box.controlRect(kMessageControl))
            box.setControlRect(kMessageControl,
                               {label->left, label->top, label->right, std::max(label->top, height - 6)})
                .logIfFailed();
    }
    void command(platform::ui::Dialog& box, int id, platform::ui::Notification) override {
        if (id == platform::ui::IDOK || id == platform::ui::IDCANCEL)
            box.end(1);
    }
};

} // namespace

int errorBoxHeight(int extraLines) { return 120 + 20 * extraLines; }

int ShowError(const platform::ui::Window* owner, const char* text, const char* caption) {
    platform::ui::beep();
    const std::string message(text ? text : ""); // the text may be MessageBuffer itself
    std::memset(MessageBuffer, 0, sizeof MessageBuffer);
    std::strncpy(MessageBuffer, message.c_str(), kMessageLimit);
    std::memset(ErrorCaption, 0, sizeof ErrorCaption);
    std::strncpy(ErrorCaption, caption ? caption : kDefaultErrorCaption, kCaptionLimit);
    ErrorBoxProcedure procedure;
    platform::ui::Dialog box("D_FEHLER", &procedure);
    auto result = box.runModal(owner);
    return result ? *result : -1;
}

} // namespace host
