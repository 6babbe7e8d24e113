// The string-table texts of the formula language, in English and German.
#include "host/model/formula_strings.h"

#include "host/model/formula_tokens.h"
#include "platform/base/string_table.h"

#include <mutex>

namespace host {

// Adds both languages' texts under the same ids, so a look-up by id gets the text of the current
// language. Ids 1 to 25 hold the error texts, one above error codes 0 to 24, and the five named
// formula_string ids hold the formats and box headings.
void registerFormulaStrings() {
    static std::once_flag once;
    // call_once adds the tables exactly once, even for concurrent or repeated calls, and every
    // caller waits until the first call has finished, so no look-up sees only the English half.
    std::call_once(once, [] {
        auto& strings = platform::programStrings();
        // In the German list each literal is split after a \x escape that is followed by a letter
        // from a to f, because a hex escape would otherwise go on to take those letters as part of
        // its value.
        strings.add(
            platform::language::kEnglish,
            {
                {1, "Argument < 0"},
                {2, "Argument too large"},
                {3, "Argument value > 1   (arcsin, arccos)"},
                {4, "Argument value > PI  (arctan)"},
                {5, "Incorrect formula, cannot be calculated"},
                {6, "Dividing by 0"},
                {7, "Argument is not an integer (factorial)"},
                {8, "No closing bracket or operand after an opening bracket"},
                {9, "An argument must follow the function call-up"},
                {10, "Opening bracket missing"},
                {11, "Two operands may not follow each other"},
                {12, "A closing bracket may not follow an operand"},
                {13, "Variable not allowed (curr. character up to next operand or end)"},
                {14, "First character cannot be an operand"},
                {15, "Last character cannot be an operand"},
                {16, "Last form element cannot be a function call-up"},
                {17, "Last character cannot be an opening bracket"},
                {18, "Closing bracket missing"},
                {19, "Too many closing brackets"},
                {20, "Only 0 or 1 allowed with argument, due to boolean operation"},
                {21, "Function cannot b reversed"},
                {22, "Variable occurs several times in formula"},
                {23, "Times sign missing"},
                {24, "Base will be zero"},
                {25, "Exponent will be zero"},
                {formula_string::kExpressionError, "%s\n%s"},
                {formula_string::kExpressionErrorAt, "%s\n\n%s %d:  %s"},
                {formula_string::kTableDependenceNotFound, "Table dependence of variables '%s' from '%s' not found!"},
                {formula_string::kErrorAtPosition, "Error at position"},
                {formula_string::kFormulaErrorHeading, "Formula error with variable"},
            });
        // German texts in Windows-1252.
        strings.add(platform::language::kGerman,
                    {
                        {1, "Argument < 0"},
                        {2, "Argument zu gro\xDF"},
                        {3, "Argumentwert > 1   (arcsin, arccos)"},
                        {4, "Argumentwert > PI  (arctan)"},
                        {5, "Fehlerhafte Formel, nicht berechenbar"},
                        {6, "Division durch 0"},
                        {7, "Argument ist nicht ganzzahlig (Fakult\xE4t)"},
                        {8, "Keine schlie\xDF"
                            "ende Klammer oder kein Operand nach einer \xF6"
                            "ffnenden Klammer"},
                        {9, "Auf den Funktionsaufruf muss ein Argument folgen"},
                        {10, "\xD6"
                             "ffnende Klammer fehlt"},
                        {11, "Zwei Operanden d\xFCrfen nicht aufeinander folgen"},
                        {12, "Eine schlie\xDF"
                             "ende Klammer darf nicht auf einen Operanden folgen"},
                        {13, "Variable nicht zul\xE4ssig (akt. Zeichen bis zum n\xE4"
                             "chsten Operanden oder Ende)"},
                        {14, "Erstes Zeichen darf kein Operand sein"},
                        {15, "Letztes Zeichen darf kein Operand sein"},
                        {16, "Letztes Formelelement darf kein Funktionsaufruf sein"},
                        {17, "Letztes Zeichen darf keine \xF6"
                             "ffnende Klammer sein"},
                        {18, "Schlie\xDF"
                             "ende Klammer fehlt"},
                        {19, "Zu viele schlie\xDF"
                             "ende Klammern"},
                        {20, "Nur 0 oder 1 als Argument erlaubt, da boolesche Operation"},
                        {21, "Funktion kann nicht umgekehrt werden"},
                        {22, "Variable kommt mehrmals in der Formel vor"},
                        {23, "Malzeichen fehlt"},
                        {24, "Basis wird null"},
                        {25, "Exponent wird null"},
                        {formula_string::kExpressionError, "%s\n%s"},
                        {formula_string::kExpressionErrorAt, "%s\n\n%s %d:  %s"},
                        {formula_string::kTableDependenceNotFound,
                         "Tabellenabh\xE4ngigkeit der Variablen '%s' von '%s' nicht gefunden!"},
                        {formula_string::kErrorAtPosition, "Fehler an Position"},
                        {formula_string::kFormulaErrorHeading, "Formelfehler bei Variable"},
                    });
    });
}

// Turns an error code into its text by the c + 1 rule. For example, code 5 (kDivisionByZero) gives
// id 6, the "Dividing by 0" text in English.
std::string formulaErrorText(int code) {
    // Codes outside 0 to kLastCode return empty without touching the string table. Without this
    // check, -1 or 25 would ask for id 0 or 26, which the lists above do not register.
    if (code < 0 || code > formula_error::kLastCode)
        return {};
    return formulaString(code + 1);
}

// Registers the texts before each look-up, so callers need no earlier call of their own. After the
// first call this costs only the once_flag check.
std::string formulaString(int id) {
    registerFormulaStrings();
    // The text comes in the language the string table currently has set, so the same id can give
    // different text after that language changes.
    return platform::programStrings().text(id);
}

} // namespace host
