// A small catalogue, drive data and an open protocol for the V-belt design tests.
#pragma once

#include "common/message_file.h"
#include "common/testing/recording_messages.h"
#include "engines/common/shell/design_context.h"
#include "engines/common/shell/inputs.h"
#include "platform/base/text_file.h"
#include "platform/base/text_mode_file.h"
#include "platform/testing/temp_dir.h"

#include <string>

namespace engines::testing {

// The five header lines ahead of the data lines; a file holding only these has no lines for
// SK_SPZ, which the broken-catalogue test relies on.
inline constexpr const char* kHeader = "h\r\nh\r\nh\r\nh\r\nh\r\n";

class DesignFixture {
public:
    // Loads the messages, creates RESULTAT (where the solutions file is written), opens a
    // truncated protocol and points the context at all three.
    DesignFixture() {
        common::LoadMessageFile(messages, std::filesystem::path(SUITE_SOURCE_DIR) / "data" / "messkeil.txt");
        std::filesystem::create_directories(dir.path() / "RESULTAT");
        protocolFile.open(dir / "riemen.log", platform::TextModeFile::Mode::Truncate).logIfFailed();
        context.protocol = &protocolFile;
        context.messages = &messages;
        context.programDirectory = dir.path();
        // SPZ and SPA pulleys with one and two grooves, narrow belt lengths.
        std::string pulleys = kHeader;
        // Each of the 13 SPZ diameters gets lines for 1, 2 and 3 grooves, 39 lines in all, with
        // two columns that grow with the groove count.
        for (const char* d : {"63", "71", "80", "90", "100", "112", "125", "140", "160", "180", "200", "224", "250"})
            for (int z = 1; z <= 3; ++z)
                pulleys += std::string("SK_SPZ ") + d + " " + std::to_string(z) + " 0 " + std::to_string(0.2 * z) +
                           " 14 " + std::to_string(10 + 2 * z) + "\r\n";
        // 11 SPA diameters times 3 groove counts gives 33 lines, written after the SPZ lines into
        // the same file.
        for (const char* d : {"90", "100", "112", "125", "140", "160", "180", "200", "224", "250", "280"})
            for (int z = 1; z <= 3; ++z)
                pulleys += std::string("SK_SPA ") + d + " " + std::to_string(z) + " 0 " + std::to_string(0.3 * z) +
                           " 19 " + std::to_string(14 + 3 * z) + "\r\n";
        dir.write("PREIS/SKD_SZ.DAT", pulleys);
        std::string belts = kHeader;
        // 11 SPZ lengths from 630 to 2000 and 10 SPA lengths from 800 to 2240 share one belt file.
        for (const char* l : {"630", "710", "800", "900", "1000", "1120", "1250", "1400", "1600", "1800", "2000"})
            belts += std::string("SK_SPZ ") + l + " 9.5\r\n";
        for (const char* l : {"800", "900", "1000", "1120", "1250", "1400", "1600", "1800", "2000", "2240"})
            belts += std::string("SK_SPA ") + l + " 12\r\n";
        dir.write("PREIS/SKD_R.DAT", belts);

        // 7457 W; with service factor 1.2 the design power is 8948.4 W.
        inputs.power = 10 * 745.7; // 10 hp in W
        inputs.speed1 = 1450;
        inputs.ratio = 2;
        inputs.serviceFactor = 1.2;
        inputs.c2Min = 1.0;
        inputs.c2Max = 1.8;
        // The driven speed must fall in 600..850 1/min, around the nominal 1450 / 2 = 725.
        inputs.speed2Min = 600;
        inputs.speed2Max = 850;
        inputs.laufz = 25000;
        inputs.standardPulleysOnly = 1;
        inputs.standardLengthsOnly = 1;
        // Only sections 0 (SPZ) and 1 (SPA) are selected, the two the catalogue holds.
        inputs.sectionFlags[0] = 1;
        inputs.sectionFlags[1] = 1;
    }

    // Closes the protocol before reading it so that everything written is in the file; value()
    // throws if the file cannot be read.
    std::string protocolText() {
        protocolFile.close();
        return platform::readFileBytes(dir / "riemen.log").value();
    }
    // An empty string when no solutions file was written.
    std::string solutionsText() const {
        auto bytes = platform::readFileBytes(dir / "RESULTAT" / "RESKEIL.DAT");
        return bytes ? *bytes : std::string();
    }

    platform::testing::TempDir dir;
    common::MessageFile messages;
    platform::TextModeFile protocolFile;
    DesignContext context;
    VBeltInputs inputs;
    common::testing::RecordingMessages shown;
};

} // namespace engines::testing
