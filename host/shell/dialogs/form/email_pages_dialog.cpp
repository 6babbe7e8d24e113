// The pages of the open form handed to the mail program.
#include "host/shell/dialogs/form/email_pages_dialog.h"

#include "dialog_ids/EMAIL_SEITEN_DIALOG.h"
#include "host/draw/page_geometry.h"
#include "host/draw/page_metafiles.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/mail_texts.h"
#include "host/shell/dialogs/form/window_dialogs.h"
#include "platform/base/file_changes.h"
#include "platform/base/numbers.h"
#include "platform/mail/mail.h"
#include "platform/process/command_line.h"
#include "platform/process/program_lookup.h"
#include "platform/process/program_start.h"
#include "platform/ui/dialog_class.h"
#include "platform/ui/event_loop.h"

#include <memory>

namespace host {
namespace {

using namespace dialog_ids::email_seiten_dialog;
static_assert(kPage10 == kPage1 + kEmailPageBoxes - 1); // the page boxes are a run of ids
namespace fs = std::filesystem;

// `waiting_` and `cancelled_` link `onOK`, `onCancel` and the wait in `send`. `request_` must
// outlive the dialog; it does in `EmailSeitenDialog`.
class CEmailSeitenDialog final : public platform::ui::DialogClass {
public:
    explicit CEmailSeitenDialog(const EmailPagesRequest& request)
        : DialogClass("EMAIL_SEITEN_DIALOG"), request_(request) {}

private:
    void onInitDialog() override {
        platform::ui::Dialog& d = dialog();
        // Only the low 16 bits of the returned value are taken as the page count.
        pageCount_ = SeitenAnzahlBerechnen() & 0xFFFF;
        // Only the form's pages are offered, and none is ticked while "All" stands.
        for (int k = 0; k < kEmailPageBoxes; ++k) {
            d.enable(kPage1 + k, false).logIfFailed();
            // Boxes past the form's last page are hidden. All boxes start disabled until "Pages"
            // is chosen.
            d.show(kPage1 + k, k < pageCount_).logIfFailed();
        }
        d.checkRadio(kAll, kPages, kAll).logIfFailed();
    }

    void onCommand(int id, platform::ui::Notification) override {
        if (id != kAll && id != kPages)
            return;
        // Either radio button, with any notification, enables or disables the visible boxes. The
        // `min` keeps the loop inside the ten boxes when the form has more pages.
        for (int k = 0; k < std::min(pageCount_, kEmailPageBoxes); ++k)
            dialog().enable(kPage1 + k, id == kPages).logIfFailed();
    }

    void onCancel() override {
        // While the mail program is awaited, the wait ends first and then the dialog.
        if (waiting_)
            cancelled_ = true;
        else
            endDialog(platform::ui::IDCANCEL);
    }

    void onOK() override {
        // A second OK during the wait is ignored.
        if (waiting_)
            return;
        platform::ui::Dialog& d = dialog();
        std::array<bool, kEmailPageBoxes> ticked{};
        for (int k = 0; k < kEmailPageBoxes; ++k) {
            auto checked = d.isChecked(kPage1 + k);
            // A failed query counts as unticked.
            ticked[static_cast<std::size_t>(k)] = checked && *checked;
        }
        auto all = d.isChecked(kAll);
        const std::vector<int> pages = chooseEmailPages(all && *all, pageCount_, ticked);
        // With "Pages" and nothing ticked the list is empty, and the dialog stays open without a
        // message.
        if (pages.empty())
            return;
        // Cancel stays usable while the mail program is awaited.
        d.enable(platform::ui::IDOK, false).logIfFailed();
        // OK is enabled again whatever `send` returns.
        const int result = send(pages);
        d.enable(platform::ui::IDOK, true).logIfFailed();
        // 0 keeps the dialog open. `IDOK` and `IDCANCEL` close it.
        if (result != 0)
            endDialog(result);
    }

    // The pages written and the mail program awaited: IDOK when it answered, IDCANCEL when the user gave up,
    // 0 when the dialog stays open.
    int send(const std::vector<int>& pages) {
        // This check comes before any page is written, so a missing program leaves no metafiles
        // behind.
        if (!mailProgramInstalled(request_.programDirectory / kWordmailProgram)) {
            tellMailFailure(
                programNotInstalledText(request_.formLanguage, kWordmailProgram, request_.programDirectory.string()));
            return 0;
        }
        // Held in a `unique_ptr` so the wait cursor is dropped on every return, including an early
        // return after a failed page.
        auto cursor = std::make_unique<platform::ui::WaitCursor>();
        const std::string folder = request_.folder.string();
        // Page k is written as `"E<k>.EMF"` from the zero-based page k - 1. The first failure
        // stops the loop, and pages already written remain.
        for (int k : pages)
            if (SeiteAlsEmfSchreiben(joinEmailPath(folder, platform::formatC("E%d.EMF", k)), k - 1,
                                     request_.window) == 0)
                return 0;
        const fs::path done = joinEmailPath(folder, kWordmailDoneFile);
        // The old answer file is removed before the start so a leftover file does not end the wait
        // at once. A failed removal is only logged.
        platform::removeFile(done).logIfFailed();
        const std::string program = (request_.programDirectory / kWordmailProgram).string();
        // For folder `"C:/T"` and pages 2 and 4 this gives `"C:/T/[E2][E4]"`.
        const std::string arguments = makeEmailArgumentList(folder, pages);
        // The pages' names go to the program as one argument, never through a shell.
        const auto started =
            platform::startProgram(platform::quoteArgument(program) + " " + platform::quoteArgument(arguments),
                                   {.chain = platform::ChainMembership::leave});
        if (!started) {
            cursor.reset();
            // The message shows the command line unquoted.
            tellMailFailure(platform::formatC("Fehler bei Starten:%s", (program + " " + arguments).c_str()));
            return 0;
        }
        waiting_ = true;
        cancelled_ = false;
        // The callback is polled during the wait, so a Cancel clicked meanwhile, which sets
        // `cancelled_`, ends it.
        const platform::mail::WaitEnd end = platform::mail::waitForFile(
            done, [this] { return cancelled_; }, request_.limit);
        waiting_ = false;
        cursor.reset();
        if (end == platform::mail::WaitEnd::Ready)
            return platform::ui::IDOK;
        if (end == platform::mail::WaitEnd::Cancelled)
            return platform::ui::IDCANCEL;
        // Any end other than `Ready` or `Cancelled` is reported, and the dialog stays open.
        tellMailFailure(pagesNotTakenText(request_.formLanguage, kWordmailProgram));
        return 0;
    }

    const EmailPagesRequest& request_;
    // 1 until `onInitDialog` counts the pages.
    int pageCount_ = 1;
    bool waiting_ = false;
    bool cancelled_ = false;
};

} // namespace

bool mailProgramInstalled(const std::filesystem::path& program) {
    return platform::resolveProgram(program.string()).ok();
}

// Example: `all` false, `pageCount` 12, boxes 2 and 4 ticked (indices 1 and 3) gives {2, 4}. Pages
// 11 and 12 can be sent only with `all`, because k must not exceed the ten boxes. A `pageCount` of
// 0 or less gives an empty list.
std::vector<int> chooseEmailPages(bool all, int pageCount, const std::array<bool, 10>& ticked) {
    std::vector<int> pages;
    for (int k = 1; k <= pageCount; ++k)
        if (all || (k <= static_cast<int>(ticked.size()) && ticked[static_cast<std::size_t>(k - 1)]))
            pages.push_back(k);
    return pages;
}

std::string joinEmailPath(const std::string& folder, const std::string& name) {
    // Both separators are accepted: `"C:\T\"` with `"E1.EMF"` gives `"C:\T\E1.EMF"`. An empty
    // folder gives `"/E1.EMF"`.
    if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\'))
        return folder + name;
    return folder + "/" + name;
}

std::string makeEmailArgumentList(const std::string& folder, const std::vector<int>& pages) {
    std::string list;
    for (int k : pages)
        list += platform::formatC("[E%d]", k);
    // The folder is joined once, before the whole bracket list, not before each page.
    return list.empty() ? list : joinEmailPath(folder, list);
}

int EmailSeitenDialog(const platform::ui::Window* owner, const EmailPagesRequest& request) {
    // The templates must be registered before the dialog is built. A failure is shown and returns
    // 0 without a dialog.
    if (const platform::Status loaded = registerWindowDialogs(); !loaded) {
        ShowError(loaded.error());
        return 0;
    }
    CEmailSeitenDialog dialog(request);
    const auto result = dialog.doModal(owner);
    if (!result) {
        ShowError(result.error());
        return 0;
    }
    // Only `IDOK` maps to 1. Cancel and any other end give 0.
    return *result == platform::ui::IDOK ? 1 : 0;
}

} // namespace host
