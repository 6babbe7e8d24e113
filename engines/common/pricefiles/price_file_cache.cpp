// The price files of one design pass held in memory.
#include "engines/common/pricefiles/price_file_cache.h"

#include "engines/common/pricefiles/catalog_file.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"

namespace engines {

// A piece stops at a line feed or after maxBytes bytes. With maxBytes 8, "xxxxxxxxy\r\n" gives
// "xxxxxxxx" and then "y". A trailing line feed adds no empty last line.
std::vector<std::string_view> SplitReaderLines(std::string_view bytes, size_t maxBytes) {
    std::vector<std::string_view> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        const size_t start = pos;
        bool cut = false;
        while (pos < bytes.size() && bytes[pos] != '\n') {
            // Checked only for bytes other than a line feed. So a line of exactly maxBytes bytes
            // followed by LF is one line, but followed by CR LF it is cut, and the CR then comes
            // back as an empty line.
            if (pos - start >= maxBytes) {
                cut = true; // the rest comes back as the next line
                break;
            }
            ++pos;
        }
        size_t end = pos;
        // Only a piece that ended at a line feed or at the end of the bytes consumes the LF and
        // loses a CR before it.
        if (!cut) {
            if (pos < bytes.size())
                ++pos; // the line feed
            if (end > start && bytes[end - 1] == '\r')
                --end;
        }
        lines.push_back(bytes.substr(start, end - start));
    }
    return lines;
}

const std::vector<std::string_view>& PriceFile::lines(size_t lineBytes) {
    // Each byte limit is split once and kept, so later calls with the same limit share one vector.
    auto found = lines_.find(lineBytes);
    if (found == lines_.end())
        found = lines_.emplace(lineBytes, SplitReaderLines(bytes_, lineBytes)).first;
    return found->second;
}

std::span<const std::string_view> PriceFile::block(const BlockKey& key) {
    const auto& all = lines(key.lineBytes);
    // The key joins the code with all three numbers, so the same code with another header count or
    // capacity gets its own range.
    std::string name(key.code);
    name += '\n' + std::to_string(key.lineBytes) + ' ' + std::to_string(key.headerLines) + ' ' +
            std::to_string(key.capacity);
    auto known = blocks_.find(name);
    if (known == blocks_.end()) {
        // first starts past the end; with count 0 the function returns an empty span, so that
        // value is never used.
        Range range{all.size(), 0};
        const size_t header = static_cast<size_t>(key.headerLines);
        // Scanning begins after the header lines, so a file with no more lines than its header
        // gives count 0.
        for (size_t i = header; i < all.size() && range.count < key.capacity; ++i) {
            // Lines before the block are passed over. After the block has started, the first line
            // of another code ends it. For SK_SPA, SK_SPA, SK_SPB, SK_SPA only the first two
            // count.
            if (FirstToken(all[i]).substr(0, key.code.size()) != key.code) {
                if (range.count > 0)
                    break;
                continue;
            }
            if (range.count == 0)
                range.first = i;
            ++range.count;
        }
        known = blocks_.emplace(std::move(name), range).first;
    }
    if (known->second.count == 0)
        return {};
    // The span views the vector stored in lines_. A std::map node does not move when other limits
    // are added.
    return std::span<const std::string_view>(all).subspan(known->second.first, known->second.count);
}

PriceFile* PriceFileCache::file(const std::filesystem::path& directory, std::string_view fileName) {
    // A new directory drops every file and every parsed pulley block read from the old one;
    // reportedFaults is kept.
    if (directory != directory_) {
        files_.clear();
        parsedPulleys.clear();
        directory_ = directory;
    }
    // std::less<> lets the string_view be looked up without building a string.
    if (const auto known = files_.find(fileName); known != files_.end())
        return known->second.get();
    const auto path = platform::resolveExisting(fileName, directory);
    if (!path)
        return nullptr;
    auto bytes = platform::readFileBytes(*path);
    if (!bytes)
        return nullptr;
    // The bytes move into the PriceFile, and every line view and block span points into them.
    auto file = std::make_unique<PriceFile>(std::move(bytes.value()));
    return files_.emplace(std::string(fileName), std::move(file)).first->second.get();
}

} // namespace engines
