// Locale-independent reading and writing of numbers.
#pragma once

#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A number read from the front of a text.
struct ParsedNumber {
    double value = 0.0;
    size_t length = 0; // bytes consumed, leading blanks included
};

// Reads a decimal number in the C locale from the front of `text`: optional blanks (space, tab, CR, LF),
// optional sign, digits with an optional '.' and fraction, an optional exponent. Never takes "inf", "nan",
// hexadecimal, or a decimal comma. Returns nothing when no digit starts the text.
std::optional<ParsedNumber> parseNumberPrefix(std::string_view text);

// The whole text must be one number, with optional blanks around it.
std::optional<double> parseNumber(std::string_view text);

// A number as a user typed it into a field, with the decimal point the readers above take: a comma is the
// decimal mark of most of the suite's languages, so the one comma of a text without a point becomes a point
// ("2,5" -> "2.5"). A text with a point and a comma, or with several commas, stays as it is, so that a strict
// reader refuses it instead of taking a part of it.
std::string withDecimalPoint(std::string_view typed);

// The C library's atof as the programs use it: the number at the front, 0.0 when there is none,
// trailing text ignored.
double atofC(std::string_view text);

// atoi / atol as the programs use them: optional blanks and sign, then digits; 0 when there are none.
// Values beyond the range of long are clamped.
long atolC(std::string_view text);
inline int atoiC(std::string_view text) { return static_cast<int>(atolC(text)); }

// printf-style formatting in the C locale, whatever the process locale is.
std::string formatC(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string vformatC(const char* format, va_list args);

// Sets LC_NUMERIC to "C". Every program calls this right after creating its Qt application object,
// which switches the process to the user's locale.
void useCNumericLocale();

} // namespace platform
