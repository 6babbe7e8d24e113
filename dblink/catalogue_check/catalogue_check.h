// Whether an opened catalogue database can be read at all, so that a damaged file is reported as such instead
// of its failing queries passing for missing catalogue data.
#pragma once

#include "dblink/dblink.h"

#include <optional>
#include <string>

namespace dblink {

// Reads every table of the catalogue open in the library once (counts its rows). The library's message boxes are held back
// meanwhile (the first one's text is the reason) and `restore` (null: the default) is installed afterwards with
// `context`. nullopt when every table can be read; a catalogue without tables cannot be read.
std::optional<std::string> catalogueReadFailure(DbLinkMessageBoxHandler restore = nullptr, void* context = nullptr);

// The catalogue's name for a report: the data source and its database file ("NAME (/path/file.db)").
std::string catalogueName(const std::string& dataSource);

// The report, in the language of `languageCode`, of the catalogue open in the library as `dataSource` when it
// cannot be read; nullopt when it can.
std::optional<std::string> unreadableCatalogueReport(const std::string& dataSource, int languageCode,
                                                     DbLinkMessageBoxHandler restore = nullptr,
                                                     void* context = nullptr);

} // namespace dblink
