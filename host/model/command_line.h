// What the host's command line asks for: a form to open, a formula-manager selection file, or nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

struct StartRequest {
    enum class Kind { Empty, Form, Selection, Unknown };
    Kind kind = Kind::Empty;
    // Form: the path to open (a bare name is put into the form directory). Unknown: the word as given.
    std::string path;
    // Selection: `AuswahlDatei`, the name and extension without directory.
    std::string selectionFile;
};

// Classifies the first argument. An extension that begins with ".SEL" or ".MAN" (any case, four characters
// compared) names a selection file; ".DLP" (any case) a form, which without a directory ('\' or '/') is taken
// from `formDirectory`; any other extension, or none, is Unknown. Arguments keep their blanks, so a quoted
// path with blanks stays one path.
StartRequest classifyCommandLine(const std::vector<std::string>& arguments, std::string_view formDirectory);

} // namespace host
