// One run of the belt-length program on a form's table: its files, messages, the form's values and the pages.
#pragma once

#include <filesystem>

namespace dialogs::framework {
class FormData;
}

namespace lumo {

// Creates the empty temporary drawing, reads the message file of the form's language (a missing or incomplete
// file is reported in a box and ends the run before any page), reads the form's values and shows the pages.
// Returns the end code of the pages, or 1 when the messages could not be read.
int LumoLauf(dialogs::framework::FormData& form, const std::filesystem::path& verzeichnis);

} // namespace lumo
