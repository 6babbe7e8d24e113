// Runs an address book program as a process on this process's exchange table, as the host does: the program
// copied into a temporary suite directory, its dialogs answered by a script.
#pragma once

#include "platform/process/exchange_wait.h"
#include "platform/testing/exchange_table.h"
#include "platform/testing/scripted_run.h"
#include "platform/testing/temp_dir.h"
#include "platform/varxch/varxch.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace addressbook::testing {

struct FormVariable {
    std::string name;
    std::string text;
};

class ProgramRun {
public:
    explicit ProgramRun(const std::string& program) : program_(program) {
        namespace fs = std::filesystem;
        fs::copy_file(fs::path(SUITE_BUILD_DIR) / program, dir_ / program);
        const fs::path templates = fs::path(SUITE_BUILD_DIR) / (program + ".dlg");
        if (fs::exists(templates))
            fs::copy_file(templates, dir_ / (program + ".dlg"));
    }
    ~ProgramRun() {
        KALDOR_DLL6_Done();
        KALDOR_DLL6_Intern_DelVar();
    }

    // Fills the table as a form does before it starts a program: the variables, then SD_01.
    void fillTable(const std::vector<FormVariable>& variables, int language) const {
        std::vector<platform::testing::TableVar> vars;
        for (const FormVariable& v : variables)
            vars.push_back({.name = v.name, .text = v.text});
        platform::testing::fillTable(vars, language);
    }

    // Starts the program with `script` as its user and waits until it released the exchange; a failure the
    // program logged fails the test.
    platform::ChainRun run(const std::string& script) const {
        return child_.runChain((dir_ / program_).string(), script, [] { return KALDOR_DLL6_Working(); });
    }

    // The text of the first slot named `name`; "<missing>" when the table has none.
    static std::string text(const std::string& name) {
        return platform::testing::findSlot(name) ? platform::testing::slotText(name) : "<missing>";
    }

    const platform::testing::TempDir& directory() const { return dir_; }

    // What the program's scripted user saw (the driver's log).
    std::string log() const { return child_.log(); }

private:
    std::string program_;
    platform::testing::TempDir dir_;
    platform::testing::ScriptedChild child_{dir_.path()};
};

} // namespace addressbook::testing
