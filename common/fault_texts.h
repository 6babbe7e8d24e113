// Reports of faults outside the drive data (files, catalogue, a busy result folder) that the engines, results
// tables and assistants share, in the program's language. Texts are Windows-1252 bytes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace common {

// The caption of these reports: the suite's name, as every program's own boxes carry it.
inline constexpr const char* kFaultCaption = "ZERVOLAN";

// Shows one of these reports in a box with OK and the error icon under kFaultCaption.
void showFault(std::string_view text);

// The solutions file cannot be written; `reason` is the system's ("No space left on device").
std::string solutionsNotWrittenText(int languageCode, const std::filesystem::path& file, const std::string& reason);

// The catalogue database cannot be read; `file` names the data source or its file.
std::string catalogueUnreadableText(int languageCode, const std::string& file, const std::string& reason);

// Why a file gave nothing: it does not exist.
std::string fileMissingReason(int languageCode);
// Why a catalogue file gave no catalogue: its lines for belt type `code` are missing or damaged.
std::string catalogueLinesDamagedReason(int languageCode, const std::string& code);

// Why a message file gave no table: it holds fewer than `count` messages.
std::string messageFileShortReason(int languageCode, int count);

// The message-text file `file` cannot be read; `reason` names why.
std::string messageFileUnreadableText(int languageCode, const std::filesystem::path& file, const std::string& reason);

// The result folder `folder` cannot be made or opened; `reason` names why.
std::string resultFolderUnusableText(int languageCode, const std::filesystem::path& folder, const std::string& reason);

// The wait dialog's status while another calculation of the suite holds the result folder.
std::string resultFolderBusyText(int languageCode);

// The question of a results table started on its own while another calculation holds the result folder `folder`:
// OK tries again, Cancel reads nothing.
std::string resultFolderBusyQuestion(int languageCode, const std::filesystem::path& folder);

} // namespace common
