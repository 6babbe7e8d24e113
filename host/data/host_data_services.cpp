// The table side of the calculation.
#include "host/data/host_data_services.h"

#include "host/data/db_list_variables.h"
#include "host/data/list_formula.h"
#include "host/data/series_results.h"
#include "host/data/series_run.h"
#include "host/data/table_list_variables.h"
#include "host/model/form_document.h"

namespace host {

// An unreadable formula returns 1, the same as a dispatched one, while a series formula (code -6)
// returns 0 and fills nothing. Each call builds a fresh TableListContext from the record store,
// the form tables and the directory the callback reports at that moment.
int HostDataServices::DispatchListVariable(ObjNr variable, std::string_view formel, int anzahl) {
    const auto formula = parseListFormula(formel);
    if (!formula)
        return 1;
    if (formula->code == -6)
        return 0;
    const TableListContext form{recordStore(), formTables(), formDirectory_()};
    // Database and spreadsheet kinds share one recalculation. A kind not listed here fills nothing
    // but still returns 1.
    switch (formula->kind) {
    case kAsciiTable:
        FillListFromTable(form, variable, *formula, anzahl);
        break;
    case kVellumTable:
        FillListFromVellumTable(form, variable, *formula, anzahl);
        break;
    case kDatabaseTable:
    case kExcelTable:
        RecalcDbListVariable(form, variable, *formula, anzahl);
        break;
    default:
        break;
    }
    return 1;
}

// Unlike DispatchListVariable, an unreadable formula returns 0 here. A series formula (code -6)
// goes to the series-result choice before `mode` or the kind is looked at.
int HostDataServices::InputListVariable(ObjNr placement, ObjNr variable, ObjNr valueRecord, int listIndex,
                                        std::string_view formel, int mode) {
    const auto formula = parseListFormula(formel);
    if (!formula)
        return 0;
    const TableListContext form{recordStore(), formTables(), formDirectory_()};
    if (formula->code == -6)
        return ChooseSeriesResult(form, placement, variable, valueRecord);
    // Any nonzero mode counts as quiet, not just 1.
    const bool quiet = mode != 0;
    switch (formula->kind) {
    case kAsciiTable:
        return LookupTableEntry(form, placement, variable, valueRecord, listIndex, *formula, quiet);
    case kDatabaseTable:
    case kExcelTable:
        return InputDbListVariable(form, placement, variable, valueRecord, listIndex, *formula, quiet);
    // The Vellum kind lands here: it can be filled by DispatchListVariable but offers no input, so
    // it returns 0.
    default:
        return 0;
    }
}

void HostDataServices::startSeries() {
    // `running_` turns a call made while StartSeries is still under way into an immediate return,
    // so only one series runs over `series_` at a time.
    if (running_)
        return;
    running_ = true;
    StartSeries({recordStore(), formTables(), formDirectory_()}, series_);
    running_ = false;
}

int HostDataServices::showSeriesResult(ObjNr variable, int line) {
    return ShowSeriesResult({recordStore(), formTables(), formDirectory_()}, variable, line);
}

int HostDataServices::countSeriesResultLines(ObjNr variable) {
    return CountSeriesResultLines({recordStore(), formTables(), formDirectory_()}, variable);
}

int HostDataServices::findSeriesResultPosition(ObjNr variable) {
    return FindSeriesResultPosition({recordStore(), formTables(), formDirectory_()}, variable);
}

ObjNr HostDataServices::findSeriesVariable() {
    return FindSeriesVariable({recordStore(), formTables(), formDirectory_()});
}

// `fileName` and `number` are written only when the variable has a series result list; on 0 they
// keep what the caller passed.
int HostDataServices::GetSeriesResultFile(ObjNr variable, std::string& fileName, int& number) {
    const TableListContext form{recordStore(), formTables(), formDirectory_()};
    const auto list = seriesResultList(form, variable);
    if (!list)
        return 0;
    fileName = list->path.string();
    number = list->number;
    return 1;
}

} // namespace host
