// The source files of the tree, read line by line by the tests that hold rules for the whole tree.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tree {

inline bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

inline std::vector<std::string> components(const std::string& path) {
    std::vector<std::string> parts;
    for (const auto& part : std::filesystem::path(path))
        parts.push_back(part.string());
    return parts;
}

// Tests and their helpers (folders named tests or testing).
inline bool isTestCode(const std::string& path) {
    for (const std::string& part : components(path))
        if (part == "tests" || part == "testing")
            return true;
    // The end-to-end runs of the engines are tests built as helper programs.
    return startsWith(path, "engines/engineruns/");
}

// The .h and .cpp files of the tree (build folders and hidden ones left out): their paths from the root, and
// where they are.
inline std::vector<std::pair<std::string, std::filesystem::path>> sourcesOfTheTree() {
    namespace fs = std::filesystem;
    const fs::path root(SUITE_SOURCE_DIR);
    std::vector<std::pair<std::string, fs::path>> sources;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name == "build" || name.starts_with("."))) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string extension = it->path().extension().string();
        if (it->is_regular_file() && (extension == ".h" || extension == ".cpp"))
            sources.emplace_back(fs::relative(it->path(), root).generic_string(), it->path());
    }
    return sources;
}

// The lines of a file with their numbers, from 1.
inline std::vector<std::pair<std::string, int>> codeLinesOf(const std::filesystem::path& file) {
    std::vector<std::pair<std::string, int>> lines;
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
        lines.emplace_back(line, number);
    return lines;
}

// "<file>:<number> <what>" for each line of the tree's sources in which `fault` finds what it looks for (`what`;
// empty for nothing), the files `exempt` names left out.
inline std::vector<std::string> linesFound(const std::function<bool(const std::string& file)>& exempt,
                                           const std::function<std::string(const std::string& file,
                                                                           const std::string& line)>& fault) {
    std::vector<std::string> found;
    for (const auto& [file, path] : sourcesOfTheTree()) {
        if (exempt(file))
            continue;
        for (const auto& [line, number] : codeLinesOf(path))
            if (const std::string what = fault(file, line); !what.empty())
                found.push_back(file + ":" + std::to_string(number) + " " + what);
    }
    return found;
}

// The faults, a line each.
inline std::string lines(const std::vector<std::string>& faults) {
    std::string report;
    for (const std::string& fault : faults)
        report += fault + "\n";
    return report;
}

} // namespace tree
