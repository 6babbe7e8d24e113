// One run of the belt-length program.
#include "dialogs/framework/Lumo/lumo_run.h"

#include "common/fault_texts.h"
#include "common/message_file.h"
#include "dialogs/framework/Lumo/pages.h"

namespace lumo {

int LumoLauf(dialogs::framework::FormData& form, const std::filesystem::path& verzeichnis) {
    LaufDateien dateien(verzeichnis);
    Lauf lauf;
    lauf.dateien = &dateien;
    lauf.form = &form;
    WerteAusFormularLesen(lauf.daten, form);

    // The pages use messages up to 39: without all of them no page is shown.
    const int sprache = MeldungsSprache(lauf.daten.sprachCode);
    const bool gelesen = common::loadMessageFileOrReport(
        verzeichnis, MeldungsDateiName(sprache), sprache, [&](const std::filesystem::path& datei) {
            switch (MeldungsDateiLesen(datei, lauf.daten.meldungen)) {
            case kGelesen:
                return std::string();
            case kUnvollstaendig:
                return common::messageFileShortReason(sprache, kMeldungen);
            default:
                return common::fileMissingReason(sprache);
            }
        });
    if (!gelesen)
        return 1;
    lauf.daten.status = lauf.daten.meldung(21);
    // Page 130 starts with the given values cut to two decimals.
    lauf.daten.a = aufZweiStellenGekuerzt(lauf.daten.a);
    lauf.daten.l = aufZweiStellenGekuerzt(lauf.daten.l);
    return SeitenAblauf(lauf);
}

} // namespace lumo
