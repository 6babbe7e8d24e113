// What the calculation uses of the table and outside-call side and of the form drawing: small interfaces
// that those parts of the host implement and install; by default they do nothing.
#pragma once

#include "common/installable.h"
#include "host/model/record_store.h"

#include <string>
#include <string_view>

namespace host {

// Event commands, table and list variables and series runs.
class CalculationServices {
public:
    virtual ~CalculationServices() = default;

    // `RunEventCommands`: runs the program and library calls of the event (1 before a calculation, 2 after
    // it, 5 asking for a second pass); 1 when at least one ran, else 0.
    virtual int RunEventCommands(int event) = 0;

    // `DispatchListVariable`: fills the value records of a table variable from its source; 0 for a series
    // result list (left untouched), else 1.
    virtual int DispatchListVariable(ObjNr variable, std::string_view formel, int anzahl) = 0;

    // `InputListVariable`: takes the value of list index `listIndex` of a table variable into `valueRecord`
    // (and the `Inhalt` of `placement` when not 0). Mode 0 from the calculation, 1 after a condition or
    // branch assigned the variable. Non-zero when a value was taken.
    virtual int InputListVariable(ObjNr placement, ObjNr variable, ObjNr valueRecord, int listIndex,
                                  std::string_view formel, int mode) = 0;

    // `SerienLaeuft`: true while a series run is in progress (false while it computes one row).
    virtual bool SerienLaeuft() const = 0;

    // `GetSeriesResultFile`: the result file and number of a series-result variable; 1 when a condition
    // names the variable as its target, else 0.
    virtual int GetSeriesResultFile(ObjNr variable, std::string& fileName, int& number) = 0;
};

// Repainting placed values.
class PlacedValueDisplay {
public:
    virtual ~PlacedValueDisplay() = default;

    // `PlazierObjAktuell`: formats and redraws the value of one `Plazierung`.
    virtual void PlazierObjAktuell(ObjNr placement) = 0;

    // `AllePlazierungenAktualisieren`: redraws every placed value.
    virtual void AllePlazierungenAktualisieren() = 0;

    // The list-refresh flag (`DoppelWerte`): a variable is placed more than once.
    virtual bool DoppelWerte() const = 0;

    // `ListenWerteAktualisieren`: copies master values to their duplicates and redraws them.
    virtual void ListenWerteAktualisieren() = 0;
};

} // namespace host

// Installed through common/installable.h; by default they do nothing and report nothing done.
template <>
host::CalculationServices& common::defaultImplementation<host::CalculationServices>();
template <>
host::PlacedValueDisplay& common::defaultImplementation<host::PlacedValueDisplay>();

namespace host {

// The window that shows the limit message (D_ABFRAGEN).
class LimitMessageDialog {
public:
    virtual ~LimitMessageDialog() = default;

    // `AbfrageZeigen`: beeps and shows `text` modally with the caption (empty: "ZERVOLAN"); the dialog's
    // result (0 for OK, Cancel and close), or -1 when it could not be created.
    virtual int AbfrageZeigen(std::string_view text, std::string_view caption) = 0;
};

} // namespace host

// By default the text goes to the installed message sink as an OK box; the result is 0.
template <>
host::LimitMessageDialog& common::defaultImplementation<host::LimitMessageDialog>();
