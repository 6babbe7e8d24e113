// The changed-elsewhere question speaks the form's language and names the file.
#include "host/shell/program/changed_elsewhere_question.h"

#include "platform/base/language_codes.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(ChangedElsewhereQuestion, SpeaksTheFormsLanguageAndNamesTheFile) {
    struct Case {
        int language;
        const char* opening;
        const char* yes;
    };
    const Case cases[] = {
        {platform::language::kEnglish, "The file /f/A.DLP was changed by someone else", "Yes: overwrite"},
        {platform::language::kGerman, "Die Datei /f/A.DLP wurde von jemand anderem ge\xe4ndert", "Ja: mit dieser"},
        {platform::language::kFrench, "Le fichier /f/A.DLP a \xe9t\xe9 modifi\xe9", "Oui : le remplacer"},
        {platform::language::kSpanish, "Otra persona ha modificado el fichero /f/A.DLP", "S\xed: sobrescribirlo"},
        {platform::language::kSwedish, "Filen /f/A.DLP har \xe4ndrats", "Ja: skriv \xf6ver"},
        {55, "The file /f/A.DLP was changed", "Yes: overwrite"}, // Italian has no text of its own
    };
    for (const Case& c : cases) {
        const std::string question = changedElsewhereQuestion(c.language, "/f/A.DLP");
        EXPECT_EQ(question.rfind(c.opening, 0), 0u) << c.language << ": " << question;
        EXPECT_NE(question.find(c.yes), std::string::npos) << c.language << ": " << question;
    }
    // A path holding a percent sign is named as it stands.
    EXPECT_NE(changedElsewhereQuestion(platform::language::kGerman, "/f/100%s.DLP").find("/f/100%s.DLP"),
              std::string::npos);
}

} // namespace
} // namespace host
