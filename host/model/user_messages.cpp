// The installable message sink of the form model.
#include "host/model/user_messages.h"

#include "platform/base/encoding.h"
#include "platform/base/string_table.h"

#include <cstdio>

namespace host {
namespace {

class StderrMessages final : public UserMessages {
public:
    void showError(std::string_view text) override {
        std::fprintf(stderr, "ZERVOLAN: %s\n", platform::cp1252ToUtf8(text).c_str());
    }
    Answer ask(std::string_view text, std::string_view caption, Buttons buttons) override {
        std::fprintf(stderr, "%s: %s\n", platform::cp1252ToUtf8(caption).c_str(),
                     platform::cp1252ToUtf8(text).c_str());
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
    }
};

StderrMessages& defaultSink() {
    static StderrMessages sink;
    return sink;
}

UserMessages* installed = nullptr;

} // namespace

UserMessages& userMessages() { return installed ? *installed : defaultSink(); }

UserMessages* installUserMessages(UserMessages* sink) {
    UserMessages* previous = installed;
    installed = sink;
    return previous;
}

std::string programText(int id, std::string_view fallback) {
    std::string text = platform::programStrings().text(id);
    return text.empty() ? std::string(fallback) : text;
}

} // namespace host
