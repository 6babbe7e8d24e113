// The print listings of the open form: the variable documentation, the condition listing and the branch
// listing, written line by line in the print font on the sheets of a print job.
#pragma once

#include "host/draw/form_printing.h"
#include "host/model/record_store.h"

namespace host {

// Where a listing writes: the device y of the next line and the number of the current sheet.
struct ListingPosition {
    int y = 20;
    int sheet = 1;
};

enum class ListingHeader { Write, Continue };

// `VariablenListeDrucken`: the header data of the `Formular` record `formular`, every variable, then the branch
// and condition listings on the same sheets. Fails when a new sheet fails (message 245 shown).
Status VariablenListeDrucken(PrintSheets& sheets, ObjNr formular);
// `BedingungenDrucken` and `VerzweigungenDrucken`: with ListingHeader::Write they start with the sheet header
// and frame; with Continue they go on where `position` stands.
Status BedingungenDrucken(PrintSheets& sheets, ListingPosition& position, ListingHeader header);
Status VerzweigungenDrucken(PrintSheets& sheets, ListingPosition& position, ListingHeader header);

} // namespace host
