// The form text file (FORM.dgw): every translatable text of a form, each with room for its translation, and the
// language file made from a translated one.
//
// One value a line, `"text"$translation`, in the sections "[Beginn Formular]" .. "[End Formular]", then Variable
// (six lines a variable: name, unit, formula, three help texts), Text (two a text object: text and face name),
// PageText (twenty when the form has page labels: label and length of each page) and VarAndDll (two a program
// call). Line breaks inside a text are written "@@". Lines end in CR LF; either line end is read.
#pragma once

#include "host/model/language_files.h"
#include "host/model/record_store.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

inline constexpr const char* kFormTextFolder = "Sprachen";

// The form text file of the open form `formular` in the current document.
std::string formularTextBytes(ObjNr formular);

// The form text file of a form file: DIR/Sprachen/NAME.dgw.
std::filesystem::path formTextPathFor(const std::filesystem::path& formPath);

// `FormularTextExport`: loads the form at `formPath` into the current document, writes its German language file
// (NAME.de_ beside it) and the form text file `textPath` (its folder made when missing). 1, or 0 after "Error
// Formular open" (the form does not load) or "Error file writed" (the text file cannot be written).
int FormularTextExport(const std::filesystem::path& formPath, const std::filesystem::path& textPath);

// What a form text file named BASE, one separator (no letter or digit) and a language code (FORM_fr.dgw) is
// for.
struct FormTextTarget {
    std::filesystem::path form;         // FORMDIR/BASE.dlp
    std::filesystem::path languageFile; // FORMDIR/BASE.fr_
    int sprachNummer = 0;
};
// Empty when the name holds no known language code.
std::optional<FormTextTarget> formTextTarget(const std::filesystem::path& textPath,
                                             const std::filesystem::path& formDirectory);

// The texts of a form text file read against the form `formular` of the current document: each value becomes a
// language text of the object its position names; an empty translation keeps the form's own text. Empty when
// the file's groups do not match the form (another form, or an edited structure).
std::optional<std::vector<SprachText>> formTextTranslations(std::string_view bytes, ObjNr formular);

// `FormularTextImport`: turns the form text file into the language file of its form in `formDirectory`; the form
// file itself is not changed. 1, or 0 after a message: a name without a language code, the form file missing
// ("Formular Datei:%s nicht vorhanden") or not loading ("... kann nicht öffnem"), the text file unreadable
// ("Error file read"), groups that do not match the form, the language file not written (161, 203).
int FormularTextImport(const std::filesystem::path& textPath, const std::filesystem::path& formDirectory);

} // namespace host
