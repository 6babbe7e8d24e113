// The program shell of the results tables.
#include "results/common/results_shell.h"

#include "common/fault_texts.h"
#include "common/message_file.h"
#include "common/message_sink.h"
#include "common/suite_folders.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"
#include "platform/process/folder_lock.h"
#include "results/common/listed_solutions.h"
#include "results/common/slot_transfer.h"

#include <chrono>
#include <cstdio>
#include <system_error>
#include <thread>

namespace results {

bool HasSolutionFile(const std::filesystem::path& directory, const char* solutionsFile) {
    auto file = platform::resolveExisting(solutionsFile, directory);
    if (!file)
        return false;
    auto bytes = platform::readFileBytes(*file);
    return bytes && !bytes->empty();
}

namespace {

// Message 87 when there is no solutions file; a file that is there but empty or unreadable is named, so that
// the user is not sent to check inputs that were never the cause.
void reportNoSolutions(const std::filesystem::path& directory, const char* solutionsFile, int languageCode,
                       const common::MessageFile& messages) {
    const auto file = platform::resolveExisting(solutionsFile, directory);
    if (!file) {
        common::showMessage(messages.text(kNoSolutionMessage), std::string(kNoSolutionCaption));
        return;
    }
    const auto bytes = platform::readFileBytes(*file);
    reportSolutionsFileWithoutSolutions(*file, languageCode, bytes ? std::string() : bytes.error());
}

// A table started by a form on its own, not by an engine that handed it the lock: it takes the result folder
// itself, so that it never reads the solutions of another calculation that is writing them. While another holds
// it, the user is asked to try again or give up (false). A folder that cannot be locked at all does not stop the
// table: reading the solutions file reports what is wrong with it.
bool lockResultFolder(platform::FolderLock& lock, const std::filesystem::path& directory, int languageCode) {
    // The table of a road that has just handed back gives the folder up a moment after the exchange: that
    // short wait is no reason to ask.
    constexpr auto kQuietWait = std::chrono::seconds(2);
    const auto askFrom = std::chrono::steady_clock::now() + kQuietWait;
    const std::filesystem::path folder = platform::resolveForWrite(common::kResultsFolder, directory);
    for (;;) {
        const auto attempt = lock.tryLock(folder);
        if (!attempt) {
            std::fprintf(stderr, "%s\n", attempt.error().c_str());
            return true;
        }
        if (*attempt == platform::FolderLock::Attempt::Taken)
            return true;
        if (std::chrono::steady_clock::now() < askFrom) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        if (common::messageSink().ask(common::resultFolderBusyQuestion(languageCode, folder),
                                      std::string(kNoSolutionCaption), common::MessageButtons::OkCancel,
                                      common::MessageIcon::Warning) != common::MessageAnswer::Ok)
            return false;
    }
}

// The form keeps a solution the new list does not hold: the drive it shows is no design of these inputs, so
// the form is marked not designed (printing and storing then ask for a new design), and the user is told why.
void reportKeptSolutionGone(const ResultsRun& run, const std::array<int, 2>& messages) {
    common::ExchangeWriter writer;
    writeDesignStatus(run.exchange.variables(), writer, false);
    common::showMessage(run.messages.text(messages[0]) + "\n" + run.messages.text(messages[1]),
                        std::string(kNoSolutionCaption), common::MessageIcon::Warning);
}

} // namespace

int runResultsTable(const ResultsTableDescriptor& descriptor, ResultsTable& table,
                    const platform::ui::ProgramArguments& arguments) {
    const bool updateMode = !arguments.commandTail().empty();
    std::error_code ec;
    const std::filesystem::path directory = std::filesystem::current_path(ec);

    // The engine handed on its lock on the result folder: kept from the programs started here, and given up
    // after the exchange (declared before it, so ended after it).
    const platform::InheritedFolderLock resultFolder;
    platform::FolderLock ownResultFolder; // taken when none was handed on
    common::ExchangeSession exchange;     // released when this function returns, on every path
    if (exchange.count() <= 0)
        return 1;

    const int languageCode = common::GetLanguageCode(exchange.table(), exchange.count(), descriptor.languageVariant);
    const char* messageFileName = descriptor.messageFiles.choose(languageCode);
    common::MessageFile messages(descriptor.messageLayout);
    if (!common::loadMessageFileOrReport(messages, directory, messageFileName, languageCode))
        return 1;

    if (!resultFolder.held() && !lockResultFolder(ownResultFolder, directory, languageCode))
        return 0;

    const ResultsRun run{exchange, languageCode, messages, directory};
    table.prepare(run);

    if (updateMode) {
        const UpdateOutcome update = table.updateSolution(run);
        if (update.transferred)
            return 0;
        if (update.count <= 0 && descriptor.updateWithoutSolutions == UpdateWithoutSolutions::ClearSolutionTexts)
            table.clearSolutionTexts(run);
        // An empty or unreadable list holds the kept solution no more than a shorter one does.
        reportKeptSolutionGone(run, descriptor.keptSolutionGoneMessages);
        return 0;
    }
    if (descriptor.missingSolutionsFile != MissingSolutionsFile::OpenDialog &&
        !HasSolutionFile(directory, descriptor.solutionsFile)) {
        if (descriptor.missingSolutionsFile == MissingSolutionsFile::ShowMessage87)
            reportNoSolutions(directory, descriptor.solutionsFile, languageCode, messages);
        return 0;
    }
    return table.runDialog(run, descriptor.templates.choose(languageCode));
}

} // namespace results
