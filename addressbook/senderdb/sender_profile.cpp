// The sender program's table, variables, templates and texts.
#include "addressbook/senderdb/sender_profile.h"

namespace addressbook {

// The profile is a function-local static, built once on first call; the returned reference stays
// valid for the rest of the program.
const AddressProgramProfile& senderProfile() {
    // The two language tables map language codes to the address dialog and the load list, with
    // SENDERDB_102 and SENDERDB_129 as the fallbacks (the tests use 0 and 40 for these). The text
    // rows follow one language order, German first, so the English row serves code 30. Literals
    // are split after "\xE9" because a following hex digit such as 'd' or 'e' would otherwise be
    // read into the escape.
    static const AddressProgramProfile profile{
        "senderdb",
        {"senderdb.dlg"},
        AddressTable::Absender,
        &senderFields(),
        true,
        common::LanguageTable(
            {{{30}, "SENDERDB_130"}, {{36}, "SENDERDB_131"}, {{109}, "SENDERDB_133"}, {{112}, "SENDERDB_132"}},
            "SENDERDB_102"),
        common::LanguageTable(
            {{{30}, "SENDERDB_134"}, {{36}, "SENDERDB_135"}, {{109}, "SENDERDB_137"}, {{112}, "SENDERDB_136"}},
            "SENDERDB_129"),
        {{
            {"ID-Nr.", "Firma", "Bearbeiter", "Bitte erst ausw\xE4hlen!", "L\xF6schen?"},
            {"ID No.", "company", "name", "Please choose entry first!", "Delete?"},
            {"ID No.", "Soci", "Demandeur",
             "Il faut choisir un Exp\xE9"
             "diteur!",
             "Effacer?"},
            {"ID No", "Empresa", "Persona de contacto", "Please choose entry first!", "Eleminar?"},
            {"ID No", "Firma", "Handl\xE4ggare", "Please choose entry first!", "Radera?"},
        }},
        {"Daten erfolgreich gespeichert", "data safed",
         "donn\xE9"
         "es enregistr\xE9"
         "es avec succ\xE8s",
         "data safed", "Data har blivit sparade"},
    };
    // Every caller shares this one object.
    return profile;
}

} // namespace addressbook
