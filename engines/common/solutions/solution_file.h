// Writing solutions to, and reading them from, the three solutions files.
#pragma once

#include "engines/common/solutions/solution_records.h"
#include "platform/base/result.h"
#include "platform/base/text_mode_file.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engines {

// The three lines of one solution, each ended by "\n". Texts are cut to their fields' capacities.
std::string formatSolution(const VBeltSolution& solution);
std::string formatSolution(const RibbedSolution& solution);
std::string formatSolution(const TimingSolution& solution);

// True when every number of the solution is finite.
bool hasFiniteValues(const VBeltSolution& solution);
bool hasFiniteValues(const RibbedSolution& solution);
bool hasFiniteValues(const TimingSolution& solution);

// The solutions file of one design pass: opened for appending at the first solution, the solutions gathered
// in memory and written in large blocks, the last at `finish`, so that a pass does not write and flush once
// per solution. A path converts to it.
class SolutionsFile {
public:
    SolutionsFile(std::filesystem::path path) : path_(std::move(path)) {}
    // Finishes the file; a failure then goes unreported: passes call `finish` themselves.
    ~SolutionsFile();
    SolutionsFile(SolutionsFile&& other) noexcept = default;
    SolutionsFile& operator=(SolutionsFile&& other) noexcept;

    const std::filesystem::path& path() const { return path_; }
    // Appends the text (each "\n" as CR LF on disk). 0 when taken; 1 when the file cannot be opened or a
    // write failed: the file is then given up (every later call fails at once) and `writeFailure` gives
    // the reason.
    int append(std::string_view text);
    // Writes what was appended and hands it to the system. 0 when written (or nothing was appended); 1
    // when the write failed, as for `append`; the file is then left empty.
    int finish();
    // True once a write failed; the pass that writes the file stops then.
    bool failed() const { return !writeFailure_.empty(); }
    // Why the file could not be opened or written ("No space left on device"), else empty.
    const std::string& writeFailure() const { return writeFailure_; }

private:
    int writePending();

    std::filesystem::path path_;
    platform::TextModeFile file_;
    std::string pending_; // appended, not yet written; line ends as "\n"
    std::string writeFailure_;
};

// Append the three lines of one solution to the file (line ends CR LF). Result 0 when taken, 1 when the
// file cannot be opened or written (`file.failed()` tells that apart) or the solution holds a value that is
// not finite (nothing is written then). The path forms open, write and close the file for the one solution.
int AppendSolution(const VBeltSolution& solution, SolutionsFile& file);
int AppendRibbedSolution(const RibbedSolution& solution, SolutionsFile& file);
int AppendTimingSolution(const TimingSolution& solution, SolutionsFile& file);
int AppendSolution(const VBeltSolution& solution, const std::filesystem::path& file);
int AppendRibbedSolution(const RibbedSolution& solution, const std::filesystem::path& file);
int AppendTimingSolution(const TimingSolution& solution, const std::filesystem::path& file);

// Read every complete solution of a file (line 1 by columns, lines 2 and 3 by field order). A solution
// whose line 2 or 3 is missing, or whose count or code is beyond int, is not taken, nor any after it.
// Fails when the file cannot be read.
platform::Result<std::vector<VBeltSolution>> readVBeltSolutions(const std::filesystem::path& file);
platform::Result<std::vector<RibbedSolution>> readRibbedSolutions(const std::filesystem::path& file);
platform::Result<std::vector<TimingSolution>> readTimingSolutions(const std::filesystem::path& file);
// As above; `unreadableLine` receives the line (from 1) where the first solution that was not taken starts,
// 0 when every line was taken.
platform::Result<std::vector<VBeltSolution>> readVBeltSolutions(const std::filesystem::path& file, int& unreadableLine);
platform::Result<std::vector<RibbedSolution>> readRibbedSolutions(const std::filesystem::path& file,
                                                                  int& unreadableLine);
platform::Result<std::vector<TimingSolution>> readTimingSolutions(const std::filesystem::path& file,
                                                                  int& unreadableLine);

} // namespace engines
