// Steps that every engine program takes around its design passes, on files of its working directory.
#pragma once

#include "common/exchange_session.h"
#include "common/message_file.h"
#include "engines/common/shell/design_context.h"
#include "engines/common/shell/engine_profile.h"
#include "engines/common/window/wait_dialog.h"
#include "platform/base/text_mode_file.h"
#include "platform/process/folder_lock.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace engines {

// Ends a run whose inputs the engine refused. Inputs an assistant wrote are not taken into the form at all: it
// keeps its values and the drive designed from them. Inputs from the form itself stay; `clearResults` then
// writes the empty results, so that no drive of earlier inputs is shown as theirs.
void releaseRefusedRun(common::ExchangeSession& exchange, const std::function<void()>& clearResults);

// A file of the working directory named by a Windows-style relative path ("RESULTAT\RESKEIL.DAT").
std::filesystem::path workingFile(std::string_view windowsPath);

// Deletes the engine's files of an earlier run; a missing file is no error.
void deleteFilesOfEarlierRun(const EngineProfile& profile);

// Loads the engine's message file for the language into `messages`. When it cannot be read, a box in the run's
// language names its full path and why, and the result is false.
bool loadEngineMessages(const EngineProfile& profile, int languageCode, common::MessageFile& messages);

// Takes the lock on the result folder for this calculation. While another calculation of the suite holds it,
// the wait dialog says so and the lock is tried again every tenth of a second; Escape in the dialog gives up
// (false). A folder that cannot be made or opened, or a link at its name, stops the run with a box that names
// the folder and why (false).
bool lockResultFolder(platform::FolderLock& lock, WaitDialog& waitDialog, int languageCode);

// Empties the engine's solutions file (creating its folder when missing).
void emptySolutionsFile(const EngineProfile& profile);

// The protocol and debug log of one design pass, open while it lives.
struct DesignPassFiles {
    platform::TextModeFile protocol;
    platform::TextModeFile debugLog;

    // Opens riemen.log, and debug.log when `debug` is set, both emptied.
    explicit DesignPassFiles(bool debug);
};

// What a design search gets besides the drive data; status and Escape go to `showStatus`/`escapePressed`.
DesignContext makeDesignContext(DesignPassFiles& files, const common::MessageFile& messages, bool debug,
                                bool firstProcessingMode);

} // namespace engines
