// The table of the project forms' variables (data/forms/variables.md) against the programs' own exchange
// names: every program the table names for a variable uses that name the way the table says, and every name a
// program needs is a variable of each form that calls it. Also the host's list of what each design writes.
#include "host/data/design_results.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"
#include "tests/exchange_name_lists.h"
#include "tests/variables_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using common::ExchangeName;
using common::NameNeed;
using tests::FormTable;
using tests::FormVariable;
using tests::Use;
using tests::projectForms;
using tests::readVariablesTable;

// What a program's list says of the form's variable at `index`: directly, or as a slot of a run that starts
// at an earlier variable of the form.
Use listedUse(const std::vector<common::ExchangeNames>& lists, const FormTable& form, size_t index) {
    Use use;
    for (const common::ExchangeNames& list : lists)
        for (const ExchangeName& entry : list)
            for (size_t start = 0; start <= index; ++start) {
                if (form.variables[start].name != entry.name || index - start >= static_cast<size_t>(entry.run))
                    continue;
                use.read |= common::reads(entry.use);
                use.write |= common::writes(entry.use);
            }
    return use;
}

TEST(ExchangeNamesTest, EveryProgramNamedForAVariableUsesItThatWay) {
    const std::map<std::string, FormTable> forms = projectForms();
    ASSERT_FALSE(forms.empty());
    const auto& programs = tests::exchangeNameLists();
    for (const auto& [formName, form] : forms) {
        SCOPED_TRACE(formName);
        for (size_t index = 0; index < form.variables.size(); ++index) {
            const FormVariable& variable = form.variables[index];
            for (const auto& [program, use] : variable.programs) {
                const auto lists = programs.find(program);
                if (lists == programs.end())
                    continue; // checked below
                const Use listed = listedUse(lists->second, form, index);
                EXPECT_TRUE(!use.read || listed.read) << program << " does not read " << variable.name;
                EXPECT_TRUE(!use.write || listed.write) << program << " does not write " << variable.name;
            }
        }
    }
}

TEST(ExchangeNamesTest, EveryNameAProgramNeedsIsAVariableOfTheFormsThatCallIt) {
    for (const auto& [formName, form] : projectForms()) {
        SCOPED_TRACE(formName);
        std::set<std::string> held, callers;
        for (const FormVariable& variable : form.variables) {
            held.insert(variable.name);
            for (const auto& entry : variable.programs)
                callers.insert(entry.first);
        }
        for (const std::string& program : callers) {
            const auto lists = tests::exchangeNameLists().find(program);
            if (lists == tests::exchangeNameLists().end())
                continue;
            for (const common::ExchangeNames& list : lists->second)
                for (const ExchangeName& entry : list)
                    EXPECT_TRUE(entry.need == NameNeed::Optional || held.contains(entry.name))
                        << program << " needs " << entry.name;
        }
    }
}

// Every program the table names has a list, so that none of them escapes the two checks above.
TEST(ExchangeNamesTest, EveryProgramOfTheTableHasItsList) {
    std::set<std::string> named;
    for (const auto& [formName, form] : projectForms())
        for (const FormVariable& variable : form.variables)
            for (const auto& entry : variable.programs)
                named.insert(entry.first);
    std::set<std::string> missing;
    for (const std::string& program : named)
        if (!tests::exchangeNameLists().contains(program))
            missing.insert(program);
    EXPECT_TRUE(missing.empty()) << *missing.begin() << " has no list";
}

// What the host takes a design to have written, and clears when the design's inputs change, is what the
// design's engine writes and not reads (its options are inputs) and all its results table writes (the chosen
// solution among them), `STATU` left out.
TEST(ExchangeNamesTest, TheHostKnowsEveryValueADesignWrites) {
    for (const host::DesignFamily& family : host::designFamilies()) {
        SCOPED_TRACE(std::string(family.engine));
        std::set<std::string> written;
        for (const common::ExchangeNames& list : tests::exchangeNameLists().at(std::string(family.engine)))
            for (const ExchangeName& entry : list)
                if (entry.use == common::NameUse::Write)
                    written.insert(entry.name);
        for (const common::ExchangeNames& list : tests::exchangeNameLists().at(std::string(family.resultTable)))
            for (const ExchangeName& entry : list)
                if (common::writes(entry.use))
                    written.insert(entry.name);
        written.erase("STATU");
        std::set<std::string> cleared(family.shared.begin(), family.shared.end());
        cleared.insert(family.own.begin(), family.own.end());
        EXPECT_EQ(cleared, written);
        EXPECT_EQ(cleared.size(), family.shared.size() + family.own.size()) << "a name twice";
    }
}

// The table reader itself, on the two shapes of table and a run.
TEST(ExchangeNamesTest, TheTableReaderTakesBothShapesAndRunsCoverTheirSlots) {
    const platform::testing::TempDir dir;
    const std::filesystem::path file = dir / "variables.md";
    const platform::Status written = platform::writeFileAtomically(
        file, "## a.dlp\n\n| Variable | Name | Kind | Unit | Read or written by |\n|---|---|---|---|---|\n"
              "| `P` | Power | number | kW | eng (r), wiz (r/w) |\n"
              "| `STATU` | Status | number |  | eng (w) |\n\n"
              "## b.dlp\n\n| Variable | Meaning | Read by | Written by |\n|---|---|---|---|\n"
              "| `riemt` | Slot 0 | eng | wiz |\n| `R1` | Slot 1 | eng, tab | - |\n");
    ASSERT_TRUE(written) << written.error();
    const auto forms = readVariablesTable(file);
    ASSERT_EQ(forms.size(), 2u);
    const FormTable& a = forms.at("a.dlp");
    ASSERT_EQ(a.variables.size(), 2u);
    EXPECT_TRUE(a.variables[0].programs.at("wiz").read && a.variables[0].programs.at("wiz").write);
    EXPECT_FALSE(a.variables[0].programs.at("eng").write);
    EXPECT_TRUE(a.variables[1].programs.at("eng").write);
    const FormTable& b = forms.at("b.dlp");
    ASSERT_EQ(b.variables.size(), 2u);
    EXPECT_TRUE(b.variables[1].programs.at("tab").read);
    EXPECT_FALSE(b.variables[1].programs.contains("-"));

    const ExchangeName run[] = {{"riemt", common::NameUse::Read, NameNeed::Required, 2}};
    const ExchangeName single[] = {{"riemt", common::NameUse::Read}};
    EXPECT_TRUE(listedUse({run}, b, 1).read);
    EXPECT_FALSE(listedUse({single}, b, 1).read);
    EXPECT_FALSE(listedUse({run}, b, 1).write);
}

} // namespace
