// Finding UTF-8 that was read as Latin-1 or Windows-1252 in the system's texts.
#pragma once

#include "platform/base/encoding.h"

#include <string_view>

namespace platform::testing {

// True when the Windows-1252 text `bytes` holds a UTF-8 multi-byte sequence, which is how UTF-8 read as
// Latin-1 or Windows-1252 shows ("pr\xC3\xBC" "fen" for "pr\xFC" "fen"). Only the leads of two- to four-byte
// sequences (0xC2..0xF4) followed by the right number of continuation bytes count, so that real texts with
// accented letters side by side ("\xC4\xE4") are not taken for it.
inline bool holdsUtf8ReadAsLatin1(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0xC2 || lead > 0xF4)
            continue;
        const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (at + length <= bytes.size() && isValidUtf8(bytes.substr(at, length)))
            return true;
    }
    return false;
}

} // namespace platform::testing
