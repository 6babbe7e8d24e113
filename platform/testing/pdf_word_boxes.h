// Where the words of a PDF file lie on their sheets, as pdftotext (poppler-utils) finds them, for tests that check
// printed pages against their paper.
#pragma once

#include "platform/base/numbers.h"
#include "platform/base/result.h"

#include <QProcess>
#include <QStringList>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace platform::testing {

// One word on a sheet, in points from the sheet's top left corner.
struct PdfWord {
    int sheet = 0; // 0-based
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct PdfSheetWords {
    double width = 0, height = 0; // the sheet in points
    std::vector<PdfWord> words;
};

// The sheets of `pdf` with their words; fails when pdftotext cannot be run or reads nothing.
inline platform::Result<std::vector<PdfSheetWords>> pdfWordBoxes(const std::filesystem::path& pdf) {
    QProcess tool;
    tool.start("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return platform::Error{"pdftotext -bbox " + pdf.string() + " failed (poppler-utils installed?): " +
                               tool.readAllStandardError().toStdString()};
    const std::string xhtml = tool.readAllStandardOutput().toStdString();
    static const std::regex element(R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([0-9.-]+)" )re"
                                    R"re(yMin="([0-9.-]+)" xMax="([0-9.-]+)" yMax="([0-9.-]+)">([^<]*)</word>)re");
    const auto number = [](const std::ssub_match& text) { return platform::parseNumber(text.str()).value_or(0.0); };
    std::vector<PdfSheetWords> sheets;
    for (auto it = std::sregex_iterator(xhtml.begin(), xhtml.end(), element); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (m[1].matched) {
            sheets.push_back({number(m[1]), number(m[2]), {}});
            continue;
        }
        if (sheets.empty())
            continue;
        sheets.back().words.push_back(
            {int(sheets.size()) - 1, m[7], number(m[3]), number(m[4]), number(m[5]), number(m[6])});
    }
    if (sheets.empty())
        return platform::Error{"pdftotext found no sheet in " + pdf.string()};
    return sheets;
}

// The words that do not lie wholly on their sheet, each as "word" on sheet n at xMin,yMin - xMax,yMax.
inline std::vector<std::string> wordsOffThePaper(const std::vector<PdfSheetWords>& sheets) {
    std::vector<std::string> off;
    for (const PdfSheetWords& sheet : sheets)
        for (const PdfWord& w : sheet.words)
            if (w.xMin < 0 || w.yMin < 0 || w.xMax > sheet.width || w.yMax > sheet.height)
                off.push_back("\"" + w.text + "\" on sheet " + std::to_string(w.sheet + 1) + " at " +
                              std::to_string(w.xMin) + "," + std::to_string(w.yMin) + " - " + std::to_string(w.xMax) +
                              "," + std::to_string(w.yMax));
    return off;
}

} // namespace platform::testing
