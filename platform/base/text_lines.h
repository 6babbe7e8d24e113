// Lines of a text held in memory.
#pragma once

#include <string_view>

namespace platform {

// Takes the next line off the front of `text`, without its line end (LF or CR LF); the last line may lack one.
std::string_view takeLine(std::string_view& text);

} // namespace platform
