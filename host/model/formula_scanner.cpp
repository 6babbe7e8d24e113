// Operators, function names and short names of the formula language.
#include "host/model/formula_scanner.h"

#include "host/model/formula_tokens.h"

#include <algorithm>

namespace host {
namespace {

// Pairs a function name with the code `MatchFunction` reports for it; the table below lists the
// names in upper case, with the one name that has no letters ("10^") matched byte for byte.
struct FunctionName {
    std::string_view name;
    int code;
};

// Matched in this order: "SINH" before "SIN", "SQRT" before "SQR", and so on; "SUMME" last.
constexpr FunctionName kFunctions[] = {
    {"SINH", 32}, {"COSH", 33},   {"TANH", 34}, {"ABS", 35},    {"SIG", 36}, {"NOT", 37},
    {"SQRT", 38}, {"SQR", 39},    {"EXP", 40},  {"LN", 41},     {"LOG", 42}, {"10^", 43},
    {"SIN", 44},  {"ARCSIN", 45}, {"COS", 46},  {"ARCCOS", 47}, {"TAN", 48}, {"ARCTAN", 49},
    {"ASIN", 50}, {"ACOS", 51},   {"ATAN", 52}, {"ROUND", 53},  {"PI", 54},  {"SUMME", 55},
};

// Only the bytes 'a' to 'z' change, so digits, symbols and non-ASCII bytes compare exactly.
char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Only the text side is upper-cased, so a case-free match works because every table name is
// already upper case; a text shorter than the name never matches.
bool startsWithIgnoringCase(std::string_view text, std::string_view name) {
    if (text.size() < name.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        if (upperAscii(text[i]) != name[i])
            return false;
    }
    return true;
}

// Returns -1 for a byte that starts no operator. For a two-byte pair it looks one byte ahead: in
// "a<=b" the '<' at 1 sees '=' and gives `kLessEqual`. A lone '=' gives `kNoOperation`, and a lone
// '!' gives `kFactorial`.
int operatorCode(std::string_view text, size_t i) {
    // At the last byte there is no next byte, so '\0' stands in and every pair test fails.
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    switch (text[i]) {
    case '+':
        return token::kPlus;
    case '-':
        return token::kMinus;
    case '/':
        return token::kDivide;
    case '*':
        return next == '*' ? token::kPower : token::kMultiply;
    case '^':
        return token::kPower;
    case '&':
        return token::kAnd;
    case '|':
        return token::kOr;
    case '<':
        return next == '=' ? token::kLessEqual : token::kLess;
    case '>':
        return next == '=' ? token::kGreaterEqual : token::kGreater;
    case '=':
        return next == '=' ? token::kEqual : token::kNoOperation;
    case '!':
        return next == '=' ? token::kNotEqual : token::kFactorial;
    default:
        return -1;
    }
}

} // namespace

// Scans forward from `position` and stops at the first byte that starts an operator, so operands
// between operators are skipped, not checked.
size_t MatchOperator(std::string_view text, size_t position, int& code) {
    for (size_t i = position; i < text.size(); ++i) {
        const int found = operatorCode(text, i);
        if (found >= 0) {
            code = found;
            return i;
        }
    }
    code = token::kEndOfText;
    return text.size();
}

// Power has two spellings, "^" and "**", so its width is read off the first byte rather than the
// code.
int operatorWidth(std::string_view text, size_t position, int code) {
    switch (code) {
    case token::kLessEqual:
    case token::kGreaterEqual:
    case token::kEqual:
    case token::kNotEqual:
        return 2;
    case token::kPower:
        return text[position] == '*' ? 2 : 1;
    default:
        return 1;
    }
}

// A position at or past the end returns 0 and leaves `code` unchanged.
size_t MatchFunction(std::string_view text, size_t position, int& code) {
    if (position >= text.size())
        return 0;
    const std::string_view rest = text.substr(position);
    for (const auto& function : kFunctions) {
        if (startsWithIgnoringCase(rest, function.name)) {
            code = function.code;
            return function.name.size();
        }
    }
    return 0;
}

// Skipped names can never match, since the length bits below only cover lengths 1 to 15 and bit 15
// still fits in 16 bits. `try_emplace` keeps the first variable for a duplicate name, and `kurz`
// is read before its string is moved out.
ShortNames::ShortNames(std::vector<FormulaVariable> variables) {
    byName_.reserve(variables.size());
    for (FormulaVariable& variable : variables) {
        const std::string& kurz = variable.kurz;
        if (kurz.empty() || kurz.size() > kMaxLength)
            continue;
        lengthsByFirstByte_[static_cast<unsigned char>(kurz[0])] |= static_cast<std::uint16_t>(1u << kurz.size());
        byName_.try_emplace(std::move(variable.kurz), variable.objNr);
    }
}

size_t ShortNames::MatchVariable(std::string_view text, size_t position, int& variable) const {
    if (position >= text.size())
        return 0;
    const std::string_view rest = text.substr(position);
    // Holds a bit for each length that some name starting with this byte has.
    const unsigned lengths = lengthsByFirstByte_[static_cast<unsigned char>(rest[0])];
    // The longest name first: equal names are one entry, holding the first variable of that name.
    for (size_t length = std::min(rest.size(), kMaxLength); length > 0; --length) {
        // Lengths that no name of this first byte has are skipped without a hash lookup. With
        // names "A" and "AB" and the text "ABC", length 3 is skipped and "AB" is found at length
        // 2.
        if (!(lengths & (1u << length)))
            continue;
        const auto it = byName_.find(rest.substr(0, length));
        if (it != byName_.end()) {
            variable = it->second;
            return length;
        }
    }
    return 0;
}

} // namespace host
