// The fields of a variable as its dialogs edit them: short-name checks, the limit lists and the `Typ` bits of
// limit texts, pending help texts, and writing the fields back.
#pragma once

#include "host/model/record_store.h"
#include "platform/ui/dialog.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// A form holds at most this many variables.
inline constexpr int kMaxVariables = 500;

// `VariableEditRecord`: the fields the definition dialogs edit.
struct VariableEditRecord {
    std::string Name, Kurz, Einheit, Formel;
    int Typ = 0;
    std::string Minimal, Maximal;
    std::array<ObjNr, 3> Hilf{}; // Hilf_1 (value input), Hilf_2 (below the minimum), Hilf_3 (above the maximum)
};

// Leading blanks (not tabs) removed.
std::string TrimLeadingBlanks(std::string_view text);

// Whether some variable has exactly this short name (case counts).
bool ShortNameExists(std::string_view kurz);
// Whether a variable other than the one at position n has it; false for a position without a variable.
bool ShortNameUsedByOther(int n, std::string_view kurz);

// The number of variables of the form.
int variableCount();
// The variable at position n (0-based, record order); 0 when there is none.
ObjNr variableAt(int n);
// The position of a variable; -1 when it is not one.
int positionOf(ObjNr variable);

// `LoadVariableFields`: the fields of the variable at position n; nothing when there is none.
std::optional<VariableEditRecord> LoadVariableFields(int n);
// Writes the fields into the variable.
void writeVariableFields(ObjNr variable, const VariableEditRecord& fields);

// The entries of the limit lists: "Keine", then the short name and "-" with it of every variable that is no
// text (leaving out `leaveOut`).
std::vector<std::string> limitChoices(ObjNr leaveOut = 0);

// The `Typ` bits of a limit text: 0 for none ("" or "Keine"), 0x01 / 0x08 for a listed short name (compared
// without regard to case), 0x02 / 0x10 for a number alone; nothing for anything else.
enum class LimitSide { Minimum, Maximum };
std::optional<int> limitBits(std::string_view text, const std::vector<std::string>& choices, LimitSide side);

// The three help texts of a variable being edited: whether it is to have each, and the texts edited in the
// dialog but not yet attached (their `HilfText` records are pending until `attach` or `discard`).
class PendingHelpTexts {
public:
    PendingHelpTexts() = default;
    ~PendingHelpTexts() { discard(); }
    PendingHelpTexts(const PendingHelpTexts&) = delete;
    PendingHelpTexts& operator=(const PendingHelpTexts&) = delete;

    bool wanted(int n) const { return wanted_[n]; }
    void setWanted(int n, bool wanted) { wanted_[n] = wanted; }

    // Edits help text n in D_HILFTEXT_EDIT, starting from the pending text, else the text of record `current`;
    // on OK the edited text becomes pending. False after Cancel or a failure (message 161).
    bool edit(const platform::ui::Window* owner, int n, ObjNr current);

    // Attaches the texts to `fields`: a text not wanted goes (its record too), a pending one replaces the
    // current one.
    void attach(VariableEditRecord& fields);
    // Deletes the pending records.
    void discard();
    // Forgets the pending records without deleting them (they went to a new variable) and clears the wishes.
    void handedOver();

private:
    std::array<ObjNr, 3> pending_{};
    std::array<bool, 3> wanted_{};
};

// The text of a help-text record; empty for 0.
std::string helpTextOf(ObjNr record);

} // namespace host
