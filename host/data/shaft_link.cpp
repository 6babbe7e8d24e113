// The link to the outside shaft program.
#include "host/data/shaft_link.h"

#include "common/message_sink.h"
#include "host/data/program_calls.h"
#include "host/data/program_paths.h"
#include "host/data/program_values.h"
#include "host/model/user_messages.h"
#include "platform/base/file_changes.h"
#include "platform/base/text_file.h"
#include "platform/base/folders.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/process/exchange_wait.h"
#include "platform/varxch/varxch.h"

#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;

// The shaft file name is the form file name passed through withLastThreeReplaced with "ASC";
// FetchShaftFile and RunShaftProgram both use it, so the file copied out and the file copied back
// are the same one.
std::string shaftName(std::string_view formFile) { return withLastThreeReplaced(formFile, "ASC"); }

fs::path workingCopy() { return hostProgramDirectory() / kShaftFolder / kShaftWorkingCopy; }

void copyFailed() { askUser(programText(277, "Error with copy of shaft file !"), "", common::MessageButtons::Ok); }

} // namespace

// Maps the status of platform::copyFileAtomically onto the 1 or 0 result the callers test.
int CopyFileBlocks(const fs::path& source, const fs::path& target) {
    return platform::copyFileAtomically(source, target).ok() ? 1 : 0;
}

int ShaftProgramLink::FetchShaftFile(std::string_view formPath) {
    const fs::path form{std::string(formPath)};
    if (CopyFileBlocks(workingCopy(), form.parent_path() / shaftName(form.filename().string())) == 0) {
        copyFailed();
        return 0;
    }
    return 1;
}

int ShaftProgramLink::RunShaftProgram(std::string_view directory, std::string_view fileName) {
    // A missing shaft file, or a path that is not a regular file, gives 0 without any message.
    const auto shaftFile = platform::resolveExisting(shaftName(fileName), fs::path(std::string(directory)));
    if (!shaftFile || !fs::is_regular_file(shaftFile.value()))
        return 0;
    const fs::path programDirectory = hostProgramDirectory();
    if (platform::Status made = platform::makeFolders(programDirectory / kShaftFolder); !made) {
        made.logIfFailed();
        copyFailed();
        return 0;
    }
    std::error_code ec;
    if (CopyFileBlocks(shaftFile.value(), workingCopy()) == 0) {
        copyFailed();
        return 0;
    }
    const fs::path doneFlag = programDirectory / kShaftDoneFlag;
    // A flag left from an earlier run is removed before the start, so only a flag written by this
    // run can count as done at the end.
    platform::removeFile(doneFlag).logIfFailed();
    if (PrepareProgramValues() == 0) {
        closeExchange();
        common::showMessage(programText(61448, "Fehler bei DLL_Werte_Zuweisen"), std::nullopt,
                            common::MessageIcon::Error);
        return 0;
    }
    const std::string commandLine = (programDirectory / kShaftProgram).string() + " Nur Berechnen";
    platform::StartOptions options;
    options.workingDirectory = programDirectory;
    auto watch = platform::startChain("\"" + (programDirectory / kShaftProgram).string() + "\" Nur Berechnen",
                                      options);
    if (!watch) {
        closeExchange();
        // Without a shaft program every shaft form would say so again: once per run is enough.
        if (!startFailureShown_)
            common::showMessage(platform::formatC(programText(61450, "Fehler bei Start Programm '%s' !").c_str(),
                                                  commandLine.c_str()),
                                std::nullopt, common::MessageIcon::Error);
        // Set on every start failure but tested before showing, so the message appears only for
        // the first failure in the life of this object.
        startFailureShown_ = true;
        return 0;
    }
    // The program ends, or releases the exchange, when it is done; a program that dies ends the wait too.
    platform::waitForRelease(watch.value(), [&doneFlag] {
        std::error_code missing;
        // The wait goes on while the exchange still reports working and no done flag exists; the
        // error_code form of exists yields false on error, so a flag that cannot be checked counts
        // as not yet written.
        return KALDOR_DLL6_Working() && !fs::exists(doneFlag, missing);
    });
    closeExchange();
    // Success rests only on the flag: a program that ended without writing it gives 0.
    if (!fs::exists(doneFlag, ec))
        return 0;
    platform::removeFile(doneFlag).logIfFailed();
    return 1;
}

} // namespace host
