// The login rules: password to mode and access levels, and the user in BEARB.
#include "host/shell/program/login.h"

#include "host/draw/form_pages.h"
#include "host/draw/form_records.h"
#include "host/draw/placed_values.h"
#include "host/model/form_document.h"

namespace host {
namespace {

ObjNr bearbVariable() {
    // The variable whose "Kurz" field is "BEARB"; 0 means the open form has none, and every caller
    // stops on 0.
    return recordStore().FindObjekt(formTables().Variable, 0, "Kurz", FieldValue(std::string("BEARB")));
}

} // namespace

LoginOutcome checkLoginPassword(const PasswordStore& passwords, std::string_view password) {
    LoginOutcome outcome;
    if (password.empty())
        return outcome;
    // All three are checked, so the time a login takes says nothing about which one matched.
    const bool master = passwords.matches(PasswordKind::Master, password);
    outcome.accessLevel1 = passwords.matches(PasswordKind::Level1, password);
    outcome.accessLevel2 = passwords.matches(PasswordKind::Level2, password);
    // The levels are set independently of the mode, so one password that is both master and a
    // level gives both.
    if (master)
        outcome.BenutzerModus = 0;
    outcome.refused = !master && !outcome.accessLevel1 && !outcome.accessLevel2;
    return outcome;
}

void applyLogin(HostSession& session, std::string_view name, const LoginOutcome& outcome) {
    // The name is cut to kUserNameLimit bytes; a 40-byte name keeps its first 30.
    session.BenutzerName = std::string(name.substr(0, kUserNameLimit));
    session.BenutzerModus = outcome.BenutzerModus;
    session.accessLevel1 = outcome.accessLevel1;
    session.accessLevel2 = outcome.accessLevel2;
}

void BearbStatusSetzen(const HostSession& session) {
    const ObjNr bearb = bearbVariable();
    if (bearb == 0)
        return;
    const ObjNr first = recordStore().FindObjekt(formTables().VarWert, 0, "VarObj", FieldValue(bearb));
    ValueRecord value;
    if (first == 0 || !readValue(first, value))
        return;
    // Level 1 wins when both levels are set, so both true gives Status 1.
    value.Status = session.accessLevel1 ? 1 : session.accessLevel2 ? 2 : 0;
    writeValue(value);
}

int StoreUserInForm(const HostSession& session) {
    const ObjNr bearb = bearbVariable();
    if (bearb == 0)
        return 0;
    const ObjNr first = recordStore().FindObjekt(formTables().Plazierung, 0, "VarObj", FieldValue(bearb));
    // When the text cannot be written, the result is 0 and nothing is repainted.
    if (first == 0 || !recordStore().setText(formTables().Plazierung, first, "Inhalt", session.BenutzerName))
        return 0;
    PlazierObjAktuell(first);
    return 1;
}

void updateUserInForm(const HostSession& session) {
    BearbStatusSetzen(session);
    // The status is set in every case, but list values are refreshed only when the name was placed
    // and DoppelWerte is set.
    if (StoreUserInForm(session) && formPages().DoppelWerte)
        ListenWerteAktualisieren();
}

} // namespace host
