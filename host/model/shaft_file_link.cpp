// The installable shaft-file link and its stand-in.
#include "host/model/shaft_file_link.h"

#include "host/model/user_messages.h"

namespace host {
namespace {

class NoShaftProgram final : public ShaftFileLink {
public:
    int FetchShaftFile(std::string_view) override {
        userMessages().ask(programText(277, "Error with copy of shaft file !"), "", UserMessages::Buttons::Ok);
        return 0;
    }
};

ShaftFileLink* installed = nullptr;

} // namespace

ShaftFileLink& shaftFileLink() {
    static NoShaftProgram standIn;
    return installed ? *installed : standIn;
}

ShaftFileLink* installShaftFileLink(ShaftFileLink* link) {
    ShaftFileLink* previous = installed;
    installed = link;
    return previous;
}

} // namespace host
