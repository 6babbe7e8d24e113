// The design status of the open form across a program run: a run that designs the drive writes `STATU`; a run
// that does not, but changes a value or the form's unit system, leaves a design that was made for the values
// before, as typing does.
#pragma once

#include "host/draw/form_records.h"
#include "platform/varxch/varxch.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace host {

// The form's inputs changed after its design: the form is no longer designed (printing and storing ask for a
// new calculation), its result files are no longer its own, and no value its design wrote shows as a figure
// any more, except those of `changedVariables`, which the change itself set. Nothing on a form without `STATU`.
void designInputsChanged(const std::set<ObjNr>& changedVariables = {});

class DesignStatusWatch {
public:
    // Taken right after the form's values went into `table` (slot k holds the k-th `VarWert`): remembers the
    // values and the unit-system texts, and marks the slot of `STATU` with a status byte no program writes, so
    // that a write of it shows even when the value stays the same. Does nothing on a form without `STATU`.
    DesignStatusWatch(DLL6Variable* table, int slotsHandedOver);

    // What a run said of the design by its write of `STATU`: nothing, designed (a value other than 0: a drive of
    // the form's inputs was chosen and transferred), or not designed (0, as a results table writes when it could
    // not give the form the drive it keeps). A run that ends without a choice says nothing.
    enum class Outcome { Unsaid, Designed, NotDesigned };
    // While the table is still open after the chain returned.
    Outcome outcome() const;

    // After the values came back into the form: `STATU` gets its own status byte again when no program wrote
    // it. A run that said not designed, or said nothing but changed a number or a unit-system text, changed the
    // design's inputs (`designInputsChanged`, the numbers the run wrote kept); then each value shown in a unit
    // system that changed and that the run left alone loses its value (status 0), for it was given in the unit
    // system before. A run that said nothing and changed nothing leaves the form designed or not as it was (a
    // form not designed then owns no result file).
    void settle(Outcome outcome) const;

private:
    struct Value {
        ObjNr record = 0;
        ObjNr variable = 0;
        double wert = 0.0;
        int status = 0;
    };
    DLL6Variable* statuSlot_ = nullptr;
    ObjNr statuRecord_ = 0;
    int statuStatus_ = 0;
    std::vector<Value> values_;                    // of the number variables, `STATU` left out
    std::map<std::string, std::string> unitTexts_; // by the unit reference ("{einhe}"), the text it shows
};

} // namespace host
