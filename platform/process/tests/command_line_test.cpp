// Splitting command texts with the Windows command-line rules.
#include "platform/process/command_line.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* text;
    std::vector<std::string> args;
};

class SplitCommandLine : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLine, GivesTheWindowsArgumentVector) {
    EXPECT_EQ(platform::splitCommandLine(GetParam().text), GetParam().args);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCommandLine,
    ::testing::Values(SplitCase{"", {}}, SplitCase{"  \t ", {}}, SplitCase{"vbeltcalc.exe", {"vbeltcalc.exe"}},
                      SplitCase{"tbtable.exe Update", {"tbtable.exe", "Update"}},
                      SplitCase{"  C:\\X\\prog.exe   1  ", {"C:\\X\\prog.exe", "1"}},
                      SplitCase{"\"C:\\Program Files\\x.exe\" a \"b c\"", {"C:\\Program Files\\x.exe", "a", "b c"}},
                      // Backslashes in the program name are never escapes, also before a quote.
                      SplitCase{"\"C:\\dir\\\" arg", {"C:\\dir\\", "arg"}},
                      SplitCase{"p a\\\\b c\\", {"p", "a\\\\b", "c\\"}},  // backslashes without a quote stay
                      SplitCase{"p a\\\"b", {"p", "a\"b"}},               // 1 backslash + quote: literal quote
                      SplitCase{"p a\\\\\"b c\"", {"p", "a\\b c"}},       // 2 backslashes + quote: one, quote opens
                      SplitCase{"p a\\\\\\\"b", {"p", "a\\\"b"}},         // 3 backslashes + quote
                      SplitCase{"p \"\" x", {"p", "", "x"}},              // an empty argument
                      SplitCase{"p \"a\"\"b\" c", {"p", "a\"b", "c"}},    // doubled quote inside quotes
                      SplitCase{"p ab\"c d\"e\tf", {"p", "abc de", "f"}}, // quotes inside a word, tab separates
                      SplitCase{"p \"open end", {"p", "open end"}}));

TEST(QuoteArgument, AQuotedArgumentSplitsBackWhole) {
    for (const char* argument : {"plain", "with blank", "", "a\\b\\", "say \"hi\"", "end\\\"", "tab\there"}) {
        const std::vector<std::string> args = platform::splitCommandLine("editor " + platform::quoteArgument(argument));
        ASSERT_EQ(args.size(), 2u) << argument;
        EXPECT_EQ(args[1], argument);
    }
}

} // namespace
