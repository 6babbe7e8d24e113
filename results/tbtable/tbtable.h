// tbtable: the timing-belt results table, the last program of a timing-belt design run.
#pragma once

#include "dialog_ids/ANZEIG_MELDUNG.h"
#include "platform/ui/launcher.h"
#include "platform/ui/template_file.h"
#include "results/common/results_dialog.h"
#include "results/common/results_shell.h"

namespace tbtable {

// The control ids of the results dialog (the three results tables share its layout name; the belt speed column
// of this table is kTimingBeltSpeed).
namespace control = dialog_ids::anzeig_meldung;

const results::ResultsTableDescriptor& descriptor();
const results::ResultsDialogLayout& dialogLayout();
const platform::ui::ProgramDialogs& programDialogs();

// The program.
int run(const platform::ui::ProgramArguments& arguments);

} // namespace tbtable
