// The values a design writes into its form: by the design engine that a form's command starts, the names its
// engine and its results table write back.
#pragma once

#include "host/model/record_store.h"

#include <set>
#include <span>
#include <string_view>

namespace host {

// One engine with its results table and the variables the two write (`STATU` left out: it has its own rule).
struct DesignFamily {
    std::string_view engine;                  // the program name as a command starts it, without ".exe": "vbeltcalc"
    std::string_view resultTable;             // "vbtable"
    std::span<const std::string_view> shared; // a list two designs write (the belt engines' results)
    std::span<const std::string_view> own;    // the rest

    // Whether the engine or the results table writes `name`.
    bool writes(std::string_view name) const;
};

// The V-belt, ribbed-belt and timing-belt designs.
std::span<const DesignFamily> designFamilies();

// The design of the open form: the family whose engine or results table one of the form's command texts starts;
// nullptr when none does.
const DesignFamily* formDesignFamily();

// Every value on the open form that its design wrote, except those of `kept` (variables the change itself set),
// is no longer shown as a figure: a number keeps its value without status (shown as not given), a text is
// blanked. Nothing on a form whose commands start no design engine.
void clearDesignResults(const std::set<ObjNr>& kept);

} // namespace host
