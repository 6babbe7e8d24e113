// The modal power entry dialog of the timing engine.
#include "engines/timingcalc/power_entry_dialog.h"

#include "dialog_ids/INTERNAL_USER.h"
#include "engines/timingcalc/ruriveri/timing_profiles.h"
#include "platform/base/numbers.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"

#include <initializer_list>

namespace engines {

namespace {

using namespace dialog_ids::internal_user;

// Codes 20 to 22 and 30 to 35; for these each width line also gets the code InchWidthCode writes,
// for the others the line ends in "mm / ".
bool isInchProfile(int code) { return (code >= 20 && code <= 22) || (code >= 30 && code <= 35); }

// For these codes init relabels the power field as a specific power, in W/cm.
bool isSpecificPowerProfile(int code) {
    return (code >= 1 && code <= 4) || (code >= 10 && code <= 12) || code == 20 || code == 21 || code == 30;
}

// Fills the dialog from the request and keeps the two values read at OK; ask takes them only when
// the dialog ended with 1.
class PowerEntryProcedure : public platform::ui::DialogProcedure {
public:
    explicit PowerEntryProcedure(const PowerEntryRequest& request) : request_(request) {}

    double nominalPower = 0;
    double beltWidth = 0;

    void init(platform::ui::Dialog& d) override {
        // A nonzero widthListOption passes true to StandardWidths. Each width becomes one line,
        // e.g. 25.4 gives "25.40 mm / <code> " with the width padded to six characters.
        for (double width : StandardWidths(request_.profileCode, request_.widthListOption != 0)) {
            std::string code;
            if (isInchProfile(request_.profileCode))
                InchWidthCode(width, code);
            static_cast<void>(d.addString(kWidthList, platform::formatC("%6.2f mm / %s ", width, code.c_str())));
        }
        d.setFont(kWidthList, platform::ui::FontSpec{"Courier New", -12, 400}).logIfFailed();
        d.setText(kBeltWidthField, platform::formatC("%1.2f", request_.beltWidth)).logIfFailed();
        d.setText(kProfileNameStatic, request_.profileName).logIfFailed();
        // The driver power arrives in W and is shown in kW: 1500 W gives "1.50".
        d.setText(kDriverPowerField, platform::formatC("%1.2f", request_.driverPowerW * 0.001)).logIfFailed();
        d.setText(kTeethField, platform::formatC("%1d", request_.teeth)).logIfFailed();
        d.setText(kSpeedField, platform::formatC("%1.2f", request_.speed)).logIfFailed();
        // The nominal power starts at 0, so OK without typing a power gets the message box rather
        // than ending.
        d.setText(kNominalPowerField, platform::formatC("%1.2f", 0.0)).logIfFailed();
        if (isSpecificPowerProfile(request_.profileCode)) {
            // Only language code 30 gets "Pspec"; every other code gets "Pspez".
            d.setText(kPowerLabel, request_.languageCode == 30 ? "Pspec" : "Pspez").logIfFailed();
            d.setText(kPowerUnitLabel, "W/cm").logIfFailed();
        }
    }

    void command(platform::ui::Dialog& d, int id, platform::ui::Notification code) override {
        using platform::ui::Notification;
        // OK checks the fields, Cancel ends with 0 (ask returns false), and a change of selection
        // copies the width into the field.
        if (id == platform::ui::IDOK && code == Notification::Clicked) {
            confirm(d);
        } else if (id == platform::ui::IDCANCEL && code == Notification::Clicked) {
            d.end(0);
        } else if (id == kWidthList && (code == Notification::SelChange || code == Notification::DoubleClicked)) {
            takeListWidth(d);
            // A double click first copies the clicked width, so the width confirmed is the one
            // clicked.
            if (code == Notification::DoubleClicked)
                confirm(d);
        }
    }

private:
    // Gives 0 for a field that cannot be read or has no leading number, which confirm treats as no
    // value. Only the first 50 characters are read, after withDecimalPoint.
    static double fieldNumber(const platform::ui::Dialog& d, int id) {
        const auto text = d.text(id);
        if (!text)
            return 0;
        const auto parsed = platform::parseNumberPrefix(platform::withDecimalPoint(text->substr(0, 50)));
        return parsed ? parsed->value : 0;
    }

    // Ends with 1 only when both values are nonzero; any other number, negative ones included,
    // passes. The reminder is German in every language.
    void confirm(platform::ui::Dialog& d) {
        nominalPower = fieldNumber(d, kNominalPowerField);
        beltWidth = fieldNumber(d, kBeltWidthField);
        if (nominalPower != 0 && beltWidth != 0) {
            d.end(1);
            return;
        }
        platform::ui::messageBox(&d, "Geben Sie bitte Werte ein!", std::nullopt);
    }

    // Writes the leading number of the selected line left-aligned: "  25.40 mm / ..." puts "25.40
    // " into the width field. No selection, or a negative index, leaves the field as it is.
    void takeListWidth(platform::ui::Dialog& d) {
        const auto index = d.currentSelection(kWidthList);
        if (!index || *index < 0)
            return;
        const auto line = d.itemText(kWidthList, *index);
        if (!line)
            return;
        const auto parsed = platform::parseNumberPrefix(*line);
        d.setText(kBeltWidthField, platform::formatC("%-6.2f", parsed ? parsed->value : 0.0)).logIfFailed();
    }

    PowerEntryRequest request_;
};

} // namespace

std::string PowerEntryTemplateName(int languageCode) {
    switch (languageCode) {
    case 30:
        return "INTERNAL_USER_EN";
    case 36:
        return "INTERNAL_USER_FR";
    case 109:
        return "INTERNAL_USER_ES";
    case 112:
        return "INTERNAL_USER_SW";
    default:
        return "INTERNAL_USER_DE";
    }
}

// A failed run, Cancel or closing all give a result other than 1, so the outputs stay untouched.
// The procedure lives on the stack for the whole modal run.
bool PowerEntryDialog::ask(const PowerEntryRequest& request, double& nominalPower, double& beltWidth) {
    PowerEntryProcedure procedure(request);
    platform::ui::Dialog dialog(PowerEntryTemplateName(request.languageCode), &procedure);
    const auto result = dialog.runModal();
    if (!result || *result != 1)
        return false;
    nominalPower = procedure.nominalPower;
    beltWidth = procedure.beltWidth;
    return true;
}

} // namespace engines
