// The label layout of a placed variable (`Anzeig`).
#include "host/draw/label_layout.h"

#include <array>

namespace host {
namespace {

// Index: `Anzeig`.
constexpr std::array<LabelParts, 10> kLayouts = {{
    {true, true, true, true},
    {true, true, true, false},
    {true, true, false, true},
    {true, true, false, false},
    {true, false, true, false},
    {true, false, false, false},
    {false, true, false, false},
    {false, true, true, true},
    {false, true, true, false},
    {false, true, false, true},
}};

} // namespace

// Values outside 0..9 give no layout instead of reading past the table.
std::optional<LabelParts> labelParts(int anzeig) {
    if (anzeig < 0 || anzeig >= static_cast<int>(kLayouts.size()))
        return std::nullopt;
    return kLayouts[static_cast<size_t>(anzeig)];
}

std::optional<int> anzeigOf(const LabelParts& parts) {
    // The ten table rows are all different, so each combination maps back to a single Anzeig. An
    // all-false combination appears in no row and gives nothing.
    for (size_t k = 0; k < kLayouts.size(); ++k) {
        if (kLayouts[k] == parts)
            return static_cast<int>(k);
    }
    return std::nullopt;
}

} // namespace host
