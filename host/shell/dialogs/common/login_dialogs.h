// The login dialogs (START_BENUTZER_NAME at start, BENUTZER_NAME later) and the two dialogs that take a new
// master password (MASTERNAME_EINGABE, MASTERNAME_WIEDERHOLUNG), thin over the login rules.
#pragma once

#include "host/shell/program/host_document.h"
#include "host/shell/program/host_program.h"
#include "host/shell/program/password_store.h"
#include "platform/ui/dialog.h"

#include <string>
#include <string_view>

namespace host {

// Messages of the new-password dialogs.
inline constexpr const char* kPasswordBlanks = "Password may not contain spaces!"; // 291
inline constexpr const char* kPasswordsDiffer = "Password are not identical!";     // 292
inline constexpr const char* kPasswordCodePage = "Password may only contain characters of Western European "
                                                 "languages (Windows-1252)!";

// Today's date as the login shows it ("%d.%m.%Y", local time).
std::string loginDate();

// `AskUserName`: START_BENUTZER_NAME when `startLogin` (name and date only, so the user mode), else BENUTZER_NAME
// with the name shown and a password, modal over `owner`. An empty name keeps the dialog open; a password that is
// none of the three is refused with a message and the dialog stays. On OK the session holds the name and the mode
// and levels the password gave: 1. Cancel or the close box: 0, the session unchanged.
int AskUserName(HostSession& session, const PasswordStore& passwords, bool startLogin,
                const platform::ui::Window* owner);

// The login at start: START_BENUTZER_NAME over `owner` (name and date, so the user mode), after start(). A
// selection file on the command line skips it. False when the user cancels (the program then ends).
bool askUserNameAtStart(HostProgram& program, const platform::ui::Window* owner);

// MASTERNAME_EINGABE, repeated in MASTERNAME_WIEDERHOLUNG: 1 with the new password (not empty, at most 10
// Windows-1252 characters, no blanks, typed twice alike) in `password`; 0 on Cancel.
int enterNewPassword(std::string& password, const platform::ui::Window* owner);

// The new master password stored, valid at once and after every start: 1. A store that fails is reported with
// the file and the reason (0); the password stays as it was.
int PasswortDateiAendern(PasswordStore& passwords, std::string_view password);

// Command kChangePassword "Change Password...": in master mode, the new password twice, then PasswortDateiAendern. 1
// when the password was changed.
int changeMasterPassword(const HostSession& session, PasswordStore& passwords, const platform::ui::Window* owner);

} // namespace host
