// The result text file.
#include "results/common/result_file.h"

#include "common/language.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/base/text_mode_file.h"
#include "results/common/marked_line.h"

namespace results {

// The font line always comes first and the header lines follow unchanged. Only the list lines pass
// through withoutMarks.
std::string resultFileText(const std::vector<std::string>& header, const std::vector<std::string>& lines,
                           const char* fontLine) {
    std::string text = std::string(fontLine) + "\n";
    for (const auto& line : header)
        text += line + "\n";
    // The loop may reach index kWrittenLines, so at most 41 lines are written. With 50 lines,
    // indices 0 to 39 are written without marks, index 40 becomes kMoreLinesMark and the rest are
    // dropped. With exactly 40 lines, no mark line appears.
    for (size_t i = 0; i < lines.size() && i <= static_cast<size_t>(kWrittenLines); ++i)
        text += (i < static_cast<size_t>(kWrittenLines) ? withoutMarks(lines[i]) : kMoreLinesMark) + std::string("\n");
    return text;
}

platform::Status writeResultFile(const std::filesystem::path& directory, const std::vector<std::string>& header,
                                 const std::vector<std::string>& lines, const char* fontLine) {
    platform::TextModeFile file;
    // Truncate replaces any earlier list completely, so lines from a longer earlier list cannot
    // survive a shorter one.
    if (auto opened =
            file.open(platform::resolveForWrite(kResultFile, directory), platform::TextModeFile::Mode::Truncate);
        !opened)
        return opened;
    file.write(resultFileText(header, lines, fontLine));
    // Only the outcome of close is checked. Its failure reason becomes the returned error.
    if (!file.close())
        return platform::Error{file.failureReason()};
    return {};
}

std::string resultFileNotWrittenText(int languageCode, const std::string& reason) {
    namespace lang = platform::language;
    // %s the file, %s the reason.
    const common::LanguageTable cannotWrite(
        {{{lang::kForm, lang::kGerman}, "Die Ergebnisliste %s kann nicht geschrieben werden:\n%s"},
         {{lang::kFrench}, "La liste des r\xe9sultats %s ne peut pas \xeatre \xe9" "crite :\n%s"},
         {{lang::kSpanish}, "La lista de resultados %s no se puede escribir:\n%s"},
         {{lang::kSwedish}, "Resultatlistan %s kan inte skrivas:\n%s"}},
        "The results list %s cannot be written:\n%s");
    // The chosen template takes the file name as its first %s and the reason as its second.
    return platform::formatC(cannotWrite.choose(languageCode), kResultFile, reason.c_str());
}

} // namespace results
