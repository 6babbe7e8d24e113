// The lexical pieces of the formula language: operators, function names and short names.
#pragma once

#include "host/model/formula_form.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

// `MatchOperator`: the position of the next operator at or after `position` and its code in `code`;
// the length of the text and code 15 (end of text) when none follows. A two-character operator ("**",
// "<=", ">=", "==", "!=") is reported at its first character with the code of the pair.
size_t MatchOperator(std::string_view text, size_t position, int& code);

// Width of the operator of `code` in the text (2 for the pairs above, else 1); `text[position]` is its
// first character.
int operatorWidth(std::string_view text, size_t position, int code);

// `MatchFunction`: the length of the function name that the text continues with at `position`
// (names compared without regard to ASCII case, first match in table order wins, "SUMME" last) and
// its code in `code`; 0 when none.
size_t MatchFunction(std::string_view text, size_t position, int& code);

// The short names of a form, for the longest-match rule.
class ShortNames {
public:
    // Short names longer than this are never matched.
    static constexpr size_t kMaxLength = 15;

    ShortNames() = default;
    explicit ShortNames(std::vector<FormulaVariable> variables);

    // `MatchVariable`: the length of the longest short name that the text continues with at `position`
    // (case-sensitive), with that variable's `ObjNr` in `variable`; among equal lengths the first in
    // `Variable` order wins. 0 when none.
    size_t MatchVariable(std::string_view text, size_t position, int& variable) const;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    // The first variable of each short name, and per first byte the lengths (as bits) that names have.
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> byName_;
    std::array<std::uint16_t, 256> lengthsByFirstByte_ = {};
};

} // namespace host
