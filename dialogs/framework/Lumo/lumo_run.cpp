// One run of the belt-length program.
#include "dialogs/framework/Lumo/lumo_run.h"

#include "dialogs/framework/Lumo/pages.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/ui/message_box.h"

namespace lumo {

int LumoLauf(dialogs::framework::FormData& form, const std::filesystem::path& verzeichnis) {
    LaufDateien dateien(verzeichnis);
    Lauf lauf;
    lauf.dateien = &dateien;
    lauf.form = &form;
    WerteAusFormularLesen(lauf.daten, form);

    const std::string name = MeldungsDateiName(lauf.daten.sprachCode);
    const auto pfad = platform::resolveExisting(name, verzeichnis);
    const int gelesen = pfad ? MeldungsDateiLesen(*pfad, lauf.daten.meldungen) : kNichtGefunden;
    // The pages use messages up to 39: without all of them no page is shown.
    if (gelesen != kGelesen) {
        const char* format = gelesen == kNichtGefunden ? "%s not found" : "%s is incomplete";
        platform::ui::messageBox(nullptr, platform::formatC(format, name.c_str()), std::nullopt);
        return 1;
    }
    lauf.daten.status = lauf.daten.meldung(21);
    // Page 130 starts with the given values cut to two decimals.
    lauf.daten.a = aufZweiStellenGekuerzt(lauf.daten.a);
    lauf.daten.l = aufZweiStellenGekuerzt(lauf.daten.l);
    return SeitenAblauf(lauf);
}

} // namespace lumo
