// One message in the suite's five languages, and the text of a language code.
#pragma once

namespace common {

// The texts or formats of one message (Windows-1252 bytes).
struct LanguageTexts {
    const char* german;
    const char* english;
    const char* french;
    const char* spanish;
    const char* swedish;
};

// The text of `languageCode`: German for German and for the form's own language (0), English for a code without
// a text of its own.
const char* chooseText(int languageCode, const LanguageTexts& texts);

} // namespace common
