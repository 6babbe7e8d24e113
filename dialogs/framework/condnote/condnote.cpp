/*
 * Rewrites a form's special-conditions note and the words of its choice, unit and yes/no variables
 * in the form's language. ReadFormVariables fills ConditionData from the last slot of each name,
 * taking the flag values and Betxt's index. WriteConditionTexts then writes the note into Betxt
 * when any flag is nonzero, and writes a word beside each present variable. The texts are
 * converted from UTF-8 to Windows-1252 wherever they hold accented letters.
 */
#include "dialogs/framework/condnote/condnote.h"

#include "dialogs/framework/condnote/exchange_names.h"

#include "common/int_conversion.h"
#include "dialogs/framework/common/choice_words.h"
#include "platform/base/encoding.h"

namespace condnote {

using common::SlotChoice;
using dialogs::framework::FormData;
using dialogs::framework::FormVariable;

int ReadFormVariables(const FormData& form, ConditionData& data) {
    // An empty form returns 0 and leaves data at its defaults.
    if (form.count() == 0)
        return 0;
    static constexpr const char* flagNames[6] = {kCondnoteNames("WH3"), kCondnoteNames("WH4"), kCondnoteNames("WH5"),
                                                 kCondnoteNames("WH6"), kCondnoteNames("WH7"), kCondnoteNames("WH8")};
    for (size_t k = 0; k < 6; ++k)
        data.flags[k] = form.read(flagNames[k], SlotChoice::Last).value;
    // Betxt is only written, so only its index is kept.
    data.betxt = form.read(kCondnoteNames("Betxt"), SlotChoice::Last).index;
    for (size_t k = 0; k < kChoiceVariables.size(); ++k)
        data.choices[k] = form.read(kChoiceVariables[k], SlotChoice::Last);
    data.einhs = form.read(kCondnoteNames("einhs"), SlotChoice::Last);
    data.lrsjn = form.read(kCondnoteNames("lrsjn"), SlotChoice::Last);
    data.ssjn = form.read(kCondnoteNames("ssjn"), SlotChoice::Last);
    data.languageCode = form.languageCode();
    return 1;
}

// Codes 30, 36, 112 and 109 select English, French, Swedish and Spanish. Every other code gets
// German.
std::string noteText(int languageCode) {
    switch (languageCode) {
    case 30:
        return "Special contamination: Please contact our Engineering!";
    case 36:
        return platform::utf8ToCp1252("Conditions de fonctionnement:Veuillez consulter nos ingénieurs");
    case 112:
        return platform::utf8ToCp1252("Särskilda villkor : Kontakt med kunden erfordras!");
    case 109:
        return "Condiciones especiales: Consultar!";
    default:
        return platform::utf8ToCp1252("Besondere Bedingungen: Rücksprache erforderlich!");
    }
}

std::optional<std::string> choiceText(int choice, int languageCode) {
    // Choice 0 has a word, the empty one, so its text is cleared instead of being treated as
    // missing.
    if (choice == 0)
        return std::string();
    return dialogs::framework::choiceWord(choice, dialogs::framework::SprachIndex(languageCode));
}

std::optional<std::string> unitText(int unit, int languageCode) {
    static const char* const units[5][5] = {
        {"Woche", "Tag", "Stunde", "Minute", "Sekunde"},   {"week", "day", "hour", "minute", "second"},
        {"semaine", "jour", "heure", "minute", "seconde"}, {"vecka", "dag", "timme", "minut", "Sekunde"},
        {"semana", "dia", "hora", "minuto", "secundo"},
    };
    if (unit == 0)
        return std::string();
    // Only 1 to 5 index a column; for example, unit 3 in language row 0 gives "Stunde".
    if (unit < 1 || unit > 5)
        return std::nullopt;
    return std::string(units[dialogs::framework::SprachIndex(languageCode)][unit - 1]);
}

std::string yesNoText(bool yes, int languageCode) {
    static const char* const words[5][2] = {{"ja", "nein"}, {"yes", "no"}, {"oui", "non"}, {"ja", "nej"}, {"sí", "no"}};
    // The conversion is needed because "sí" holds a non-ASCII letter.
    return platform::utf8ToCp1252(words[dialogs::framework::SprachIndex(languageCode)][yes ? 0 : 1]);
}

namespace {

// A value that no int holds (NaN, 1e300) has no word either; it goes back as it was.
void writeWord(FormData& form, const FormVariable& variable, const std::optional<std::string>& word) {
    if (!variable.present())
        return;
    const auto choice = common::toInt(variable.value);
    // A value that converts is written back as a whole number, so 2.0 stays 2. Any other value
    // passes through unchanged.
    const double value = choice ? *choice : variable.value;
    form.writeAt(variable.index, 2, value, word ? word->c_str() : "");
}

} // namespace

void WriteConditionTexts(FormData& form, const ConditionData& data) {
    const int code = data.languageCode;
    bool anyFlag = false;
    for (double flag : data.flags)
        anyFlag = anyFlag || flag != 0.0;
    // A single nonzero flag, such as WH6 = 1, is enough for the note. All zero flags write an
    // empty text.
    form.writeAt(data.betxt, 2, 0.0, anyFlag ? noteText(code).c_str() : "");

    for (const FormVariable& choice : data.choices) {
        const auto value = common::toInt(choice.value);
        // A value that is not an int gets no word, so writeWord keeps the value and writes an
        // empty text.
        writeWord(form, choice, value ? choiceText(*value, code) : std::nullopt);
    }
    const auto unit = common::toInt(data.einhs.value);
    writeWord(form, data.einhs, unit ? unitText(*unit, code) : std::nullopt);

    // Any nonzero answer is stored as 1.0 and gets the yes word; for example, 5 becomes 1 with
    // "ja" in German.
    for (const FormVariable* answer : {&data.lrsjn, &data.ssjn}) {
        if (!answer->present())
            continue;
        const bool yes = answer->value != 0.0;
        form.writeAt(answer->index, 2, yes ? 1.0 : 0.0, yesNoText(yes, code).c_str());
    }
}

} // namespace condnote
