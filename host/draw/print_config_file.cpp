// The printer configuration file.
#include "host/draw/print_config_file.h"

#include "host/model/user_messages.h"
#include "platform/base/text_file.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

namespace host {

namespace {

// A trailing '\r' is removed so that files with CRLF line ends match the section names. Each line
// is cut to 254 characters. An empty text gives no lines, and getline adds no line after a final
// newline.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in{std::string(text)};
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line.substr(0, 254));
    }
    return lines;
}

// Up to ten numbers at the start of the line, as the C library scans them; the rest stays 0.
std::array<int, PrintSettings::kMaxSeiten> pageList(const std::string& line) {
    // The slot where reading stops is set to 0, and so are all slots after it. For example, "1 3"
    // gives 1, 3 and then zeros, and "x" gives all zeros.
    std::array<int, PrintSettings::kMaxSeiten> pages{};
    std::istringstream in(line);
    for (int& page : pages) {
        if (!(in >> page)) {
            page = 0;
            break;
        }
    }
    return pages;
}

// Zeros are skipped wherever they stand, so 1, 0, 3 gives "1, 3".
std::string pageText(const std::array<int, PrintSettings::kMaxSeiten>& pages) {
    std::string out;
    for (int page : pages) {
        if (page == 0)
            continue;
        out += (out.empty() ? "" : ", ") + std::to_string(page);
    }
    return out;
}

// The message is built in a 600-character buffer, so a longer path is cut off. It is shown before
// it is returned as the error.
Error openError(const std::string& path) {
    char text[600];
    std::snprintf(text, sizeof text, programText(262, "Error file open! : %s.").c_str(), path.c_str());
    ShowError(text, "");
    return Error{text};
}

} // namespace

Result<PrintConfig> readPrintConfig(std::string_view text, const std::string& path) {
    const std::vector<std::string> lines = linesOf(text);
    if (lines.empty())
        return openError(path);
    PrintConfig config;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const bool portrait = line.rfind("[Hoch]", 0) == 0;
        const bool landscape = line.rfind("[Quer]", 0) == 0;
        const bool count = line.rfind("[Count]", 0) == 0;
        if (!portrait && !landscape && !count)
            continue;
        // A section without its data line prints nothing; the file is named, so that the user who asked for
        // the print learns why nothing came.
        if (i + 1 >= lines.size())
            return openError(path);
        const std::string& data = lines[++i];
        if (portrait)
            config.portrait = pageList(data);
        else if (landscape)
            config.landscape = pageList(data);
        else
            config.copies = pageList(data)[0];
    }
    // The range is checked only after all sections are read, so one bad number rejects the whole
    // file. A text holding only the title gives no pages and 1 copy.
    for (const auto* list : {&config.portrait, &config.landscape}) {
        if (std::any_of(list->begin(), list->end(), [](int p) { return p < 0 || p > 10; })) {
            char message[600];
            std::snprintf(message, sizeof message,
                          programText(380, "Error in printer config file: %s\nPage no. may not be larger than 10 "
                                           "or smaller than 1")
                              .c_str(),
                          path.c_str());
            ShowError(message, "");
            return Error{message};
        }
    }
    return config;
}

Result<PrintConfig> readPrintConfigFile(const std::filesystem::path& path) {
    auto bytes = platform::readFileBytes(path);
    if (!bytes.ok())
        return openError(path.string());
    return readPrintConfig(*bytes, path.string());
}

std::string summarizePrintConfig(const PrintConfig& config) {
    const std::string portrait = pageText(config.portrait);
    std::string out = programText(378, "\n  single sheet: ") + (portrait.empty() ? "-" : portrait);
    // Every landscape page is printed, so the summary names them even when the list starts with a 0.
    const std::string landscape = pageText(config.landscape);
    if (!landscape.empty())
        out += programText(379, "\n\n  2 pages on 1 sheet: ") + landscape;
    return out;
}

std::optional<PrintSettings> printConfigSettings(const PrintConfig& config, PrintConfigPass pass,
                                                 const PrintSettings& base) {
    // `DruckVon` starts at the largest page and `DruckBis` at 1, so the min and max settle on the
    // pages that were chosen. For example, 5, 6, 7 gives the range 5 to 7. Zeros and pages outside
    // 1..`kMaxSeiten` are skipped.
    const auto& pages = pass == PrintConfigPass::Portrait ? config.portrait : config.landscape;
    PrintSettings settings = base;
    settings.SeitenAuswahl.fill(false);
    settings.AlleSeiten = false;
    settings.DruckVon = PrintSettings::kMaxSeiten;
    settings.DruckBis = 1;
    bool any = false;
    for (int page : pages) {
        if (page < 1 || page > PrintSettings::kMaxSeiten)
            continue;
        any = true;
        settings.SeitenAuswahl[std::size_t(page - 1)] = true;
        settings.DruckVon = std::min(settings.DruckVon, page);
        settings.DruckBis = std::max(settings.DruckBis, page);
    }
    if (!any)
        return std::nullopt;
    settings.DruckKopien = config.copies;
    settings.ZweiSeitenProBlatt = pass == PrintConfigPass::Landscape;
    return settings;
}

} // namespace host
