// condnote: the special-conditions note and the texts of the form's choice variables, rewritten in the form's
// language without a window.
#pragma once

#include "dialogs/framework/common/form_data.h"
#include "dialogs/framework/condnote/exchange_names.h"

#include <array>
#include <optional>
#include <string>

namespace condnote {

inline constexpr std::array<const char*, 7> kChoiceVariables = {
    kCondnoteNames("dw1gm"), kCondnoteNames("dw2gm"), kCondnoteNames("rbtab"), kCondnoteNames("w1tab"),
    kCondnoteNames("w2tab"), kCondnoteNames("abtab"), kCondnoteNames("LwOpt")};

// What the program reads; a variable the form does not hold has no index.
struct ConditionData {
    int languageCode = 0;
    std::array<double, 6> flags{}; // WH3 to WH8
    std::optional<int> betxt;
    std::array<dialogs::framework::FormVariable, 7> choices; // in the order of kChoiceVariables
    dialogs::framework::FormVariable einhs, lrsjn, ssjn;
};

// The last slot of each name counts. 0 when the form holds no variables.
int ReadFormVariables(const dialogs::framework::FormData& form, ConditionData& data);

// Texts of a language code (Windows-1252); 40 and every unlisted code German.
std::string noteText(int languageCode);
// The word of a choice: empty for 0, nothing outside 0 to 3.
std::optional<std::string> choiceText(int choice, int languageCode);
// The word of a time unit: empty for 0, nothing outside 0 to 5.
std::optional<std::string> unitText(int unit, int languageCode);
std::string yesNoText(bool yes, int languageCode);

// Betxt, the choice words, the unit word and the yes/no words. A choice or unit without a word keeps its value
// and gets an empty text.
void WriteConditionTexts(dialogs::framework::FormData& form, const ConditionData& data);

} // namespace condnote
