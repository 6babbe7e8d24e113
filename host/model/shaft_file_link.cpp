// The installable shaft-file link and its stand-in.
#include "host/model/shaft_file_link.h"

#include "host/model/user_messages.h"

namespace host {
namespace {

class NoShaftProgram final : public ShaftFileLink {
public:
    // The path is ignored; the message followed by 0 matches the contract that 0 comes after the
    // operation's own message.
    int FetchShaftFile(std::string_view) override {
        askUser(programText(277, "Error with copy of shaft file !"), "", common::MessageButtons::Ok);
        return 0;
    }
};

} // namespace
} // namespace host

template <>
host::ShaftFileLink& common::defaultImplementation<host::ShaftFileLink>() {
    static host::NoShaftProgram standIn;
    return standIn;
}
