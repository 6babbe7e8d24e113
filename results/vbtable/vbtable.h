// vbtable: the V-belt results table, the last program of a V-belt design run.
#pragma once

#include "dialog_ids/ANZEIG_MELDUNG.h"
#include "platform/ui/launcher.h"
#include "platform/ui/template_file.h"
#include "results/common/results_dialog.h"
#include "results/common/results_program.h"
#include "results/common/results_shell.h"

namespace vbtable {

// The control ids of the results dialogs ANZEIG_MELDUNG and USA_ANZEIG_MELDUNG, which share them (the units
// line of this table is kColumnUnits).
namespace control = dialog_ids::anzeig_meldung;

const results::ResultsTableDescriptor& descriptor();
const results::ResultsDialogLayout& dialogLayout();
const platform::ui::ProgramDialogs& programDialogs();

using results::PricesEnabled;

// The program.
int run(const platform::ui::ProgramArguments& arguments);

} // namespace vbtable
