// The wait box.
#include "host/shell/dialogs/common/wait_box.h"

#include "dialog_ids/WARTE_DIALOG.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/ui/event_loop.h"

#include <string>

namespace host {
namespace {

class WaitProcedure final : public platform::ui::DialogProcedure {
public:
    explicit WaitProcedure(std::string_view text) : text_(text) {}
    void init(platform::ui::Dialog& dialog) override {
        CentreDialog(dialog, 0);
        dialog.setText(dialog_ids::warte_dialog::kText, text_).logIfFailed();
    }
    // The box has no button; closing it does not stop the work.
    void close(platform::ui::Dialog&) override {}

private:
    std::string text_;
};

struct WaitBox {
    explicit WaitBox(std::string_view text) : procedure(text), dialog("WARTE_DIALOG", &procedure) {}
    ~WaitBox() {
        if (dialog.isOpen())
            dialog.destroy();
    }
    WaitProcedure procedure;
    platform::ui::Dialog dialog;
    platform::ui::WaitCursor cursor;
};

} // namespace

void setWaitBoxText(const std::shared_ptr<void>& box, std::string_view text) {
    if (!box)
        return;
    // Every handle comes from showWaitBox.
    WaitBox& shown = *static_cast<WaitBox*>(box.get());
    shown.dialog.setText(dialog_ids::warte_dialog::kText, text).logIfFailed();
    platform::ui::processPendingEvents();
}

std::shared_ptr<void> showWaitBox(const platform::ui::Window* owner, std::string_view text) {
    auto box = std::make_shared<WaitBox>(text);
    if (!box->dialog.createModeless(owner))
        return nullptr;
    // Shown before the work starts, which serves no events until it ends.
    platform::ui::processPendingEvents();
    return box;
}

} // namespace host
