// The link dialog (D_VAR_VERKNUPFUNG): browses directories and forms, shows the variables of the chosen form and
// their values, and makes the link formula of a variable.
#pragma once

#include "platform/ui/dialog.h"

#include <string>

namespace host {

// Shows the link of `formel` (or, for a formula that is no link, the forms of the form directory) and on OK puts
// the new link formula into it: '$', the directory with a closing '/' unless "ignoriere Verzeichnis" is checked,
// the file name, then " short index value". OK stays while no file is named ("Input is not complete!"), the file
// does not exist ("File cannot be loaded!"), no variable or value is chosen, or the formula would not fit its
// 255 characters. The forms read are held in the import set, which is empty again afterwards. 1 on OK, 0 on
// Cancel (`formel` as it was).
int runLinkDialog(const platform::ui::Window* owner, std::string& formel);

} // namespace host
