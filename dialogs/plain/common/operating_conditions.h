// The special operating conditions of a drive (switching, idlers, shaft arrangement, ambient temperature, humidity,
// special media): the dialog, the 13 condition flags and the summary lines the form prints. One code serves the
// V-belt forms (degrees Fahrenheit) and the ribbed-belt forms (degrees Celsius); how they differ is one row each.
#pragma once

#include "dialog_ids/C2_BEDINGUNG.h"
#include "dialogs/plain/common/plain_program.h"
#include "platform/ui/dialog.h"
#include "platform/ui/template_file.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dialogs::plain {

namespace condition_control = dialog_ids::c2_bedingung;

// How the V-belt and the ribbed-belt program differ.
struct ConditionsVariant {
    const char* program; // "c2cond", "c2condrib"
    const char* dlgFile; // the template file
    int okCode;          // the OK button's id, also the code written for it
    const char* unit;    // "\xb0F" or "\xb0C"
    double lowest;       // the temperatures a standard belt takes
    double highest;
    bool help;         // a help button
    bool ribbedFrench; // the French summary pieces of the ribbed forms
};

const ConditionsVariant& vBeltConditions();
const ConditionsVariant& ribbedConditions();

// Flag positions after C2Bed.
namespace condition_flag {
inline constexpr int kSwitching = 0, kIdlers = 1, kArrangement = 2, kHorizontal = 3, kVertical = 4,
                     kTemperatureExact = 5, kHumidity = 6, kMedia = 7, kSolid = 8, kLiquid = 9, kGaseous = 10,
                     kOblique = 11, kTemperatureRange = 12;
}
inline constexpr int kConditionFlags = 13;
// Every text of the dialog holds at most this many characters, in the edit and read back.
inline constexpr size_t kConditionTextLength = 80;

// The flags and the eight texts, as the dialog shows them.
struct Conditions {
    std::array<bool, kConditionFlags> flags{};
    std::string t, tmin, tmax, humidity, angle;
    std::string solid, liquid, gaseous;
};

// A number as a text of five significant digits: plain for magnitudes from 0.1 to below 100000 and for 0, with
// an exponent otherwise; trailing zeros dropped, the point kept ("20.", "23.457", "1.e+05").
std::string fiveDigitText(double value);

// Whether a temperature text lies outside what a standard belt takes. A text that is no number is outside.
bool temperatureOutside(std::string_view text, const ConditionsVariant& variant);

// A fixed text (offsets 0 to 14) in the language of the code, Windows-1252.
std::string conditionText(int offset, int language, const ConditionsVariant& variant);

// The slots; a name the form lacks has none. The flags are the 13 slots from C2Bed on.
struct ConditionSlots {
    std::optional<int> flags, tempe, tmin, tmax, humidity, op, angle, solid, liquid, gaseous;
    std::array<std::optional<int>, 4> lines;
};
ConditionSlots findConditionSlots(const ExchangeSlots& vars);

// What the table holds, numbers as five-digit texts (the form's longer texts are kept whole).
Conditions readConditions(const ExchangeSlots& vars, const ConditionSlots& where);

// The four summary lines for the flags and texts, with the code of the closing button. `angle`, `tmin` and
// `tmax` are the values the table holds after the write.
std::array<std::string, 4> summaryLines(const Conditions& conditions, int code, double angle, double tmin, double tmax,
                                        const ConditionsVariant& variant, int language);

// Writes everything back in place and builds the summary. The OK code writes the flags as given; every other
// code (Keine, Keine Angaben, 0 of a dialog that never ran) clears them.
void writeConditions(ExchangeSlots& vars, const ConditionSlots& where, const Conditions& conditions, int code,
                     const ConditionsVariant& variant, int language);

// The dialog: ends with 0 whatever closed it; `code()` is the closing button, 0 after Cancel.
class C2BedingungDlgProc : public platform::ui::DialogProcedure {
public:
    C2BedingungDlgProc(Conditions& conditions, const ConditionsVariant& variant, int language)
        : conditions_(conditions), variant_(variant), language_(language) {}
    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;
    int code() const { return code_; }

private:
    void showEnabling(platform::ui::Dialog& dialog);
    void closeWith(platform::ui::Dialog& dialog, int code);

    Conditions& conditions_;
    const ConditionsVariant& variant_;
    int language_;
    int code_ = 0;
};

const platform::ui::ProgramDialogs& conditionDialogs(const ConditionsVariant& variant);

// The program: the dialog, or with a command line the rebuild of the summary without a window.
int runConditions(const ConditionsVariant& variant, const std::string& commandTail);

} // namespace dialogs::plain
