// The login dialogs and the dialogs of a new master password.
#include "host/shell/dialogs/common/login_dialogs.h"

#include "common/window/unstorable_text.h"
#include "dialog_ids/BENUTZER_NAME.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/program/login.h"
#include "platform/base/language_codes.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/message_box.h"

#include <cstdio>
#include <ctime>
#include <functional>

namespace host {
namespace {

// The logins and the new-password dialogs declare their fields under the names of BENUTZER_NAME.
using namespace dialog_ids::benutzer_name;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Notification;

// The login sits this far above the about box that it covers at start.
constexpr int kStartLoginOffset = -200;
constexpr int kRepeatOffset = 20;

std::string textOf(const Dialog& dialog, int id, std::size_t limit) {
    auto text = dialog.text(id);
    return text.ok() ? text->substr(0, limit) : std::string();
}

void refuse(Dialog& dialog, const char* message) {
    askUser(message, kModelCaption, common::MessageButtons::Ok);
    dialog.setFocus(kName).logIfFailed();
}

class LoginProcedure final : public platform::ui::DialogProcedure {
public:
    LoginProcedure(HostSession& session, const PasswordStore& passwords, bool startLogin)
        : session_(session), passwords_(passwords), startLogin_(startLogin) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, startLogin_ ? kStartLoginOffset : 0);
        dialog.setTextLimit(kName, kUserNameLimit).logIfFailed();
        if (!startLogin_) {
            dialog.setTextLimit(kPassword, kPasswordLimit).logIfFailed();
            dialog.setText(kName, session_.BenutzerName).logIfFailed();
        }
        dialog.setText(kDate, loginDate()).logIfFailed();
        dialog.setFocus(kName).logIfFailed();
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (code != Notification::Clicked)
            return;
        if (id == IDCANCEL)
            dialog.end(0);
        else if (id == IDOK)
            takeOver(dialog);
    }

private:
    void takeOver(Dialog& dialog) {
        const std::string name = textOf(dialog, kName, kUserNameLimit);
        if (name.empty()) {
            dialog.setFocus(kName).logIfFailed();
            return;
        }
        // The name goes into forms and the archive as Windows-1252: a character outside it is refused.
        if (!common::takeStorableTexts(dialog, {kName}, platform::language::kEnglish, std::string(kModelCaption)))
            return;
        // The start login has no password field: it logs in as a user.
        const std::string password = startLogin_ ? std::string() : textOf(dialog, kPassword, kPasswordLimit);
        const LoginOutcome outcome = checkLoginPassword(passwords_, password);
        if (outcome.refused) {
            askUser(kWrongPassword, kModelCaption, common::MessageButtons::Ok);
            dialog.setText(kPassword, "").logIfFailed();
            dialog.setFocus(kPassword).logIfFailed();
            return;
        }
        applyLogin(session_, name, outcome);
        dialog.end(1);
    }

    HostSession& session_;
    const PasswordStore& passwords_;
    bool startLogin_;
};

// What makes a new password unusable: the message, or nullptr when it is fine. Empty is not asked here.
const char* passwordFault(const Dialog& dialog, const std::string& password) {
    if (password.find(' ') != std::string::npos)
        return kPasswordBlanks;
    auto fits = dialog.textFitsCodePage(kName);
    if (!fits || !*fits)
        return kPasswordCodePage;
    return nullptr;
}

// A dialog with one field for a new password: Cancel (Escape, the close box) ends it with 0; OK reads the field
// and, once it holds a usable password, hands it to `accept`, which ends the dialog or keeps it open.
class PasswordFieldProcedure final : public platform::ui::OkCancelProcedure {
public:
    using Accept = std::function<void(Dialog& dialog, const std::string& password)>;
    PasswordFieldProcedure(int offset, Accept accept) : offset_(offset), accept_(std::move(accept)) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, offset_);
        dialog.setTextLimit(kName, kPasswordLimit).logIfFailed();
        dialog.setFocus(kName).logIfFailed();
    }

    void ok(Dialog& dialog) override {
        const std::string password = textOf(dialog, kName, kPasswordLimit);
        if (password.empty()) {
            dialog.setFocus(kName).logIfFailed();
            return;
        }
        if (const char* fault = passwordFault(dialog, password)) {
            refuse(dialog, fault);
            return;
        }
        accept_(dialog, password);
    }

private:
    int offset_;
    Accept accept_;
};

// MASTERNAME_EINGABE: the entry is accepted once MASTERNAME_WIEDERHOLUNG gave the same text.
void takeRepeatedEntry(Dialog& dialog, const std::string& entry, std::string& password) {
    std::string repeated;
    PasswordFieldProcedure repeat(kRepeatOffset, [&repeated](Dialog& repeatDialog, const std::string& text) {
        repeated = text;
        repeatDialog.end(1);
    });
    Dialog repeatDialog("MASTERNAME_WIEDERHOLUNG", &repeat);
    auto ended = repeatDialog.runModal(&dialog);
    if (!ended || *ended != 1)
        return;
    if (repeated != entry) {
        refuse(dialog, kPasswordsDiffer);
        return;
    }
    password = entry;
    dialog.end(1);
}

int runModal(const char* name, platform::ui::DialogProcedure& procedure, const platform::ui::Window* owner) {
    Dialog dialog(name, &procedure);
    auto result = dialog.runModal(owner);
    if (!result) {
        ShowError(result.error());
        return 0;
    }
    return *result;
}

} // namespace

std::string loginDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Room for any three ints, so that no date is cut.
    char text[3 * 12];
    std::snprintf(text, sizeof text, "%d.%d.%d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    return text;
}

int AskUserName(HostSession& session, const PasswordStore& passwords, bool startLogin,
                const platform::ui::Window* owner) {
    LoginProcedure procedure(session, passwords, startLogin);
    return runModal(startLogin ? "START_BENUTZER_NAME" : "BENUTZER_NAME", procedure, owner) == 1 ? 1 : 0;
}

int enterNewPassword(std::string& password, const platform::ui::Window* owner) {
    PasswordFieldProcedure procedure(
        0, [&password](Dialog& dialog, const std::string& entry) { takeRepeatedEntry(dialog, entry, password); });
    return runModal("MASTERNAME_EINGABE", procedure, owner) == 1 ? 1 : 0;
}

int PasswortDateiAendern(PasswordStore& passwords, std::string_view password) {
    if (platform::Status stored = passwords.setMaster(password); !stored) {
        ShowError(stored.error() + "\nThe master password stays as it was.");
        return 0;
    }
    return 1;
}

int changeMasterPassword(const HostSession& session, PasswordStore& passwords, const platform::ui::Window* owner) {
    if (session.BenutzerModus != 0)
        return 0;
    std::string password;
    if (!enterNewPassword(password, owner))
        return 0;
    platform::ui::WaitCursor busy;
    return PasswortDateiAendern(passwords, password);
}

bool askUserNameAtStart(HostProgram& program, const platform::ui::Window* owner) {
    if (program.AuswahlStart) {
        program.StartAnmeldung = 0;
        return true;
    }
    program.StartAnmeldung = 1;
    if (!AskUserName(program.session, program.passwords, true, owner))
        return false;
    program.pages.BenutzerModus = program.session.BenutzerModus;
    // The form opened before the login gets the user's name.
    updateUserInForm(program.session);
    program.StartAnmeldung = 0;
    return true;
}

} // namespace host
