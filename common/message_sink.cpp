// The message sink in use until a program installs its own.
#include "common/message_sink.h"

#include "platform/base/encoding.h"

#include <cstdio>

namespace common {
namespace {

// The default sink when none is installed: it writes each box as one line on standard error and
// never waits for a user.
class StderrMessages final : public MessageSink {
public:
    MessageAnswer ask(std::string_view text, const Caption& caption, MessageButtons buttons, MessageIcon) override {
        // A missing caption is shown as "Error", and an empty caption gives "[]". Both the caption
        // and the text are converted from Windows-1252 to UTF-8 first.
        const std::string title = caption ? platform::cp1252ToUtf8(*caption) : std::string("Error");
        std::fprintf(stderr, "[%s] %s\n", title.c_str(), platform::cp1252ToUtf8(text).c_str());
        // The answer is always the first button of the set: Yes for YesNo and YesNoCancel, Ok for
        // Ok and OkCancel.
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageAnswer::Yes
                                                                                          : MessageAnswer::Ok;
    }
};

} // namespace

template <>
MessageSink& defaultImplementation<MessageSink>() {
    // This is a function-local static, built on the first call and shared by every later caller.
    static StderrMessages sink;
    return sink;
}

} // namespace common
