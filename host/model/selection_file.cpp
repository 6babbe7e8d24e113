// The formula manager's selection file and its merge files.
#include "host/model/selection_file.h"

#include "host/model/user_messages.h"
#include "platform/base/file_changes.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"
#include "platform/base/text_lines.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>

namespace host {
namespace {

// What stands between the first `open` and the next `close`; false when either is missing.
bool textBetween(std::string_view line, char open, char close, std::string& out) {
    // The close is searched from just after the open, so one character can serve as both: for
    // `"Main" [a.frm] 1` and '"' the result is Main.
    const std::size_t start = line.find(open);
    if (start == std::string_view::npos)
        return false;
    const std::size_t end = line.find(close, start + 1);
    if (end == std::string_view::npos)
        return false;
    out.assign(line.substr(start + 1, end - start - 1));
    return true;
}

// "%d" at `text`: blanks, a sign and digits; nothing read when no digit follows. Large values stay large.
std::optional<long> scanInteger(std::string_view text) {
    std::size_t k = 0;
    while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k])))
        ++k;
    bool negative = false;
    if (k < text.size() && (text[k] == '+' || text[k] == '-'))
        negative = text[k++] == '-';
    if (k >= text.size() || !std::isdigit(static_cast<unsigned char>(text[k])))
        return std::nullopt;
    long value = 0;
    for (; k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])); ++k)
        value = std::min(value * 10 + (text[k] - '0'), 1000000L);
    return negative ? -value : value;
}

// An empty text counts as ended, so merging into a missing or empty selection file adds no leading
// line end.
bool endsWithLineEnd(std::string_view text) { return text.empty() || text.back() == '\n'; }

} // namespace

int ParseSelectionLine(std::string_view line, std::string& text, std::string& file) {
    // From the end down to the second character, as a C string's terminator starts the search.
    std::size_t k = line.size();
    // The k == line.size() test always steps once, so the scan starts at the last character and
    // stops at the last blank or tab past index 0; in `"Main" [a.frm] 1` it stops just before the
    // 1.
    while (k > 0 && (k == line.size() || (line[k] != ' ' && line[k] != '\t')))
        --k;
    if (k == 0)
        return -1;
    // The level is read before the quoted text is checked; a line ending in a blank reads nothing
    // there and gets level 0.
    const long level = scanInteger(line.substr(k)).value_or(0);
    if (!textBetween(line, '"', '"', text))
        return -1;
    if (!textBetween(line, '[', ']', file))
        file.clear();
    return level < 0 ? -1 : static_cast<int>(level);
}

SelectionFile readSelectionText(std::string_view text) {
    SelectionFile result;
    // lastOfLevel[n] holds the index in result.items of the latest accepted item of level n, -1
    // while there is none; it supplies each new item's parent.
    int lastOfLevel[kMaxSelectionLevel + 1];
    std::fill(std::begin(lastOfLevel), std::end(lastOfLevel), -1);
    int files = 0;
    int lineNumber = 0;
    // Counts every refused line but keeps the line number and reason of the first one only.
    auto refuse = [&](const std::string& reason) {
        if (result.refusedLines++ == 0) {
            result.firstRefusedLine = lineNumber;
            result.firstRefusedReason = reason;
        }
    };
    while (!text.empty()) {
        std::string_view line = platform::takeLine(text);
        // Counted before the skips, so comment and empty lines are numbered too and the numbers
        // match the file's own lines.
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        if (line.size() > kMaxSelectionLineBytes) {
            refuse("longer than 300 characters");
            continue;
        }
        SelectionItem item;
        const int level = ParseSelectionLine(line, item.text, item.file);
        if (level < 0)
            continue;
        if (level > kMaxSelectionLevel) {
            refuse("level above 9");
            continue;
        }
        // Level 0 is always accepted; a level 2 item that comes before any accepted level 1 item
        // is refused.
        if (level > 0 && lastOfLevel[level - 1] < 0) {
            refuse("no item of level " + std::to_string(level - 1) + " before it");
            continue;
        }
        // Only items with a file count toward the limit, so headings are still accepted after the
        // 1000th form.
        if (!item.file.empty() && files >= kMaxSelectionFiles) {
            refuse("more than 1000 forms");
            continue;
        }
        if (!item.file.empty())
            ++files;
        item.level = level;
        item.parent = level > 0 ? lastOfLevel[level - 1] : -1;
        lastOfLevel[level] = static_cast<int>(result.items.size());
        result.items.push_back(std::move(item));
    }
    return result;
}

std::filesystem::path selectionFilePath(const std::filesystem::path& programDirectory,
                                        std::string_view commandLineFile) {
    const std::string name = commandLineFile.empty() ? std::string(kSelectionFileName) : std::string(commandLineFile);
    // Only the name counts: the file lies in the program directory whatever directory was given.
    const std::string bare = name.substr(name.find_last_of("\\/") == std::string::npos ? 0 : name.find_last_of("\\/") + 1);
    const auto found = platform::resolveExisting(bare, programDirectory);
    if (!found || !std::filesystem::is_regular_file(*found))
        return {};
    return found.value();
}

int MergeDfmFiles(const std::filesystem::path& programDirectory) {
    std::error_code error;
    std::vector<std::filesystem::path> merges;
    // With an error code the loop ends quietly when the directory cannot be read, and the function
    // then returns 0.
    for (const auto& entry : std::filesystem::directory_iterator(programDirectory, error)) {
        std::string ending = entry.path().extension().string();
        std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ending == ".dfm" && entry.is_regular_file(error))
            merges.push_back(entry.path());
    }
    if (merges.empty())
        return 0;
    // Sorting the paths fixes the order in which the merge files' lines follow one another.
    std::sort(merges.begin(), merges.end());

    const std::filesystem::path selection = platform::resolveForWrite(kSelectionFileName, programDirectory);
    std::string content;
    if (std::filesystem::exists(selection, error)) {
        auto existing = platform::readFileBytes(selection);
        // An unreadable existing selection file stops the merge before any merge file is read or
        // removed.
        if (!existing) {
            ShowError(existing.error());
            return 0;
        }
        content = std::move(existing.value());
    }
    std::vector<std::filesystem::path> merged;
    for (const auto& file : merges) {
        const auto lines = platform::readFileBytes(file);
        // A skipped file stays out of merged and so is never removed.
        if (!lines)
            continue;
        // A file that does not end its last line would join it to the next file's first.
        if (!endsWithLineEnd(content))
            content += "\r\n";
        content += *lines;
        merged.push_back(file);
    }
    // When no merge file could be read, the selection file is not rewritten.
    if (merged.empty())
        return 0;
    if (const platform::Status written = platform::writeFileAtomically(selection, content); !written) {
        ShowError(written.error());
        return 0;
    }
    // Removal waits until the write succeeded, so a failed write never loses a merge file's lines.
    for (const auto& file : merged)
        (void)platform::removeFile(file); // one left behind is merged again next time
    return static_cast<int>(merged.size());
}

} // namespace host
