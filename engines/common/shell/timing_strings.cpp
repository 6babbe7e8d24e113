// The timing engine's input-check texts in five languages.
#include "engines/common/shell/timing_strings.h"

#include "platform/base/string_table.h"

#include <iterator>

namespace engines {
namespace {

// Pairs a text number with its Windows-1252 bytes.
struct NumberedText {
    int id;
    const char* text;
};

// Each language has a block of five numbers: the heading at its base and four item names after it.
// Literals are split after a hex escape so that a following letter such as e or c is not read as
// another hex digit.
constexpr NumberedText kTexts[] = {
    {1200, "Fehlende oder unzulaessige Werte fuer folgende Eingaben:"},
    {1201, "Leistung"},
    {1202, "Uebersetzung\n\tDrehzahl\n\tZaehnezahl"},
    {1203, "Sicherheit"},
    {1204, "Riementyp"},
    {1220, "Wrong or missing data:"},
    {1221, "Power"},
    {1222, "Ratio\n\tSpeed\n\tNo. of teeth"},
    {1223, "Service Factor"},
    {1224, "Belt type"},
    {1240, "Valeurs manquantes ou incorrectes pour les donn\xE9"
           "es suivantcs:"},
    {1241, "Puissance"},
    {1242, "Rapport de transmission\n\tVitesse de rotation\n\tNombre de dents"},
    {1243, "S\xE9"
           "curit\xE9"},
    {1244, "Type de courroies"},
    {1260, "Utel\xE4mnade eller otill\xE5tliga v\xE4rden f\xF6r f\xF6ljande uppgifter:"},
    {1261, "Effekt"},
    {1262, "Utv\xE4xling\n\tVarvtal\n\tKuggantal"},
    {1263, "S\xE4kerhet"},
    {1264, "Remtyp"},
    {1280, "Faltan valores para la siguiente introducci\xF3n:"},
    {1281, "Potencia"},
    {1282, "Relaci\xF3n transmisi\xF3n\n\tVelocidad de giro\n\tN\xBA de dientes"},
    {1283, "Seguridad"},
    {1284, "Tipo de correas"},
};

} // namespace

// Any code not listed falls back to the German block at 1200.
int timingCheckTextBase(int languageCode) {
    namespace lang = platform::language;
    switch (languageCode) {
    case lang::kEnglish:
        return 1220;
    case lang::kFrench:
        return 1240;
    case lang::kSpanish:
        return 1280;
    case lang::kSwedish:
        return 1260;
    default:
        return 1200;
    }
}

// A linear search over the table; a number between blocks, such as 1205, finds no entry and gives
// an empty string.
std::string timingCheckText(int id) {
    for (const NumberedText& entry : kTexts)
        if (entry.id == id)
            return entry.text;
    return {};
}

} // namespace engines
