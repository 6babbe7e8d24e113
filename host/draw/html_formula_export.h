// The HTML export of the variable list: the computed variables of the open form as one HTML table (number,
// name, short name, unit, type letter, formula or a description of a special formula). The file is UTF-8 and
// says so; the form's texts are converted from Windows-1252 and their markup characters escaped.
#pragma once

#include <filesystem>
#include <string>

namespace host {

// The table of the current document's variables as HTML text (UTF-8).
std::string htmlFormulaTable();

// The text of a formula in the table: a table look-up, a link to another form and text input or output are
// described (strings 309-316), any other formula is shown as it stands. Windows-1252.
std::string htmlFormulaText(const std::string& formel);

// `HtmlFormelExport`: writes the table to `path`.
class HtmlFormelExport {
public:
    explicit HtmlFormelExport(std::filesystem::path path) : path_(std::move(path)) {}
    virtual ~HtmlFormelExport() = default;

    // 1 written, or 0 after "Error file writed" (nothing is left at the path then).
    int WriteHtmlFormulaTable();

private:
    std::filesystem::path path_;
};

} // namespace host
