// Finding a help topic among the suite's help pages: <help directory>/<language>/<page>.html#<anchor>.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::help {

// The languages with a set of pages. Another code (or one whose pages are missing) gets the English pages;
// "sw" and "se" are taken for "sv".
inline constexpr std::string_view kHelpLanguages[] = {"de", "en", "fr", "es", "sv"};

// What to show for a topic.
struct HelpPage {
    std::string language;       // the language whose pages are shown
    std::filesystem::path file; // empty when not even an index page exists
    std::string anchor;         // the place inside the page, empty for its top
    enum class Problem { None, MissingTopic, MissingSection, NotInstalled };
    Problem problem = Problem::None;
};

// The topic is "<page>" or "<page>#<anchor>": the page is the file name without ".html" (".htm" and ".hlp"
// are dropped too, so "keilriem.hlp" reaches "keilriem.html"), found without regard to case; an empty page is
// the index. A page that does not exist, or a name with a directory part or characters other than letters,
// digits, '_', '-' and '.', gives the language's index with MissingTopic; an anchor that the page does not
// have gives the page's top with MissingSection.
HelpPage findHelpPage(const std::filesystem::path& helpDirectory, std::string_view topic, std::string_view language);

// The topic of a numbered context of a page ("keilriem", 11 -> "keilriem#context-11").
std::string contextTopic(std::string_view page, int context);

} // namespace platform::help
