// Language codes and the per-engine choices that follow from them.
#include "engines/common/shell/engine_profile.h"

#include <gtest/gtest.h>

namespace engines {
namespace {

// Each case pairs an engine and a language code with the message file and the new-calculation
// dialog that follow from them.
TEST(EngineProfile, MessageFilesAndDialogsByLanguage) {
    struct Case {
        EngineKind engine;
        int language;
        const char* file;
        const char* dialog;
    } cases[] = {
        {EngineKind::VBelt, 0, "messkeil.txt", "DIALOG_NEW_CALC"},
        {EngineKind::VBelt, 31, "en_messk.txt", "DIALOG_E_NEW_CALC"},
        {EngineKind::VBelt, 7, "en_messk.txt", "DIALOG_NEW_CALC"},
        {EngineKind::VBelt, 112, "se_messk.txt", "DIALOG_SW_NEW_CALC"},
        {EngineKind::Ribbed, 31, "en_messr.txt", "DIALOG_NEW_CALC"},
        {EngineKind::Ribbed, 112, "sw_messr.txt", "DIALOG_SW_NEW_CALC"},
        {EngineKind::Timing, 7, "messzahn.txt", "DIALOG_NEW_CALC"},
        {EngineKind::Timing, 36, "fr_messz.txt", "DIALOG_F_NEW_CALC"},
        {EngineKind::Timing, 109, "es_messz.txt", "DIALOG_ES_NEW_CALC"},
    };
    for (const Case& c : cases) {
        // The same code can lead to different files: 7 gives en_messk.txt for the V-belt engine
        // but messzahn.txt for the timing engine.
        EXPECT_EQ(messageFileName(engineProfile(c.engine), c.language), c.file) << c.language;
        // Dialog names do not follow the file names: 31 picks DIALOG_E_NEW_CALC for the V-belt
        // engine but DIALOG_NEW_CALC for the ribbed one.
        EXPECT_EQ(newCalcDialogName(engineProfile(c.engine), c.language), c.dialog) << c.language;
    }
}

// Update mode appends " Update" to the engine's results program; without it the bare program name
// is returned.
TEST(EngineProfile, ResultsTableCommandInUpdateMode) {
    EXPECT_EQ(resultsTableCommand(engineProfile(EngineKind::VBelt), false), "vbtable.exe");
    EXPECT_EQ(resultsTableCommand(engineProfile(EngineKind::Ribbed), true), "ribbedresults.exe Update");
    EXPECT_EQ(resultsTableCommand(engineProfile(EngineKind::Timing), true), "tbtable.exe Update");
}

} // namespace
} // namespace engines
