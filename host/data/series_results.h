// The result lists of series-result variables: which file a variable's conditions name, reading its lines and
// putting one back into the form, and the choice of a line (`ERG_TAB_EINGABE`).
#pragma once

#include "host/data/table_list_variables.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct SeriesResultList {
    std::filesystem::path path; // made absolute with the form directory
    std::string file;           // as the condition names it
    int number = 0;             // 0 listing form, else counted form
};

// The list of the variable's first condition (`Bedingung` whose `Var_2` is its `Kurz`); nothing when none.
std::optional<SeriesResultList> seriesResultList(const TableListContext& form, ObjNr variable);

// The conditions of the variable in store order.
std::vector<ObjNr> seriesConditions(const TableListContext& form, ObjNr variable);

// A result-list file of a condition's `Formel_3`, or nothing when it would lie outside the form directory.
std::optional<SeriesResultList> conditionResultList(const TableListContext& form, ObjNr condition);

// One line of a counted-form list: "%s %lf".
struct SeriesResultLine {
    std::string text; // as stored ("_" for blanks)
    double value = 0.0;
};
// The lines of a counted-form list that parse; lines that do not end the list.
std::vector<SeriesResultLine> readSeriesResultLines(std::string_view text);

// `ShowSeriesResult`: line `line` (from 1) into the variable's first value record (`Status` untouched) and
// its placement; 1, or 0 when the file, the line, the record or its placement is missing.
int ShowSeriesResult(const TableListContext& form, ObjNr variable, int line);

// `CountSeriesResultLines`: the number of lines of the list (0 when none).
int CountSeriesResultLines(const TableListContext& form, ObjNr variable);

// `FindSeriesResultPosition`: the 1-based line whose first word is the placed text (blanks as "_"); 0 when none.
int FindSeriesResultPosition(const TableListContext& form, ObjNr variable);

// The series-result choice of a list entry (code -6): 269 without a list, 0 for a listing-form list, else
// the dialog; 1 after OK.
int ChooseSeriesResult(const TableListContext& form, ObjNr placement, ObjNr variable, ObjNr valueRecord);

} // namespace host
