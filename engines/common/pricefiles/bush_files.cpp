// The bush files in PREIS.
#include "engines/common/pricefiles/bush_files.h"

#include "engines/common/pricefiles/catalog_file.h"
#include "engines/common/vbeltdata/vbelt_units.h"
#include "platform/base/numbers.h"

#include <optional>

namespace engines {

namespace {

// Lines before this index are never compared with a key, in both the taper and the QD files.
constexpr int kBushHeaderLines = 4;
constexpr size_t kTaperLineBytes = 119;
constexpr size_t kQDLineBytes = 499;

// An empty view when the field starts beyond the line; a field reaching past the end is cut short
// by substr.
std::string_view columns(std::string_view line, size_t first, size_t count) {
    return first >= line.size() ? std::string_view{} : line.substr(first, count);
}

std::string_view trimmedRight(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The first line after the header lines whose key, taken by `keyOf`, equals `key`; false when the file
// cannot be opened (protocol line written).
template <class KeyOf>
bool findKeyLine(const PriceFileContext& context, std::string_view fileName, size_t lineBytes, std::string_view key,
                 KeyOf keyOf, std::optional<std::string>& found) {
    // OpenPriceFile uses this local cache only when the context brings none. `found` is left
    // untouched when no line matches, so true with an empty `found` means the file opened but did
    // not list the bush.
    PriceFileCache local;
    PriceFile* file = OpenPriceFile(context, fileName, local);
    if (!file)
        return false;
    const auto& lines = file->lines(lineBytes);
    for (size_t i = kBushHeaderLines; i < lines.size(); ++i) {
        if (keyOf(lines[i]) == key) {
            found = std::string(lines[i]);
            return true;
        }
    }
    return true;
}

// Bores in fixed fields: `width` columns each, the first at `first`, one every `step` columns. A field
// without a number ends the list.
void readBores(std::string_view line, size_t first, size_t step, size_t width, int capacity, double factor,
               BoreList& bores) {
    // For taper files (first 5, step 4, width 4) bore 0 sits in columns 5-8 and bore 1 in 9-12;
    // for QD files (4, 8, 6) bore 1 starts at column 12. Entries after the stop keep their value
    // from the caller's reset.
    for (int index = 0; index < capacity; ++index) {
        const auto number = platform::parseNumberPrefix(columns(line, first + index * step, width));
        if (!number)
            return;
        bores[index] = number->value * factor;
    }
}

double numberAt(std::string_view line, size_t first, size_t count) {
    const auto number = platform::parseNumberPrefix(columns(line, first, count));
    // A field without a number counts as 0.
    return number ? number->value : 0.0;
}

int readTaper(const PriceFileContext& context, std::string_view bush, int boreCapacity, BushData& data) {
    data = BushData{};
    // Only the first four columns form the key, and they are compared with the whole designation,
    // so a longer designation never matches.
    auto key = [](std::string_view line) { return columns(line, 0, 4); };
    std::optional<std::string> line;
    if (!findKeyLine(context, "PREIS//TAP_PREI.DAT", kTaperLineBytes, bush, key, line))
        return 1;
    if (line) {
        // Weight in columns 17-22, price in 23-28; both keep their reset value when the bush is
        // not listed.
        data.weight = numberAt(*line, 17, 6);
        data.price = numberAt(*line, 23, 6);
    }
    // Cleared so the bore search starts without the line of the price search.
    line.reset();
    if (!findKeyLine(context, "PREIS//TAP_DURC.DAT", kTaperLineBytes, bush, key, line))
        return 1;
    if (line)
        readBores(*line, 5, 4, 4, boreCapacity, 1.0, data.bores);
    return 0;
}

} // namespace

int ReadTaperBush(const PriceFileContext& context, std::string_view bush, BushData& data) {
    return readTaper(context, bush, kMaxBores, data);
}

int ReadRibbedTaperBush(const PriceFileContext& context, std::string_view bush, BushData& data) {
    return readTaper(context, bush.substr(0, 4), kMaxRibbedBores, data);
}

int ReadQDBush(const PriceFileContext& context, std::string_view bush, BushData& data) {
    data = BushData{};
    const std::string_view wanted = trimmedRight(bush);
    std::optional<std::string> line;
    auto priceKey = [](std::string_view text) { return trimmedRight(columns(text, 0, 4)); };
    if (!findKeyLine(context, "PREIS//QD_PREIS.DAT", kQDLineBytes, wanted, priceKey, line))
        return 1;
    if (line) {
        // The fields are blank-separated tokens: the designation and one number are skipped, the
        // third token is the weight, four more are skipped and the eighth is the price.
        LineScanner scan(*line);
        scan.word();
        scan.real();
        data.weight = scan.real();
        for (int unused = 0; unused < 4; ++unused)
            scan.real();
        data.price = scan.real();
    }
    line.reset();
    auto boreKey = [](std::string_view text) { return trimmedRight(columns(text, 0, 3)); };
    if (!findKeyLine(context, "PREIS//QD_DURCH.DAT", kQDLineBytes, wanted, boreKey, line))
        return 1;
    if (line)
        readBores(*line, 4, 8, 6, kMaxBores, units::kInchToMm, data.bores);
    return 0;
}

// Only a read that returned 0 is remembered, including one where the bush was not listed; a file
// that could not be opened is tried again at the next look-up.
BushData BushCatalog::taper(std::string_view bush) {
    if (const auto known = taper_.find(bush); known != taper_.end())
        return known->second;
    BushData data;
    if (ReadTaperBush(context_, bush, data) == 0)
        taper_.emplace(std::string(bush), data);
    return data;
}

BushData BushCatalog::qd(std::string_view bush) {
    if (const auto known = qd_.find(bush); known != qd_.end())
        return known->second;
    BushData data;
    if (ReadQDBush(context_, bush, data) == 0)
        qd_.emplace(std::string(bush), data);
    return data;
}

} // namespace engines
