// The pages of the open form handed to the mail program.
#include "host/shell/dialogs/form/email_pages_dialog.h"

#include "common/message_sink.h"
#include "dialog_ids/EMAIL_SEITEN_DIALOG.h"
#include "host/draw/page_geometry.h"
#include "host/draw/page_metafiles.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/form/window_dialogs.h"
#include "platform/base/numbers.h"
#include "platform/mail/mail.h"
#include "platform/process/command_line.h"
#include "platform/process/program_start.h"
#include "platform/ui/dialog_class.h"
#include "platform/ui/event_loop.h"

#include <memory>
#include <system_error>

namespace host {
namespace {

using namespace dialog_ids::email_seiten_dialog;
static_assert(kSeite10 == kSeite1 + kEmailPageBoxes - 1); // the page boxes are a run of ids
namespace fs = std::filesystem;

class EmailSeitenDialog final : public platform::ui::DialogClass {
public:
    explicit EmailSeitenDialog(const EmailSeitenAuftrag& auftrag)
        : DialogClass("EMAIL_SEITEN_DIALOG"), auftrag_(auftrag) {}

private:
    void onInitDialog() override {
        platform::ui::Dialog& d = dialog();
        seitenAnzahl_ = SeitenAnzahlBerechnen() & 0xFFFF;
        for (int k = 0; k < kEmailPageBoxes; ++k)
            d.enable(kSeite1 + k, false).logIfFailed();
        d.setCheck(kSeite1 + 2, true).logIfFailed();
        d.checkRadio(kAlle, kSeiten, kAlle).logIfFailed();
    }

    void onCommand(int id, platform::ui::Notification) override {
        if (id != kAlle && id != kSeiten)
            return;
        for (int k = 0; k < std::min(seitenAnzahl_, kEmailPageBoxes); ++k)
            dialog().enable(kSeite1 + k, id == kSeiten).logIfFailed();
    }

    void onCancel() override {
        // While the mail program is awaited, the wait ends first and then the dialog.
        if (wartet_)
            abgebrochen_ = true;
        else
            endDialog(platform::ui::IDCANCEL);
    }

    void onOK() override {
        if (wartet_)
            return;
        platform::ui::Dialog& d = dialog();
        std::array<bool, kEmailPageBoxes> angekreuzt{};
        for (int k = 0; k < kEmailPageBoxes; ++k) {
            auto checked = d.isChecked(kSeite1 + k);
            angekreuzt[static_cast<std::size_t>(k)] = checked && *checked;
        }
        auto alle = d.isChecked(kAlle);
        const std::vector<int> seiten = emailSeitenWahl(alle && *alle, seitenAnzahl_, angekreuzt);
        if (seiten.empty())
            return;
        // Cancel stays usable while the mail program is awaited.
        d.enable(platform::ui::IDOK, false).logIfFailed();
        const int ende = senden(seiten);
        d.enable(platform::ui::IDOK, true).logIfFailed();
        if (ende != 0)
            endDialog(ende);
    }

    // The pages written and the mail program awaited: IDOK when it answered, IDCANCEL when the user gave up,
    // 0 when the dialog stays open.
    int senden(const std::vector<int>& seiten) {
        auto cursor = std::make_unique<platform::ui::WaitCursor>();
        const std::string folder = auftrag_.folder.string();
        for (int k : seiten)
            if (SeiteAlsEmfSchreiben(emailPfad(folder, platform::formatC("E%d.EMF", k)), k - 1) == 0)
                return 0;
        const fs::path done = emailPfad(folder, kWordmailDoneFile);
        std::error_code ignored;
        fs::remove(done, ignored);
        const std::string program = (auftrag_.programDirectory / kWordmailProgram).string();
        const std::string argumente = emailArgumentListe(folder, seiten);
        // The pages' names go to the program as one argument, never through a shell.
        const auto started =
            platform::startProgram(platform::quoteArgument(program) + " " + platform::quoteArgument(argumente),
                                   {.chain = platform::ChainMembership::leave});
        if (!started) {
            cursor.reset();
            common::showMessage(platform::formatC("Fehler bei Starten:%s", (program + " " + argumente).c_str()));
            return 0;
        }
        wartet_ = true;
        abgebrochen_ = false;
        const platform::mail::WaitEnd end = platform::mail::waitForFile(
            done, [this] { return abgebrochen_; }, auftrag_.limit);
        wartet_ = false;
        cursor.reset();
        if (end == platform::mail::WaitEnd::Ready)
            return platform::ui::IDOK;
        if (end == platform::mail::WaitEnd::Cancelled)
            return platform::ui::IDCANCEL;
        common::showMessage(platform::formatC("%s hat die Seiten nicht \xFC"
                                              "bernommen.",
                                              kWordmailProgram));
        return 0;
    }

    const EmailSeitenAuftrag& auftrag_;
    int seitenAnzahl_ = 1;
    bool wartet_ = false;
    bool abgebrochen_ = false;
};

} // namespace

std::vector<int> emailSeitenWahl(bool alle, int seitenAnzahl, const std::array<bool, 10>& angekreuzt) {
    std::vector<int> seiten;
    for (int k = 1; k <= seitenAnzahl; ++k)
        if (alle || (k <= static_cast<int>(angekreuzt.size()) && angekreuzt[static_cast<std::size_t>(k - 1)]))
            seiten.push_back(k);
    return seiten;
}

std::string emailPfad(const std::string& folder, const std::string& name) {
    if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\'))
        return folder + name;
    return folder + "/" + name;
}

std::string emailArgumentListe(const std::string& folder, const std::vector<int>& seiten) {
    std::string liste;
    for (int k : seiten)
        liste += platform::formatC("[E%d]", k);
    return liste.empty() ? liste : emailPfad(folder, liste);
}

int EmailSeitenDialogAusfuehren(const platform::ui::Window* owner, const EmailSeitenAuftrag& auftrag) {
    if (const platform::Status loaded = registerWindowDialogs(); !loaded) {
        ShowError(loaded.error());
        return 0;
    }
    EmailSeitenDialog dialog(auftrag);
    const auto result = dialog.doModal(owner);
    if (!result) {
        ShowError(result.error());
        return 0;
    }
    return *result == platform::ui::IDOK ? 1 : 0;
}

} // namespace host
