// The formula of a list variable.
#include "host/data/list_formula.h"

namespace host {

// The column is the only field that may be absent. Note the crossing: the link fields' `kind`
// becomes the formula's `code` and their `format` becomes its `kind`.
std::optional<ListFormula> parseListFormula(std::string_view formel) {
    const std::optional<TableLinkFields> fields = readTableLinkFields(formel);
    if (!fields || fields->path.empty() || !fields->kind || fields->dependency.empty() || !fields->format)
        return std::nullopt;
    return ListFormula{fields->path, *fields->kind, fields->dependency, *fields->format, fields->column};
}

} // namespace host
