// The check, where a program takes typed texts, that every character fits the Windows-1252 bytes the texts are
// kept in (forms, the exchange and the peers read them so).
#pragma once

#include "common/message_sink.h"
#include "platform/ui/dialog.h"

#include <initializer_list>
#include <span>

namespace common {

// Looks at the edits and combo boxes `ids` in order. At the first one holding a character that would be stored
// as "?", says so in the language of `languageCode` (German for a code without a text of its own; the character and its position named, box captioned
// `caption`), gives that control the focus and returns false; the caller then stores nothing. True when every
// text fits.
bool takeStorableTexts(platform::ui::Dialog& dialog, std::span<const int> ids, int languageCode,
                       const Caption& caption);
inline bool takeStorableTexts(platform::ui::Dialog& dialog, std::initializer_list<int> ids, int languageCode,
                              const Caption& caption) {
    return takeStorableTexts(dialog, std::span<const int>(ids.begin(), ids.size()), languageCode, caption);
}

} // namespace common
