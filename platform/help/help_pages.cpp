// Help topics resolved to files of the help directory.
#include "platform/help/help_pages.h"

#include "platform/base/text_file.h"

#include <algorithm>
#include <cctype>

namespace platform::help {
namespace {

// Each byte goes through unsigned char, so bytes above 127 are valid input to std::tolower.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'; }

// A page name that stays a plain file name inside the language's directory.
bool isSafePageName(std::string_view page) {
    // An empty name, or one that starts with '.', is refused, so ".", ".." and ".hidden" never
    // match. The allowed characters include neither '/' nor '\\', so the name cannot point outside
    // the directory.
    if (page.empty() || page.front() == '.')
        return false;
    return std::all_of(page.begin(), page.end(), isNameCharacter);
}

// The text must be longer than the suffix: "keilriem.hlp" loses ".hlp", but ".hlp" alone stays
// whole and then fails isSafePageName.
bool hasSuffix(const std::string& text, std::string_view suffix) {
    return text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The file of `page` in `dir`, matched without regard to case; empty when there is none.
std::filesystem::path findPageFile(const std::filesystem::path& dir, const std::string& page) {
    // The entry's name is lowercased and compared with `page` + ".html", so `page` must already be
    // in lower case. Only ".html" files match. A directory that cannot be opened gives no entries
    // rather than an exception.
    const std::string wanted = page + ".html";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        if (entry.is_regular_file(error) && lower(entry.path().filename().string()) == wanted)
            return entry.path();
    return {};
}

bool pageHasAnchor(const std::filesystem::path& file, const std::string& anchor) {
    // A plain text search for id="anchor" or name="anchor". An unreadable file counts as having no
    // such anchor.
    auto text = readFileBytes(file);
    if (!text)
        return false;
    return text->find("id=\"" + anchor + "\"") != std::string::npos ||
           text->find("name=\"" + anchor + "\"") != std::string::npos;
}

// "DE" becomes "de" and is kept when de/index.html exists. "fr" with no French index but an
// English one gives "en". "fr" with neither gives "fr", so the not-installed message is in French.
// An unknown code such as "xx" always gives "en".
std::string languageOf(const std::filesystem::path& helpDirectory, std::string_view requested) {
    std::string code = lower(requested);
    if (code == "sw" || code == "se")
        code = "sv";
    const bool known =
        std::find(std::begin(kHelpLanguages), std::end(kHelpLanguages), code) != std::end(kHelpLanguages);
    if (known && !findPageFile(helpDirectory / code, "index").empty())
        return code;
    // With no pages at all, the window still speaks the language asked for.
    if (known && findPageFile(helpDirectory / "en", "index").empty())
        return code;
    return "en";
}

} // namespace

std::string contextTopic(std::string_view page, int context) {
    return std::string(page) + "#context-" + std::to_string(context);
}

HelpPage findHelpPage(const std::filesystem::path& helpDirectory, std::string_view topic, std::string_view language) {
    HelpPage shown;
    shown.language = languageOf(helpDirectory, language);
    const std::filesystem::path dir = helpDirectory / shown.language;
    const std::filesystem::path index = findPageFile(dir, "index");
    if (index.empty()) {
        shown.problem = HelpPage::Problem::NotInstalled;
        return shown;
    }

    // Only the first '#' splits the topic. The page is lowercased for findPageFile, while the
    // anchor keeps its case because pageHasAnchor searches for it exactly.
    const size_t hash = topic.find('#');
    std::string page = lower(topic.substr(0, hash));
    std::string anchor = hash == std::string_view::npos ? std::string() : std::string(topic.substr(hash + 1));
    // Suffixes are tried in this order, each at most once. For example, "KEILRIEM.HLP#context-11"
    // gives page "keilriem.hlp", which becomes "keilriem", with anchor "context-11".
    for (std::string_view suffix : {".html", ".htm", ".hlp"})
        if (hasSuffix(page, suffix))
            page.resize(page.size() - suffix.size());
    // Both "" and "#x" reach the index.
    if (page.empty())
        page = "index";

    // A refused name never touches the file system and is treated like a missing page; for
    // example, "../secret" gives the index with MissingTopic.
    const std::filesystem::path file = isSafePageName(page) ? findPageFile(dir, page) : std::filesystem::path();
    if (file.empty()) {
        shown.file = index;
        shown.problem = HelpPage::Problem::MissingTopic;
        return shown;
    }
    shown.file = file;
    if (anchor.empty())
        return shown;
    // An anchor with any other character, such as a quote, counts as missing without the page
    // being read. The page is still shown at its top.
    const bool safeAnchor = std::all_of(anchor.begin(), anchor.end(), [](char c) { return isNameCharacter(c); });
    if (safeAnchor && pageHasAnchor(file, anchor))
        shown.anchor = anchor;
    else
        shown.problem = HelpPage::Problem::MissingSection;
    return shown;
}

} // namespace platform::help
