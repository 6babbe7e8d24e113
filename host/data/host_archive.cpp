// The program's calculation archive.
#include "host/data/host_archive.h"

#include "common/installable.h"
#include "common/message_sink.h"

namespace host {

HostArchive::HostArchive(platform::odbc::Connection* connection, std::string source)
    : connection_(connection), source_(std::move(source)) {
    if (connection_ && connection_->connected())
        store_.emplace(*connection_);
}

ArchiveStore* HostArchive::store() {
    if (store_ && connection_->connected())
        return &*store_;
    if (!toldUnconnected_) {
        toldUnconnected_ = true;
        common::showMessage("The calculation archive \"" + source_ + "\" is not connected.", std::string("ZERVOLAN"),
                            common::MessageIcon::Warning);
    }
    return nullptr;
}

int HostArchive::NextArchiveId(long& number) {
    number = 0;
    // Every form open asks: an archive that is not set up stays quiet until the user turns to it.
    if (!store_ || !connection_->connected())
        return 0;
    auto highest = store_->highestId();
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
