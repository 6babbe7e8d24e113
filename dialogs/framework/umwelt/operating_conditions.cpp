/*
 * Translates between the form's exchange variables and the dialog state of the environment
 * program. ReadFormVariables collects slot indices and raw values into UmweltData. stateFromForm
 * turns the ten marks and the values into a DialogState, and CheckTemperatures applies the OK
 * rules. WriteFormVariables then writes marks, temperatures, humidity, flags, media texts and
 * summary lines back through the slot indices read earlier. Those indices are the state shared by
 * the functions, so a read must come before every write. rebuildOutputs runs that read, derive and
 * write chain without a dialog, and all fixed texts are chosen by a language row from 0 to 4.
 */
#include "dialogs/framework/umwelt/operating_conditions.h"

#include "dialogs/framework/umwelt/exchange_names.h"

#include "common/int_conversion.h"
#include "platform/base/encoding.h"
#include "platform/base/numbers.h"

namespace umwelt {
namespace {

using common::SlotChoice;
using dialogs::framework::FormData;

// Literals here are UTF-8 while the form's texts are cp1252, so every fixed text passes through
// this before it goes into a line or a message.
std::string cp(const char* utf8) { return platform::utf8ToCp1252(utf8); }

// Truncates by bytes, not characters, and returns shorter text unchanged; on cp1252 text one
// character is one byte, so 20 bytes keep 20 characters.
std::string cut(std::string text, size_t bytes) {
    if (text.size() > bytes)
        text.resize(bytes);
    return text;
}

// The beginnings and the fixed lines of the summary, per language (0 German to 4 Spanish).
struct SummaryTexts {
    const char* temperature; // "... T = "
    const char* range;       // "... Tmin = "
    const char* humidity;    // "...: "
    const char* noClimate;   // line 4
    const char* climateNone; // line 5
    // Indexed by the Media values kSolid to kGaseous, so the order must stay solid, liquid,
    // gaseous.
    const char* media[3];    // lines 6 to 8, up to the bracket
    const char* noMedia;     // line 9
    const char* mediaNone;   // line 10
};

// Each row is filled positionally, so its fields must follow the member order of SummaryTexts; the
// row is picked by languageRow.
const SummaryTexts kSummary[5] = {
    {"Umgebungstemperatur: T = ",
     "Umgebungstemperatur: Tmin = ",
     "Luftfeuchtigkeit relativ: ",
     "kein Einfluss klimatischer Bedingungen",
     "klimatische Bedingungen: ********",
     {"Einfluss besonderer Medien: fest (", "Einfluss besonderer Medien: flüssig (",
      "Einfluss besonderer Medien: gasförmig ("},
     "kein Einfluss besonderer Medien",
     "besondere Medien: ********"},
    {"Ambient temperature: T = ",
     "Ambient temperature - range: Tmin = ",
     "Relative humidity: ",
     "No climatic effects",
     "Climatic effects: ********",
     {"Effects of contaminants: solid (", "Effects of contaminants: liquids (", "Effects of contaminants: gases ("},
     "No effects of special contaminants",
     "Special contaminants: ********"},
    {"Température ambiante: T = ",
     "Température ambiante - mini et maxi: Tmin = ",
     "Humidité relative de l'air: ",
     "Aucune influence de conditions climatiques",
     "Influence conditions climatiques: ********",
     {"Influence d'éléments extérieurs: solid (", "Influence d'éléments extérieurs: liquids (",
      "Influence d'éléments extérieurs: gases ("},
     "Aucune influence d'éléments extérieurs",
     "Influence d'éléments extérieurs: ********"},
    {"Omgivningstemperatur: T = ",
     "Omgivningstemperatur: Tmin = ",
     "Relativ luftfuktighet: ",
     "Ingen påverkan av klimatiska egenskaper",
     "Särskilda villkor: ********",
     {"Påverkan av specialla medier: Fasta (", "Påverkan av specialla medier: Flytande (",
      "Påverkan av specialla medier: Gasformigt ("},
     "Ingen påverkan av specialla medier",
     "Specialla medier: ********"},
    {"Temperatura ambiental: T = ",
     "Temperatura ambiental: Tmin = ",
     "Humedad relativa: ",
     "Ninguna influencia de las condiciones climáticas",
     "Condiciones climáticas: ********",
     {"Influencia de ambientes especiales: con part (", "Influencia de ambientes especiales: húmedo (",
      "Influencia de ambientes especiales: gaseoso ("},
     "Ninguna influencia de ambientes especiales",
     "Ambientes especiales: ********"},
};

// The caption of a row is also used for the order message in CheckTemperatures; the Swedish and
// Spanish rows have an empty caption.
const Message kRangeMessages[5] = {
    {"Zahnflachriemen sind für folgende Temperaturbereiche geeignet:\nChloroprene Zahnflachriemen: -30°C < T < "
     "100°C\nPolyurethan Zahnflachriemen: -30°C < T <  80°C\n",
     "Hinweis"},
    {"Timing belts are suitable for the following temperatures:\nChloroprene  belts: -30°C < T < "
     "100°C\nPolyurethane belst: -30°C < T <  80°C\n",
     "Hints"},
    {"Les courroies plates dentées résistent aux températures\nsuivantes:\nChloroprène : -30°C < T < "
     "100°C\nPolyuréthane: -30°C < T <  80°C\n",
     "Attention"},
    {"Kuggremmar lämpas till följande temperaturområden:\nKloropren: -30°C < T < 100°C\nPolyuretan: -30°C < T <  "
     "80°C\n",
     ""},
    {"Las correas dentadas son válidas para el siguiente rango de temperaturas:\nCloropreno: -30°C < T < "
     "100°C\nPoliuretano: -30°C < T <  80°C\n",
     ""},
};

const char* const kOrderMessages[5] = {
    "Bedingung Tmax > Tmin\nKorrigieren Sie bitte Ihre Eingaben\n",
    "Conditions of Tmax or Tmin are not correct\nPlease change the input\n",
    "Tmax > Tmin\nCorriger vos données\n",
    "Villkor Tmax > Tmin\nKorrigera uppgifterna \n",
    "Condición Tmax> Tmin\nCorrija su introducción\n",
};

// Any index outside 0 to 4, for example 7, falls back to the German row 0 instead of reading past
// the five-row tables.
int languageRow(int sprachIndex) { return sprachIndex >= 0 && sprachIndex <= 4 ? sprachIndex : 0; }

// Both ends are inclusive: -30 and 100 pass, while -31 and 100.5 fail.
bool inBelt(double t) { return t >= -30.0 && t <= 100.0; }

} // namespace

// Returns 0 and leaves data at its defaults for an empty form, otherwise 1; both callers in this
// program ignore the result and carry on with whatever data holds.
int ReadFormVariables(const FormData& form, UmweltData& data) {
    if (form.count() == 0)
        return 0;
    data.c2bed = form.read(kUmweltNames("C2Bed")).index;
    // The run holds at most kMarks values and fewer when the form ends first, e.g. four when C2Bed
    // is the third of six slots; marks past the run stay 0.
    const std::vector<double> run = form.readRun(kUmweltNames("C2Bed"), kMarks);
    for (size_t k = 0; k < run.size(); ++k)
        data.marks[k] = common::toInt(run[k]).value_or(0);
    // The slot index is stored even when no value is present, but the value is only overwritten
    // when present, so a missing value keeps the default 0.
    auto number = [&](const char* name, std::optional<int>& index, double& value) {
        const auto v = form.read(name, SlotChoice::Last);
        index = v.index;
        if (v.present())
            value = v.value;
    };
    number(kUmweltNames("Tempe"), data.tempe, data.T);
    number(kUmweltNames("TMin"), data.tmin, data.Tmin);
    number(kUmweltNames("TMax"), data.tmax, data.Tmax);
    number(kUmweltNames("LuftF"), data.luftf, data.humidity);
    // Positions 0 to 2 match the Media values solid, liquid, gaseous and the order of
    // UmweltData::media and mediaSlots.
    static constexpr const char* mediaNames[3] = {kUmweltNames("MFest"), kUmweltNames("MFlus"), kUmweltNames("MGas")};
    static constexpr const char* summaryNames[3] = {kUmweltNames("C2BT2"), kUmweltNames("C2BT3"),
                                                    kUmweltNames("C2BT4")};
    for (size_t k = 0; k < 3; ++k) {
        const auto v = form.read(mediaNames[k], SlotChoice::Last);
        data.mediaSlots[k] = v.index;
        data.media[k] = v.text;
        data.summarySlots[k] = form.read(summaryNames[k], SlotChoice::Last).index;
    }
    data.wh3 = form.read(kUmweltNames("WH3"), SlotChoice::Last).index;
    data.wh7 = form.read(kUmweltNames("WH7"), SlotChoice::Last).index;
    // Only rebuildOutputs uses this code, to pick the language row when no dialog template gives
    // one.
    data.languageCode = form.languageCode();
    return 1;
}

// The three given flags need a mark of exactly 1, while the choices from mark 3 on count any
// nonzero mark as set.
DialogState stateFromForm(const UmweltData& data, int sprachIndex) {
    DialogState state;
    state.sprachIndex = sprachIndex;
    state.tGiven = data.marks[0] == 1;
    state.rangeGiven = data.marks[1] == 1;
    state.humidityGiven = data.marks[2] == 1;
    bool anyMedia = false;
    // Marks 3 and 4 choose the climate (3 gives kNoClimaticEffects, 4 kClimateNothingGiven) and
    // marks 5 to 9 the media choice 0 to 4; when several are set the later mark wins, so marks 5
    // and 7 together give kGaseous.
    for (int mark = 3; mark < kMarks; ++mark) {
        if (data.marks[static_cast<size_t>(mark)] == 0)
            continue;
        if (mark <= 4) {
            state.climate = mark - 2;
        } else {
            state.mediaChoice = mark - 5;
            anyMedia = true;
        }
    }
    // With no media mark set the choice becomes nothing given; with neither mark 3 nor 4 set the
    // climate keeps its default kClimateValues.
    if (!anyMedia)
        state.mediaChoice = kMediaNothingGiven;
    // Values are copied only under the value climate, so flags set together with another climate
    // stay true but their values stay 0.
    if (state.climate == kClimateValues) {
        if (state.humidityGiven)
            state.humidity = data.humidity;
        if (state.tGiven)
            state.T = data.T;
        if (state.rangeGiven) {
            state.Tmin = data.Tmin;
            state.Tmax = data.Tmax;
        }
    }
    // Only the chosen description is kept, cut to 20 bytes; mediaChoice is never negative here
    // because it is a mark number minus 5.
    if (state.mediaChoice <= kGaseous) {
        const auto k = static_cast<size_t>(state.mediaChoice);
        state.media[k] = cut(data.media[k], kDescriptionBytes);
    }
    return state;
}

// Only temperatures whose flag is set are checked, and the climate choice is not consulted. The
// range check comes before the order check: Tmin 10 and Tmax 101 give the range message, Tmin 60
// and Tmax 50 the order message, and equal values pass.
std::optional<Message> CheckTemperatures(const DialogState& state) {
    const int row = languageRow(state.sprachIndex);
    const bool inRange =
        (!state.tGiven || inBelt(state.T)) && (!state.rangeGiven || (inBelt(state.Tmin) && inBelt(state.Tmax)));
    if (!inRange)
        return Message{cp(kRangeMessages[row].text.c_str()), kRangeMessages[row].caption};
    if (state.rangeGiven && state.Tmin > state.Tmax)
        return Message{cp(kOrderMessages[row]), kRangeMessages[row].caption};
    return std::nullopt;
}

// Yields two or three lines: the climate part is one fixed line, or up to one temperature line
// plus one humidity line, and a media line always follows. Under the value climate with no flag
// set, only the media line remains.
std::vector<std::string> summaryLines(const DialogState& state) {
    const SummaryTexts& t = kSummary[languageRow(state.sprachIndex)];
    std::vector<std::string> lines;
    if (state.climate == kNoClimaticEffects) {
        lines.push_back(cp(t.noClimate));
    } else if (state.climate == kClimateNothingGiven) {
        lines.push_back(cp(t.climateNone));
    } else {
        // A range wins over a single T when both flags are set. Tmin 10 prints left-justified as
        // '10  ' and T 25 right-justified as '  25'. The degree byte and the C are separate
        // literals because a hex escape consumes every following hex digit, and C is one.
        if (state.rangeGiven)
            lines.push_back(cp(t.range) + platform::formatC("%-4.0lf", state.Tmin) +
                            "\xb0"
                            "C - Tmax = " +
                            platform::formatC("%-4.0lf", state.Tmax) +
                            "\xb0"
                            "C");
        else if (state.tGiven)
            lines.push_back(cp(t.temperature) + platform::formatC("%4.0lf", state.T) +
                            "\xb0"
                            "C");
        // Humidity 60 prints left-justified in width four, giving '60  %'.
        if (state.humidityGiven)
            lines.push_back(cp(t.humidity) + platform::formatC("%-4.0lf", state.humidity) + "%");
    }
    // The description is appended without conversion; an unchosen or nothing-given media choice
    // takes one of the fixed lines instead.
    if (state.mediaChoice >= kSolid && state.mediaChoice <= kGaseous)
        lines.push_back(cp(t.media[state.mediaChoice]) + state.media[static_cast<size_t>(state.mediaChoice)] + ")");
    else if (state.mediaChoice == kNoSpecialMedia)
        lines.push_back(cp(t.noMedia));
    else
        lines.push_back(cp(t.mediaNone));
    // Cutting after assembly bounds even a huge value: T = 1e300 prints over 300 digits and the
    // line ends at exactly 78 bytes.
    for (std::string& line : lines)
        line = cut(std::move(line), kSummaryLineBytes);
    return lines;
}

// Every mark and value comes from state alone, so a climate other than values writes the three
// given marks as 0 and the temperatures as 0; only the slot indices come from data.
void WriteFormVariables(FormData& form, const UmweltData& data, const DialogState& state) {
    // The marks: status 2 where the form held none, so that a mark set here does not read as "no value".
    std::array<double, kMarks> marks{};
    const bool values = state.climate == kClimateValues;
    marks[0] = values && state.tGiven ? 1.0 : 0.0;
    marks[1] = values && state.rangeGiven ? 1.0 : 0.0;
    marks[2] = values && state.humidityGiven ? 1.0 : 0.0;
    marks[3] = state.climate == kNoClimaticEffects ? 1.0 : 0.0;
    marks[4] = state.climate == kClimateNothingGiven ? 1.0 : 0.0;
    // Marks 5 to 9 encode mediaChoice one-hot, so for any choice from 0 to 4 exactly one of them
    // is 1.
    for (int choice = kSolid; choice <= kMediaNothingGiven; ++choice)
        marks[static_cast<size_t>(5 + choice)] = state.mediaChoice == choice ? 1.0 : 0.0;
    if (data.c2bed) {
        const auto slots = form.slots();
        // The loop stops at the form's end as well as after ten marks, so a short run writes only
        // the slots it has.
        for (int k = 0; k < kMarks && *data.c2bed + k < form.count(); ++k) {
            const int index = *data.c2bed + k;
            const char status = slots[static_cast<size_t>(index)].Status;
            // A nonzero status such as 1 is written back unchanged; only status 0 is raised to 2.
            form.writeAt(index, status == 0 ? 2 : status, marks[static_cast<size_t>(k)]);
        }
    }

    // Unchosen descriptions are written as a single space rather than as empty text.
    std::array<std::string, 3> media{" ", " ", " "};
    const bool mediaGiven = state.mediaChoice >= kSolid && state.mediaChoice <= kGaseous;
    if (mediaGiven) {
        const auto k = static_cast<size_t>(state.mediaChoice);
        media[k] = cut(state.media[k], kDescriptionBytes);
    }
    // All three summary slots are blanked first, because summaryLines may return only one or two
    // lines and a stale line would otherwise remain in the last slot.
    for (const auto& slot : data.summarySlots)
        form.writeAt(slot, 2, 0.0, "");
    for (size_t k = 0; k < 3; ++k)
        form.writeAt(data.mediaSlots[k], 2, 0.0, media[k].c_str());
    const std::vector<std::string> lines = summaryLines(state);
    for (size_t k = 0; k < lines.size() && k < 3; ++k)
        form.writeAt(data.summarySlots[k], 2, 0.0, lines[k].c_str());
    // WH3 is 1 only for a concrete medium with a description; no special media and nothing given
    // both write 0.
    form.writeAt(data.wh3, 2, mediaGiven ? 1.0 : 0.0);

    // Without a range, Tempe, TMin and TMax all carry T, which is 0 when T is not given, so T 20
    // writes 20 to all three. With a range, Tempe gets 0 and the range fills TMin and TMax.
    const double T = values && state.tGiven ? state.T : 0.0;
    if (values && state.rangeGiven) {
        form.writeAt(data.tempe, 2, 0.0);
        form.writeAt(data.tmin, 2, state.Tmin);
        form.writeAt(data.tmax, 2, state.Tmax);
    } else {
        form.writeAt(data.tempe, 2, T);
        form.writeAt(data.tmin, 2, T);
        form.writeAt(data.tmax, 2, T);
    }
    // Humidity and its flag WH7 are written together, so the flag is 1 exactly when a humidity
    // value is written.
    const bool humidity = values && state.humidityGiven;
    form.writeAt(data.luftf, 2, humidity ? state.humidity : 0.0);
    form.writeAt(data.wh7, 2, humidity ? 1.0 : 0.0);
}

// Silent mode has no template to give a language, so the row comes from the form's language code
// via SprachIndex.
void rebuildOutputs(FormData& form) {
    UmweltData data;
    ReadFormVariables(form, data);
    WriteFormVariables(form, data, stateFromForm(data, dialogs::framework::SprachIndex(data.languageCode)));
}

} // namespace umwelt
