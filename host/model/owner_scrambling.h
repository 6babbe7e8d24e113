// The owner name of a form file: a reversible, length-keeping scrambling keyed by one byte, and its check value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// The longest owner name a form file holds (its field is 13 bytes with the closing zero).
inline constexpr std::size_t kMaxOwnerLength = 12;

// The key byte for a save: the kept key of the last load when there is one (so every save of a form
// writes the same field), otherwise one derived from the owner name; never 0.
std::uint8_t chooseOwnerKey(std::string_view owner, std::uint8_t keptKey);

// The owner name (cut to kMaxOwnerLength bytes) scrambled with the key: as many bytes as the name, none of
// them 0, so the field stays a zero-closed text.
std::string scrambleOwner(std::string_view owner, std::uint8_t key);

// The inverse of scrambleOwner for the same key; the field is taken up to its first zero byte and at most
// kMaxOwnerLength bytes.
std::string unscrambleOwner(std::string_view field, std::uint8_t key);

// The 32-bit check value of an owner name (cut to kMaxOwnerLength bytes), as written behind the variables.
std::uint32_t ownerCheckValue(std::string_view owner);

} // namespace host
