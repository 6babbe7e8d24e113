// The program's own print options beside the printer choice (LUMO_DRUCK_SETUP_WD_DLG): all or chosen pages,
// left margin, copies, two pages to a sheet, frames and page numbers.
#pragma once

#include "host/draw/form_printing.h"
#include "platform/ui/dialog.h"

namespace host {

// Shows the options for a print of `art` on a form of `seitenZahl` pages. On OK the choices go into `settings`
// and the result is 1; Cancel leaves `settings` as they were and gives 0. OK stays in the dialog while no page
// is chosen, the copies are 0, or page numbers are wanted at position 0 (message 200).
int runPrintOptionsDialog(const platform::ui::Window* owner, PrintSettings& settings, int seitenZahl, DruckArt art);

} // namespace host
