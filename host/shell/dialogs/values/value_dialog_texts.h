// What the value dialogs show besides the value: their labels in the form's language, numbers to a number of
// significant digits, and the limits of a variable.
#pragma once

#include "host/model/record_store.h"

#include <array>
#include <string>

namespace host {

// The labels of D_EINGABE in the order: previous value, Cancel, "No Input", OK, minimum, maximum. Empty for a
// language that has none (the template's texts stay).
std::array<std::string, 6> valueInputLabels(int languageCode);

// A number with at most `digits` significant digits, in fixed or exponent form as it needs, without trailing
// zeros.
std::string formatSignificantDigits(double value, int digits);

// The shown minimum and maximum of a variable: a limit naming a variable shows its value ("-" negates it) when
// that has one, a limit "Keine" or an empty one shows "-----", any other the text as stored.
struct ShownLimits {
    std::string minimum;
    std::string maximum;
};
ShownLimits shownLimitsOf(ObjNr variable);

} // namespace host
