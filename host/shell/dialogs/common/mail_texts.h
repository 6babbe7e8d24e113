// What the mail commands tell the user when a mail cannot go out, in the form's language, and the box they tell
// it in.
#pragma once

#include <string>

namespace host {

// `text` in an error box captioned "ZERVOLAN".
void tellMailFailure(const std::string& text);

// No mail program is there to take the mail; says what to do.
std::string noMailProgramText(int formLanguage);

// The mail program ended failing; `detail` is the system's word for it (an exit code).
std::string mailNotSentText(int formLanguage, const std::string& detail);

// The program `program` the mail needs is not in the folder `folder`; says what to do.
std::string programNotInstalledText(int formLanguage, const std::string& program, const std::string& folder);

// The converter `program` did not take over the pages in time.
std::string pagesNotTakenText(int formLanguage, const std::string& program);

} // namespace host
