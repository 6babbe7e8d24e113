// The solutions a results table lists: the records of its solutions file, at most as many as the list holds.
#pragma once

#include "platform/base/paths.h"
#include "platform/base/result.h"

#include <filesystem>
#include <vector>

namespace results {

// Reads `solutionsFile` under `directory` with `read` (one of the engines' solution readers) and keeps the first
// `maxListed` records. A missing or unreadable file gives none.
template <typename Solution>
std::vector<Solution> listedSolutions(const std::filesystem::path& directory, const char* solutionsFile,
                                      platform::Result<std::vector<Solution>> (*read)(const std::filesystem::path&),
                                      int maxListed) {
    auto file = platform::resolveExisting(solutionsFile, directory);
    if (!file)
        return {};
    auto solutions = read(*file);
    if (!solutions)
        return {};
    std::vector<Solution> listed = std::move(solutions.value());
    if (listed.size() > static_cast<size_t>(maxListed))
        listed.resize(static_cast<size_t>(maxListed));
    return listed;
}

} // namespace results
