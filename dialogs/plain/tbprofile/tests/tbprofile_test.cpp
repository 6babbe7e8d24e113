// tbprofile: the section list as a table of cases, its writes on a table in memory, the program as a process.
#include "dialogs/plain/tbprofile/tbprofile.h"

#include "common/exchange_access.h"
#include "dialogs/plain/common/testing/program_run.h"
#include "platform/ui/testing/script_lines.h"
#include "platform/ui/testing/template_check.h"

namespace {

namespace ids = dialog_ids::riemen_eingabe;
using dialogs::plain::testing::Var;
using platform::ui::testing::scriptLine;
using tbprofile::Flags;

// Sets 1 for each section in the inclusive ranges and 0 elsewhere; set({{0,2},{27,27}}) sets
// sections 0, 1, 2 and 27.
Flags set(std::initializer_list<std::pair<int, int>> ranges) {
    Flags flags{};
    for (const auto& [first, last] : ranges)
        for (int k = first; k <= last; ++k)
            flags[static_cast<size_t>(k)] = 1;
    return flags;
}

TEST(TimingProfileTemplates, EveryLanguageOpens) {
    platform::ui::testing::expectTemplatesServeProgram(tbprofile::profileDialogs());
}

// {0-2, 27} gives the AT token plus HTD 8M by name, and 0-29 gives both material tokens. Both last
// cases have every section outside 30-33 set, so they give nullopt whatever STD holds.
TEST(TimingSectionList, GroupsBecomeTokensAndSingleSectionsTheirNames) {
    struct Case {
        Flags flags;
        const char* list; // nullptr: the all-sections case
    };
    for (const Case& c :
         {Case{set({{0, 0}}), "AT-5 "}, Case{set({{0, 2}, {27, 27}}), "AT,HTD 8M "},
          Case{set({{0, 9}}), "POLYURETHAN "}, Case{set({{0, 29}}), "POLYURETHAN,CHLOROPRENE "},
          Case{set({{10, 29}, {30, 30}}), "CHLOROPRENE "},
          Case{set({{3, 6}, {8, 8}, {10, 14}, {16, 16}, {30, 33}, {35, 35}}), "ZRM,ZRP-XL,VELTA,5M-HP,STD,14M-HL "},
          Case{set({{0, 29}, {34, 35}}), nullptr}, Case{set({{0, 35}}), nullptr}}) {
        const std::optional<std::string> list = tbprofile::sectionList(c.flags);
        if (c.list) {
            ASSERT_TRUE(list);
            EXPECT_EQ(*list, c.list);
        } else {
            // The streamed message is evaluated only when the check fails, which is exactly when
            // list holds a value to print.
            EXPECT_FALSE(list) << *list;
        }
    }
}

// Builds an exchange table row by row. slot() returns the first row with that name, or a zeroed
// row when none matches.
class TimingSlots : public ::testing::Test {
protected:
    // The row starts zeroed and the name copy stops one byte short of Kurz, so Kurz stays
    // terminated even for a long name.
    void add(const char* name, double value, char status, const char* text = "old") {
        DLL6Variable slot{};
        std::strncpy(slot.Kurz, name, sizeof slot.Kurz - 1);
        std::strcpy(slot.Text, text);
        slot.Wert = value;
        slot.Status = status;
        table.push_back(slot);
    }
    const DLL6Variable& slot(const char* name) {
        for (const DLL6Variable& s : table)
            if (name == std::string(s.Kurz))
                return s;
        static DLL6Variable none{};
        return none;
    }
    std::vector<DLL6Variable> table;
};

// A list of chosen sections clears the choices that depended on the former sections; choosing every section
// (STD aside) keeps them.
TEST_F(TimingSlots, AListClearsTheChoicesThatDependOnTheSectionsAndALongOneIsSplit) {
    // Three runs. All sections, and all but STD, take the nullopt branch, so every is true for
    // both; the third leaves 29 unset and writes a list. The three flags tested are enough to tell
    // these cases apart.
    for (const Flags& flags :
         {set({{0, 35}}), set({{0, 29}, {34, 35}}),
          set({{0, 1}, {3, 5}, {7, 8}, {10, 12}, {15, 16}, {19, 20}, {25, 26}, {30, 31}, {34, 34}})}) {
        const bool every = flags[0] && flags[29] && flags[34];
        table.clear();
        add("x", 5, 2);
        for (const char* name :
             {"TypRN", "TypR1", "dw1gm", "dw2gm", "rbtab", "z1fix", "z2fix", "dw1e", "dw2e", "rbval"})
            add(name, 9, 2);
        // riemt lands at row 11, after x and the ten named rows, and its 35 followers are all
        // named f. Flags are found by position from riemt, not by name, so table[11+k] holds
        // section k.
        add("riemt", 0, 0);
        for (int k = 1; k < 36; ++k)
            add("f", 0, 0);
        common::InPlaceWriter writer(table);
        dialogs::plain::ExchangeSlots vars(table, writer);
        const tbprofile::ProfileSlots at = tbprofile::findProfileSlots(vars);
        EXPECT_EQ(tbprofile::BuildSectionList(vars, at, flags), 1);
        EXPECT_EQ(std::string(slot("TypRN").Text) == "POLYURETHANE + CHLOROPRENE", every);
        for (const char* name : {"dw1gm", "dw2gm", "rbtab"}) {
            EXPECT_EQ(std::string(slot(name).Text), every ? "old" : "") << name;
            EXPECT_EQ(slot(name).Status, 2);
        }
        for (const char* name : {"z1fix", "z2fix", "dw1e", "dw2e", "rbval"}) {
            EXPECT_EQ(slot(name).Status, every ? 2 : 0) << name;
            EXPECT_EQ(slot(name).Wert, every ? 9.0 : 0.0) << name;
        }
        for (int k = 0; k < 36; ++k)
            EXPECT_EQ(table[11 + static_cast<size_t>(k)].Wert, flags[static_cast<size_t>(k)]) << k;
        // Reading the written rows back must give the same flags, and x, which sits before every
        // found slot, must keep its 5.
        EXPECT_EQ(tbprofile::LoadProfileFlags(vars, at), flags);
        EXPECT_EQ(slot("x").Wert, 5.0);
    }
    // The second list: longer than 64 characters, continued in TypR1.
    const std::string whole = std::string(slot("TypRN").Text) + slot("TypR1").Text;
    // After the loop the table holds the third run. Its list is longer than 64 characters, so
    // TypRN holds exactly 64 and TypR1 the rest.
    EXPECT_EQ(std::string(slot("TypRN").Text).size(), 64u);
    EXPECT_EQ(
        whole,
        "AT-5,AT-10,T-2.5,T-5,T-10,ZRP-MXL,ZRP-XL,2M,3M,5M,3M-HP,5M-HP,ZR-MXL,ZR-XL,HTD 3M,HTD 5M,S-3M,S-5M,8M-HL ");
}

// Without riemt every section slot is nullopt. The flags read back as all zero and x and y keep
// their values, yet TypRN is still written because it is found on its own.
TEST_F(TimingSlots, WithoutRiemtNoOtherSlotTakesTheFlags) {
    add("x", 5, 2);
    add("TypRN", 0, 2);
    add("y", 7, 2);
    common::InPlaceWriter writer(table);
    dialogs::plain::ExchangeSlots vars(table, writer);
    const tbprofile::ProfileSlots at = tbprofile::findProfileSlots(vars);
    EXPECT_EQ(tbprofile::LoadProfileFlags(vars, at), Flags{});
    tbprofile::BuildSectionList(vars, at, set({{0, 0}}));
    EXPECT_EQ(slot("x").Wert, 5.0);
    EXPECT_EQ(slot("y").Wert, 7.0);
    EXPECT_STREQ(slot("TypRN").Text, "AT-5 ");
}

class TimingRun : public dialogs::plain::testing::ProgramRun {
protected:
    // BEARB's status decides whether boxes 34 and 35 show. riemt starts at 0 and is followed by f1
    // to f35, of which only f35 (section 35) starts at 1.
    static std::vector<Var> form(char bearbStatus) {
        std::vector<Var> vars{{"BEARB", 0, bearbStatus}, {"TypRN", 0, 2, "alt"}, {"TypR1", 0, 2, "alt"},
                              {"dw1gm", 0, 2, "X"},      {"rbval", 25, 2},       {"riemt", 0}};
        for (int k = 1; k < 36; ++k)
            vars.push_back({"f" + std::to_string(k), k == 35 ? 1.0 : 0.0});
        return vars;
    }
};

// For each language the script checks AT and HTD with their plus buttons, unchecks HTD 8M (box 27)
// and presses OK. BEARB status 2 hides the HL boxes, yet the preset 14M-HL flag is still listed
// and written.
TEST_F(TimingRun, OkWritesTheListInEveryLanguageAndHiddenSectionsKeepTheirFlags) {
    install("tbprofile");
    for (const auto& [language, prefix] :
         std::vector<std::pair<double, std::string>>{{40, ""}, {30, "EN_"}, {36, "FR_"}, {109, "ES_"}, {112, "SW_"}}) {
        SCOPED_TRACE(prefix);
        fillTable(form(2), language);
        const platform::ChainRun result =
            run("tbprofile", "dialog " + prefix + "RIEMEN_EINGABE\n" +
                                 captures.captureLine("tbprofile_" + prefix + "RIEMEN_EINGABE.png") +
                                 scriptLine("click", ids::kAtPlus) + scriptLine("click", ids::kHtdPlus) +
                                 scriptLine("check", ids::kFirstBox + 27, "0") + scriptLine("click", ids::kOk));
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
        EXPECT_EQ(text("TypRN"), "AT,HTD 3M,HTD 5M,HTD 14M,HTD 20M,14M-HL ");
        EXPECT_EQ(text("TypR1"), "");
        // riemt is section 0, set by the AT row.
        EXPECT_EQ(slot("riemt").Wert, 1.0);
        EXPECT_EQ(slot("f35").Wert, 1.0); // hidden, still checked
        EXPECT_EQ(text("dw1gm"), "");
        // rbval drops to status 0 because a list was written, not the all-sections case.
        EXPECT_EQ(slot("rbval").Status, 0);
        KALDOR_DLL6_Intern_DelVar();
    }
}

// BEARB status 1 shows the HL boxes. The all row's minus clears 0-9 and 19-33 and box 35 is
// unchecked, so nothing is checked and OK is refused. The script then clicks control 2, and only
// languages with a message get a message box line.
TEST_F(TimingRun, RefusalCancelAndOutsideAHost) {
    install("tbprofile");
    struct Case {
        double language;
        const char* prefix;
        const char* message; // "" for none
    };
    for (const Case& c : {Case{40, "", "Mindestens 1 Riementyp mu\xC3\x9F gew\xC3\xA4hlt werden!"},
                          Case{36, "FR_", "Choisir au minimum un profil de courroie!"}, Case{109, "ES_", ""}}) {
        SCOPED_TRACE(c.prefix);
        std::filesystem::remove(dir / "ui.log");
        fillTable(form(1), c.language);
        const platform::ChainRun result = run(
            "tbprofile", std::string("dialog ") + c.prefix + "RIEMEN_EINGABE\n" +
                             scriptLine("click", ids::kAllPlus + 1) + scriptLine("check", ids::kFirstBox + 35, "0") +
                             scriptLine("click", ids::kOk) + "click 2\n" + (*c.message ? "messagebox ok\n" : ""));
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
        if (*c.message) {
            EXPECT_NE(file("ui.log").find(std::string("| ") + c.message + " -> "), std::string::npos) << file("ui.log");
        } else {
            EXPECT_EQ(file("ui.log").find("messagebox"), std::string::npos) << file("ui.log");
        }
        // After the refusal and the close nothing was written: TypRN, f35 and rbval keep their
        // starting values.
        EXPECT_EQ(text("TypRN"), "alt");
        EXPECT_EQ(slot("f35").Wert, 1.0);
        EXPECT_EQ(slot("rbval").Wert, 25.0);
        KALDOR_DLL6_Intern_DelVar();
    }
    // Outside a host the dialog shows and nothing is read or written.
    std::filesystem::remove(dir / "ui.log");
    // Outside a host the table is empty. The all row and OK end the dialog with 1, that becomes
    // the exit code, and the dialog still appears in the log.
    EXPECT_EQ(exitCode("tbprofile",
                       "dialog RIEMEN_EINGABE\n" + scriptLine("click", ids::kAllPlus) + scriptLine("click", ids::kOk)),
              1);
    EXPECT_NE(file("ui.log").find("dialog RIEMEN_EINGABE"), std::string::npos) << file("ui.log");
}

} // namespace
