// The program's calculation archive.
#include "host/data/host_archive.h"

#include "common/installable.h"
#include "common/message_sink.h"

namespace host {

HostArchive::HostArchive() : source_(kArchiveDataSource) {}

HostArchive::HostArchive(platform::odbc::Connection* connection, std::string source)
    : own_(true), connection_(connection), source_(std::move(source)) {}

platform::odbc::Connection* HostArchive::connection() const {
    if (own_)
        return connection_;
    OpenSource* open = archiveConnection();
    return open ? &open->connection : nullptr;
}

bool HostArchive::connected() const {
    const platform::odbc::Connection* current = connection();
    return current && current->connected();
}

ArchiveStore* HostArchive::connectedStore() {
    platform::odbc::Connection* current = connection();
    if (!current || !current->connected()) {
        store_.reset();
        storeConnection_ = nullptr;
        return nullptr;
    }
    if (!store_ || storeConnection_ != current) {
        store_.emplace(*current);
        storeConnection_ = current;
    }
    return &*store_;
}

ArchiveStore* HostArchive::store() {
    if (ArchiveStore* connected = connectedStore())
        return connected;
    // Each use says so: a later Save or Load must not do nothing in silence.
    common::showMessage("The calculation archive \"" + source_ + "\" is not connected.", std::string("ZERVOLAN"),
                        common::MessageIcon::Warning);
    return nullptr;
}

int HostArchive::NextArchiveId(long& number) {
    number = 0;
    // Every form open asks: an archive that is not set up stays quiet until the user turns to it.
    ArchiveStore* connected = connectedStore();
    if (!connected)
        return 0;
    auto highest = connected->highestId();
    if (!highest) {
        ShowArchiveError(highest.error());
        return 0;
    }
    number = *highest;
    return 1;
}

void HostArchive::ShowArchiveError(const std::string& error) const {
    const ArchiveErrorText split = archiveErrorText(error);
    common::showMessage(split.message.substr(0, 511), split.state);
}

HostArchive* hostArchive() { return dynamic_cast<HostArchive*>(&common::installed<CalculationArchive>()); }

} // namespace host
