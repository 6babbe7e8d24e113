// Reading the blocks of the price and catalogue files: lines scanned field by field, a section's block of
// lines after the header lines, the protocol line for a file that cannot be opened.
#pragma once

#include "engines/common/pricefiles/catalog_records.h"
#include "engines/common/pricefiles/price_file_cache.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engines {

// The first blank-separated token of a line (empty when there is none).
std::string_view FirstToken(std::string_view line);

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

// The message box of a standard-part test whose catalogue for section `section` (belt type `code`) cannot be
// read: "error reading data for belt-type <section>", then the file and why as ShowCatalogFault names them, in the
// program's language.
void ShowCatalogReadError(const PriceFileContext& context, int section, std::string_view code);

// The message box of a design whose catalogue for belt type `code` cannot be read: "error reading data for
// belt-type <code>", then the file the readers could not take (`context.failedFile`) and why, in the language
// `languageCode`, under the program's caption. Each file is named once per cache (a pass reads it for several
// sections).
void ShowCatalogFault(const PriceFileContext& context, std::string_view code, int languageCode);

// `context` with `failedFile` kept in the given string where it keeps none of its own.
PriceFileContext KeepingFailedFile(PriceFileContext context, std::string& failedFile);

// The file named as the engines name it ("PREIS//SKD_SZ.DAT"), found without regard to case below the
// context's directory: from the context's cache, else read into `local`. On failure writes the protocol line
// and returns nullptr.
PriceFile* OpenPriceFile(const PriceFileContext& context, std::string_view fileName, PriceFileCache& local);

// What to do with one line of a section's block: store it, or fail the whole read.
enum class LineVerdict { Stored, Fail };

struct BlockRequest {
    std::string_view fileName;
    std::string_view code; // a line belongs when its first token, cut to the code's length, equals it
    size_t capacity;
    std::string_view itemsName; // "Scheiben" or "Riemen": the message shown when the list is full
};

// The block of lines of one code after five header lines (each line at most 119 bytes): lines before the
// block are passed over, the block ends at the first line after it or at the capacity. False when the file
// cannot be opened (protocol line written).
bool FindCatalogBlock(const PriceFileContext& context, const BlockRequest& request, PriceFileCache& local,
                      std::span<const std::string_view>& lines);

// The message box of a block that filled the list ("Mehr als 400 Scheiben in der Datei <path>!!!").
void ShowCatalogFull(const PriceFileContext& context, const BlockRequest& request);

// Reads the block of lines of one code (FindCatalogBlock): `store` gets each line of the block; a block that
// fills the capacity is reported with ShowCatalogFull. Returns 0, or 1 when the file cannot be opened or
// `store` failed.
int ReadCatalogBlock(const PriceFileContext& context, const BlockRequest& request,
                     const std::function<LineVerdict(std::string_view line)>& store, size_t& count);

// Reads a pulley block (FindCatalogBlock) into `list`: each line parsed once per cache by `parse` (diameter
// as the file gives it), then the diameter converted by `convertDiameter`. A converted diameter of at most
// 0.001 ends the read with a message box that shows the line. Returns 0, or 1 when the file cannot be opened
// or a diameter is wrong.
using PulleyLineParser = CatalogPulley (*)(std::string_view line, size_t codeLength, int bushKind);
int ReadPulleyBlock(const PriceFileContext& context, const BlockRequest& request, int bushKind, PulleyLineParser parse,
                    const std::function<double(double)>& convertDiameter, CatalogPulleys& list);

} // namespace engines
