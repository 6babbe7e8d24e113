// The program's own print options beside the printer choice (LUMO_DRUCK_SETUP_WD_DLG): all or chosen pages,
// left margin, copies, two pages to a sheet, frames and page numbers.
#pragma once

#include "host/draw/form_printing.h"
#include "platform/ui/dialog.h"

namespace host {

namespace print_control {
inline constexpr int kAlle = 1057;
inline constexpr int kSeiten = 1058;
inline constexpr int kSeite1 = 500; // boxes 500 .. 509 for the pages 1 .. 10
inline constexpr int kRand = 676;
inline constexpr int kKopien = 680;
inline constexpr int kRahmen = 684;
inline constexpr int kNumerieren = 686;
inline constexpr int kZweiSeiten = 688;
inline constexpr int kNummerX = 975;
inline constexpr int kNummerY = 976;
} // namespace print_control

// Shows the options for a print of `art` on a form of `seitenZahl` pages. On OK the choices go into `settings`
// and the result is 1; Cancel leaves `settings` as they were and gives 0. OK stays in the dialog while no page
// is chosen, the copies are 0, or page numbers are wanted at position 0 (message 200).
int runPrintOptionsDialog(const platform::ui::Window* owner, PrintSettings& settings, int seitenZahl, DruckArt art);

} // namespace host
