// Plays enhanced metafiles, as the metafile canvas writes them, onto any canvas.
#pragma once

#include "platform/base/result.h"
#include "platform/canvas/canvas.h"

#include <string>
#include <string_view>

namespace platform::canvas {

struct EmfHeader {
    Rect bounds;             // device units of the reference device
    Rect frame;              // hundredths of a millimetre
    Size deviceSize;         // reference device in pixels
    Size deviceMm;           // reference device in millimetres
    std::string description; // Windows-1252; the parts are separated by NUL bytes
    std::uint32_t bytes = 0;
    std::uint32_t records = 0;
};

// Reads the header record. Fails when the bytes are not an enhanced metafile.
Result<EmfHeader> readEmfHeader(std::string_view bytes);

// Draws the records onto `target` in its current mapping (a metafile that sets a mapping of its own replaces it
// while it plays); the target's attributes are saved before and restored after. Records of kinds the writer
// does not make are skipped and the result names the first of them; a truncated or damaged record stops the
// playing with an error, leaving drawn what came before.
Status playEmf(std::string_view bytes, Canvas& target);

} // namespace platform::canvas
