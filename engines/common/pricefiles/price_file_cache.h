// The price files of one design pass held in memory: each file read once, its lines cut as the line reader
// cuts them, the place of each block remembered, and the pulley blocks kept as parsed.
#pragma once

#include "engines/common/pricefiles/catalog_records.h"

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engines {

// The lines that platform::LineReader::next(line, maxBytes) gives for these bytes, in order, as views into
// them: a line longer than maxBytes comes in pieces, a CR before the line feed (or the end) is dropped.
std::vector<std::string_view> SplitReaderLines(std::string_view bytes, size_t maxBytes);

// One block of a file: the lines after `headerLines` lines whose first token, cut to the code's length,
// equals the code; the first run of them, at most `capacity`.
struct BlockKey {
    size_t lineBytes;
    int headerLines;
    std::string_view code;
    size_t capacity;
};

class PriceFile {
public:
    explicit PriceFile(std::string bytes) : bytes_(std::move(bytes)) {}
    // Every line as a LineReader with this byte limit reads it.
    const std::vector<std::string_view>& lines(size_t lineBytes);
    // The lines of the block; empty when the file has no such block or fewer header lines.
    std::span<const std::string_view> block(const BlockKey& key);

private:
    std::string bytes_;
    std::map<size_t, std::vector<std::string_view>> lines_;
    struct Range {
        size_t first, count;
    };
    std::map<std::string, Range, std::less<>> blocks_;
};

// A pulley block parsed once: the entries as the file gives them (diameters before conversion) and the line
// of each entry.
struct ParsedPulleyBlock {
    CatalogPulleys pulleys;
    std::vector<std::string_view> lines;
};

class PriceFileCache {
public:
    // The file as the engines name it ("PREIS//SKD_SZ.DAT"), found without regard to case below `directory`
    // and read at the first call. nullptr when it cannot be read; that is not remembered, so the next call
    // tries again.
    PriceFile* file(const std::filesystem::path& directory, std::string_view fileName);

    // Parsed pulley blocks by file, code and bush kind; filled by the pulley readers.
    std::map<std::string, ParsedPulleyBlock, std::less<>> parsedPulleys;
    // The files whose fault a message box has named already.
    std::set<std::string, std::less<>> reportedFaults;

private:
    std::filesystem::path directory_;
    std::map<std::string, std::unique_ptr<PriceFile>, std::less<>> files_;
};

} // namespace engines
