// What the form view's buttons and graphic elements start that other parts of the program provide: the series
// calculation, the CAD exports and the element dialogs. The program installs them; until then a press shows
// that the series and the exports are not available here, and the element dialogs of host/shell are used.
#pragma once

#include "common/installable.h"
#include "host/draw/form_records.h"

#include <string>
#include <string_view>

namespace host {

class FormButtonServices {
public:
    virtual ~FormButtonServices() = default;

    // `StartSeries`: the series calculation of a design-calculation button ('a'); 1 when it ran.
    virtual int StartSeries() = 0;
    // `DxfExportieren` and the MegaCAD export of the drawing file `datei` ('M', 'm'); 1 when written.
    virtual int DxfExportieren(std::string_view datei) = 0;
    virtual int MegaCadExportieren(std::string_view datei) = 0;
    // `D_INTERAKTIV_GRAFIK` over the `Text` record of a graphic element ('G'): its window (`Width`, `Height`,
    // `Weight`, `Orien`) and script name (`Inhalt`) edited in place; true after OK.
    virtual bool editDynamicDrawing(TextRecord& text) = 0;
    // `D_GRAFIK`: shows the picture `datei` with the caption `titel` ('b').
    virtual void showPicture(std::string_view datei, std::string_view titel) = 0;
    // `TEXT_DATEI`: picks a text file; true after OK with `datei` as directory\name (the name alone when no
    // directory was chosen) ('t').
    virtual bool chooseTextFile(std::string& datei) = 0;
};

} // namespace host

// Until the program installs its own: the series is reported as not available here, the exports write their
// files (the MegaCAD export asks before it replaces one, without a title); the element dialogs
// (element_dialogs.h) pick drawings and text files and show pictures.
template <>
host::FormButtonServices& common::defaultImplementation<host::FormButtonServices>();
