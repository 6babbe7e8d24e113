// The error boxes of formulas and free expressions.
#pragma once

#include <string>
#include <string_view>

namespace host {

class FormulaForm;

// A formula or expression as the error box shows it: cut to 60 characters and ".." when longer than 62.
std::string shortenedFormula(std::string_view text);

// `ReportFormulaError`: the error box of the formula of `owner` (its `Name`, `Kurz` and `Formel`), with
// the error text of `code` and, unless `position` is -1, the position counted from 1. Shows nothing
// when `bedingungAktiv` is set, the form has conditions and the code is below 7.
void ReportFormulaError(const FormulaForm& form, bool bedingungAktiv, int owner, int position, int code);

// `AusdruckFehlerMelden`: the error box of a free expression.
void AusdruckFehlerMelden(std::string_view expression, int position, int code);

} // namespace host
