// What the editing tools ask of the regions under the mouse: the element of a region, the labels of placed
// variables, and the path a tool's settings name.
#pragma once

#include "host/draw/form_records.h"
#include "host/shell/program/editing_state.h"

#include <string>

namespace host {

// The element of region n; false when there is none.
bool regionElement(int n, Element& element);
// True when region n is the label 'T' of a placed variable: region n + 1 is its value 'V'.
bool isPlacedLabel(int n);
// The path the tool's settings name: `Verzeichnis` + "\" + `Datei`, or `Datei` alone without a directory.
std::string toolSettingsPath(const WerkzeugVorgaben& vorgaben);

} // namespace host
