// The timing catalogue opened and read ahead on a thread of its own, its boxes held for the program's thread.
#include "engines/timingcalc/catalogue_opening.h"

#include "dblink/catalogue_check/catalogue_check.h"

#include <utility>

namespace engines {
namespace {

int holdBox(void* held, const char* text, const char* caption, int icon) {
    CatalogueOpening::HeldBox box{text ? text : "", std::nullopt, icon};
    if (caption)
        box.caption = caption;
    static_cast<std::vector<CatalogueOpening::HeldBox>*>(held)->push_back(std::move(box));
    return DBLINK_ID_OK;
}

int dropBox(void*, const char*, const char*, int) { return DBLINK_ID_OK; }

} // namespace

// An SQLite catalogue is read through a memory map: reading every page once in a new process then costs a
// fraction of one read call per page. Another database refuses the statement, which is of no consequence.
void CatalogueOpening::mapTheFile() {
    DBLink_SetMessageBoxHandler(dropBox, nullptr);
    Insert_DB_Wert("PRAGMA mmap_size = 268435456");
    DBLink_SetMessageBoxHandler(holdBox, &held_);
}

CatalogueOpening::CatalogueOpening(std::string dataSource, int languageCode, std::vector<std::string> readAhead,
                                   DbLinkMessageBoxHandler show, void* context)
    : dataSource_(std::move(dataSource)), languageCode_(languageCode), queries_(std::move(readAhead)), show_(show),
      context_(context) {
    DBLink_SetMessageBoxHandler(holdBox, &held_);
    thread_ = std::thread([this] { open(); });
}

CatalogueOpening::~CatalogueOpening() {
    stopReadAhead_ = true;
    if (thread_.joinable())
        thread_.join();
    readAhead_.reset();
    if (finished_)
        return;
    if (outcome_.opened)
        Close_ODBC_DB(dataSource_.c_str());
    DBLink_SetMessageBoxHandler(show_, context_);
}

void CatalogueOpening::open() {
    if (Open_ODBC_DB(dataSource_.c_str()) == 0)
        return;
    mapTheFile();
    outcome_.unreadable = dblink::unreadableCatalogueReport(dataSource_, languageCode_, holdBox, &held_);
    if (outcome_.unreadable) {
        Close_ODBC_DB(dataSource_.c_str());
        return;
    }
    outcome_.opened = true;
    DBLink_SetMessageBoxHandler(dropBox, nullptr);
    readAhead_.emplace();
    for (const std::string& query : queries_) {
        if (stopReadAhead_)
            break;
        ForEachCatalogueRow(query, [](const CatalogueRow&) {});
    }
    DBLink_SetMessageBoxHandler(holdBox, &held_);
}

CatalogueOpening::Outcome CatalogueOpening::finish() {
    stopReadAhead_ = true;
    thread_.join();
    finished_ = true;
    DBLink_SetMessageBoxHandler(show_, context_);
    for (const HeldBox& box : held_)
        show_(context_, box.text.c_str(), box.caption ? box.caption->c_str() : nullptr, box.icon);
    held_.clear();
    return outcome_;
}

} // namespace engines
