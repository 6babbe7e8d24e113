// What sets the three design engines apart: one table per engine, read by the shared shell.
#pragma once

#include "common/language.h"

#include <string>
#include <vector>

namespace engines {

enum class EngineKind { VBelt, Ribbed, Timing };

struct EngineProfile {
    EngineKind kind;
    common::LanguageVariant languageVariant;
    common::LanguageTable messageFiles;
    common::LanguageTable newCalcDialogs; // the no-solution dialog templates
    common::LanguageTable waitDialogs;    // the wait dialog templates
    std::vector<const char*> filesDeletedAtStart;
    const char* solutionsFile;       // emptied before the design
    const char* resultsTableCommand; // " Update" is appended in update mode
    const char* protocolViewer;      // program that shows riemen.log
};

const EngineProfile& engineProfile(EngineKind kind);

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
