#include "platform/base/numbers.h"

#include <bit>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <locale.h>
#include <random>
#include <string>

namespace platform {
namespace {

TEST(Numbers, AcceptedTexts) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"0", 0.0},       {"12", 12.0},    {"-3.5", -3.5},    {"+2", 2.0},   {".5", 0.5},
        {"5.", 5.0},      {"1e3", 1000.0}, {"1.5E-2", 0.015}, {"  7 ", 7.0}, {"\t-0.25\r\n", -0.25},
        {"2.5e+1", 25.0}, {"00012", 12.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto v = parseNumber(c.text);
        ASSERT_TRUE(v.has_value());
        EXPECT_DOUBLE_EQ(*v, c.value);
    }
}

// Numbers of every shape read bit for bit as the C library reads them, out-of-range ones included.
TEST(Numbers, ValuesAreTheCLibrarys) {
    std::mt19937 random(77);
    auto digits = [&](size_t count) {
        std::string text;
        for (size_t k = 0; k < count; ++k)
            text += static_cast<char>('0' + random() % 10);
        return text;
    };
    locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    for (int n = 0; n < 20000; ++n) {
        std::string text = random() % 3 == 0 ? (random() % 2 ? "-" : "+") : "";
        text += digits(random() % 25);
        if (random() % 2)
            text += "." + digits(random() % 25);
        if (text.find_first_of("0123456789") == std::string::npos)
            text += "7";
        if (random() % 2)
            text += (random() % 2 ? "e" : "E") + std::string(random() % 2 ? "-" : "") + std::to_string(random() % 400);
        SCOPED_TRACE(text);
        const auto parsed = parseNumberPrefix(text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->length, text.size());
        const double expected = strtod_l(text.c_str(), nullptr, c);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(parsed->value), std::bit_cast<std::uint64_t>(expected));
    }
    freelocale(c);
}

TEST(Numbers, RefusedTexts) {
    for (const char* text : {"", " ", "inf", "INF", "nan", "NaN", "infinity", "0x1A", "1,5", "abc", "-", ".", "e5",
                             "1.2.3", "12abc", "+-1"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseNumber(text).has_value());
    }
}

// A typed decimal comma is a decimal mark; a text it would make ambiguous is left for the reader to refuse.
TEST(Numbers, TypedNumbersTakeTheCommaAsTheDecimalMark) {
    const struct {
        const char* typed;
        std::optional<double> read;
    } cases[] = {{"2,5", 2.5}, {" -0,75 ", -0.75}, {"2.5", 2.5}, {"1,5e3", 1500.0}, {",5", 0.5},
                 {"1.000,5", std::nullopt}, {"1,000,5", std::nullopt}, {"2,", 2.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(parseNumber(withDecimalPoint(c.typed)), c.read);
    }
}

TEST(Numbers, PrefixReadingStopsWhereTheNumberEnds) {
    auto p = parseNumberPrefix("12.5mm");
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->value, 12.5);
    EXPECT_EQ(p->length, 4u);
    // An exponent without digits is not part of the number.
    p = parseNumberPrefix("3e");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->length, 1u);
    // "0x10" reads as 0 followed by text, never as hexadecimal.
    EXPECT_DOUBLE_EQ(atofC("0x10"), 0.0);
    EXPECT_DOUBLE_EQ(atofC("inf"), 0.0);
    EXPECT_DOUBLE_EQ(atofC(" 4.75 kW"), 4.75);
    EXPECT_EQ(atoiC(" -42abc"), -42);
    EXPECT_EQ(atoiC("x"), 0);
    EXPECT_EQ(atolC("99999999999999999999999"), LONG_MAX);
}

TEST(Numbers, FormattingIgnoresTheProcessLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = previous ? previous : "C";
    // A locale with a decimal comma, when the machine has one; the point must stay either way.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(formatC("%.2f|%g|%5.1f", 3.14159, 0.5, -2.25), "3.14|0.5| -2.2");
    EXPECT_DOUBLE_EQ(*parseNumber("2.5"), 2.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(formatC("%s-%d", std::string(300, 'x').c_str(), 7).size(), 302u);
}

} // namespace
} // namespace platform
