// User-library calls on a real exchange table with the test library libcalc.so: call texts, the call, its
// refusals and messages, and the libraries of KSDLL.ini.
#include "host/data/user_libraries.h"

#include "common/testing/recording_messages.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "platform/testing/temp_dir.h"
#include "platform/varxch/varxch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using host::ObjNr;

// Library, function and parameter are each taken from their own delimiters, '/', '<' '>' and '"'.
// A part whose closing delimiter is missing stays empty: in "/calc.dll <Run> \"x" only the
// function is found. In "> Run < /a/b/" the brackets are reversed, so no function is found, and
// the first pair of slashes gives "a".
TEST(CallText, PartsAreFoundByTheirOwnDelimitersInAnyOrder) {
    struct Case {
        const char* text;
        const char* library;
        const char* function;
        const char* parameter;
    };
    for (const Case& c : {
             Case{"/calc.dll/ <Run> \"a b\"", "calc.dll", "Run", "a b"},
             Case{"\"a b\" <Run> /calc.dll/", "calc.dll", "Run", "a b"},
             Case{"<Run>/calc.dll/\"\"", "calc.dll", "Run", ""},
             Case{"/calc.dll/ \"x\"", "calc.dll", "", "x"},
             Case{"/calc.dll <Run> \"x", "", "Run", ""},
             Case{"> Run < /a/b/", "a", "", ""},
             Case{"", "", "", ""},
         }) {
        SCOPED_TRACE(c.text);
        const host::DllAufruf call(c.text);
        EXPECT_EQ(call.library, c.library);
        EXPECT_EQ(call.function, c.function);
        EXPECT_EQ(call.parameter, c.parameter);
    }
}

// When either delimiter is missing, ExtractBetween returns 0 and does not touch out. Empty
// brackets still return 1 and write an empty string.
TEST(CallText, ExtractBetweenLeavesTheOutputWhenADelimiterIsMissing) {
    std::string out = "kept";
    EXPECT_EQ(host::ExtractBetween("no brackets", out, '<', '>'), 0);
    EXPECT_EQ(host::ExtractBetween("only <open", out, '<', '>'), 0);
    EXPECT_EQ(out, "kept");
    EXPECT_EQ(host::ExtractBetween("x <> y", out, '<', '>'), 1);
    EXPECT_EQ(out, "");
}

class UserLibraries : public ::testing::Test {
protected:
    UserLibraries() {
        document.createFormKlassen();
        document.settings.DllOrdner = libraryDir.string();
        fs::create_directories(libraryDir);
        fs::copy_file(fs::path(SUITE_TEST_BIN_DIR) / "libcalc.so", libraryDir / "libcalc.so");
        host::FormBuilder form(document.store, document.tables);
        form.header(100, "V1");
        for (const char* kurz : {"x", "param"}) {
            const ObjNr variable = form.variable({.Name = kurz, .Kurz = kurz, .wert = 20.0});
            form.place(variable, {});
            values.push_back(document.store.FindObjekt(document.tables.VarWert, 0, "VarObj",
                                                       host::FieldValue(variable)));
        }
    }
    // Closes the exchange after every test, including the one that opens it itself to act as a
    // running program, so no test starts with it open.
    void TearDown() override {
        KALDOR_DLL6_Done();
        KALDOR_DLL6_Intern_DelVar();
    }

    // Reads the Wert field of the i-th recorded value record; returns 0 if the read fails.
    double wert(int i) {
        double w = 0;
        document.store.getDouble(document.tables.VarWert, values[i], "Wert", w);
        return w;
    }
    // Reads the text of the placement that shows the i-th value record.
    std::string placedText(int i) {
        const ObjNr p = document.store.FindObjekt(document.tables.Plazierung, 0, "WertObj", host::FieldValue(values[i]));
        std::string text;
        document.store.getText(document.tables.Plazierung, p, "Inhalt", text);
        return text;
    }

    platform::testing::TempDir dir;
    fs::path libraryDir = dir / "DLL";
    host::FormDocument document;
    host::CurrentFormDocument current{document};
    common::testing::RecordingMessages messages;
    std::vector<ObjNr> values;
};

// Run maps x to 2x + 1, so 20 becomes 41, and writes the parameter text "a b" into the "param"
// placement. After the call the exchange is closed again.
TEST_F(UserLibraries, TheFunctionComputesOnTheFormsValues) {
    EXPECT_EQ(host::CallUserDllSpec("/calc.dll/ <Run> \"a b\""), 1);
    EXPECT_EQ(wert(0), 41.0);
    EXPECT_EQ(placedText(1), "a b");
    EXPECT_FALSE(KALDOR_DLL6_Working());
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().front();

    // Names are tried as written, ignoring case, and as stem.so / libstem.so.
    for (const char* name : {"libcalc.so", "LIBCALC.SO", "calc", "Calc.DLL"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(host::CallUserDll(host::DllAufruf("/" + std::string(name) + "/ <AddOne>")), 1);
    }
    EXPECT_EQ(wert(0), 45.0);
    EXPECT_TRUE(messages.shown.empty());
}

// The function written in C reports the directory it runs in: the library's folder, only for the call.
TEST_F(UserLibraries, TheLibraryRunsInItsOwnFolder) {
    // The current directory is recorded so both calls can be checked for restoring it, on success
    // and after a missing function.
    const fs::path before = fs::current_path();
    EXPECT_EQ(host::CallUserDllSpec("/libcalc.so/ <Where>"), 1);
    EXPECT_EQ(placedText(1), fs::canonical(libraryDir).string());
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().front();
    EXPECT_EQ(host::CallUserDllSpec("/libcalc.so/ <Missing>"), 0);
    EXPECT_EQ(fs::current_path(), before) << "also after a failed call";
}

// Every failure returns 0, shows one message, leaves x at 20 and closes the exchange. The cases
// are a missing function name, an unknown function and a missing library. A path leaving the
// library folder is refused with "Error Load DLL", as is a symlink whose target lies outside that
// folder. CallUserDllSpec shows its message without a caption, while CallUserDll shows it with a
// caption.
TEST_F(UserLibraries, FailedCallsKeepTheValuesAndCloseTheExchange) {
    fs::create_directories(dir / "outside");
    fs::copy_file(libraryDir / "libcalc.so", dir / "outside" / "libother.so");
    fs::create_symlink(dir / "outside" / "libother.so", libraryDir / "liblinked.so");
    struct Case {
        std::string text;
        std::string message;
    };
    for (const Case& c : {
             Case{"/calc.dll/ \"no function\"", "Error Run Function DLL"},
             Case{"/calc.dll/ <Missing>", "Error Run Function DLL"},
             Case{"/missing.dll/ <Run>", "Error Load DLL"},
             Case{"/../outside/libother.so/ <Run>", "Error Load DLL"},
             Case{"/../calc.so/ <Run>", "Error Load DLL"},
             Case{"/linked/ <Run>", "Error Load DLL"},
             Case{"<Run>", "Error Load DLL"},
         }) {
        SCOPED_TRACE(c.text);
        messages.shown.clear();
        EXPECT_EQ(host::CallUserDllSpec(c.text), 0);
        ASSERT_EQ(messages.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(messages.shown.front().caption, std::nullopt);
        EXPECT_EQ(wert(0), 20.0);
        EXPECT_FALSE(KALDOR_DLL6_Working());

        messages.shown.clear();
        EXPECT_EQ(host::CallUserDll(host::DllAufruf(c.text)), 0);
        ASSERT_EQ(messages.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(messages.shown.front().caption, std::optional<std::string>("ZERVOLAN"));
    }
}

// While the exchange is already open the call is refused with a message mentioning "running", x
// stays at 20, and the open exchange is not closed.
TEST_F(UserLibraries, ACallWhileAProgramRunsIsRefused) {
    int count = 0;
    KALDOR_Init_DLL6(&count); // the exchange of a running program
    ASSERT_TRUE(KALDOR_DLL6_Working());
    EXPECT_EQ(host::CallUserDllSpec("/calc.dll/ <Run> \"x\""), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown.front().text.find("running"), std::string::npos);
    EXPECT_EQ(wert(0), 20.0);
    EXPECT_TRUE(KALDOR_DLL6_Working()); // the running program's exchange stays open
}

// KSDLL.ini lists one library per line, and lines starting with '#' and blank lines are skipped. A
// missing file loads nothing and shows no message. A library that fails to load is reported with
// its full path in the library folder. An entry with a path is refused. Only the first 18 are
// loaded, and one message names the rest.
TEST_F(UserLibraries, TheListOfKsdllIni) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        int loaded;
        std::vector<std::string> messages;
    };
    std::string twenty;
    for (int i = 0; i < 20; ++i)
        twenty += i < 18 ? "calc\n" : "extra" + std::to_string(i) + "\n";
    const std::string missingPath = (fs::canonical(libraryDir) / "nothere.dll").string();
    for (const Case& c : {
             Case{"missing file", std::nullopt, 0, {}},
             Case{"only comments", "# libraries\n#calc\n\n", 0, {}},
             Case{"one good, one missing", "calc.dll\r\nnothere.dll\r\n", 1, {"Error Load DLL: " + missingPath}},
             Case{"a path is refused", "../DLL/libcalc.so\n", 0,
                  {"Error Load DLL: " + (fs::canonical(libraryDir) / "../DLL/libcalc.so").string()}},
             Case{"more than 18", twenty, 18,
                  {"Only 18 libraries of KSDLL.ini are loaded; not loaded: extra18, extra19"}},
         }) {
        SCOPED_TRACE(c.name);
        platform::testing::TempDir programDir;
        if (c.file)
            programDir.write("KSDLL.ini", *c.file);
        messages.shown.clear();
        host::LoadedLibraries libraries;
        EXPECT_EQ(libraries.LoadDllList(programDir.path()), c.loaded);
        EXPECT_EQ(messages.texts(), c.messages);
    }
}

} // namespace
