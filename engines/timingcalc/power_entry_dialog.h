// The modal power entry dialog of the timing engine (templates INTERNAL_USER_DE, _EN, _FR, _ES, _SW).
#pragma once

#include "engines/timingcalc/ruriveri/power_entry.h"

#include <string>

namespace engines {

// The template name for a language code (German for any other code).
std::string PowerEntryTemplateName(int languageCode);

// Asks through the modal dialog of the program's templates.
class PowerEntryDialog : public PowerEntry {
public:
    bool ask(const PowerEntryRequest& request, double& nominalPower, double& beltWidth) override;
};

} // namespace engines
