// Link formulas: a variable whose formula begins with '$' takes its value from a variable of another form.
//
// A link formula is "$[directory\]file short index value": the directory ends at the last separator ('\' or '/')
// and may hold blanks; the file name runs up to the last three blank-separated items and may hold blanks too;
// short is the other variable's `Kurz`, index which of its values (0 the first), value the value as text when
// the link was made.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

struct LinkFormula {
    std::string directory; // with its closing separator; empty: the form directory of the settings
    std::string fileName;
    std::string kurz;
    int index = 0;
    std::string wert;
    bool operator==(const LinkFormula&) const = default;
};

// The parts of a link formula; nothing when it does not begin with '$' or lacks an item.
std::optional<LinkFormula> parseLinkFormula(std::string_view formel);

// The formula of a link: '$', the directory (left out when empty) with a closing '\' when it has none, the file
// name, then " short index value".
std::string linkFormula(const LinkFormula& link);

// `VerknuepfungenAufloesen`: resolves every link of the open form. Each linked form is read once into the
// import set (created for the call when it does not exist, and freed again then); links to files of the same
// name in different directories read each file. The value the link names (index steps along the other form's
// values, which must still belong to its variable) goes into the first value of the linking variable, which
// takes the validity of that value: `Status` 2 when it has a value, 0 when not. A link whose form cannot be
// read, whose variable is missing or whose index runs past its values is reported with message 163 and left as
// it was; the other links are still resolved. ObjNrZaehler is as before. 1 when any linked form was processed,
// 0 when the form has no links.
int VerknuepfungenAufloesen();

} // namespace host
