// The lines of the solutions files written without printf.
#include "engines/common/solutions/line_format.h"

#include "platform/base/numbers.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace engines {

namespace {

// One parsed conversion: width 0 means none, precision -1 means none, and kind is f, d or s.
struct Conversion {
    bool leftAligned = false;
    int width = 0;
    int precision = -1;
    char kind = 0;
    std::string_view asWritten; // the conversion as written, from '%' to its letter
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads "%[-][width][.precision][l](f|d|s)" at `format`; false for anything else.
bool readConversion(const char* format, Conversion& c) {
    // Only the '-' flag is known; any other flag character reaches the letter test and is refused.
    const char* p = format + 1;
    if (*p == '-') {
        c.leftAligned = true;
        ++p;
    }
    while (isDigit(*p))
        c.width = c.width * 10 + (*p++ - '0');
    if (*p == '.') {
        ++p;
        c.precision = 0;
        while (isDigit(*p))
            c.precision = c.precision * 10 + (*p++ - '0');
    }
    // "lf" is taken as f; an 'l' before d or s stays under p and fails the letter test.
    if (*p == 'l' && p[1] == 'f')
        ++p;
    if (*p != 'f' && *p != 'd' && *p != 's')
        return false;
    c.kind = *p;
    // The span from '%' to the letter, e.g. 6 characters for "%-8.2f", advances the caller and is
    // handed to printf for values it cannot write.
    c.asWritten = std::string_view(format, static_cast<size_t>(p + 1 - format));
    return true;
}

// Right-aligned unless '-' was given, and a text wider than the width is written whole. Width 7
// and "123" give four blanks, then 123.
void pad(std::string& out, std::string_view text, const Conversion& c) {
    const size_t width = static_cast<size_t>(c.width);
    if (!c.leftAligned && text.size() < width)
        out.append(width - text.size(), ' ');
    out += text;
    if (c.leftAligned && text.size() < width)
        out.append(width - text.size(), ' ');
}

} // namespace

std::string formatLine(const char* format, std::initializer_list<LineArg> args) {
    std::string out;
    out.reserve(256);
    const LineArg* arg = args.begin();
    // Room for a fixed-notation double; a value that needs more makes to_chars fail and takes the
    // printf path below.
    char digits[400];
    for (const char* p = format; *p;) {
        if (*p != '%') {
            // Copies the literal run up to the next '%', or to the end.
            const char* next = std::strchr(p, '%');
            const size_t length = next ? static_cast<size_t>(next - p) : std::strlen(p);
            out.append(p, length);
            p += length;
            continue;
        }
        // "%%" writes one '%' and uses no value.
        if (p[1] == '%') {
            out += '%';
            p += 2;
            continue;
        }
        Conversion c;
        if (!readConversion(p, c) || arg == args.end())
            throw std::invalid_argument("formatLine: unsupported conversion or too few values");
        p += c.asWritten.size();
        const LineArg& value = *arg++;
        if (c.kind == 'f' && value.kind_ == LineArg::Kind::Real) {
            // Precision defaults to 6, as in printf. A value that is not finite gets an error
            // result, so it takes the same path as a buffer overflow.
            const auto written = std::isfinite(value.real_)
                                     ? std::to_chars(digits, digits + sizeof digits, value.real_,
                                                     std::chars_format::fixed, c.precision < 0 ? 6 : c.precision)
                                     : std::to_chars_result{digits, std::errc::invalid_argument};
            if (written.ec != std::errc()) {
                // Not finite, or more digits than the buffer holds: printf's own text.
                const std::string conversion(c.asWritten);
                // printf applies the width and alignment itself here, so pad is skipped.
                out += platform::formatC(conversion.c_str(), value.real_);
                continue;
            }
            pad(out, std::string_view(digits, static_cast<size_t>(written.ptr - digits)), c);
        } else if (c.kind == 'd' && value.kind_ == LineArg::Kind::Integer && c.precision < 0) {
            const auto written = std::to_chars(digits, digits + sizeof digits, value.integer_);
            pad(out, std::string_view(digits, static_cast<size_t>(written.ptr - digits)), c);
        } else if (c.kind == 's' && value.kind_ == LineArg::Kind::Text && c.precision < 0) {
            // A null text is written as "(null)", padded like any other text.
            pad(out, value.text_ ? std::string_view(value.text_) : std::string_view("(null)"), c);
        } else {
            throw std::invalid_argument("formatLine: a value does not match its conversion");
        }
    }
    // Every value must have been used by a conversion.
    if (arg != args.end())
        throw std::invalid_argument("formatLine: more values than conversions");
    return out;
}

} // namespace engines
