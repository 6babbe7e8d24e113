// A results table whose update mode and OK transfer one solution of its list into the exchange table: the list
// read and the result file written, the kept index checked, the transfer and its report. The V-belt and
// ribbed-belt tables differ in a profile and in their own list and transfer.
#pragma once

#include "common/exchange_session.h"
#include "results/common/listed_solutions.h"
#include "results/common/results_program.h"
#include "results/common/slot_transfer.h"

#include <string>
#include <vector>

namespace results {

// What the result file holds when the solutions file lists no solution.
enum class HeaderWithoutSolutions { Written, LeftOut };

// How one transferring table differs from the other.
struct TransferringTableProfile {
    const char* program;       // names the program in its reports on standard error: "vbtable"
    const char* solutionsFile; // "RESULTAT\RESKEIL.DAT"
    HeaderWithoutSolutions header;
};

class TransferringResultsTable : public ListedResultsTable {
public:
    TransferringResultsTable(const ResultsDialogLayout& layout, LegendHelp help,
                             const TransferringTableProfile& profile)
        : ListedResultsTable(layout, help), profile_(profile) {}

    // Reads the list (writing the result file) and transfers the solution whose index the form keeps in `zgew`;
    // an index the list does not hold transfers nothing and writes the texts of "no solution" instead, since
    // update mode shows no window to choose another.
    UpdateOutcome updateSolution(const ResultsRun& run) final;
    void clearSolutionTexts(const ResultsRun& run) final { clearTexts(target(run)); }
    // Transfers the solution of `index` when the list holds it.
    void transferSolution(int index) final;

protected:
    // What the program's own list holds after reading.
    struct ReadList {
        int count;
        const std::vector<std::string>& lines;
        const UnreadableSolution& unreadable;
    };
    // Reads the program's solutions file under run().directory into its own list.
    virtual ReadList readList() = 0;
    // Writes the solution of `index` (0 <= index < count) and reports what could not be written.
    virtual void transfer(const TransferTarget& target, int index) = 0;
    // Writes the fixed texts of "no solution".
    virtual void clearTexts(const TransferTarget& target) = 0;

    // Reads the list, reports a solution that could not be read, and writes the result file when the solutions
    // file is there; the lines of the list.
    const std::vector<std::string>& loadSolutions();
    const TransferringTableProfile& profile() const { return profile_; }

private:
    void transferAndMarkDesigned(const TransferTarget& target, int index);
    TransferTarget target(const ResultsRun& run) {
        return {run.exchange.variables(), writer_, run.languageCode, run.messages, run.directory};
    }

    const TransferringTableProfile& profile_;
    common::ExchangeWriter writer_;
    int count_ = 0;
};

// Writes to standard error, after the program's name, the variables a transfer could not write and the message
// numbers the message file did not hold.
void reportTransfer(const char* program, const std::vector<std::string>& unwritten,
                    const std::vector<int>& missingMessages = {});

} // namespace results
