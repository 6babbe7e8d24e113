// The checks of the condition and branch editors.
#include "host/model/editor_checks.h"

#include "platform/base/numbers.h"

#include <algorithm>
#include <charconv>

namespace host {
namespace {

constexpr int kIncomplete = 219;
constexpr int kInvalidValue = 225;

// A number as the calculation's strtod reads it whole: no blank before or after it.
bool isPlainNumber(std::string_view text) {
    // A leading space or tab is refused before parsing, and the length check refuses anything
    // after the number, so " 4", "12 " and "7a" all fail.
    if (text.empty() || text.front() == ' ' || text.front() == '\t')
        return false;
    const auto parsed = platform::parseNumberPrefix(text);
    return parsed && parsed->length == text.size();
}

bool isShortName(std::string_view text, const std::vector<std::string>& names) {
    // An exact, case-sensitive match with no trimming: "abc " does not match "abc".
    return std::find(names.begin(), names.end(), text) != names.end();
}

// A value the calculation reads: a number or a short name, or "UNBESETZT" where taken; the record's
// condition's first two values and the branch values hold 15 characters.
enum class Unset { Refused, Allowed };
bool isValue(std::string_view text, const std::vector<std::string>& names, Unset unset,
             size_t maxBytes = kEditorShortNameBytes) {
    // Checked first, so even a listed short name longer than `maxBytes` is refused.
    if (text.size() > maxBytes)
        return false;
    if (unset == Unset::Allowed && text == kUnbesetzt)
        return true;
    return isPlainNumber(text) || isShortName(text, names);
}

// A "Wenn", "Dann" or "Falls" variable: one of the form's short names, which hold at most 15 characters.
bool isVariable(std::string_view text, const std::vector<std::string>& names) {
    return text.size() <= kEditorShortNameBytes && isShortName(text, names);
}

} // namespace

bool readWholeNumber(std::string_view text, int& value) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars takes a minus sign but no plus, so one leading '+' is stepped over; "+" alone
    // leaves nothing and fails.
    if (begin != end && *begin == '+')
        ++begin;
    if (begin == end)
        return false;
    int parsed = 0;
    const auto [stop, error] = std::from_chars(begin, end, parsed);
    // An out-of-range number gives an error, and stopping short, as at the 'a' of "7a", leaves
    // text unread; either fails and leaves `value` as it was.
    if (error != std::errc() || stop != end)
        return false;
    value = parsed;
    return true;
}

// Fields are checked in the editor's order and the first fault returns at once; the record is
// built locally, so `record` changes only on acceptance.
EditorRefusal<ConditionField> checkCondition(const ConditionInput& in, const std::vector<std::string>& names,
                                             BedingungRecord& record) {
    using F = ConditionField;
    if (in.var1.empty())
        return {kIncomplete, F::Var1};
    if (!isVariable(in.var1, names))
        return {kInvalidValue, F::Var1};
    // The index picks one of six comparison texts; -1, nothing chosen, counts as incomplete.
    if (in.op1 < 0 || in.op1 > 5)
        return {kIncomplete, F::Op1};
    if (in.formel1.empty())
        return {kIncomplete, F::Formel1};
    // Comparing the variable with itself is refused, and "UNBESETZT" is no value here, unlike in
    // the second comparison.
    if (in.formel1 == in.var1 || !isValue(in.formel1, names, Unset::Refused))
        return {kInvalidValue, F::Formel1};

    BedingungRecord r;
    r.Var_1 = in.var1;
    r.Op_1 = in.op1;
    r.Formel_1 = in.formel1;
    // Without a link the second comparison is ignored whatever the editor shows, and the record
    // keeps Verknupfen 0, Op_2 -1 and an empty Formel_2.
    if (in.verknupfen == 1 || in.verknupfen == 2) {
        if (in.op2 < 0 || in.op2 > 5)
            return {kIncomplete, F::Op2};
        if (in.formel2.empty())
            return {kIncomplete, F::Formel2};
        if (in.formel2 == in.var1 || !isValue(in.formel2, names, Unset::Allowed))
            return {kInvalidValue, F::Formel2};
        r.Verknupfen = in.verknupfen;
        r.Op_2 = in.op2;
        r.Formel_2 = in.formel2;
    }

    if (in.var2.empty())
        return {kIncomplete, F::Var2};
    if (!isVariable(in.var2, names))
        return {kInvalidValue, F::Var2};
    if (in.formel3.empty())
        return {kIncomplete, F::Formel3};
    if (in.seriesResultTarget) {
        // The format digit follows the name after a space, so the name may hold no blank; 253
        // bytes plus " 0" or " 1" make 255.
        if (in.formel3.size() > kEditorResultFileBytes || in.formel3.find(' ') != std::string::npos)
            return {kInvalidValue, F::Formel3};
        r.Formel_3 = in.formel3 + (in.fileFormat == 0 ? " 0" : " 1");
    } else {
        if (!isValue(in.formel3, names, Unset::Allowed, kEditorFormulaBytes))
            return {kInvalidValue, F::Formel3};
        r.Formel_3 = in.formel3;
    }
    r.Var_2 = in.var2;
    // A hidden or empty else value leaves Formel_4 empty.
    if (in.elseShown && !in.formel4.empty()) {
        if (!isValue(in.formel4, names, Unset::Allowed, kEditorFormulaBytes))
            return {kInvalidValue, F::Formel4};
        r.Formel_4 = in.formel4;
    }
    record = r;
    return {};
}

EditorRefusal<BranchField> checkBranch(const BranchInput& in, const std::vector<std::string>& names,
                                       VerzweigungRecord& record) {
    using F = BranchField;
    VerzweigungRecord r;
    if (in.var1.empty())
        return {kIncomplete, F::Var1};
    if (!isVariable(in.var1, names))
        return {kInvalidValue, F::Var1};
    if (in.wert1[0].empty())
        return {kIncomplete, F::Wert1, 1};
    // Pair 1's number is read here, before the target, and the loop below does not read it again.
    if (!readWholeNumber(in.wert1[0], r.Wert1[0]))
        return {kInvalidValue, F::Wert1, 1};
    if (in.var2.empty())
        return {kIncomplete, F::Var2};
    if (!isVariable(in.var2, names))
        return {kInvalidValue, F::Var2};
    for (int k = 1; k <= kBranchPairs; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        if (k > 1) {
            // The first empty number after pair 1 ends the list: with pairs 1, 2 and 4 filled,
            // only 1 and 2 are stored and the rest stay 0 and empty.
            if (in.wert1[i].empty())
                break;
            if (!readWholeNumber(in.wert1[i], r.Wert1[i]))
                return {kInvalidValue, F::Wert1, k};
        }
        if (in.wert2[i].empty())
            return {kIncomplete, F::Wert2, k};
        if (!isValue(in.wert2[i], names, Unset::Refused))
            return {kInvalidValue, F::Wert2, k};
        r.Wert2[i] = in.wert2[i];
    }
    r.Var_1 = in.var1;
    r.Var_2 = in.var2;
    record = r;
    return {};
}

} // namespace host
