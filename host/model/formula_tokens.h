// The token table of the formula language: token kinds, error codes and the four-column table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace host {

// Token kinds (`Code`, `UrCode`).
namespace token {
inline constexpr int kNoOperation = 0; // a single '='
inline constexpr int kPlus = 1;
inline constexpr int kMinus = 2;
inline constexpr int kDivide = 3;
inline constexpr int kMultiply = 4;
inline constexpr int kPower = 5;
inline constexpr int kAnd = 6;
inline constexpr int kOr = 7;
inline constexpr int kLessEqual = 8;
inline constexpr int kLess = 9;
inline constexpr int kGreaterEqual = 10;
inline constexpr int kGreater = 11;
inline constexpr int kEqual = 12;
inline constexpr int kNotEqual = 13;
inline constexpr int kFactorial = 14;
inline constexpr int kEndOfText = 15; // scanning only, never stored
inline constexpr int kLastOperator = 16;
inline constexpr int kSign = 18;
inline constexpr int kVariable = 21;
inline constexpr int kNumber = 23;
inline constexpr int kOpenBracket = 24;
inline constexpr int kCloseBracket = 25;
inline constexpr int kBlank = 26;
inline constexpr int kTableReference = 29;
inline constexpr int kUnmatched = 30;
inline constexpr int kFirstFunction = 32;
inline constexpr int kTenPower = 43; // matched but never taken as a function
inline constexpr int kPi = 54;
inline constexpr int kLastFunction = 54;
inline constexpr int kSumme = 55;

inline constexpr bool isOperator(int code) { return code >= 0 && code <= kLastOperator; }
inline constexpr bool isFunction(int code) { return code >= kFirstFunction && code <= kLastFunction; }
} // namespace token

// Error codes of compiler and evaluator; the string-table text of code c has the id c + 1.
namespace formula_error {
inline constexpr int kArgumentBelowZero = 0;
inline constexpr int kArgumentTooLarge = 1;
inline constexpr int kArgumentAboveOne = 2;
inline constexpr int kIncorrectFormula = 4;
inline constexpr int kDivisionByZero = 5;
inline constexpr int kNotAnInteger = 6;
inline constexpr int kNothingAfterOpenBracket = 7;
inline constexpr int kFunctionWithoutArgument = 8;
inline constexpr int kOpenBracketMissing = 9;
inline constexpr int kTwoOperators = 10;
inline constexpr int kCloseBracketAfterOperator = 11;
inline constexpr int kUnknownText = 12;
inline constexpr int kFirstIsOperator = 13;
inline constexpr int kLastIsOperator = 14;
inline constexpr int kLastIsFunction = 15;
inline constexpr int kLastIsOpenBracket = 16;
inline constexpr int kCloseBracketMissing = 17;
inline constexpr int kTooManyCloseBrackets = 18;
inline constexpr int kNotBoolean = 19;
inline constexpr int kNotReversible = 20;
inline constexpr int kSelfReference = 21;
inline constexpr int kTimesSignMissing = 22;
inline constexpr int kBaseZero = 23;
inline constexpr int kExponentZero = 24;
inline constexpr int kLastCode = 24;
} // namespace formula_error

// `FormelTokens`: four parallel columns indexed from 0 and the index of the last token (-1 when empty).
// Compiled formulas are ranges of it. The evaluator rewrites `Code` and `Wert` while it works and
// restores them afterwards; `UrCode` and `Breite` never change after an append.
class FormelTokens {
public:
    // `maxTokens` bounds the table (a private expression table holds 500); unbounded by default.
    explicit FormelTokens(size_t maxTokens = std::numeric_limits<size_t>::max()) : maxTokens_(maxTokens) {}

    std::vector<int32_t> Code;
    std::vector<int32_t> UrCode;
    std::vector<int32_t> Breite;
    std::vector<double> Wert;

    // Index of the last token; -1 when the table is empty.
    int last() const { return static_cast<int>(Code.size()) - 1; }

    // `TokenAnhaengen`: appends one token (`UrCode` = `code`). Returns 0, or 1 when the table is full or
    // memory runs out (nothing is appended then).
    int TokenAnhaengen(int code, int width, double value);

    // `TokensFreigeben`: empties the table (counter -1).
    void TokensFreigeben();

    // The value of a number token as read from the formula text at compile time (not one of the four
    // columns; saves reading the text again at every evaluation).
    double literal(int index) const { return literal_[static_cast<size_t>(index)]; }
    void setLiteral(int index, double value) { literal_[static_cast<size_t>(index)] = value; }

private:
    size_t maxTokens_;
    std::vector<double> literal_;
};

// The part of a formula text that token positions count from: the text after its leading blanks.
inline std::string_view formulaBody(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    return text.substr(i);
}

// The token table of the current document (form_document.h), shared by all its compiled formulas.
// ClearFormular and every recompile empty it.
FormelTokens& formelTokens();

} // namespace host
