// The program shell of the three results tables, as data per program: from the opening of the exchange to its
// release, through update mode, the results dialog or the no-solution message.
#pragma once

#include "common/exchange_session.h"
#include "common/language.h"
#include "common/message_file.h"
#include "platform/ui/launcher.h"

#include <array>
#include <filesystem>
#include <string>

namespace results {

// What update mode does when the solutions file gives no solution.
enum class UpdateWithoutSolutions { ClearSolutionTexts, WriteNothing };
// What dialog mode does when the solutions file is missing or empty.
enum class MissingSolutionsFile { ShowMessage87, ShowNothing, OpenDialog };

// How one results table differs from the others in the shell. Every early exit releases the exchange, whatever
// the program, so that the host's wait always ends.
struct ResultsTableDescriptor {
    const char* solutionsFile; // "RESULTAT\RESKEIL.DAT"
    common::LanguageVariant languageVariant;
    common::LanguageTable messageFiles;
    common::LanguageTable templates;
    UpdateWithoutSolutions updateWithoutSolutions;
    MissingSolutionsFile missingSolutionsFile;
    // The two lines of the box of update mode when the list no longer holds the solution the form keeps.
    std::array<int, 2> keptSolutionGoneMessages;
    common::MessageFileLayout messageLayout = common::kMessageTableLayout;
};

// Message 87: no solution was found.
inline constexpr int kNoSolutionMessage = 87;
inline constexpr const char* kNoSolutionCaption = "ZERVOLAN";

// What the shell knows when it hands over to the program.
struct ResultsRun {
    common::ExchangeSession& exchange;
    int languageCode;
    const common::MessageFile& messages;
    std::filesystem::path directory; // the working directory, where the program's files are
};

// What update mode found.
struct UpdateOutcome {
    int count = 0;            // the solutions read
    bool transferred = false; // the solution of the index the form keeps was among them and was transferred
};

// A results table's own parts: its solution list, its dialog and its transfer.
class ResultsTable {
public:
    virtual ~ResultsTable() = default;
    // After the messages are loaded: the program's own extra step.
    virtual void prepare(const ResultsRun&) {}
    // Update mode: reads the solutions without a window (writing the result file) and transfers the one whose
    // index the form keeps.
    virtual UpdateOutcome updateSolution(const ResultsRun& run) = 0;
    // Update mode without solutions: writes the fixed texts of "no solution".
    virtual void clearSolutionTexts(const ResultsRun& run) = 0;
    // Dialog mode: shows the results dialog of `templateName`; returns its result (1 after OK, 0 after Cancel).
    virtual int runDialog(const ResultsRun& run, const std::string& templateName) = 0;
};

// True when the solutions file exists and holds a first line.
bool HasSolutionFile(const std::filesystem::path& directory, const char* solutionsFile);

// The whole program: -> 1 when started outside a host or the message file is missing, 0 after update mode, the
// no-solution message or a busy result folder the user gave up waiting for, otherwise the dialog's result. The
// result folder is held from the start to the end: handed on by the engine, or taken here. The exchange is
// released exactly once on every path. Update mode that does not find the solution the form keeps (a shorter
// list, or none) leaves the form not designed (`STATU` 0) and tells the user so in a box.
int runResultsTable(const ResultsTableDescriptor& descriptor, ResultsTable& table,
                    const platform::ui::ProgramArguments& arguments);

} // namespace results
