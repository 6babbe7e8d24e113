// The text of a language code among the suite's five languages.
#include "common/language_texts.h"

#include "common/language.h"

namespace common {

const char* chooseText(int languageCode, const LanguageTexts& texts) {
    namespace lang = platform::language;
    const LanguageTable table({{{lang::kForm, lang::kGerman}, texts.german},
                               {{lang::kFrench}, texts.french},
                               {{lang::kSpanish}, texts.spanish},
                               {{lang::kSwedish}, texts.swedish}},
                              texts.english);
    return table.choose(languageCode);
}

} // namespace common
