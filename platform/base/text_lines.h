// Lines of a text held in memory.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Takes the next line off the front of `text`, without its line end (LF or CR LF); the last line may lack one.
std::string_view takeLine(std::string_view& text);

// As takeLine, at most `maxBytes` bytes of the line: the rest of a longer line comes with the next call, as a
// fixed buffer reads it (LineReader::next with LongLine::NextRead).
std::string_view takeLine(std::string_view& text, std::size_t maxBytes);

} // namespace platform
