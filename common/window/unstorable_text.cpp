// The refusal of a typed character the suite's texts cannot hold, in the suite's five languages.
#include "common/window/unstorable_text.h"

#include "common/language.h"
#include "common/message_sink.h"
#include "platform/base/numbers.h"

namespace common {

bool takeStorableTexts(platform::ui::Dialog& dialog, std::span<const int> ids, int languageCode,
                       const Caption& caption) {
    namespace lang = platform::language;
    // %s the character ("U+041C"), %d its position in the text.
    const LanguageTable formats(
        {{{lang::kEnglish, lang::kEnglishUs},
          "This field cannot store the character %s (character %d of the text). Please replace it."},
         {{lang::kFrench},
          "Ce champ ne peut pas enregistrer le caract\xe8re %s (caract\xe8re %d du texte). Veuillez le remplacer."},
         {{lang::kSpanish}, "Este campo no puede guardar el car\xe1" "cter %s (car\xe1" "cter %d del texto). Reempl\xe1"
                            "celo, por favor."},
         {{lang::kSwedish}, "F\xe4ltet kan inte lagra tecknet %s (tecken %d i texten). Ers\xe4tt det."}},
        "Das Feld kann das Zeichen %s (Zeichen %d des Textes) nicht speichern. Bitte ersetzen Sie es.");
    // The controls are checked in the order given, and only the first one with an unstorable
    // character is reported, so a later faulty box shows up only on the next attempt.
    for (int id : ids) {
        const auto unstorable = dialog.unstorableCharacter(id);
        // An empty result means every character of that control's text fits the stored bytes.
        if (!unstorable)
            continue;
        // choose() picks the text of languageCode, and a code with no entry of its own gets the
        // German text passed last. The character's name fills %s and its position fills %d.
        messageSink().ask(platform::formatC(formats.choose(languageCode), unstorable->name().c_str(),
                                            unstorable->position),
                          caption, MessageButtons::Ok, MessageIcon::Warning);
        // A failed focus change is only logged and does not change the false result.
        dialog.setFocus(id).logIfFailed();
        return false;
    }
    // Also reached when ids is empty.
    return true;
}

} // namespace common
