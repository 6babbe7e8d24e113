// UMWELT: the operating conditions of a timing-belt drive (temperature, humidity, special media), written into
// the form as values, ten marks, flags, media descriptions and summary lines in the form's language.
#pragma once

#include "dialog_ids/102.h"
#include "dialogs/framework/common/form_data.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace umwelt {

inline constexpr int kMarks = 10;
// Media descriptions and summary lines are cut to these many bytes.
inline constexpr size_t kDescriptionBytes = 20;
inline constexpr size_t kSummaryLineBytes = 78;

// The control ids of the dialog (its template 102 and its language variants).
namespace control = dialog_ids::dialog_102;

enum Climate { kClimateValues = 0, kNoClimaticEffects = 1, kClimateNothingGiven = 2 };
enum Media { kSolid = 0, kLiquid = 1, kGaseous = 2, kNoSpecialMedia = 3, kMediaNothingGiven = 4 };

// What the program reads from the form.
struct UmweltData {
    int languageCode = 0;
    std::array<int, kMarks> marks{};
    double T = 0, Tmin = 0, Tmax = 0, humidity = 0;
    std::array<std::string, 3> media; // solid, liquid, gaseous
    std::optional<int> c2bed;         // the first slot of the run
    std::optional<int> tempe, tmin, tmax, luftf, wh3, wh7;
    std::array<std::optional<int>, 3> mediaSlots;   // MFest, MFlus, MGas
    std::array<std::optional<int>, 3> summarySlots; // C2BT2, C2BT3, C2BT4
};

// C2Bed: the first slot of the name, its run bounded by the form; every other name: the last slot.
// 0 when the form holds no variables.
int ReadFormVariables(const dialogs::framework::FormData& form, UmweltData& data);

// What the dialog shows and OK writes.
struct DialogState {
    int sprachIndex = 0;
    double T = 0, Tmin = 0, Tmax = 0, humidity = 0;
    std::array<std::string, 3> media; // at most kDescriptionBytes each
    bool tGiven = false, rangeGiven = false, humidityGiven = false;
    int climate = kClimateValues;
    int mediaChoice = kMediaNothingGiven;
};

// The state the marks and values of the form give (the descriptions cut to kDescriptionBytes).
DialogState stateFromForm(const UmweltData& data, int sprachIndex);

struct Message {
    std::string text;
    std::string caption;
};
// The temperature rules of OK: every temperature in use between -30 and 100 °C, and Tmin not above Tmax.
std::optional<Message> CheckTemperatures(const DialogState& state);

// The chosen summary lines (at most three), each cut to kSummaryLineBytes.
std::vector<std::string> summaryLines(const DialogState& state);

// The marks, the summary lines, the media texts, the temperatures, the humidity and the flags.
void WriteFormVariables(dialogs::framework::FormData& form, const UmweltData& data, const DialogState& state);

// The silent mode: every output rebuilt from the form's values in the form's language.
void rebuildOutputs(dialogs::framework::FormData& form);

} // namespace umwelt
