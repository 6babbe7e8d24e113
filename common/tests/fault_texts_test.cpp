// The shared fault reports name their file as the system's text in every language.
#include "common/fault_texts.h"

#include "platform/base/language_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace common {
namespace {

// A file under a home whose name has an umlaut: the file system gives it in UTF-8, the box shows Windows-1252.
TEST(FaultTexts, AFileWithAnUmlautIsNamedInTheSystemsText) {
    const std::filesystem::path file = "/home/j\xC3\xBCrgen/zervolan/De_messl.txt";
    const std::string shown = "/home/j\xFCrgen/zervolan/De_messl.txt";
    namespace language = platform::language;
    for (const int l :
         {language::kGerman, language::kEnglish, language::kFrench, language::kSpanish, language::kSwedish}) {
        for (const std::string& text : {messageFileUnreadableText(l, file, "x"), solutionsNotWrittenText(l, file, "x"),
                                        catalogueUnreadableText(l, file.string(), "x"),
                                        resultFolderUnusableText(l, file, "x"), resultFolderBusyQuestion(l, file)})
            EXPECT_NE(text.find(shown), std::string::npos) << l << ": " << text;
    }
}

} // namespace
} // namespace common
