// A program run by a test as a child process, its dialogs answered by a script: the script and log files, the
// environment that names them, and the run, which fails the test on every "failure" line the child logged.
#pragma once

#include "platform/process/exchange_wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace platform::testing {

// Whether the "failure" lines of a child's log fail the test (the default) or are what the test looks at. A section
// of the script that no program used fails the test either way.
enum class ChildFailures { FailTheTest, TheTestReadsThem };

// The "failure ..." lines of a scripted child's log.
inline std::vector<std::string> failureLines(const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("failure"))
            lines.push_back(line);
    return lines;
}

// The script lines that start a section and that `used` (a line number a line) does not name, with their texts:
// what the script expected and no program of the chain met. A section with an "optional" line may go unused.
inline std::vector<std::string> unusedSections(const std::string& script, const std::string& used) {
    static const std::set<std::string> kSectionWords = {"dialog",      "messagebox", "popup",
                                                        "printdialog", "preview",    "filedialog",
                                                        "window",      "colourdialog", "fontdialog"};
    std::map<int, std::string> required; // line number -> text
    std::istringstream lines(script);
    int number = 0;
    int section = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (kSectionWords.count(word)) {
            section = number;
            required[number] = line;
        } else if (word == "optional" && section > 0) {
            required.erase(section);
        }
    }
    std::istringstream served(used);
    for (std::string line; std::getline(served, line);)
        required.erase(std::atoi(line.c_str()));
    std::vector<std::string> unused;
    for (const auto& [line, text] : required)
        unused.push_back("line " + std::to_string(line) + ": " + text);
    return unused;
}

// The script and log of a child in `dir`: "script.txt" and "ui.log" for the name "", "script-<name>.txt" and
// "ui-<name>.log" otherwise, so that two children can run there at once; the lines of the sections a run used go
// to the log's name with ".used" added.
class ScriptedChild {
public:
    static constexpr std::chrono::seconds kChainEndWait{30};

    explicit ScriptedChild(std::filesystem::path dir, const std::string& name = {})
        : dir_(std::move(dir)), script_(dir_ / (name.empty() ? "script.txt" : "script-" + name + ".txt")),
          log_(dir_ / (name.empty() ? "ui.log" : "ui-" + name + ".log")), used_(log_.string() + ".used") {}

    const std::filesystem::path& directory() const { return dir_; }
    const std::filesystem::path& scriptFile() const { return script_; }
    const std::filesystem::path& logFile() const { return log_; }

    // Writes the script; returns where the next run's lines will begin in the log (runs append to it).
    std::size_t writeScript(const std::string& script) const {
        std::ofstream(script_, std::ios::binary) << script;
        std::ofstream(used_, std::ios::binary | std::ios::trunc); // a new script: none of its sections used yet
        return log().size();
    }

    // The variables that give the child the suite's libraries, its script and its log, as name and value.
    std::vector<std::pair<std::string, std::string>> variables() const {
        return {{"LD_LIBRARY_PATH", SUITE_BUILD_DIR}, {"SUITE_UI_SCRIPT", script_.string()},
                {"SUITE_UI_LOG", log_.string()}, {"SUITE_UI_USED", used_.string()}};
    }
    // The same as "NAME=value" entries.
    std::vector<std::string> environment() const {
        std::vector<std::string> entries;
        for (const auto& [name, value] : variables())
            entries.push_back(name + "=" + value);
        return entries;
    }

    // What the child's scripted user saw (the driver's log); empty before the child wrote one.
    std::string log() const { return bytesOf(log_); }

    // The script as written last, and the lines of its sections used since.
    std::string script() const { return bytesOf(script_); }
    std::string usedLines() const { return bytesOf(used_); }

    // Fails the running test once for each "failure" line of the log from `from` on, unless the test reads them
    // itself, and for each section of the script that the run left unused.
    void checkLog(std::size_t from, ChildFailures failures = ChildFailures::FailTheTest) const {
        const std::string shown = log();
        const std::string run = shown.substr(std::min(from, shown.size()));
        if (failures == ChildFailures::FailTheTest)
            for (const std::string& line : failureLines(run))
                ADD_FAILURE() << "the child logged: " << line << "\nits log:\n" << shown;
        for (const std::string& section : unusedSections(script(), usedLines()))
            ADD_FAILURE() << "the child's script was never met at " << section << "\nits log:\n" << shown;
    }

    // Writes the script, starts `commandLine` in the directory with `extraEnvironment` added, waits until it
    // released the exchange (`exchangeOpen` returns false) or its chain died, and checks the log once the chain's
    // programs have ended (a program may still show a box after its release; at most kChainEndWait). A program
    // that cannot be started fails the test.
    ChainRun runChain(const std::string& commandLine, const std::string& script,
                      const std::function<bool()>& exchangeOpen, const std::vector<std::string>& extraEnvironment = {},
                      ChildFailures failures = ChildFailures::FailTheTest) const {
        const std::size_t from = writeScript(script);
        StartOptions options;
        options.workingDirectory = dir_;
        options.environment = environment();
        options.environment.insert(options.environment.end(), extraEnvironment.begin(), extraEnvironment.end());
        auto watch = platform::startChain(commandLine, options);
        if (!watch) {
            ADD_FAILURE() << commandLine << ": " << watch.error();
            return {ChainEnd::startFailed, watch.error()};
        }
        const ChainRun run{platform::waitForRelease(watch.value(), exchangeOpen), {}};
        platform::waitForChainEnd(watch.value(), kChainEndWait);
        checkLog(from, failures);
        return run;
    }

private:
    static std::string bytesOf(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path dir_;
    std::filesystem::path script_;
    std::filesystem::path log_;
    std::filesystem::path used_;
};

} // namespace platform::testing
