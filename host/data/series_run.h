// The series calculation: the whole form once per row of a table, the rows whose conditions hold written into
// the variable's result list, and the first result put back into the form.
#pragma once

#include "common/installable.h"
#include "host/data/series_results.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace host {

// What a series shows while it runs: the wait box (`WARTEN`) with its progress text, which the user stops
// with Escape. The shell installs it; by default nothing is shown and nothing stops the run.
class SeriesProgress {
public:
    virtual ~SeriesProgress() = default;
    virtual void open(std::string_view text) = 0;
    virtual void update(std::string_view text) = 0;
    // `PumpWaitMessages`: handles what waits for the box; true when Escape was pressed.
    virtual bool escapePressed() = 0;
    virtual void close() = 0;
    // The run is over: the solution browser learns the variable and the number of result lines.
    virtual void seriesFinished(ObjNr variable, int resultLines) = 0;
    // A line of the variable's result list was chosen in the result table (1-based): the browser shows it.
    virtual void seriesResultChosen(ObjNr variable, int line) = 0;
};

// The state of a run: result writing (`SerienLaeuft`) and the lists written so far in this run. Each list
// starts anew (a listing with its opening line) at its own first write, not only at the run's first one.
struct SeriesState {
    bool writing = false;
    std::set<std::filesystem::path> written;
};

// The comparison of a condition; an operator outside 0 to 5 never holds.
bool comparisonHolds(double left, int op, double right);

// `SeriesBounds`: the rows, from 1, the variable's `Minimal` and `Maximal` give (by its `Typ`); 0 bounds
// mean row 1 and row 32000.
struct SeriesBoundsResult {
    int lower = 1;
    int upper = 32000;
};
SeriesBoundsResult SeriesBounds(const TableListContext& form, ObjNr variable);

// `WriteSeriesHits`: evaluates the variable's conditions for the current row and appends the hits; 1, or 0
// after message 194 or 195.
int WriteSeriesHits(const TableListContext& form, SeriesState& state, ObjNr variable, ObjNr placement, ObjNr record);

// `ClearSeriesResults`: deletes the result lists of the variable's conditions (only inside the form directory).
void ClearSeriesResults(const TableListContext& form, ObjNr variable);

// `RunSeriesAscii` and `RunSeries` over a text-form and a `VELLUM` series table; 1, or 0 after a message or
// an abort (text 276).
int RunSeriesAscii(const TableListContext& form, SeriesState& state, const std::string& file, ObjNr variable,
                   ObjNr record, ObjNr placement, int lower, int upper);
int RunSeries(const TableListContext& form, SeriesState& state, const std::string& file, ObjNr variable, ObjNr record,
              ObjNr placement, int lower, int upper);

// `StartSeries`: the series of every placed series-result variable of the form.
void StartSeries(const TableListContext& form, SeriesState& state);

// True while StartSeries runs (commands that change the open form are refused meanwhile).
bool seriesInProgress();

// `FindSeriesVariable`: the first placed series-result variable with its counted-form list, or 0.
ObjNr FindSeriesVariable(const TableListContext& form);

} // namespace host

template <>
host::SeriesProgress& common::defaultImplementation<host::SeriesProgress>();
