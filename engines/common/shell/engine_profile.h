// What sets the three design engines apart: one table per engine, read by the shared shell.
#pragma once

#include "platform/varxch/varxch.h"

#include <string>
#include <vector>

namespace engines {

enum class EngineKind { VBelt, Ribbed, Timing };

// How GetLanguageCode treats the code 30.
enum class LanguageVariant {
    ThirtyBecomesThirtyOne, // the V-belt engine
    Plain                   // the ribbed and timing engines
};

// The message files of one engine, by language.
struct MessageFileNames {
    const char* german;  // codes 0 and 40
    const char* english; // 30 (and 31 for the V-belt engine)
    const char* french;  // 36
    const char* spanish; // 109
    const char* swedish; // 112
    const char* other;   // any other code
};

struct EngineProfile {
    EngineKind kind;
    LanguageVariant languageVariant;
    MessageFileNames messageFiles;
    std::vector<const char*> filesDeletedAtStart;
    const char* solutionsFile;      // emptied before the design
    const char* resultsTableCommand; // " Update" is appended in update mode
    const char* protocolViewer;     // program that shows riemen.log
};

const EngineProfile& engineProfile(EngineKind kind);

// The value of slot `count` (SD_01) truncated to an integer, with the V-belt variant turning 30 into 31.
// 0 when there is no table.
int GetLanguageCode(const DLL6Variable* table, int count, LanguageVariant variant);

// The message file of the engine for the language code.
std::string messageFileName(const EngineProfile& profile, int languageCode);

// The no-solution dialog template for the language code ("DIALOG_E_NEW_CALC", ...).
std::string newCalcDialogName(const EngineProfile& profile, int languageCode);

// The wait dialog template for the language code: "WARTEN" in German and for unknown codes, else "EN_WARTEN",
// "FR_WARTEN", "ES_WARTEN", "SW_WARTEN" (codes read as for the no-solution dialog).
std::string waitDialogName(const EngineProfile& profile, int languageCode);

// The command that starts the results table, with " Update" in update mode.
std::string resultsTableCommand(const EngineProfile& profile, bool updateMode);

} // namespace engines
