// The string-table texts of the formula language and its error boxes.
#pragma once

#include <string>

namespace host {

// String-table ids used by the formula language (error code c has the text id c + 1).
namespace formula_string {
inline constexpr int kExpressionError = 263;         // "%s\n%s"
inline constexpr int kExpressionErrorAt = 264;       // "%s\n\n%s %d:  %s"
inline constexpr int kTableDependenceNotFound = 266; // owner's short name, the missing name
inline constexpr int kErrorAtPosition = 320;
inline constexpr int kFormulaErrorHeading = 321;
} // namespace formula_string

// Adds the texts (English and German) to platform::programStrings(). Safe to call more than once;
// the formula functions call it themselves before they show a text.
void registerFormulaStrings();

// The text of an error code (0 to 24) in the current language; empty for an unknown code.
std::string formulaErrorText(int code);

// A formula-language text by id in the current language.
std::string formulaString(int id);

} // namespace host
