// The language codes of the suite: how the host numbers a language in the exchange and the string tables.
#pragma once

namespace platform {

// Language codes as the suite numbers them (position in the ISO 639 list ordered by English name).
namespace language {
inline constexpr int kForm = 0; // the form's own language
inline constexpr int kEnglish = 30;
inline constexpr int kEnglishUs = 31; // taken as English by the V-belt programs
inline constexpr int kFrench = 36;
inline constexpr int kGerman = 40;
inline constexpr int kSpanish = 109;
inline constexpr int kSwedish = 112;
} // namespace language

} // namespace platform
