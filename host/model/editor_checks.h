// The checks of the condition and branch editors: what "Speichern" accepts and the record it stores. A value
// is accepted only in a form the calculation reads: a number, a short name of the form matched exactly, or
// "UNBESETZT" where the calculation takes it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The text limits of the editors' fields.
inline constexpr size_t kEditorShortNameBytes = 15;
inline constexpr size_t kEditorFormulaBytes = 255;
inline constexpr size_t kEditorResultFileBytes = 253;
inline constexpr std::string_view kUnbesetzt = "UNBESETZT";

// A refusal: the message number (219 incomplete, 225 invalid value) and the field that gets the focus.
template <typename Field>
struct EditorRefusal {
    int message = 0; // 0: accepted
    Field field{};
    int pair = 0; // branches: the value pair 1..10 of the field

    bool accepted() const { return message == 0; }
};

enum class ConditionField { Var1, Op1, Formel1, Op2, Formel2, Var2, Formel3, Formel4 };

// What the condition editor shows when "Speichern" is pressed. Operators are indices 0..5, -1 for none.
struct ConditionInput {
    std::string var1;
    int op1 = -1;
    std::string formel1;
    int verknupfen = 0; // 0 empty or nothing chosen, 1 "und", 2 "oder"
    int op2 = -1;
    std::string formel2;
    std::string var2;
    std::string formel3;
    std::string formel4;
    bool elseShown = false;
    bool seriesResultTarget = false; // the "Dann" variable is a table variable of kind -6
    int fileFormat = 1;              // series results: 1 program format, 0 Vellum
};

// A `Bedingung` record.
struct BedingungRecord {
    std::string Var_1;
    int Op_1 = 0;
    std::string Formel_1;
    int Verknupfen = 0;
    int Op_2 = -1;
    std::string Formel_2;
    std::string Var_2;
    std::string Formel_3;
    std::string Formel_4;
};

// Checks `input` against the short names of the form; on acceptance fills `record`.
EditorRefusal<ConditionField> checkCondition(const ConditionInput& input, const std::vector<std::string>& shortNames,
                                             BedingungRecord& record);

enum class BranchField { Var1, Var2, Wert1, Wert2 };

inline constexpr int kBranchPairs = 10;

// What the branch editor shows: selector, target and the ten pairs of value and target value.
struct BranchInput {
    std::string var1;
    std::string var2;
    std::array<std::string, kBranchPairs> wert1;
    std::array<std::string, kBranchPairs> wert2;
};

// A `Verzweigung` record.
struct VerzweigungRecord {
    std::string Var_1;
    std::string Var_2;
    std::array<int, kBranchPairs> Wert1{};
    std::array<std::string, kBranchPairs> Wert2;
};

// Checks `input`; the first pair with an empty value ends the list (it and later pairs are stored as 0 and
// empty). On acceptance fills `record`.
EditorRefusal<BranchField> checkBranch(const BranchInput& input, const std::vector<std::string>& shortNames,
                                       VerzweigungRecord& record);

// A whole decimal number, as the branch values hold them ("12", "-3"; not "1e3", "7a" or " 4").
bool readWholeNumber(std::string_view text, int& value);

} // namespace host
