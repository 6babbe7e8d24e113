// The small dialogs of the calculation archive: the record to save (Edit Record), the record info, and the
// archive configuration `DATENBANK_CONFIG_EDIT`; and the template file they share with the archive list.
#pragma once

#include "host/data/archive_config.h"
#include "host/data/archive_store.h"
#include "platform/base/program_dir.h"
#include "platform/base/result.h"
#include "platform/ui/dialog.h"
#include "platform/ui/template_file.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace host {

// The archive's template file, host_archive.dlg.
const platform::ui::ProgramDialogs& archiveDialogs();
// Loads the archive's templates once; the error names the file.
platform::Status registerArchiveDialogs(const std::filesystem::path& directory = platform::programDirectory());
// Runs an archive dialog; its end code, or 0 when the templates cannot be loaded (after a message).
int runArchiveDialog(const char* name, platform::ui::DialogProcedure& procedure, const platform::ui::Window* owner);

// The labels of texts 1..6 as the dialogs show them: the label with " :" appended; empty labels stay empty. Labels
// come from kaldordb.sys in `programDirectory`.
std::array<std::string, 6> archiveTextLabels(const std::filesystem::path& programDirectory);

// `CEditRecordDialog`: shows the record, takes back texts 1..6 (at most 255 bytes each) on OK (1); Cancel 0.
int runEditRecordDialog(const platform::ui::Window* owner, ArchiveRecord& record,
                        const std::filesystem::path& programDirectory);

// `DATENSATZ_INFO`: the stored record of the id; fields stay empty when it cannot be read (after the error box).
void showRecordInfo(const platform::ui::Window* owner, long archiveId, const std::filesystem::path& programDirectory);

// `DATENBANK_CONFIG_EDIT`: the labels and links of kaldordb.sys, offered with the form's variables (`kurzNames`);
// OK writes the file anew (1), Cancel 0.
int runDatabaseConfigDialog(const platform::ui::Window* owner, const std::vector<std::string>& kurzNames,
                            const std::filesystem::path& programDirectory);

} // namespace host
