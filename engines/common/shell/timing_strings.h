// The timing engine's input-check texts (its string table, numbers 1200-1284).
#pragma once

#include <string>

namespace engines {

// The base number of the texts for a language code: 30 gives 1220, 36 1240, 109 1280, 112 1260, any
// other 1200 (German). base is the heading, base + 1 to base + 4 name power, ratio/speed/teeth, service
// factor and belt type.
int timingCheckTextBase(int languageCode);

// The text of a number (Windows-1252), empty for a number without a text.
std::string timingCheckText(int id);

} // namespace engines
