// The mail commands' messages in the languages the suite speaks. Texts are Windows-1252 bytes.
#include "host/shell/dialogs/common/mail_texts.h"

#include "common/language_texts.h"
#include "common/message_sink.h"
#include "host/model/user_messages.h"
#include "platform/base/numbers.h"

namespace host {

// Shows the text in an error box with the model's caption. The builders below produce the texts
// that callers pass here.
void tellMailFailure(const std::string& text) {
    common::showMessage(text, std::string(kModelCaption), common::MessageIcon::Error);
}

// The text has no placeholders, so the chosen entry is returned as is, without formatting.
std::string noMailProgramText(int formLanguage) {
    // Every list in this file gives its texts in one order: German, English, French, Spanish,
    // Swedish. Keeping that order alike in all four lists keeps each language's entries in step.
    // Where an escape such as \xe9 is followed by a hex-digit letter ("finissez", "essayez"), the
    // literal is split so that letter stays a letter.
    return common::chooseText(
        formLanguage,
        {"Es wurde kein E-Mail-Programm gefunden: die E-Mail wurde nicht gesendet.\n"
         "Installieren Sie ein E-Mail-Programm und richten Sie es als E-Mail-Programm des Desktops ein; "
         "versuchen Sie es dann erneut.",
         "No mail program was found: the mail was not sent.\n"
         "Install an e-mail program and make it the desktop's program for e-mail, then try again.",
         "Aucun programme de messagerie n'a \xe9t\xe9 trouv\xe9 : le message n'a pas \xe9t\xe9 envoy\xe9.\n"
         "Installez un programme de messagerie et d\xe9" "finissez-le comme programme de messagerie du bureau, "
         "puis r\xe9" "essayez.",
         "No se ha encontrado ning\xfan programa de correo: el mensaje no se ha enviado.\n"
         "Instale un programa de correo electr\xf3nico y config\xfarelo como programa de correo del escritorio; "
         "luego vuelva a intentarlo.",
         "Inget e-postprogram hittades: meddelandet skickades inte.\n"
         "Installera ett e-postprogram och st\xe4ll in det som skrivbordets e-postprogram, f\xf6rs\xf6k sedan "
         "igen."});
}

// The detail is put into the chosen sentence, so a caller passing exit code "3" gets "The mail
// program failed (3): the mail was not sent." in English.
std::string mailNotSentText(int formLanguage, const std::string& detail) {
    // Each entry has exactly one %s, the only argument formatC is given below.
    const char* format = common::chooseText(
        formLanguage, {"Das E-Mail-Programm ist fehlgeschlagen (%s): die E-Mail wurde nicht gesendet.",
                       "The mail program failed (%s): the mail was not sent.",
                       "Le programme de messagerie a \xe9" "chou\xe9 (%s) : le message n'a pas \xe9t\xe9 envoy\xe9.",
                       "El programa de correo ha fallado (%s): el mensaje no se ha enviado.",
                       "E-postprogrammet misslyckades (%s): meddelandet skickades inte."});
    return platform::formatC(format, detail.c_str());
}

// Both names are put into the chosen sentence.
std::string programNotInstalledText(int formLanguage, const std::string& program, const std::string& folder) {
    // In every language the program's %s comes before the folder's %s. A new translation must keep
    // that order, because the arguments are passed positionally.
    const char* format = common::chooseText(
        formLanguage,
        {"Das Programm %s ist nicht installiert: die Seiten k\xf6nnen nicht gesendet werden.\n"
         "Installieren Sie es im Ordner %s, oder senden Sie das Formular mit \"Zervolan\".",
         "The program %s is not installed: the pages cannot be mailed.\n"
         "Install it in the folder %s, or mail the form with \"Zervolan\".",
         "Le programme %s n'est pas install\xe9 : les pages ne peuvent pas \xeatre envoy\xe9" "es.\n"
         "Installez-le dans le dossier %s, ou envoyez le formulaire avec \"Zervolan\".",
         "El programa %s no est\xe1 instalado: las p\xe1ginas no se pueden enviar.\n"
         "Inst\xe1lelo en la carpeta %s o env\xed" "e el formulario con \"Zervolan\".",
         "Programmet %s \xe4r inte installerat: sidorna kan inte skickas.\n"
         "Installera det i mappen %s, eller skicka formul\xe4ret med \"Zervolan\"."});
    // `program` fills the first %s and `folder` the second.
    return platform::formatC(format, program.c_str(), folder.c_str());
}

// The converter's name begins the sentence in every language.
std::string pagesNotTakenText(int formLanguage, const std::string& program) {
    // The split after \xfc keeps the following "b", itself a hex digit, out of the escape.
    const char* format = common::chooseText(formLanguage, {"%s hat die Seiten nicht \xfc" "bernommen.",
                                                           "%s did not take over the pages.",
                                                           "%s n'a pas repris les pages.",
                                                           "%s no ha recogido las p\xe1ginas.",
                                                           "%s tog inte emot sidorna."});
    return platform::formatC(format, program.c_str());
}

} // namespace host
