// The pre-tension advice file FORMULAR\vorspann.txt that the belt transfers write for a text object of the form.
#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace results {

inline constexpr const char* kAdviceFile = "FORMULAR\\vorspann.txt";
inline constexpr const char* kAdviceFontLine = "{-11, 0, 0, 0, 400, 0, 0, 0, 0, 3, 2, 1, 34, Arial, 1}";
// Each advice line keeps at most this many bytes.
inline constexpr size_t kAdviceLineBytes = 254;

// The number of the first advice string of a language in the programs' advice tables: 600 German, 610 English,
// 620 French, 630 Swedish, 640 Spanish; a language without advice of its own gets the English lines.
int firstAdviceString(int languageCode);

// Writes the font line and the five advice lines (Windows-1252), each ended by CR LF, replacing the file under
// `directory`. false, and nothing reported, when the file cannot be written.
bool writeAdviceFile(const std::filesystem::path& directory, const std::array<std::string, 5>& lines);

} // namespace results
