// The table link formula of a variable.
#include "host/model/table_link_formula.h"

#include "host/model/user_messages.h"
#include "platform/base/numbers.h"

#include <array>
#include <cctype>
#include <charconv>
#include <vector>

namespace host {
namespace {

// The bound that tableLinkFormula checks the finished formula against, counting the leading '#'
// and any column.
constexpr size_t kFormulaLength = 255;

// Splits at runs of white space, so leading, trailing and repeated blanks give no empty words; an
// empty or all-blank text gives an empty vector. Example: "  a  b " gives "a" and "b". The views
// point into `text` and are valid only while the caller's string lives.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> result;
    size_t at = 0;
    while (at < text.size()) {
        // The cast to unsigned char keeps bytes above 127 out of the negative range, where
        // std::isspace is undefined.
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        const size_t start = at;
        while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        if (at > start)
            result.push_back(text.substr(start, at - start));
    }
    return result;
}

// A whole number at the front of `word`, with an optional sign; the rest of the word is ignored.
std::optional<int> leadingInteger(std::string_view word) {
    // std::from_chars accepts no '+', so one is dropped first. It is kept before a '-', so "+-3"
    // fails instead of reading -3. A lone "+" fails because of the size check. Example: "+7x"
    // reads 7.
    if (word.size() > 1 && word.front() == '+' && word[1] != '-')
        word.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // No digit at the front, or a number too large for int, gives nothing.
    if (error != std::errc() || end == word.data())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<TableLinkFields> readTableLinkFields(std::string_view formel) {
    if (formel.empty())
        return std::nullopt;
    // The first character is skipped whatever it is. Example: "#C:\T\A.DTA 2 P 0" gives path
    // "C:\T\A.DTA", kind 2, dependency "P", format 0 and an empty column.
    const std::vector<std::string_view> parts = words(formel.substr(1));
    // A missing word reads as an empty view, which leadingInteger turns into nothing.
    const auto word = [&](size_t k) { return k < parts.size() ? parts[k] : std::string_view(); };
    TableLinkFields fields;
    fields.path = word(0);
    fields.kind = leadingInteger(word(1));
    fields.dependency = word(2);
    fields.format = leadingInteger(word(3));
    fields.column = word(4);
    return fields;
}

std::optional<int> tableReferenceKind(std::string_view formel) {
    if (formel.empty() || formel.front() != '#')
        return std::nullopt;
    // `formel` is non-empty here, so readTableLinkFields returns a value; the kind is nothing when
    // no whole number follows the path.
    return readTableLinkFields(formel)->kind;
}

std::optional<std::string> tableLinkFormula(const TableLinkState& link) {
    // The fields are read back by splitting at white space, so a blank here would shift every
    // later field.
    if (link.path.find(' ') != std::string::npos || link.column.find(' ') != std::string::npos) {
        ShowError("A table link cannot hold a blank in its table name, directory or column: please rename it.");
        return std::nullopt;
    }
    std::string formula =
        "#" + link.path + " " + std::to_string(link.kind) + " " + link.dependency + " " + std::to_string(link.format);
    // Only the data-source formats 2 and 3 get a column. Example: path "A.DTA", kind 1, dependency
    // "Keine", format 0 gives "#A.DTA 1 Keine 0".
    if (isDatabaseFormat(link.format))
        formula += " " + link.column;
    // Checked after the column is appended, so a long column name can push the formula over the
    // limit.
    if (formula.size() > kFormulaLength) {
        ShowError("The table link is longer than 255 characters: choose a shorter path or \"ignoriere Verzeichnis\".");
        return std::nullopt;
    }
    return formula;
}

std::optional<TableLinkState> parseTableLink(std::string_view formel, std::string_view defaultColumn) {
    if (formel.empty() || formel.front() != '#')
        return std::nullopt;
    // The leading '#' makes `formel` non-empty, so readTableLinkFields always returns a value
    // here.
    const TableLinkFields fields = *readTableLinkFields(formel);
    TableLinkState link;
    link.path = fields.path;
    link.kind = fields.kind.value_or(0);
    // An empty dependency keeps the default "Keine" that TableLinkState starts with.
    if (!fields.dependency.empty())
        link.dependency = fields.dependency;
    link.format = fields.format.value_or(kAsciiTable);
    link.column = fields.column.empty() ? std::string(defaultColumn) : fields.column;
    // Only backslashes split the path. Example: "C:\T\A.DTA" gives "A.DTA", and a path without a
    // backslash is taken whole.
    const size_t slash = link.path.find_last_of('\\');
    link.fileName = slash == std::string::npos ? link.path : link.path.substr(slash + 1);
    return link;
}

std::string tableLinkOptionName(int kind) {
    static constexpr std::array<const char*, 3> kNames{"Exact value", "Blend", "Interpolation (Linear)"};
    if (kind < 1 || kind > 3)
        return {};
    // Kind k reads program text 310 + k, falling back to kNames[k - 1]. Example: kind 2 reads text
    // 312, falling back to "Blend".
    return programText(310 + kind, kNames[static_cast<size_t>(kind - 1)]);
}

std::string tableLinkDescription(const TableLinkFields& link) {
    // The trailing blank is added even when nothing follows it, so kinds 0, -1 and -5 and below
    // end in "Dependent on P ".
    std::string text = platform::formatC(programText(309, "Dependent on %s").c_str(), link.dependency.c_str()) + " ";
    const int kind = link.kind.value_or(0);
    if (kind >= 1 && kind <= 3)
        text += programText(316, "Option") + " " + tableLinkOptionName(kind);
    else if (kind >= -4 && kind <= -2)
        text += programText(314, "Output as string");
    return text;
}

} // namespace host
