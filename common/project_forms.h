// The project forms the suite ships in its form directory: the start panel starts the host with them, and the
// host in user mode never writes over them or their language files.
#pragma once

#include <array>

namespace common {

inline constexpr std::array<const char*, 4> kProjectForms{"us_keil2.dlp", "Luripp2.dlp", "Lumzahn.dlp",
                                                          "Crestil.dlp"};

} // namespace common
