// What the fuzz targets share: a scratch directory for readers that take files, and the input as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fuzz {

// The input bytes as a view.
inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A directory of this process, made on first use and removed at exit.
const std::filesystem::path& scratchDirectory();

// Writes the bytes to `relativePath` inside the scratch directory (its folders made) and returns the path.
std::filesystem::path writeInput(const std::filesystem::path& relativePath, std::string_view bytes);

} // namespace fuzz
