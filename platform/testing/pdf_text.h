// Reading back the PDF files that the printer backend writes, for tests: the pages in order, each with its
// media box and the text drawn on it (glyphs mapped back through the fonts' ToUnicode maps).
#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace platform::testing {

struct PdfPage {
    std::string mediaBox; // "0 0 595 842"
    std::string text;     // the page's text in drawing order, UTF-8
};

namespace pdf_detail {

// The body of object `number` (from "n 0 obj" to "endobj").
inline std::optional<std::string> object(const std::string& pdf, int number) {
    const std::regex start("(^|[\\r\\n])" + std::to_string(number) + " 0 obj");
    std::smatch match;
    if (!std::regex_search(pdf, match, start))
        return std::nullopt;
    const std::size_t from = std::size_t(match.position(0) + match.length(0));
    const std::size_t to = pdf.find("endobj", from);
    if (to == std::string::npos)
        return std::nullopt;
    return pdf.substr(from, to - from);
}

// The stream of an object body, inflated when it is compressed.
inline std::string streamOf(const std::string& body) {
    std::size_t at = body.find("stream");
    if (at == std::string::npos)
        return {};
    at += 6;
    if (at < body.size() && body[at] == '\r')
        ++at;
    if (at < body.size() && body[at] == '\n')
        ++at;
    const std::size_t end = body.rfind("endstream");
    std::string data = body.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (body.find("/FlateDecode") == std::string::npos || body.find("/FlateDecode") > at)
        return data;
    // qUncompress wants the expected size in front; it grows the buffer when the guess is short.
    QByteArray packed;
    const quint32 guess = quint32(data.size() * 8 + 1024);
    packed.append(char(guess >> 24)).append(char(guess >> 16)).append(char(guess >> 8)).append(char(guess));
    packed.append(data.data(), qsizetype(data.size()));
    const QByteArray plain = qUncompress(packed);
    return plain.toStdString();
}

inline int reference(const std::string& body, const std::string& key) {
    const std::regex ref(key + "\\s*(\\d+)\\s+0\\s+R");
    std::smatch match;
    return std::regex_search(body, match, ref) ? std::stoi(match[1]) : 0;
}

// A ToUnicode map: glyph code to UTF-8.
inline std::map<unsigned, std::string> unicodeMap(const std::string& cmap) {
    std::map<unsigned, std::string> out;
    const auto utf8 = [](const std::string& hex) {
        QString text;
        for (std::size_t i = 0; i + 4 <= hex.size(); i += 4)
            text += QChar(char16_t(std::stoul(hex.substr(i, 4), nullptr, 16)));
        // The writer maps the space glyph to a tab.
        text.replace(QChar('\t'), QChar(' '));
        return text.toStdString();
    };
    const std::regex hexRe("<([0-9A-Fa-f]+)>");
    const std::regex single("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>");
    std::size_t at = 0;
    while ((at = cmap.find("beginbf", at)) != std::string::npos) {
        const bool isRange = cmap.compare(at, 12, "beginbfrange") == 0;
        const std::size_t end = cmap.find(isRange ? "endbfrange" : "endbfchar", at);
        const std::string block = cmap.substr(at, end - at);
        if (isRange) {
            // Each line: <lo> <hi> <first> or <lo> <hi> [<u1> <u2> ...].
            std::istringstream lines(block);
            std::string line;
            while (std::getline(lines, line)) {
                std::vector<std::string> hex;
                for (std::sregex_iterator h(line.begin(), line.end(), hexRe), last; h != last; ++h)
                    hex.push_back((*h)[1]);
                if (hex.size() < 3)
                    continue;
                const unsigned lo = unsigned(std::stoul(hex[0], nullptr, 16));
                const unsigned hi = unsigned(std::stoul(hex[1], nullptr, 16));
                const bool list = line.find('[') != std::string::npos;
                for (unsigned code = lo; code <= hi; ++code) {
                    if (list) {
                        if (code - lo + 2 < hex.size())
                            out[code] = utf8(hex[code - lo + 2]);
                    } else {
                        out[code] = QString(QChar(char16_t(std::stoul(hex[2], nullptr, 16) + code - lo))).toStdString();
                    }
                }
            }
        } else {
            for (std::sregex_iterator it(block.begin(), block.end(), single), last; it != last; ++it)
                out[unsigned(std::stoul((*it)[1], nullptr, 16))] = utf8((*it)[2]);
        }
        at = end == std::string::npos ? cmap.size() : end;
    }
    return out;
}

} // namespace pdf_detail

// The pages of `pdf` in order. Text is read from hex strings shown with Tj and TJ in the fonts the page
// selects; it is meant for finding words, not for layout.
inline std::vector<PdfPage> pdfPages(const std::string& pdf) {
    using namespace pdf_detail;
    std::vector<PdfPage> pages;
    const int root = reference(pdf, "/Root");
    const auto catalog = object(pdf, root);
    if (!catalog)
        return pages;
    const auto tree = object(pdf, reference(*catalog, "/Pages"));
    if (!tree)
        return pages;
    const std::size_t kids = tree->find("/Kids");
    const std::string kidList = tree->substr(kids, tree->find(']', kids) - kids);
    const std::regex ref("(\\d+)\\s+0\\s+R");
    for (std::sregex_iterator it(kidList.begin(), kidList.end(), ref), last; it != last; ++it) {
        const auto page = object(pdf, std::stoi((*it)[1]));
        if (!page)
            continue;
        PdfPage out;
        std::smatch box;
        if (std::regex_search(*page, box, std::regex("/MediaBox\\s*\\[\\s*([^\\]]*?)\\s*\\]")))
            out.mediaBox = box[1];
        // The page's fonts by resource name, each with its glyph map.
        std::map<std::string, std::map<unsigned, std::string>> fonts;
        std::string resources = *page;
        if (int indirect = reference(*page, "/Resources"); indirect != 0)
            resources = object(pdf, indirect).value_or("");
        std::string fontDict = resources;
        if (int indirect = reference(resources, "/Font"); indirect != 0)
            fontDict = object(pdf, indirect).value_or("");
        const std::regex fontRef("/([A-Za-z0-9_.+-]+)\\s+(\\d+)\\s+0\\s+R");
        for (std::sregex_iterator f(fontDict.begin(), fontDict.end(), fontRef), end; f != end; ++f) {
            const auto font = object(pdf, std::stoi((*f)[2]));
            if (!font || font->find("/ToUnicode") == std::string::npos)
                continue;
            if (auto cmap = object(pdf, reference(*font, "/ToUnicode")))
                fonts[(*f)[1]] = unicodeMap(streamOf(*cmap));
        }
        const auto contents = object(pdf, reference(*page, "/Contents"));
        const std::string content = contents ? streamOf(*contents) : std::string();
        const std::regex token("/([A-Za-z0-9_.+-]+)\\s+[-0-9.]+\\s+Tf|<([0-9A-Fa-f]*)>");
        const std::map<unsigned, std::string>* current = nullptr;
        for (std::sregex_iterator t(content.begin(), content.end(), token), end; t != end; ++t) {
            if ((*t)[1].matched) {
                auto found = fonts.find((*t)[1]);
                current = found == fonts.end() ? nullptr : &found->second;
                continue;
            }
            if (!current)
                continue;
            const std::string hex = (*t)[2];
            for (std::size_t i = 0; i + 4 <= hex.size(); i += 4) {
                auto glyph = current->find(unsigned(std::stoul(hex.substr(i, 4), nullptr, 16)));
                if (glyph != current->end())
                    out.text += glyph->second;
            }
        }
        pages.push_back(std::move(out));
    }
    return pages;
}

} // namespace platform::testing
