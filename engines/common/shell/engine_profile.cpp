// The tables of differences of the three engines.
#include "engines/common/shell/engine_profile.h"

#include "platform/base/string_table.h"

namespace engines {

namespace lang = platform::language;

const EngineProfile& engineProfile(EngineKind kind) {
    static const EngineProfile vbelt{
        EngineKind::VBelt,
        LanguageVariant::ThirtyBecomesThirtyOne,
        {"messkeil.txt", "en_messk.txt", "fr_messk.txt", "es_messk.txt", "se_messk.txt", "en_messk.txt"},
        {"riemen.log", "FORMULAR\\ERGEBNIS.TXT", "RESULTAT\\RESKEIL.DAT"},
        "RESULTAT\\RESKEIL.DAT",
        "vbtable.exe",
        "anzeig.exe"};
    static const EngineProfile ribbed{
        EngineKind::Ribbed,
        LanguageVariant::Plain,
        {"messripp.txt", "en_messr.txt", "fr_messr.txt", "es_messr.txt", "sw_messr.txt", "en_messr.txt"},
        {"riemen.log", "FORMULAR\\ERGEBNIS.TXT", "RESULTAT\\RESRIPP.DAT"},
        "RESULTAT\\RESRIPP.DAT",
        "ribbedresults.exe",
        "anzeig.exe"};
    static const EngineProfile timing{
        EngineKind::Timing,
        LanguageVariant::Plain,
        {"messzahn.txt", "en_messz.txt", "fr_messz.txt", "es_messz.txt", "sw_messz.txt", "messzahn.txt"},
        {"zahn.log"},
        "RESULTAT\\RESZAHN.DAT",
        "tbtable.exe",
        "protokol.exe"};
    switch (kind) {
    case EngineKind::VBelt:
        return vbelt;
    case EngineKind::Ribbed:
        return ribbed;
    case EngineKind::Timing:
        break;
    }
    return timing;
}

int GetLanguageCode(const DLL6Variable* table, int count, LanguageVariant variant) {
    if (!table || count < 0 || count > kVarxchMaxVariables)
        return 0;
    const int code = static_cast<int>(table[count].Wert);
    if (variant == LanguageVariant::ThirtyBecomesThirtyOne && code == lang::kEnglish)
        return lang::kEnglish + 1;
    return code;
}

std::string messageFileName(const EngineProfile& profile, int languageCode) {
    const MessageFileNames& names = profile.messageFiles;
    const bool englishToo31 = profile.languageVariant == LanguageVariant::ThirtyBecomesThirtyOne;
    switch (languageCode) {
    case lang::kForm:
    case lang::kGerman:
        return names.german;
    case lang::kEnglish:
        return names.english;
    case lang::kFrench:
        return names.french;
    case lang::kSpanish:
        return names.spanish;
    case lang::kSwedish:
        return names.swedish;
    default:
        break;
    }
    if (englishToo31 && languageCode == lang::kEnglish + 1)
        return names.english;
    return names.other;
}

namespace {

// The names of one dialog's language variants.
struct VariantNames {
    const char* german; // also for unknown codes
    const char* english;
    const char* french;
    const char* spanish;
    const char* swedish;
};

std::string variantName(const EngineProfile& profile, int languageCode, const VariantNames& names) {
    const bool englishToo31 = profile.languageVariant == LanguageVariant::ThirtyBecomesThirtyOne;
    if (languageCode == lang::kEnglish || (englishToo31 && languageCode == lang::kEnglish + 1))
        return names.english;
    if (languageCode == lang::kFrench)
        return names.french;
    if (languageCode == lang::kSpanish)
        return names.spanish;
    if (languageCode == lang::kSwedish)
        return names.swedish;
    return names.german;
}

} // namespace

std::string newCalcDialogName(const EngineProfile& profile, int languageCode) {
    return variantName(profile, languageCode,
                       {"DIALOG_NEW_CALC", "DIALOG_E_NEW_CALC", "DIALOG_F_NEW_CALC", "DIALOG_ES_NEW_CALC",
                        "DIALOG_SW_NEW_CALC"});
}

std::string waitDialogName(const EngineProfile& profile, int languageCode) {
    return variantName(profile, languageCode, {"WARTEN", "EN_WARTEN", "FR_WARTEN", "ES_WARTEN", "SW_WARTEN"});
}

std::string resultsTableCommand(const EngineProfile& profile, bool updateMode) {
    std::string command = profile.resultsTableCommand;
    if (updateMode)
        command += " Update";
    return command;
}

} // namespace engines
