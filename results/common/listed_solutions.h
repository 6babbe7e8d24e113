// The solutions a results table lists: the records of its solutions file, at most as many as the list holds.
#pragma once

#include "platform/base/paths.h"
#include "platform/base/result.h"

#include <filesystem>
#include <vector>

namespace results {

// Where reading a solutions file stopped before its end.
struct UnreadableSolution {
    std::filesystem::path file;
    int line = 0; // from 1; 0 when every line was read
};

// Reads `solutionsFile` under `directory` with `read` (one of the engines' solution readers) and keeps the first
// `maxListed` records. A missing or unreadable file gives none. A record that cannot be read ends the list there:
// `unreadable` then names the file and the record's first line.
template <typename Solution>
std::vector<Solution> listedSolutions(const std::filesystem::path& directory, const char* solutionsFile,
                                      platform::Result<std::vector<Solution>> (*read)(const std::filesystem::path&,
                                                                                       int&),
                                      int maxListed, UnreadableSolution& unreadable) {
    unreadable = {};
    auto file = platform::resolveExisting(solutionsFile, directory);
    if (!file)
        return {};
    int line = 0;
    auto solutions = read(*file, line);
    if (!solutions)
        return {};
    if (line > 0)
        unreadable = {*file, line};
    std::vector<Solution> listed = std::move(solutions.value());
    if (listed.size() > static_cast<size_t>(maxListed))
        listed.resize(static_cast<size_t>(maxListed));
    return listed;
}

// Tells the user, in the program's language, which line of the solutions file could not be read and how many
// solutions before it are listed. Nothing when `unreadable` names no line.
void reportUnreadableSolution(const UnreadableSolution& unreadable, int listed, int languageCode);

// Tells the user, in the program's language, that the solutions file `file` holds no solution because it is empty,
// or, with a `reason`, because it cannot be read.
void reportSolutionsFileWithoutSolutions(const std::filesystem::path& file, int languageCode,
                                         const std::string& reason = {});

} // namespace results
