// The form that the corpus's form text files were written for, in the form source language.
#pragma once

#include <string_view>

namespace fuzz {

inline constexpr std::string_view kTextForm = R"(form title="V-belt drive" id=104100
pages "Drive data" "Results"
var P name="Power" unit=kW value=4 decimals=2
var M name="Torque" unit=Nm formula="P*9550/1450"
place P x=40 y=120 label="Power P:"
text x=40 y=40 height=-20 weight=700 "V-belt drive"
)";

} // namespace fuzz
