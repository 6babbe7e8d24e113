// The runs every assistant program shares, as processes on a real exchange table: each way out before its engine
// reaches a results table, and a start outside a host.
#pragma once

#include "dialogs/plain/common/testing/program_run.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace dialogs::plain::testing {

// An assistant, the engine it starts and the scripts that lead it to its ends.
struct AssistantRoad {
    std::string program;
    std::string engine;
    std::vector<Var> form;                        // the form's table
    std::string firstPage;                        // the template of page 1
    std::string leaveOnSections;                  // a script that leaves the assistant on its section page
    std::pair<double, std::string> languageFile;  // a language and its message file
    std::string languageFileMessage;              // the box when that file is missing
    std::string defaultFile;                      // the message file of language code 0
    std::string defaultFileMessage;               // the box when that file is missing
    std::string toFinish;                         // a script through every page to the start of the engine
};

class AssistantRun : public ProgramRun {
protected:
    // Every other end releases the exchange, starts no results table and shows its message where it has one; a
    // missing message file ends the run before any dialog.
    void expectEveryOtherEndReleasesTheExchange(const AssistantRoad& road) {
        struct Case {
            std::string what;
            double language;
            std::string removed; // a file taken away first
            std::string script;
            std::string message; // a box the run must show
        };
        const Case cases[] = {
            {"cancel on page 1", 40, "", "dialog " + road.firstPage + "\nclick 2\n", ""},
            {"left on the section page", 40, "", road.leaveOnSections, ""},
            {"missing message file", road.languageFile.first, road.languageFile.second, "",
             road.languageFileMessage},
            {"missing message file, code 0", 0, road.defaultFile, "", road.defaultFileMessage},
            {"engine missing", 40, road.engine, road.toFinish,
             "Error: " + road.engine + ".exe not found or not enough memory!"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(road.program + ": " + c.what);
            install(road.program);
            install(road.engine);
            std::filesystem::remove(dir / "ui.log");
            if (!c.removed.empty())
                std::filesystem::rename(dir / c.removed, dir / "moved");
            fillTable(road.form, c.language);

            const platform::ChainRun result = run(road.program, c.script + (c.message.empty() ? "" : "messagebox ok\n"));

            ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
            if (!c.message.empty()) {
                EXPECT_NE(file("ui.log").find("| " + c.message + " -> "), std::string::npos) << file("ui.log");
            }
            if (c.what.starts_with("missing message")) {
                EXPECT_EQ(file("ui.log").find("dialog"), std::string::npos) << file("ui.log");
            }
            EXPECT_FALSE(std::filesystem::exists(dir / "started.log"));
            if (!c.removed.empty())
                std::filesystem::rename(dir / "moved", dir / c.removed);
            KALDOR_DLL6_Intern_DelVar();
        }
    }

    // Started outside a host, the assistant ends with 1 and shows nothing.
    void expectItEndsOutsideAHost(const std::string& program) {
        install(program);
        EXPECT_EQ(exitCode(program, ""), 1);
        EXPECT_EQ(file("ui.log").find("dialog"), std::string::npos) << file("ui.log");
    }
};

} // namespace dialogs::plain::testing
