// Running menu entries: the printer configurations beside the form, and the numbers and kinds that do nothing.
#include "host/shell/commands/user_menu_commands.h"

#include "common/testing/recording_messages.h"
#include "host/shell/program/host_program.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(UserMenuCommands, PrinterConfigurationsLieBesideTheForm) {
    HostProgram program;
    program.document.FormularVerzeichnis = "/forms";
    struct Case {
        const char* form;
        int number;
        const char* path;
    };
    // Each case traces the path rule: 30020 gives offset 20, index 2, so "3PR"; "belt.v2.DLP" is
    // cut at its last dot only; "noext" has no dot and is kept whole. 30050 reaches index 5, which
    // is not below the five configurations; 30005 is not a multiple of the step of 10; 40 gives a
    // negative offset. All three of these give an empty path.
    for (const Case& c : {Case{"x.dlp", 30020, "/forms/x.3PR"}, Case{"x.dlp", 30000, "/forms/x.1PR"},
                          Case{"x.dlp", 30040, "/forms/x.5PR"}, Case{"belt.v2.DLP", 30010, "/forms/belt.v2.2PR"},
                          Case{"noext", 30030, "/forms/noext.4PR"}, Case{"x.dlp", 30050, ""},
                          Case{"x.dlp", 30005, ""}, Case{"x.dlp", 40, ""}}) {
        SCOPED_TRACE(c.number);
        program.document.FormularDateiName = c.form;
        EXPECT_EQ(printConfigurationPath(program, c.number), std::filesystem::path(c.path));
    }
}

TEST(UserMenuCommands, OtherNumbersAndKindsDoNothing) {
    common::testing::RecordingMessages messages;
    HostProgram program;
    // "137" and "0" parse to numbers that name neither a configuration nor a language here.
    // "print" is not a number, so strtol reads it as 0. Kind 7 falls to the switch's default case.
    for (const UserMenuEntry& entry : {UserMenuEntry{kMenuInternalCommand, "137", "", ""},
                                       UserMenuEntry{kMenuInternalCommand, "0", "", ""},
                                       UserMenuEntry{kMenuInternalCommand, "print", "", ""},
                                       UserMenuEntry{7, "prog.exe", "", ""}}) {
        SCOPED_TRACE(entry.command);
        EXPECT_EQ(AnwenderMenueAusfuehren(program, nullptr, entry), 0);
    }
    // None of these entries reaches the status check, so no message is shown.
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace host
