// The bush files in PREIS: taper bushes (weight, price, bores in mm) and QD bushes (bores in inch).
#pragma once

#include "engines/common/pricefiles/catalog_records.h"

#include <map>
#include <string>
#include <string_view>

namespace engines {

// `ReadTaperBush`: price and weight from "PREIS//TAP_PREI.DAT", bores from "PREIS//TAP_DURC.DAT"; the key
// (columns 0-3) must equal the whole designation. Values stay 0 when the bush is not found. Returns 1 when a
// file cannot be opened (protocol line), else 0.
int ReadTaperBush(const PriceFileContext& context, std::string_view bush, BushData& data);

// `ReadRibbedTaperBush`: the same files; the designation is cut to four characters first and at most 20
// bores are taken.
int ReadRibbedTaperBush(const PriceFileContext& context, std::string_view bush, BushData& data);

// `ReadQDBush`: price and weight from "PREIS//QD_PREIS.DAT" (key columns 0-3), bores from
// "PREIS//QD_DURCH.DAT" (key columns 0-2) converted from inch to mm; trailing blanks of keys and designation
// do not count. Results as ReadTaperBush.
int ReadQDBush(const PriceFileContext& context, std::string_view bush, BushData& data);

// Bush look-ups of one design pass. A bush whose files were read is looked up once; a failed read is
// repeated (with its protocol line) at every look-up, so the protocol is the same as without the memory.
class BushCatalog {
public:
    explicit BushCatalog(PriceFileContext context) : context_(std::move(context)) {}
    BushData taper(std::string_view bush);
    BushData qd(std::string_view bush);

private:
    PriceFileContext context_;
    std::map<std::string, BushData, std::less<>> taper_;
    std::map<std::string, BushData, std::less<>> qd_;
};

} // namespace engines
