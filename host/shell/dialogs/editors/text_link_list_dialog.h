// TEXT_ATTRIBUT_ANZEIG: the linked text pairs of the form, each editable and deletable.
#pragma once

#include "platform/ui/dialog.h"

namespace host {

// Lists every `TextAttribut` pair with both texts, X and Y. "Editieren .." changes X and Y (D_TEXT_ATTRIBUT),
// "Löschen" removes the pair after "Are you sure!"; the dialog ends when no pair is left. `formChanged` is
// set after an edit or a deletion. The dialog's result: 1 when it ended because the last pair went, else 0.
int runTextLinkListDialog(const platform::ui::Window* owner, bool& formChanged);

} // namespace host
