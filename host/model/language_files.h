// The language file of a form (FORM.de_): the texts of the form in one language, written from the open form and
// applied to it.
//
// Layout: the image (klasse_image.h) of `Resource`, one object per text (`Object` the number of the object the
// text belongs to, 0 for page labels; `Attribut` the code below; `Sprachkennung` the language number; `TextObj`
// the `InhaltText` object), then the text image of `InhaltText`, each block a text with its terminating zero.
//
// All operations work on the current document (form_document.h). Messages: 161 "Insufficient memory available!",
// 203 "File cannot be written!" (error box), 197 "File cannot be loaded!" (standard message box).
#pragma once

#include "host/model/record_store.h"

#include <filesystem>
#include <span>
#include <string>

namespace host {

// The text codes of a language file.
namespace sprach_code {
inline constexpr int kTitel = 1;
inline constexpr int kBeschreib = 2;
inline constexpr int kName = 3;
inline constexpr int kEinheit = 4;
inline constexpr int kHilf1 = 5; // 6 Hilf_2, 7 Hilf_3
inline constexpr int kInhalt = 8;
inline constexpr int kFormel = 9;
inline constexpr int kFaceName = 10;
inline constexpr int kSeitenText = 10;   // + page 1..10: the page label
inline constexpr int kSeitenLaenge = 20; // + page 1..10: its length, as a decimal number
inline constexpr int kDllName = 31;
inline constexpr int kParam = 32;
} // namespace sprach_code

// One text of a language file: the object it belongs to (0 for the form-wide page texts), its code, the text.
struct SprachText {
    ObjNr object = 0;
    int code = 0;
    std::string text;
};

// Writes `texts` as the language file `path` of language `sprachNummer`, replacing it only when complete.
// `Resource` and `InhaltText` are empty again and ObjNrZaehler is as before on every exit. 1, or 0 after
// message 161 or 203.
int SprachDateiSchreiben(int sprachNummer, const std::filesystem::path& path, std::span<const SprachText> texts);

// `SprachTexteSpeichern`: writes the form's texts as the language file `path` of language `sprachNummer`: the
// title and description of `formular`; per variable its name, unit, formula and help texts; per text object its
// text and face name; the page labels and lengths; per program call its program and parameters. `Resource` and
// `InhaltText` are empty again and ObjNrZaehler is as before on every exit. 1, or 0 after a message.
int SprachTexteSpeichern(int sprachNummer, const std::filesystem::path& path, ObjNr formular);

// `SprachTexteLaden`: puts the texts of the language file `path` into the open form. Each text is cut to the
// width of its field. A text whose object is gone from the form, or is no longer of the kind its code names, is
// skipped; a formula is taken only when it and the variable's present formula both begin with '#' (so that a
// variable does not change its kind); help texts replace help texts the variable has. A file whose title entry
// names another form object, or none of whose variable, text and program-call entries finds its object, belongs
// to another form: it is refused with a message and the form is left as it was. `Resource` and `InhaltText` are
// empty again and ObjNrZaehler is as before on every exit. 1, or 0 after a message.
int SprachTexteLaden(const std::filesystem::path& path, ObjNr formular);

} // namespace host
