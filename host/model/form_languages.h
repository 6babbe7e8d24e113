// The languages of a form: language numbers and their short forms, the names in sprachen.tab, and the name of
// a form's language file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The highest `Sprachnummer`.
inline constexpr int kSprachAnzahl = 136;
inline constexpr const char* kSprachTabelle = "sprachen.tab";

// A language the form has a file for, as the language menu lists it.
struct FormLanguage {
    int nummer = 0;
    std::string name;
    bool operator==(const FormLanguage&) const = default;
};

// `GetSprachNummer`: the number of a short form ("de_", any case; the two letters and the underscore), 0 when
// it is unknown.
int GetSprachNummer(std::string_view kuerzel);

// `GetSprachKuerzel`: the short form of a number 1..136 ("en_" for 30); empty for any other number.
std::string GetSprachKuerzel(int sprachNummer);

// `SprachNameLesen`: the name on the first line of `table` (sprachen.tab: a heading, then "name number" lines)
// that has the number. 1 and the name, or 0 when no line has it or the file is missing. Names are Windows-1252
// bytes as every text file of the program; a name written in UTF-8 (as Linux editors save it) is converted.
int SprachNameLesen(int sprachNummer, const std::filesystem::path& table, std::string& name);

// Every "name number" line of sprachen.tab in file order (heading, empty and unreadable lines skipped), names as
// for SprachNameLesen; nothing when the file is missing.
std::optional<std::vector<FormLanguage>> readLanguageTable(const std::filesystem::path& table);

// The language file of a form file: its name without the three-letter extension followed by the short form
// (FORM.DLP, 40 -> FORM.de_). Empty when the number is unknown.
std::string languageFileName(std::string_view formFileName, int sprachNummer);

// The languages of the form `formFileName` in `directory`: every file named like the form without its
// extension followed by a known short form (any case), whose number has a name in `table`; by number.
// The directory is searched as given: the program's current directory is not changed.
std::vector<FormLanguage> formLanguages(const std::filesystem::path& directory, std::string_view formFileName,
                                        const std::filesystem::path& table);

} // namespace host
