// The label layout of a placed variable (`Anzeig`): which parts its label shows.
#pragma once

#include <optional>

namespace host {

// The parts of a label: the variable's name, its short name, colons and the short name in brackets.
struct LabelParts {
    bool name = false;
    bool kurz = false;
    bool colons = false;
    bool brackets = false;

    bool operator==(const LabelParts&) const = default;
};

// The parts that `Anzeig` 0..9 shows; nothing for any other value.
std::optional<LabelParts> labelParts(int anzeig);

// The `Anzeig` of a combination of parts; nothing when no value shows exactly these parts.
std::optional<int> anzeigOf(const LabelParts& parts);

} // namespace host
