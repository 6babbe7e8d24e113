// `CEmailSeitenDialog`: the pages of the open form chosen, written as metafiles and handed to the mail program
// "Wordmail.exe", which writes "vkoemail.doc" beside them when it has taken them over.
#pragma once

#include "host/draw/page_metafiles.h"
#include "platform/base/language_codes.h"
#include "platform/ui/dialog.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

inline constexpr const char* kWordmailProgram = "Wordmail.exe";
inline constexpr const char* kWordmailDoneFile = "vkoemail.doc";
inline constexpr int kEmailPageBoxes = 10; // the boxes of pages 1 .. 10

// The pages to send: every page 1 .. `pageCount` with "All", else the pages up to `pageCount` whose box
// is ticked (box k - 1 for page k), in ascending order.
std::vector<int> chooseEmailPages(bool all, int pageCount, const std::array<bool, 10>& ticked);

// `name` in `folder`: joined directly when the folder ends with a separator, else with one.
std::string joinEmailPath(const std::string& folder, const std::string& name);

// The mail program's argument: "[E%d]" for each page, the first preceded by the folder as joinEmailPath joins it
// ("<folder>/[E2][E4]"); empty without pages.
std::string makeEmailArgumentList(const std::string& folder, const std::vector<int>& pages);

struct EmailPagesRequest {
    std::filesystem::path programDirectory; // where the mail program lies
    std::filesystem::path folder;           // where the pages and the mail program's answer go
    // How long OK waits for the mail program's answer.
    std::chrono::milliseconds limit = std::chrono::minutes(2);
    // The form window the pages are framed by; without it each page is framed by its own size.
    std::optional<FormAnsichtGroesse> window;
    // The language of the messages.
    int formLanguage = platform::language::kEnglish;
};

// Whether the program `program` (a Windows-style name such as "<dir>/Wordmail.exe") is there to be started.
bool mailProgramInstalled(const std::filesystem::path& program);

// The dialog over `owner`: a box for each of the form's pages up to ten, none ticked, "All" chosen. OK writes the
// chosen pages as "E%d.EMF" into the folder, starts the mail program with the argument list and waits, serving
// events, until its answer file can be read and written: then the dialog ends (1). Cancel ends it (0), also while
// it waits. A page that cannot be written, a mail program that is not installed (which says so), that does not
// start ("Fehler bei Starten:%s" with the command line) or that does not answer within the limit leave the dialog
// open; its messages are captioned "ZERVOLAN". 0 as well when the dialog cannot be shown (after the error box).
int EmailSeitenDialog(const platform::ui::Window* owner, const EmailPagesRequest& request);

} // namespace host
