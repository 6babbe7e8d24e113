// The modal power entry dialog of the timing engine (templates INTERNAL_USER_DE, _EN, _FR, _ES, _SW).
#pragma once

#include "engines/timingcalc/ruriveri/power_entry.h"
#include "platform/ui/template_file.h"

#include <string>

namespace engines {

// Control ids of the dialog.
inline constexpr int kDriverPowerField = 1400;
inline constexpr int kTeethField = 1401;
inline constexpr int kSpeedField = 1402;
inline constexpr int kNominalPowerField = 1403;
inline constexpr int kBeltWidthField = 1404;
inline constexpr int kWidthList = 1405;
inline constexpr int kProfileNameStatic = 1406;
inline constexpr int kPowerLabel = 1407;
inline constexpr int kPowerUnitLabel = 1408;

// The template name for a language code (German for any other code).
std::string PowerEntryTemplateName(int languageCode);
// The ids the dialog's code uses, for the check of the program's template file (layout INTERNAL_USER).
platform::ui::DialogUse PowerEntryDialogUse();

// Asks through the modal dialog of the program's templates.
class PowerEntryDialog : public PowerEntry {
public:
    bool ask(const PowerEntryRequest& request, double& nominalPower, double& beltWidth) override;
};

} // namespace engines
