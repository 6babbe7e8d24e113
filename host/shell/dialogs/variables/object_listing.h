// D_V_DEBUG: the records of the open form listed for checking.
#pragma once

#include "host/model/calculation_context.h"
#include "platform/ui/dialog.h"

#include <string>
#include <vector>

namespace host {

// The listing's lines: the variables, the values, the section the debug level chooses (6 drawing elements and
// text attributes, 8 texts, 9 placements, 10 help texts, any other level the calculation list) and "ENDE.".
// Help texts show their ObjNr and size.
std::vector<std::string> objectListingLines(int debugLevel, const Berechnungsliste& calculation);

// Shows the listing; the title tells whether a variable is placed more than once. 1.
int showObjectListing(const platform::ui::Window* owner, int debugLevel, bool doppelWerte,
                      const Berechnungsliste& calculation);

} // namespace host
