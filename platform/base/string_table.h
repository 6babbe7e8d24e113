// Numbered texts of a program in its languages (the string tables of the programs' resources).
#pragma once

#include "platform/base/language_codes.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Texts are Windows-1252 bytes. A text missing in the current language falls back to the table's
// fallback language, then to an empty text.
class StringTable {
public:
    explicit StringTable(int fallbackLanguage = language::kGerman) : fallback_(fallbackLanguage) {}

    void add(int language, int id, std::string_view text);
    void add(int language, std::initializer_list<std::pair<int, const char*>> texts);

    void setLanguage(int language);
    int currentLanguage() const;

    // The text of `id` in the current language.
    std::string text(int id) const;
    std::string text(int id, int language) const;
    bool has(int id) const;

private:
    mutable std::mutex mutex_;
    int fallback_;
    int current_ = language::kGerman;
    std::map<int, std::map<int, std::string>> texts_; // language -> id -> text
};

// The string table of this process.
StringTable& programStrings();

} // namespace platform
