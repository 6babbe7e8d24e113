// The number of V-belt sections, shared by the section table and the engines' input records.
#pragma once

namespace engines {

inline constexpr int kVBeltSectionCount = 79;

} // namespace engines
