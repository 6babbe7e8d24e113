// A working directory for design runs: PREIS files, RESULTAT, the protocol and the ribbed message file.
#pragma once

#include "common/testing/recording_messages.h"
#include "engines/common/shell/design_context.h"
#include "engines/common/shell/inputs.h"
#include "engines/common/shell/protocol.h"
#include "engines/common/solutions/solution_file.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace engines::testing {

// Each test gets its own temporary directory. SetUp creates RESULTAT for the solutions file, loads
// the ribbed message file from the source tree and opens the protocol truncated. The context then
// points at this fixture's own protocol and messages members.
class RibbedDesignFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "RESULTAT");
        ASSERT_EQ(common::LoadMessageFile(messages, std::filesystem::path(SUITE_SOURCE_DIR) / "data" / "messripp.txt"),
                  0);
        ASSERT_TRUE(protocol.open(dir / "riemen.log", platform::TextModeFile::Mode::Truncate).ok());
        context.protocol = &protocol;
        context.messages = &messages;
        context.programDirectory = dir.path();
    }

    // Five header lines, then the given lines.
    void writePreis(const std::string& name, const std::string& lines) {
        // The header lines end in CRLF, while tests usually pass their data lines with plain LF.
        dir.write("PREIS/" + name, "h1\r\nh2\r\nh3\r\nh4\r\nh5\r\n" + lines);
    }
    // std::filesystem::copy_file throws when the target exists by default. So call this at most
    // once per test, and not after writePreis has written any of these three names.
    void copyDeliveredPreis() {
        for (const char* name : {"RIPP_SZ.DAT", "RIPP_ST.DAT", "RIPP_R.DAT"}) {
            std::filesystem::create_directories(dir.path() / "PREIS");
            std::filesystem::copy_file(std::filesystem::path(SUITE_SOURCE_DIR) / "data" / "PREIS" / name,
                                       dir.path() / "PREIS" / name);
        }
    }

    // Drive data that every test changes where it matters: 1 kW at 1450 1/min, ratio 2, service factor 1.2.
    static RibbedInputs baseInputs() {
        // The status 2 on power, speed 1 and ratio marks them as given. The service-factor band
        // 0..100 and the ratio band 0.5..10 are wide, so neither refuses a drive unless a test
        // narrows it.
        RibbedInputs in;
        in.power = 1000;
        in.powerStatus = 2;
        in.speed1 = 1450;
        in.speed1Status = 2;
        in.ratio = 2;
        in.ratioStatus = 2;
        in.serviceFactor = 1.2;
        in.c2Min = 0;
        in.c2Max = 100;
        in.ratioMin = 0.5;
        in.ratioMax = 10;
        in.laufz = 25000;
        return in;
    }

    std::vector<RibbedSolution> solutions() {
        // A missing or unreadable solutions file reads as no solutions instead of failing the
        // test.
        auto read = readRibbedSolutions(dir / "RESULTAT" / "RESRIPP.DAT");
        return read.ok() ? read.value() : std::vector<RibbedSolution>{};
    }
    std::string protocolText() {
        // The protocol is closed before reading so its text is complete. Nothing more can be
        // written to it in the same test.
        protocol.close();
        auto read = platform::readFileBytes(dir / "riemen.log");
        std::string text = read.ok() ? read.value() : std::string();
        // Carriage returns are stripped so expectations can use "\n".
        std::erase(text, '\r');
        return text;
    }

    platform::testing::TempDir dir;
    common::testing::RecordingMessages shown;
    common::MessageFile messages;
    platform::TextModeFile protocol;
    DesignContext context;
    // Both solutionCount and counts add up across design calls, so tests that design more than
    // once reset them.
    int solutionCount = 0;
    RejectionCounts counts{};
};

} // namespace engines::testing
