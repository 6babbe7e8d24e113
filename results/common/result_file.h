// The result text file FORMULAR\ERGEBNIS.TXT that a text object of the form shows.
#pragma once

#include "platform/base/result.h"

#include <filesystem>
#include <string>
#include <vector>

namespace results {

inline constexpr const char* kResultFile = "FORMULAR\\ERGEBNIS.TXT";
inline constexpr const char* kResultFontLine = "{-11, 0, 0, 0, 400, 0, 0, 0, 0, 3, 2, 1, 49, Courier New, 1}";
// The timing-belt table writes its first list with a font one pixel smaller; its re-sorts use kResultFontLine.
inline constexpr const char* kTimingListFontLine = "{-10, 0, 0, 0, 400, 0, 0, 0, 0, 3, 2, 1, 49, Courier New, 1}";
// Lines 1 to 40 of a list are written; the 41st becomes this line; later lines are not written.
inline constexpr int kWrittenLines = 40;
inline constexpr const char* kMoreLinesMark = "...............................";

// The file's text: the font line, the header lines, then the list lines without their marks (CR LF added when
// written).
std::string resultFileText(const std::vector<std::string>& header, const std::vector<std::string>& lines,
                           const char* fontLine = kResultFontLine);

// Replaces FORMULAR\ERGEBNIS.TXT under `directory` with resultFileText. Fails with the reason.
platform::Status writeResultFile(const std::filesystem::path& directory, const std::vector<std::string>& header,
                                 const std::vector<std::string>& lines, const char* fontLine = kResultFontLine);

// The message for a result file that cannot be written, in the program's language: the file and the reason.
std::string resultFileNotWrittenText(int languageCode, const std::string& reason);

} // namespace results
