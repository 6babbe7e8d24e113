// The formula of a list variable.
#include "host/data/list_formula.h"

#include <charconv>
#include <vector>

namespace host {
namespace {

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        const std::size_t start = at;
        while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        if (at > start)
            result.push_back(text.substr(start, at - start));
    }
    return result;
}

// An integer word as "%d" reads it: optional sign and digits at its front; the rest of the word is ignored.
std::optional<int> leadingInteger(std::string_view word) {
    if (!word.empty() && word.front() == '+')
        word.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end == word.data())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<ListFormula> parseListFormula(std::string_view formel) {
    if (formel.empty())
        return std::nullopt;
    const auto parts = words(formel.substr(1)); // the first character is the mark, whatever it is
    if (parts.size() < 4)
        return std::nullopt;
    const auto code = leadingInteger(parts[1]);
    const auto kind = leadingInteger(parts[3]);
    if (!code || !kind)
        return std::nullopt;
    ListFormula formula{std::string(parts[0]), *code, std::string(parts[2]), *kind, {}};
    if (parts.size() > 4)
        formula.column = parts[4];
    return formula;
}

} // namespace host
