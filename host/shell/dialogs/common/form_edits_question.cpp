// The form-edits question in the languages the suite speaks. Texts are Windows-1252 bytes.
#include "host/shell/dialogs/common/form_edits_question.h"

#include "common/language.h"
#include "platform/base/numbers.h"

namespace host {

namespace lang = platform::language;

std::string formEditsQuestion(int formLanguage, const std::string& name) {
    // The table holds one format per language, and each format has a single %s for the form name.
    // Where an escape such as \xf6 is followed by a hex-digit letter ("chten", "Desea"), the
    // literal is split so the compiler does not read that letter as part of the escape.
    const common::LanguageTable formats(
        {{{lang::kGerman},
          "Das Formular %s wurde ge\xe4ndert.\nM\xf6"
          "chten Sie die \xc4nderungen im Formular speichern?"},
         {{lang::kFrench},
          "Le formulaire %s a \xe9t\xe9 modifi\xe9.\nVoulez-vous enregistrer les modifications du formulaire ?"},
         {{lang::kSpanish},
          "El formulario %s ha sido modificado.\n\xbf"
          "Desea guardar los cambios en el formulario?"},
         {{lang::kSwedish}, "Formul\xe4ret %s har \xe4ndrats.\nVill du spara \xe4ndringarna i formul\xe4ret?"}},
        "The form %s has been changed.\nDo you want to save the changes to the form?");
    // The name is passed as an argument, not as part of the format, so a '%' in a file name is
    // printed as it stands.
    return platform::formatC(formats.choose(formLanguage), name.c_str());
}

} // namespace host
