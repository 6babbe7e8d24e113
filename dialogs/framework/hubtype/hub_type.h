// hubtype: how the pulleys of a V-belt drive sit on their shafts (through-bored, taper bush, QD bush), chosen
// from the sections the form has selected, written into `taper` with its name in the form's language.
#pragma once

#include "dialog_ids/102.h"
#include "dialogs/framework/common/form_data.h"

#include <array>
#include <optional>
#include <string>

namespace hubtype {

inline constexpr int kSections = 79;
inline constexpr int kThroughBored = 0;
inline constexpr int kTaperBushed = 1;
inline constexpr int kQdBushed = 2;

// The control ids of the dialog (template 102).
namespace control = dialog_ids::dialog_102;

struct HubTypeData {
    std::array<int, kSections> sectionFlags{};
    int languageCode = 0;
    int taperValue = 0;
    double taperRaw = 0.0; // the value as the form holds it
    std::optional<int> taperIndex;
    bool taperPossible = false;

    // The runs RTG1 to RTG12 (each bounded by the form's count) and the last `taper`. 0 when the form holds
    // no variables.
    int ReadFromForm(const dialogs::framework::FormData& form);
    // `taper` = type with its name; a type out of 0 to 2 is written back as the form held it, with an empty
    // text. Nothing is written when the form has no `taper`.
    int WriteType(dialogs::framework::FormData& form, int type) const;
};

// The name of a type for a language code (Windows-1252); nothing outside 0 to 2.
std::optional<std::string> typeText(int type, int languageCode);
std::string caption(int languageCode);

// The type OK writes for the checked radio.
int chosenType(bool throughBoredChecked, bool taperPossible);

// The silent mode: the text of the current type rewritten in the form's language.
void rewriteText(dialogs::framework::FormData& form);

} // namespace hubtype
