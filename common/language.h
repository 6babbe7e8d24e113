// The language code a program is given through the exchange, and what a program chooses by it.
#pragma once

#include "platform/base/language_codes.h"
#include "platform/varxch/varxch.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace common {

// How GetLanguageCode treats the code 30.
enum class LanguageVariant {
    ThirtyBecomesThirtyOne, // the V-belt programs
    Plain                   // the others
};

// The value of slot `count` (SD_01) truncated to an int, the V-belt variant turning 30 into 31. 0 when there is
// no table or when the value is no int (NaN, infinite, out of range).
int GetLanguageCode(const DLL6Variable* table, int count, LanguageVariant variant);

// A program's choice by language (a file name, a template name) as data: the codes that take each value, and
// the value of every other code.
class LanguageTable {
public:
    struct Choice {
        std::initializer_list<int> codes;
        const char* value;
    };

    LanguageTable(std::initializer_list<Choice> choices, const char* other);

    const char* choose(int languageCode) const;

private:
    std::vector<std::pair<int, const char*>> choices_;
    const char* other_;
};

} // namespace common
