// Labels, number texts and shown limits of the value dialogs.
#include "host/shell/dialogs/values/value_dialog_texts.h"

#include "host/model/form_tables.h"
#include "host/model/user_messages.h"
#include "platform/base/language_codes.h"
#include "platform/base/numbers.h"

namespace host {
namespace {

namespace language = platform::language;

struct LabelBlock {
    int languageCode;
    int firstText;
    std::array<const char*, 6> fallback;
};

// Windows-1252 texts.
constexpr LabelBlock kBlocks[] = {
    {language::kGerman, 2000, {"bisheriger Wert :", "Abbrechen", "Keine Angabe", "OK", "Minimal :", "Maximal :"}},
    {language::kEnglish, 2010, {"Previous Value :", "Cancel", "No Input", "OK", "Minimum :", "Maximum :"}},
    {language::kFrench,
     2020,
     {"Valeur pr\xE9" "c\xE9" "dente :", "Annuler", "Pas de saisie", "OK", "Minimum :", "Maximum :"}},
    {language::kSwedish,
     2030,
     {"Tidigare v\xE4rde :", "Avbryt", "Ingen inmatning", "OK", "Minimum :", "Maximum :"}},
    {language::kSpanish,
     2040,
     {"Valor anterior :", "Cancelar", "Sin entrada", "Aceptar", "M\xEDnimo :", "M\xE1ximo :"}},
};

// Gives the text shown for one limit. An empty limit or "Keine" shows "-----". A limit not marked
// as a name shows as stored. Otherwise the name's variable is looked up by `Kurz`, and the value
// of its first value record is shown to 5 significant digits. For example, "-XMAX" with XMAX at
// 12.345678 shows "-12.346".
std::string shownLimit(const std::string& text, bool byName) {
    if (text.empty() || text == "Keine")
        return "-----";
    if (!byName)
        return text;
    std::string_view name = text;
    // `text` is not empty here, so `front()` is valid. A leading '-' is stripped before the lookup
    // and applied to the value afterwards.
    const bool negated = name.front() == '-';
    if (negated)
        name.remove_prefix(1);
    RecordStore& store = recordStore();
    const FormTables& tables = formTables();
    const ObjNr variable = store.FindObjekt(tables.Variable, 0, "Kurz", FieldValue(std::string(name)));
    // Only the first value record found for the variable is used. A `variable` of 0 means no
    // variable has this short name.
    const ObjNr first =
        variable == 0 ? 0 : store.FindObjekt(tables.VarWert, 0, "VarObj", FieldValue(std::int32_t(variable)));
    std::int32_t status = 0;
    double wert = 0.0;
    // If there is no record, `Status` can't be read or is 0, or the value can't be read, the name
    // shows as stored.
    if (first == 0 || !store.getInt(tables.VarWert, first, "Status", status) || status == 0 ||
        !store.getDouble(tables.VarWert, first, "Wert", wert))
        return text;
    return formatSignificantDigits(negated ? -wert : wert, 5);
}

} // namespace

// Searches the blocks for the language code. Label i is program text `firstText + i`, with the
// block's fallback passed along; English label 4 is text 2014 with fallback "Minimum :". An
// unknown language gives six empty strings, which `NumericProcedure::init` skips.
std::array<std::string, 6> valueInputLabels(int languageCode) {
    for (const LabelBlock& block : kBlocks) {
        if (block.languageCode != languageCode)
            continue;
        std::array<std::string, 6> labels;
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i] = programText(block.firstText + static_cast<int>(i), block.fallback[i]);
        return labels;
    }
    return {};
}

// `%.*g` takes `digits` as its precision. For example, 0.5 with 10 gives "0.5" and 1234567.0 with
// 5 gives "1.2346e+06".
std::string formatSignificantDigits(double value, int digits) { return platform::formatC("%.*g", digits, value); }

ShownLimits shownLimitsOf(ObjNr variable) {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().Variable;
    std::string minimal, maximal;
    std::int32_t typ = 0;
    store.getText(table, variable, "Minimal", minimal);
    store.getText(table, variable, "Maximal", maximal);
    store.getInt(table, variable, "Typ", typ);
    // Bit 1 of `Typ` marks the minimum as a variable name and bit 8 marks the maximum. `typ`
    // starts at 0, so without those bits both limits show as stored text.
    return {shownLimit(minimal, (typ & 1) != 0), shownLimit(maximal, (typ & 8) != 0)};
}

} // namespace host
