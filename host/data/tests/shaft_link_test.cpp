// The shaft program link with a stub program: a run that finishes, a form without a shaft file, a program that
// dies without finishing, a missing program, and the copy back.
#include "host/data/shaft_link.h"

#include "common/testing/recording_messages.h"
#include "host/data/program_calls.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "platform/testing/temp_dir.h"
#include "platform/varxch/varxch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class ShaftLink : public ::testing::Test {
protected:
    // One QCoreApplication serves the whole suite and is created only if none exists yet. argc and
    // argv are static because the application keeps using them after this function returns.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "host_data_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    // The program directory setting points at the temporary "program" folder, where stub() puts
    // the shaft program. Shaft files are written to "forms".
    ShaftLink() {
        document.createFormKlassen();
        document.settings.ProgrammVerzeichnis = programDir.string();
        host::FormBuilder form(document.store, document.tables);
        form.header(100, "V1");
        form.variable({.Name = "x", .Kurz = "x", .wert = 1.0});
        fs::create_directories(programDir);
        fs::create_directories(formDir);
    }
    // Calls the exchange library's done and clear functions after every test, so that state from
    // one run does not reach the next test's check of KALDOR_DLL6_Working.
    void TearDown() override {
        KALDOR_DLL6_Done();
        KALDOR_DLL6_Intern_DelVar();
    }

    void stub(const std::string& body) {
        // The stub is a shell script. Owner permissions make it runnable as the shaft program.
        const fs::path program = dir.write("program/duvizuza", "#!/bin/sh\n" + body);
        fs::permissions(program, fs::perms::owner_all);
    }
    static std::string read(const fs::path& path) {
        // Reads the whole file in binary form. A missing file gives an empty string.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    platform::testing::TempDir dir;
    fs::path programDir = dir / "program";
    fs::path formDir = dir / "forms";
    host::FormDocument document;
    host::CurrentFormDocument current{document};
    common::testing::RecordingMessages messages;
    host::ShaftProgramLink link;
};

TEST_F(ShaftLink, AFinishedRunCopiesTheShaftInAndBack) {
    dir.write("forms/belt.ASC", "shaft 1");
    // The stub works on the copy in its own directory, then says it is done.
    stub("[ \"$1 $2\" = \"Nur Berechnen\" ] || exit 1\necho ' calculated' >> WELLE/KELMO.ASC\ntouch duvizuza.don\n");
    // The stub runs only when its first two arguments are "Nur Berechnen". It appends to the
    // working copy in WELLE/KELMO.ASC and then creates duvizuza.don. The run returns 1 and must
    // remove the .don file again.
    EXPECT_EQ(link.RunShaftProgram(formDir.string(), "belt.dlp"), 1);
    EXPECT_FALSE(fs::exists(programDir / "duvizuza.don"));
    EXPECT_FALSE(KALDOR_DLL6_Working());
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().front();

    EXPECT_EQ(link.FetchShaftFile((formDir / "belt.dlp").string()), 1);
    // echo appends " calculated" and a newline directly after "shaft 1", so the fetched copy
    // proves the stub's edit came back.
    EXPECT_EQ(read(formDir / "belt.ASC"), "shaft 1 calculated\n");
}

TEST_F(ShaftLink, NoShaftFileStartsNothing) {
    stub("touch started\ntouch duvizuza.don\n");
    // Without belt.ASC the run returns 0. No "started" file appears, so the stub was never run.
    EXPECT_EQ(link.RunShaftProgram(formDir.string(), "belt.dlp"), 0);
    EXPECT_FALSE(fs::exists(programDir / "started"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ShaftLink, AProgramDyingUnfinishedEndsTheWaitAndTheNextStartWorks) {
    dir.write("forms/belt.ASC", "shaft");
    // The stub exits without creating duvizuza.don. The wait still ends with 0 and no message, and
    // the next start must work normally.
    stub("exit 3\n");
    EXPECT_EQ(link.RunShaftProgram(formDir.string(), "belt.dlp"), 0);
    EXPECT_FALSE(KALDOR_DLL6_Working());
    EXPECT_TRUE(messages.shown.empty());

    stub("touch duvizuza.don\n");
    EXPECT_EQ(link.RunShaftProgram(formDir.string(), "belt.dlp"), 1);
}

TEST_F(ShaftLink, AMissingProgramIsReportedOncePerRun) {
    dir.write("forms/belt.ASC", "shaft");
    EXPECT_EQ(link.RunShaftProgram(formDir.string(), "belt.dlp"), 0);
    EXPECT_EQ(link.RunShaftProgram(formDir.string(), "belt.dlp"), 0);
    // Both runs fail, but only the first shows the start error. The message names the program with
    // ".exe" and its arguments.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Fehler bei Start Programm '" + (programDir / "duvizuza.exe").string() + " Nur Berechnen' !");
    EXPECT_FALSE(KALDOR_DLL6_Working());
}

TEST_F(ShaftLink, FailedCopiesShowMessage277) {
    // No working copy to fetch.
    EXPECT_EQ(link.FetchShaftFile((formDir / "belt.dlp").string()), 0);
    // A working copy that cannot be written.
    dir.write("forms/belt.ASC", "shaft");
    // A directory occupies the working copy's path, so copying the shaft file in fails. Together
    // with the fetch above, this gives two copy messages with an empty caption.
    fs::create_directories(programDir / "WELLE" / "KELMO.ASC");
    stub("touch duvizuza.don\n");
    EXPECT_EQ(link.RunShaftProgram(formDir.string(), "belt.dlp"), 0);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>(2, "Error with copy of shaft file !")));
    EXPECT_EQ(messages.shown[0].caption, std::optional<std::string>(""));
}

TEST(CopyFileBlocks, CopiesEveryBlockUnchanged) {
    platform::testing::TempDir dir;
    // The sizes cover an empty file, exactly one 10240-byte block, and two full blocks plus a part
    // block. Because byte i is i * 7, a block written out of order or twice would not match.
    for (std::size_t size : {std::size_t{0}, std::size_t{10240}, std::size_t{25000}}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i * 7);
        const fs::path source = dir.write("source", bytes);
        EXPECT_EQ(host::CopyFileBlocks(source, dir / "target"), 1);
        std::ifstream in(dir / "target", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
    }
    // Both a missing source and a target in a missing directory return 0.
    EXPECT_EQ(host::CopyFileBlocks(dir / "missing", dir / "target2"), 0);
    EXPECT_EQ(host::CopyFileBlocks(dir / "source", dir / "no" / "target"), 0);
}

} // namespace
