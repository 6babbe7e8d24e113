/*
 * Reads the shaft arrangement and angle from the form, builds the texts for the form's language,
 * and writes the arrangement with its warnings back. ReadFormVariables fills ShaftPosData from the
 * last slot of SHAFTPOS and alpha. WriteFormVariables writes all five exchange names, taking the
 * SHAFTPOS text from arrangementText and the warning words from warningTexts. The dialog uses
 * labelTexts, angleValid and angleMessage between those two calls, while rewriteTexts chains the
 * read and the write for the silent mode. Strings with accented letters are held as UTF-8 and
 * converted to Windows-1252 before they reach the form or a control.
 */
#include "dialogs/framework/shaftpos/shaft_position.h"

#include "dialogs/framework/shaftpos/exchange_names.h"

#include "common/int_conversion.h"
#include "platform/base/encoding.h"
#include "platform/base/numbers.h"

namespace shaftpos {

using common::SlotChoice;
using dialogs::framework::FormData;

// An empty form returns 0 before anything is read, so data keeps its defaults, languageCode
// included. A missing name leaves its field as it was. A SHAFTPOS value that toInt cannot take
// becomes -1, which every later switch treats as an unknown arrangement.
int ReadFormVariables(const FormData& form, ShaftPosData& data) {
    if (form.count() == 0)
        return 0;
    const auto arrangement = form.read(kShaftposNames("SHAFTPOS"), SlotChoice::Last);
    if (arrangement.present())
        data.arrangement = common::toInt(arrangement.value).value_or(-1);
    const auto angle = form.read(kShaftposNames("alpha"), SlotChoice::Last);
    if (angle.present())
        data.angle = angle.value;
    data.languageCode = form.languageCode();
    return 1;
}

// Only strings with accented letters go through cp; the others are plain ASCII. Code 40 and the
// default give no Cancel text, so onInitDialog leaves that button as the template has it. The
// default's angle label also lacks the leading spaces the other codes use.
LabelTexts labelTexts(int languageCode) {
    auto cp = [](const char* utf8) { return platform::utf8ToCp1252(utf8); };
    switch (languageCode) {
    case 30:
        return {"horizontal", "vertical", "angled", "     Angle to the horizontal", "Arrangement of the shafts",
                "Cancel"};
    case 36:
        return {"horizontale",       "verticale", cp("inclinée"), cp("Angle par rapport à l'horizontale"),
                "Position des axes", "Annuler"};
    case 40:
        return {"horizontal",           "vertikal",  cp("schräg"), "     Winkel zur Horizontalen",
                "Anordnung der Wellen", std::nullopt};
    case 109:
        return {"horizontal",
                "vertical",
                "o inclinados",
                cp("     ángulo sobre la horizontal"),
                cp("Disposición de los ejes"),
                "Cancelar"};
    case 112:
        return {"horisontellt", "vertikalt", "sned", "     vinkel till horisontellt", "Axelplacering", "Avbryt"};
    default:
        return {"horizontal", "vertikal", cp("schräg"), "Winkel zur Horizontalen", "", std::nullopt};
    }
}

namespace {

// Held as UTF-8 and converted where used: angleWord goes into the SHAFTPOS text, attention into
// warB1, and vertical or angled into warB2.
struct WarningTexts {
    const char* angleWord;
    const char* attention;
    const char* vertical;
    const char* angled;
};

WarningTexts warningTexts(int languageCode) {
    switch (languageCode) {
    case 30:
        return {"angle:", "ATTENTION!", "vertical", "angled"};
    case 36:
        return {"angle:", "ATTENTION!", "verticale", "inclinée"};
    case 109:
        return {"ángulo:", "ATENCIÓN!", "vertical", "o inclinados"};
    case 112:
        return {"vinkel:", "OBS!", "vertikalt", "sned"};
    default:
        return {"Winkel:", "ACHTUNG", "Welle vertikal!", "Welle schräg!"};
    }
}

} // namespace

// Two decimals with a minimum width of five, so 30 gives "30.00". 1e300 gives more than 300
// characters, which arrangementText then cuts.
std::string formattedAngle(double angle) { return platform::formatC("%5.2lf", angle); }

std::string arrangementText(int arrangement, int languageCode, const std::string& angleText) {
    // labels.angled is already Windows-1252 from labelTexts, so only the warning word is converted
    // below; angleText is appended as given.
    const LabelTexts labels = labelTexts(languageCode);
    std::string text;
    switch (arrangement) {
    case kHorizontal:
        text = labels.horizontal;
        break;
    case kVertical:
        text = labels.vertical;
        break;
    case kAngled:
        text = labels.angled + "; " + platform::utf8ToCp1252(warningTexts(languageCode).angleWord) + " " + angleText +
               "\xb0";
        break;
    default:
        // Any other arrangement gets this fixed text, whatever the language.
        text = "Fehler Option";
    }
    // For code 36 the angled text is 17 bytes before the angle. A 21-character angle plus the
    // closing byte fills exactly 39 bytes; a 22-character angle loses the closing byte.
    if (text.size() > kArrangementTextBytes)
        text.resize(kArrangementTextBytes);
    return text;
}

// Horizontal and vertical accept 0; only an angled shaft needs a positive angle. For example,
// kAngled with 0.01 passes and with 0 fails, and kVertical with 90.5 fails.
bool angleValid(int arrangement, double angle) { return angle <= 90.0 && (arrangement != kAngled || angle > 0.0); }

AngleMessage angleMessage(int languageCode) {
    auto cp = [](const char* utf8) { return platform::utf8ToCp1252(utf8); };
    switch (languageCode) {
    case 30:
        return {cp("Condition: 0°< angle <= 90° "), "Input Values"};
    case 36:
        return {cp("Condition: 0°< angle <= 90° "), cp("Entrer donnée")};
    case 109:
        return {cp("Condicion: 0°< ángulo <= 90° "), cp("ATENCIÓN")};
    case 112:
        return {cp("Villkor: 0°< vinkel <= 90° "), "OBS"};
    default:
        return {cp("Bedingung: 0°< Winkel <= 90° "), "Werteingabe"};
    }
}

// warn is true for vertical and angled. Then warB1 holds the attention word, warB2 the word for
// that arrangement, and WH8 is 1. For horizontal or any other value, both texts are empty and WH8
// is 0. The angle is always written, and SHAFTPOS carries the caller's angleText, not the number.
void WriteFormVariables(FormData& form, int languageCode, int arrangement, double angle, const std::string& angleText) {
    const WarningTexts warnings = warningTexts(languageCode);
    const bool warn = arrangement == kVertical || arrangement == kAngled;
    form.write(kShaftposNames("SHAFTPOS"), 2, arrangement,
               arrangementText(arrangement, languageCode, angleText).c_str());
    form.write(kShaftposNames("alpha"), 2, angle);
    form.write(kShaftposNames("warB1"), 2, 0.0, warn ? platform::utf8ToCp1252(warnings.attention).c_str() : "");
    const char* second = arrangement == kVertical ? warnings.vertical : arrangement == kAngled ? warnings.angled : "";
    form.write(kShaftposNames("warB2"), 2, 0.0, platform::utf8ToCp1252(second).c_str());
    form.write(kShaftposNames("WH8"), 2, warn ? 1.0 : 0.0);
}

// Unlike the dialog, this never writes an unknown arrangement: 5 or -1 becomes horizontal. The
// angle is reformatted, so arrangement 2 with alpha 30 gives "30.00" in the SHAFTPOS text. The
// return of ReadFormVariables is not checked.
void rewriteTexts(FormData& form) {
    ShaftPosData data;
    ReadFormVariables(form, data);
    const int arrangement =
        data.arrangement == kVertical || data.arrangement == kAngled ? data.arrangement : kHorizontal;
    WriteFormVariables(form, data.languageCode, arrangement, data.angle, formattedAngle(data.angle));
}

} // namespace shaftpos
