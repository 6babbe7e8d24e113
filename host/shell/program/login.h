// The login rules without windows: what a password gives (mode and access levels), and the user's name and access
// level in the form's special variable BEARB.
#pragma once

#include "host/shell/program/host_document.h"
#include "host/shell/program/password_store.h"

#include <string_view>

namespace host {

// The longest user name and password, in bytes.
inline constexpr int kUserNameLimit = 30;
inline constexpr int kPasswordLimit = 10;

// Message for a password that is none of the three.
inline constexpr const char* kWrongPassword = "Wrong password. Leave it empty to log in as a user.";

// What a login with a password gives.
struct LoginOutcome {
    bool refused = false; // a password that is none of the three: the login does not happen
    int BenutzerModus = 1;
    bool accessLevel1 = false;
    bool accessLevel2 = false;
};

// An empty password gives the user mode. The master password gives the master mode, the level passwords their
// access level; each is checked on its own, exactly (case and every byte). A password that matches none is
// refused.
LoginOutcome checkLoginPassword(const PasswordStore& passwords, std::string_view password);

// Every login sets the name, the mode and both levels afresh.
void applyLogin(HostSession& session, std::string_view name, const LoginOutcome& outcome);

// `BearbStatusSetzen`: the `Status` of BEARB's first value becomes 1 for level 1, else 2 for level 2, else 0;
// nothing when the open form has no BEARB or no value of it.
void BearbStatusSetzen(const HostSession& session);

// `StoreUserInForm`: the user's name into BEARB's first placement, repainted; 1 when placed, 0 when the open
// form has no BEARB or no placement of it.
int StoreUserInForm(const HostSession& session);

// Both of the above after a login; list values that show BEARB's are refreshed when the name was placed.
void updateUserInForm(const HostSession& session);

} // namespace host
