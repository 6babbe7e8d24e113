// The formula manager's selection file (FManager.sel, or a .SEL/.MAN file named on the command line): one line
// per tree item, "text" [file] level; and the merge files *.dfm that an installation drops beside it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace host {

inline constexpr const char* kSelectionFileName = "FManager.sel";

// `ParseSelectionLine`: the level is the number read at the last blank or tab of the line (0 when none is read
// there), the text what stands between the first two double quotes, the file what stands between the first
// '[' and the next ']' (empty when missing). -1 for a line without blank or tab (besides its first character),
// without the quoted text, or with a negative level.
int ParseSelectionLine(std::string_view line, std::string& text, std::string& file);

// One item of the tree in file order; `parent` is the index of the item it hangs under, -1 for the root.
struct SelectionItem {
    std::string text;
    std::string file; // relative to the form directory; empty for a heading
    int level = 0;
    int parent = -1;
};

// The items of a selection file, and the lines it refused: longer than 300 characters, a level above 9, a level
// without an item one level up, or a file entry beyond the 1000th. Comments ('#'), empty and malformed lines are
// skipped without being counted.
struct SelectionFile {
    std::vector<SelectionItem> items;
    int refusedLines = 0;
    int firstRefusedLine = 0; // 1-based
    std::string firstRefusedReason;
};

inline constexpr int kMaxSelectionLevel = 9;
inline constexpr int kMaxSelectionFiles = 1000;
inline constexpr std::size_t kMaxSelectionLineBytes = 300;

SelectionFile readSelectionText(std::string_view text);

// The selection file of the program directory: FManager.sel, or `commandLineFile` (a name without directory)
// when the command line named one; found without regard to case. Empty when it is missing.
std::filesystem::path selectionFilePath(const std::filesystem::path& programDirectory,
                                        std::string_view commandLineFile);

// `MergeDfmFiles`: appends every *.dfm file of the program directory (any case, in name order) to FManager.sel
// there (made when missing) and deletes each one only after FManager.sel was written with its lines. A merge file
// that cannot be read stays. The number of files merged; a write failure leaves all of them and is reported.
int MergeDfmFiles(const std::filesystem::path& programDirectory);

} // namespace host
