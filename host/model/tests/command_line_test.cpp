// The host's command line: forms, selection files and what is neither.
#include "host/model/command_line.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using Kind = StartRequest::Kind;

// A bare form name is joined to the form directory with a backslash. Full paths are kept as given,
// even with blanks or an upper-case extension. Selection files (.sel, .MANX) keep only their file
// name. Anything else is Unknown, with its path as given.
TEST(CommandLineTest, ClassifiesTheFirstArgument) {
    struct Case {
        std::vector<std::string> arguments;
        Kind kind;
        std::string path;
        std::string selection;
    };
    const Case cases[] = {
        {{}, Kind::Empty, "", ""},
        {{"Demo.dlp"}, Kind::Form, "C:\\KALDOR\\FORMULAR\\Demo.dlp", ""},
        {{"C:\\x\\Demo.DLP"}, Kind::Form, "C:\\x\\Demo.DLP", ""},
        {{"/home/u/my forms/Pump.dlp"}, Kind::Form, "/home/u/my forms/Pump.dlp", ""},
        {{"Project.sel"}, Kind::Selection, "", "Project.sel"},
        {{"C:\\a\\Liste.MANX"}, Kind::Selection, "", "Liste.MANX"},
        {{"notes.txt"}, Kind::Unknown, "notes.txt", ""},
        {{"README"}, Kind::Unknown, "README", ""},
    };
    for (const Case& c : cases) {
        const StartRequest request = classifyCommandLine(c.arguments, "C:\\KALDOR\\FORMULAR");
        // The first argument is streamed with each expectation so that a failing case names
        // itself; it is empty for the no-argument case.
        const std::string first = c.arguments.empty() ? "" : c.arguments.front();
        EXPECT_EQ(request.kind, c.kind) << first;
        EXPECT_EQ(request.path, c.path) << first;
        EXPECT_EQ(request.selectionFile, c.selection) << first;
    }
}

TEST(CommandLineTest, FormDirectoryWithTrailingSeparatorGetsNoSecond) {
    // A directory that already ends in '/' is joined with no second separator.
    EXPECT_EQ(classifyCommandLine({"A.dlp"}, "/forms/").path, "/forms/A.dlp");
}

} // namespace
} // namespace host
