// The special operating conditions dialog, its table reads and writes and its summary lines.
#include "dialogs/plain/common/operating_conditions.h"

#include "dialogs/plain/common/exchange_names.h"

#include "common/int_conversion.h"
#include "common/language.h"
#include "common/message_sink.h"
#include "common/window/centring.h"
#include "common/window/unstorable_text.h"
#include "platform/base/encoding.h"
#include "platform/base/numbers.h"
#include "platform/help/help.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dialogs::plain {
namespace {

using platform::ui::Dialog;
using platform::ui::Notification;
namespace id = condition_control;
namespace flag = condition_flag;

// V-belt row: Fahrenheit, a standard range of -22 to 158 with both ends still inside
// (temperatureOutside tests strictly), a help button and the common French texts.
const ConditionsVariant kVBelt{"c2cond",
                               "c2cond.dlg",
                               id::kVBeltOk,
                               "\xb0"
                               "F",
                               -22,
                               158,
                               true,
                               false};
// Ribbed-belt row: Celsius, a range of -30 to 70, no help button, and the French pieces from
// ribbedFrench in place of offsets 4, 5, 10 and 13.
const ConditionsVariant kRibbed{"c2condrib",
                                "c2condrib.dlg",
                                id::kRibbedOk,
                                "\xb0"
                                "C",
                                -30,
                                70,
                                false,
                                true};

// The columns of kTexts, in the order textColumn returns them.
constexpr int kLanguages = 5; // German, English, French, Spanish, Swedish

// Fixed texts by offset, in UTF-8; the English offset 11 was never written and is given here.
const std::array<std::array<const char*, kLanguages>, 15> kTexts{{
    {"Keine", "Nothing", "Aucune", "Ninguna", "Inga"},
    {"********", "********", "********", "********", "********"},
    {"* Schaltung", "* Speed changing  \t", "* Couplage   ", "* Sentido", "* Kopplingar"},
    {"* Rollen (Sonderausführung!?)", "* Idlers (special design!?)", "* Galets  ",
     "* Rodillos (Ejecuciones especiales!?)", "* Rullar (Specialutförande!?)"},
    {"* horizontale Anordnung", "* horizontal arrangement", "* Position horizontale", "* horizontal",
     "* horisentellt Axelplacering"},
    {"* vertikale Anordnung (Kraftband!?)", "* vertical arrangement (Kraftbands?!)", "* Position verticale",
     "* vertical (Kraftband!?)", "* vertikalt Axelplacering (Kraftband!?)"},
    {"* Umgebungstemperatur T:", "* Ambient Temperature T:", "* Température ambiante T:", "* Temperatura ambiental T:",
     "* Omgivningstemperatur T:"},
    {"* Luftfeuchtigkeit relativ:", "* Relative humidity:", "* Humidité relative de l´air:", "* Humedad relativa:",
     "* Relativ luftfuktighet:"},
    {"* Einfluß bes.Medien:fest", "* Affected by contaminants: solid", "* Influence d´agents particuliers: solids",
     "* Influencias de ambientes especiales:sólidas", "* Inflytande av särskilda medier:fasta"},
    {"* Einfluß bes.Medien:flüssig", "* Affected by contaminants: liquid",
     "* Influence d´agents particuliers: liquides", "* Influencias de ambientes especiales:húmedo",
     "* Inflytande av särskilda medier:flytande"},
    {"* Einfluß bes.Medien:gasförmig", "* Affected by contaminants: gaseous",
     "* Influence d´agents particuliers: gazeux", "* Influencias de ambientes especiales:gaseoso",
     "* Inflytande av särskilda medier:gasformigt"},
    {"Für diesen Anwendungsfall ist eine Beratung erforderlich", "This application needs our advice",
     "Pour ce type d' application, il est nécessaire de nous consulter", "Condiciones especiales: Consultar",
     "Särskilda villkor : Kontakt med kunden erfordras"},
    {"Temperaturen erfordern Sonderausführung!?\n(siehe technisches Handbuch)",
     "Temperature needs special design!\n(see technical manual))",
     "Température nécessite une exécution spéciale (voir norte manuel technique)", "Condiciones especiales: Consultar",
     "Särskilda villkor : Kontakt med kunden erfordras"},
    {"* schräge Anordnung (Winkel:%3.0lf°, Kraftband!?)", "* angular (angle:%3.0lf°)",
     "* Position des l'arbre (angle %3.0lf°)", "* inclinados (ángulo:%3.0lf°, Kraftband!?)",
     "* sned (vinkel:%3.0lf°, Kraftband!?)"},
    {"(Sonderausführung!)", "(special design!)", "(Exécution spéciale)", "(Ejecuciones especiales!)",
     "(Specialutförande!)"},
}};

// The French pieces of the ribbed forms.
const char* ribbedFrench(int offset) {
    // Returns nullptr for every offset it does not replace, which conditionText takes as keeping
    // the kTexts entry.
    switch (offset) {
    case 4:
        return "* disposition horizontale";
    case 5:
        return "* disposition verticale";
    case 10:
        return "* Influence d´agents particuliers: gaseux";
    case 13:
        return "* Position des axes (angle %3.0lf°)";
    default:
        return nullptr;
    }
}

// Maps a language code to a kTexts column: 0 and 40 to column 0, 36 to 2, 109 to 3, 112 to 4, and
// any other code to the English column 1.
int textColumn(int language) {
    switch (language) {
    case 0:
    case 40:
        return 0;
    case 36:
        return 2;
    case 109:
        return 3;
    case 112:
        return 4;
    default:
        return 1;
    }
}

// Help language for the same codes, with English for any other.
const common::LanguageTable kHelpLanguage({{{0, 40}, "de"}, {{36}, "fr"}, {{109}, "es"}, {{112}, "sv"}}, "en");

// Keeps at most length bytes; a shorter text comes back unchanged.
std::string cut(std::string text, size_t length) {
    if (text.size() > length)
        text.resize(length);
    return text;
}

// Text 13 with the angle in place of its one number.
std::string withAngle(const std::string& text, double angle) {
    // The number is put in by replacing the first "%3.0lf", not by using the text as a format, so
    // no other character of a translated text is read as a directive. With angle 45 the English
    // text becomes "* angular (angle: 45°)". A text without the marker comes back as is.
    constexpr std::string_view kNumber = "%3.0lf";
    const size_t at = text.find(kNumber);
    if (at == std::string::npos)
        return text;
    return text.substr(0, at) + platform::formatC("%3.0lf", angle) + text.substr(at + kNumber.size());
}

// Gives no value when parseNumberPrefix finds no number in the text after withDecimalPoint, or
// when the number is infinite or NaN. Both temperatureOutside and writeConditions rely on this.
std::optional<double> leadingNumber(std::string_view text) {
    const auto parsed = platform::parseNumberPrefix(platform::withDecimalPoint(text));
    if (!parsed || !std::isfinite(parsed->value))
        return std::nullopt;
    return parsed->value;
}

// Flag position i lies i slots after C2Bed; without C2Bed, no flag has a slot.
std::optional<int> flagSlot(const ConditionSlots& where, int position) {
    if (!where.flags)
        return std::nullopt;
    return *where.flags + position;
}

// A failed state query counts as unchecked.
bool checked(const Dialog& dialog, int control) {
    const auto state = dialog.isChecked(control);
    return state && *state;
}

// A failed read gives an empty text, and the result is cut to kConditionTextLength.
std::string editText(const Dialog& dialog, int control) {
    const auto text = dialog.text(control);
    return text ? cut(*text, kConditionTextLength) : std::string();
}

} // namespace

const ConditionsVariant& vBeltConditions() { return kVBelt; }
const ConditionsVariant& ribbedConditions() { return kRibbed; }

// Zero and non-finite values both give "0.".
std::string fiveDigitText(double value) {
    if (!std::isfinite(value))
        return "0.";
    if (value == 0)
        return "0.";
    // The value rounded to five significant digits decides the notation.
    const std::string rounded = platform::formatC("%.4e", value);
    // Rounding first is what decides the notation. 99999.7 rounds to "1.0000e+05", exponent 5, so
    // it prints as "1.e+05" rather than a six-digit plain number.
    const int exponent = std::atoi(rounded.c_str() + rounded.find('e') + 1);
    auto dropZeros = [](std::string digits) {
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        return digits;
    };
    // The plain form keeps 4 - exponent decimals for five significant digits, and '#' keeps the
    // point. 20 gives "20.000", trimmed to "20."; 23.4567 gives "23.457"; 0.099996 rounds to
    // exponent -1 and prints "0.1".
    if (exponent >= -1 && exponent < 5)
        return dropZeros(platform::formatC("%#.*f", 4 - exponent, value));
    // Exponent form: 0.05 gives the mantissa "5.0000", trimmed to "5.", followed by "e-02".
    const std::string mantissa = dropZeros(rounded.substr(0, rounded.find('e')));
    return mantissa + platform::formatC("e%+03d", exponent);
}

// The limits are inclusive. A missing or non-numeric text counts as outside, so an empty edit with
// its flag on raises the warning.
bool temperatureOutside(std::string_view text, const ConditionsVariant& variant) {
    const std::optional<double> value = leadingNumber(text);
    return !value || *value < variant.lowest || *value > variant.highest;
}

std::string conditionText(int offset, int language, const ConditionsVariant& variant) {
    if (offset < 0 || offset >= static_cast<int>(kTexts.size()))
        return {};
    const int column = textColumn(language);
    const char* text = kTexts[static_cast<size_t>(offset)][static_cast<size_t>(column)];
    // The ribbed French replacement applies only in the French column, and only for the offsets
    // ribbedFrench knows.
    if (variant.ribbedFrench && column == 2 && ribbedFrench(offset))
        text = ribbedFrench(offset);
    return platform::utf8ToCp1252(text);
}

ConditionSlots findConditionSlots(const ExchangeSlots& vars) {
    using common::SlotChoice;
    ConditionSlots where;
    where.flags = vars.find(kConditionNames("C2Bed"), SlotChoice::First);
    where.tempe = vars.find(kConditionNames("Tempe"), SlotChoice::Last);
    where.tmin = vars.find(kConditionNames("TMin"), SlotChoice::Last);
    where.tmax = vars.find(kConditionNames("TMax"), SlotChoice::Last);
    where.humidity = vars.find(kConditionNames("LuftF"), SlotChoice::Last);
    where.op = vars.find(kConditionNames("C2BOp"), SlotChoice::Last);
    where.angle = vars.find(kConditionNames("WINKE"), SlotChoice::Last);
    // The four summary lines map to C2BT1 to C2BT4 in order.
    for (int i = 0; i < 4; ++i)
        where.lines[static_cast<size_t>(i)] = vars.find(
            kConditionNames.list({"C2BT1", "C2BT2", "C2BT3", "C2BT4"})[static_cast<size_t>(i)], SlotChoice::Last);
    where.solid = vars.find(kConditionNames("MFest"), SlotChoice::Last);
    where.liquid = vars.find(kConditionNames("MFlus"), SlotChoice::Last);
    where.gaseous = vars.find(kConditionNames("MGas"), SlotChoice::Last);
    return where;
}

Conditions readConditions(const ExchangeSlots& vars, const ConditionSlots& where) {
    Conditions c;
    for (int i = 0; i < kConditionFlags; ++i) {
        const std::optional<int> slot = flagSlot(where, i);
        // A flag is on when its slot exists and its value truncated toward zero is nonzero: 0.7
        // reads as off, -1.2 as on.
        c.flags[static_cast<size_t>(i)] = vars.has(slot) && std::trunc(vars.value(slot)) != 0;
    }
    // A missing numeric slot gives an empty text rather than "0.".
    auto number = [&](std::optional<int> slot) { return vars.has(slot) ? fiveDigitText(vars.value(slot)) : ""; };
    c.t = number(where.tempe);
    c.tmin = number(where.tmin);
    c.tmax = number(where.tmax);
    c.humidity = number(where.humidity);
    c.angle = number(where.angle);
    c.solid = vars.text(where.solid);
    c.liquid = vars.text(where.liquid);
    c.gaseous = vars.text(where.gaseous);
    return c;
}

std::array<std::string, 4> summaryLines(const Conditions& c, int code, double angle, double tmin, double tmax,
                                        const ConditionsVariant& variant, int language) {
    auto text = [&](int offset) { return conditionText(offset, language, variant); };
    auto on = [&](int position) { return c.flags[static_cast<size_t>(position)]; };
    // Keine and Keine Angaben give one fixed line and ignore every flag.
    if (code == id::kNothing)
        return {text(0), "", "", ""};
    if (code == id::kNothingGiven)
        return {text(1), "", "", ""};

    // The lines are filled from C2BT1 on; a piece written to a line that already holds one replaces it.
    std::array<std::string, 4> lines;
    // Index of the line the next piece goes to.
    size_t current = 0;
    // Rule A: from the first line to the second, from any other to the third.
    auto moveOnA = [&] { current = current == 0 ? 1 : 2; };
    // Rule B: one line on; the fourth stays.
    auto moveOnB = [&] { current = std::min<size_t>(current + 1, 3); };

    // Switching, idlers and one arrangement are joined into one line. Only the first checked of
    // horizontal, vertical and oblique counts, and only while arrangement is on.
    std::string first;
    if (on(flag::kSwitching))
        first += text(2);
    if (on(flag::kIdlers))
        first += text(3);
    if (on(flag::kArrangement)) {
        if (on(flag::kHorizontal))
            first += text(4);
        else if (on(flag::kVertical))
            first += text(5);
        else if (on(flag::kOblique))
            first += withAngle(text(13), angle);
    }
    first = cut(first, 80);
    if (!first.empty()) {
        lines[0] = first;
        current = 1;
    }

    bool outside = false;
    if (on(flag::kTemperatureExact)) {
        lines[current] = text(6) + " " + c.t + variant.unit;
        moveOnA();
        outside = temperatureOutside(c.t, variant);
    }
    if (on(flag::kTemperatureRange)) {
        // The range line prints the numbers passed in, with a sign and no decimals, so a table
        // value of 5 shows as "+5". The outside check still reads the edit texts.
        lines[current] = platform::formatC("%s %+.0lf - %+.0lf%s", text(6).c_str(), tmin, tmax, variant.unit);
        moveOnA();
        outside = outside || temperatureOutside(c.tmin, variant) || temperatureOutside(c.tmax, variant);
    }
    // One warning line covers either temperature form.
    if (outside) {
        lines[current] = text(14);
        moveOnA();
    }
    if (on(flag::kHumidity)) {
        lines[current] = text(7) + " " + c.humidity + "%";
        moveOnB();
    }
    // With media on but none of the three kinds chosen, the current line is cleared instead of
    // written.
    if (on(flag::kMedia)) {
        if (on(flag::kSolid))
            lines[current] = text(8) + " (" + c.solid + ").";
        else if (on(flag::kLiquid))
            lines[current] = text(9) + " (" + c.liquid + ").";
        else if (on(flag::kGaseous))
            lines[current] = text(10) + " (" + c.gaseous + ").";
        else
            lines[current].clear();
    }
    return lines;
}

void writeConditions(ExchangeSlots& vars, const ConditionSlots& where, const Conditions& c, int code,
                     const ConditionsVariant& variant, int language) {
    // Only OK keeps the flags in the table: any other code (Keine, Keine Angaben, a rebuild of a dialog that never
    // ran) clears them. The summary is still built from the flags as they were read.
    const bool ok = code == variant.okCode;
    // Every flag is written as 1 or 0, so any non-OK code leaves all 13 at 0 in the table.
    for (int i = 0; i < kConditionFlags; ++i)
        vars.StoreVarValue(flagSlot(where, i), ok && c.flags[static_cast<size_t>(i)] ? 1.0 : 0.0);
    // Only a text that parses as a number is stored. An empty or non-numeric edit leaves the
    // table's previous value.
    auto store = [&](std::optional<int> slot, const std::string& text) {
        if (const std::optional<double> value = leadingNumber(text))
            vars.StoreVarValue(slot, *value);
    };
    store(where.tempe, c.t);
    store(where.tmin, c.tmin);
    store(where.tmax, c.tmax);
    store(where.humidity, c.humidity);
    store(where.angle, c.angle);
    // The closing code goes into C2BOp; a later command-line run reads it back to rebuild the
    // summary.
    vars.StoreVarValue(where.op, code);
    vars.StoreVarText(where.solid, c.solid);
    vars.StoreVarText(where.liquid, c.liquid);
    vars.StoreVarText(where.gaseous, c.gaseous);
    // Angle and temperature limits are read back from the table after the stores, so where an edit
    // did not parse, the summary shows the earlier value.
    const std::array<std::string, 4> lines = summaryLines(c, code, vars.value(where.angle), vars.value(where.tmin),
                                                          vars.value(where.tmax), variant, language);
    for (size_t i = 0; i < lines.size(); ++i)
        vars.StoreVarText(where.lines[i], lines[i]);
}

// Enables each edit and choice only while the checkbox it depends on is on. The angle needs both
// arrangement and oblique, and each media text needs both media and its own choice.
void C2BedingungDlgProc::showEnabling(Dialog& dialog) {
    auto enable = [&](int control, bool on) { dialog.enable(control, on).logIfFailed(); };
    const bool arrangement = checked(dialog, id::kArrangement);
    for (int control : {id::kHorizontal, id::kVertical, id::kOblique})
        enable(control, arrangement);
    enable(id::kAngle, arrangement && checked(dialog, id::kOblique));
    enable(id::kT, checked(dialog, id::kTemperatureExact));
    const bool range = checked(dialog, id::kTemperatureRange);
    enable(id::kTmin, range);
    enable(id::kTmax, range);
    enable(id::kHumidityValue, checked(dialog, id::kHumidity));
    const bool media = checked(dialog, id::kMedia);
    for (int control : {id::kSolid, id::kLiquid, id::kGaseous})
        enable(control, media);
    enable(id::kSolidText, media && checked(dialog, id::kSolid));
    enable(id::kLiquidText, media && checked(dialog, id::kLiquid));
    enable(id::kGaseousText, media && checked(dialog, id::kGaseous));
}

// Fills the controls from conditions_ and applies the enabling once; later changes come through
// command.
void C2BedingungDlgProc::init(Dialog& dialog) {
    common::CenterOnDesktop(dialog, 0);
    const Conditions& c = conditions_;
    for (int control : {id::kT, id::kTmin, id::kTmax, id::kHumidityValue, id::kSolidText, id::kLiquidText,
                        id::kGaseousText, id::kAngle})
        dialog.setTextLimit(control, static_cast<int>(kConditionTextLength)).logIfFailed();
    // Flags 0 to kGaseous map to consecutive control ids starting at kSwitching, so the control
    // ids must keep that order. Oblique and range are set separately.
    for (int i = 0; i <= flag::kGaseous; ++i)
        dialog.setCheck(id::kSwitching + i, c.flags[static_cast<size_t>(i)]).logIfFailed();
    dialog.setCheck(id::kOblique, c.flags[flag::kOblique]).logIfFailed();
    dialog.setCheck(id::kTemperatureRange, c.flags[flag::kTemperatureRange]).logIfFailed();
    // Texts are cut to the edit limit before they are set.
    const std::pair<int, const std::string*> texts[] = {{id::kT, &c.t},
                                                        {id::kTmin, &c.tmin},
                                                        {id::kTmax, &c.tmax},
                                                        {id::kAngle, &c.angle},
                                                        {id::kHumidityValue, &c.humidity},
                                                        {id::kSolidText, &c.solid},
                                                        {id::kLiquidText, &c.liquid},
                                                        {id::kGaseousText, &c.gaseous}};
    for (const auto& [control, text] : texts)
        dialog.setText(control, cut(*text, kConditionTextLength)).logIfFailed();
    showEnabling(dialog);
}

// Only clicks matter. Cases that return skip the re-enabling at the end; all others fall through
// to showEnabling.
void C2BedingungDlgProc::command(Dialog& dialog, int control, Notification code) {
    if (code != Notification::Clicked)
        return;
    switch (control) {
    // Exact temperature and range exclude each other: checking one unchecks the other.
    case id::kTemperatureExact:
        if (checked(dialog, id::kTemperatureExact))
            dialog.setCheck(id::kTemperatureRange, false).logIfFailed();
        break;
    case id::kTemperatureRange:
        if (checked(dialog, id::kTemperatureRange))
            dialog.setCheck(id::kTemperatureExact, false).logIfFailed();
        break;
    // Checking media shows the advice text (offset 11); unchecking it shows nothing.
    case id::kMedia:
        if (checked(dialog, id::kMedia))
            common::showMessage(conditionText(11, language_, variant_), std::string("Zervolan"));
        break;
    case id::kSolid:
    case id::kLiquid:
    case id::kGaseous:
        // Solid, liquid and gaseous act as one radio group.
        dialog.checkRadio(id::kSolid, id::kGaseous, control).logIfFailed();
        break;
    // Help opens only where the variant has a help button, and the enabling is not refreshed
    // afterwards.
    case id::kHelp:
        if (variant_.help)
            platform::help::showHelp(platform::help::contextTopic("keilriem", 10), kHelpLanguage.choose(language_));
        return;
    case id::kNothing:
    case id::kNothingGiven:
        closeWith(dialog, control);
        return;
    // Cancel leaves code_ at 0, so runConditions writes nothing.
    case platform::ui::IDCANCEL:
        code_ = 0;
        dialog.end(0);
        return;
    default:
        // The OK id differs per variant and is a runtime value, so it is tested here rather than
        // as a case label.
        if (control == variant_.okCode) {
            closeWith(dialog, control);
            return;
        }
        break;
    }
    showEnabling(dialog);
}

// Copies the dialog's state into conditions_, warns on OK about temperatures outside the standard
// range, records the closing code and ends the dialog with 0.
void C2BedingungDlgProc::closeWith(Dialog& dialog, int code) {
    // The texts go to the form as Windows-1252: a character outside it is refused, not stored as "?".
    if (!common::takeStorableTexts(dialog,
                                   {id::kT, id::kTmin, id::kTmax, id::kHumidityValue, id::kAngle, id::kSolidText,
                                    id::kLiquidText, id::kGaseousText},
                                   language_, std::string("Zervolan")))
        return;
    // Reached only once every text is storable; otherwise the method has returned and the dialog
    // stays open.
    Conditions& c = conditions_;
    for (int i = 0; i <= flag::kGaseous; ++i)
        c.flags[static_cast<size_t>(i)] = checked(dialog, id::kSwitching + i);
    c.flags[flag::kOblique] = checked(dialog, id::kOblique);
    c.flags[flag::kTemperatureRange] = checked(dialog, id::kTemperatureRange);
    c.t = editText(dialog, id::kT);
    c.tmin = editText(dialog, id::kTmin);
    c.tmax = editText(dialog, id::kTmax);
    c.humidity = editText(dialog, id::kHumidityValue);
    c.angle = editText(dialog, id::kAngle);
    c.solid = editText(dialog, id::kSolidText);
    c.liquid = editText(dialog, id::kLiquidText);
    c.gaseous = editText(dialog, id::kGaseousText);
    // The temperature warning appears only on OK and does not stop the dialog from closing.
    if (code == variant_.okCode) {
        const bool outside = (c.flags[flag::kTemperatureExact] && temperatureOutside(c.t, variant_)) ||
                             (c.flags[flag::kTemperatureRange] &&
                              (temperatureOutside(c.tmin, variant_) || temperatureOutside(c.tmax, variant_)));
        if (outside)
            common::showMessage(conditionText(12, language_, variant_), std::string("Zervolan"));
    }
    code_ = code;
    dialog.end(0);
}

// The template set follows the variant by object identity: only kRibbed itself gets the ribbed
// templates. Both statics are built on the first call.
const platform::ui::ProgramDialogs& conditionDialogs(const ConditionsVariant& variant) {
    static const platform::ui::ProgramDialogs vBelt{kVBelt.dlgFile};
    static const platform::ui::ProgramDialogs ribbed{kRibbed.dlgFile};
    return &variant == &kRibbed ? ribbed : vBelt;
}

int runConditions(const ConditionsVariant& variant, const std::string& commandTail) {
    return runPlainProgram(*plainProgram(variant.program), conditionDialogs(variant), [&](PlainRun& program) {
        const ConditionSlots where = findConditionSlots(program.vars);
        Conditions conditions = readConditions(program.vars, where);
        // With a command tail, no window opens: the stored C2BOp code is reused, the table is
        // rewritten, and the run returns 0.
        if (!commandTail.empty()) {
            // A value toInt cannot convert becomes code 0, which clears the flags.
            const int code = common::toInt(program.vars.value(where.op)).value_or(0);
            writeConditions(program.vars, where, conditions, code, variant, program.language);
            return 0;
        }
        C2BedingungDlgProc procedure(conditions, variant, program.language);
        platform::ui::Dialog dialog(ResourceNameForLanguage("C2_BEDINGUNG", program.row, program.language), &procedure);
        const auto result = dialog.runModal();
        // A dialog that fails to run writes nothing and returns 0.
        if (!result)
            return 0;
        // Code 0 means Cancel, and the table stays untouched. Otherwise the table is written, and
        // the result of runModal is returned either way.
        if (procedure.code() != 0)
            writeConditions(program.vars, where, conditions, procedure.code(), variant, program.language);
        return *result;
    });
}

} // namespace dialogs::plain
