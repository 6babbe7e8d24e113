// Reading the blocks of the price and catalogue files: lines scanned field by field, a section's block of
// lines after the header lines, the protocol line for a file that cannot be opened.
#pragma once

#include "engines/common/pricefiles/catalog_records.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class LineReader;
}

namespace engines {

// Reads the blank-separated fields of one line in order, as a C scan with "%s %lf %d ..." reads them: once
// a field does not hold its kind of value, it and every later field read as 0 or empty.
class LineScanner {
public:
    explicit LineScanner(std::string_view line);
    std::string word();
    double real();
    int integer();
    bool failed() const { return failed_; }

private:
    std::optional<std::string_view> nextToken();
    std::string_view rest_;
    bool failed_ = false;
};

// The message-20 line for a file that cannot be opened: "<message 20>: <file name>" into the protocol.
void ReportUnreadableFile(const PriceFileContext& context, std::string_view fileName);

// The message box of a standard-part test whose catalogue cannot be read ("error reading data for belt-type %d").
void ShowCatalogReadError(int section);

// Opens a file named as the engines name it ("PREIS//SKD_SZ.DAT"), found without regard to case below the
// context's directory. On failure writes the protocol line and returns false.
bool OpenPriceFile(const PriceFileContext& context, std::string_view fileName, platform::LineReader& reader);

// What to do with one line of a section's block: store it, or fail the whole read.
enum class LineVerdict { Stored, Fail };

struct BlockRequest {
    std::string_view fileName;
    std::string_view code; // a line belongs when its first token, cut to the code's length, equals it
    size_t capacity;
    std::string_view itemsName;       // "Scheiben" or "Riemen": the message shown when the list is full
};

// Reads the block of lines of one code after five header lines (each line at most 119 bytes): lines
// before the block are passed over, reading ends at the first line after it or at the capacity. `store`
// gets each line of the block. Returns 0, or 1 when the file cannot be opened or `store` failed.
int ReadCatalogBlock(const PriceFileContext& context, const BlockRequest& request,
                     const std::function<LineVerdict(const std::string& line)>& store, size_t& count);

} // namespace engines
