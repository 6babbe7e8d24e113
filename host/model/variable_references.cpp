// What names a variable.
#include "host/model/variable_references.h"

#include "host/model/table_link_formula.h"

#include <algorithm>
#include <cctype>

namespace host {
namespace {

// A character belongs to a name when std::isalnum accepts it, when it is '_', or when its byte
// code is above 126; the cast to unsigned char keeps bytes above 127 from reaching isalnum as
// negative values.
bool nameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || u > 126;
}

// Matches whole names only. With kurz "P", the text "P*2" names it, but "P2*3" does not, because
// its run is "P2".
bool names(std::string_view text, std::string_view kurz) {
    const auto found = FormulaNames(text);
    return std::find(found.begin(), found.end(), kurz) != found.end();
}

// The string starts empty, so a field that getText does not fill reads as empty.
std::string textOf(RecordStore& store, KlasseHandle table, ObjNr nr, std::string_view name) {
    std::string text;
    store.getText(table, nr, name, text);
    return text;
}

} // namespace

// Scans left to right, and each maximal run of name characters becomes one view. Digits are name
// characters, so "2*Pi+x_1" gives "2", "Pi" and "x_1". The views point into formel and are valid
// only while its buffer is.
std::vector<std::string_view> FormulaNames(std::string_view formel) {
    std::vector<std::string_view> found;
    size_t k = 0;
    while (k < formel.size()) {
        if (!nameChar(formel[k])) {
            ++k;
            continue;
        }
        const size_t start = k;
        while (k < formel.size() && nameChar(formel[k]))
            ++k;
        found.push_back(formel.substr(start, k - start));
    }
    return found;
}

// A variable with no short name gives no lines. The variable itself is skipped, so its own formula
// and limits never count.
std::vector<std::string> findVariableReferences(RecordStore& store, const FormTables& tables, ObjNr variable) {
    std::vector<std::string> lines;
    const std::string kurz = textOf(store, tables.Variable, variable, "Kurz");
    if (kurz.empty())
        return lines;
    for (ObjNr v = store.NextObjekt(tables.Variable, 0); v != 0; v = store.NextObjekt(tables.Variable, v)) {
        if (v == variable)
            continue;
        const std::string who =
            textOf(store, tables.Variable, v, "Name") + " (" + textOf(store, tables.Variable, v, "Kurz") + ")";
        const std::string formel = textOf(store, tables.Variable, v, "Formel");
        // For a '#' formula, only the table link's dependency is compared, as a whole text.
        if (!formel.empty() && formel.front() == '#') {
            if (readTableLinkFields(formel)->dependency == kurz)
                lines.push_back("Table link of " + who);
        } else if (!formel.empty() && std::string_view("$?@&").find(formel.front()) == std::string_view::npos &&
                   names(formel, kurz)) {
            // Formulas starting with '$', '?', '@' or '&' are not searched for names.
            lines.push_back("Formula of " + who);
        }
        // typ stays 0 when getInt fails, and then neither limit counts. Bit 0x01 enables Minimal
        // and bit 0x08 enables Maximal.
        std::int32_t typ = 0;
        store.getInt(tables.Variable, v, "Typ", typ);
        for (auto [bit, field] : {std::pair{0x01, "Minimal"}, std::pair{0x08, "Maximal"}}) {
            std::string limit = textOf(store, tables.Variable, v, field);
            // A single leading '-' is dropped, so a limit of "-P" names P. The rest must equal
            // kurz exactly, so "P+1" does not.
            if (!limit.empty() && limit.front() == '-')
                limit.erase(0, 1);
            if ((typ & bit) != 0 && limit == kurz)
                lines.push_back(std::string(bit == 0x01 ? "Minimum" : "Maximum") + " of " + who);
        }
    }
    // Conditions and branches are numbered from 1 in store order, and the number advances for
    // every record, matching or not.
    int number = 1;
    for (ObjNr c = store.NextObjekt(tables.Bedingung, 0); c != 0; c = store.NextObjekt(tables.Bedingung, c), ++number) {
        // The break lists a condition once, even when several of its fields name the variable.
        for (const char* field : {"Var_1", "Formel_1", "Formel_2", "Var_2", "Formel_3", "Formel_4"}) {
            if (names(textOf(store, tables.Bedingung, c, field), kurz)) {
                lines.push_back("Condition " + std::to_string(number));
                break;
            }
        }
    }
    number = 1;
    for (ObjNr b = store.NextObjekt(tables.Verzweigung, 0); b != 0;
         b = store.NextObjekt(tables.Verzweigung, b), ++number) {
        // Only Var_1, Var_2 and the ten Wert2_ fields are searched.
        std::vector<std::string> fields{"Var_1", "Var_2"};
        for (int k = 1; k <= 10; ++k)
            fields.push_back("Wert2_" + std::to_string(k));
        for (const std::string& field : fields) {
            if (names(textOf(store, tables.Verzweigung, b, field), kurz)) {
                lines.push_back("Branch " + std::to_string(number));
                break;
            }
        }
    }
    return lines;
}

} // namespace host
