// The engines' message sink and its default.
#include "engines/common/shell/engine_messages.h"

#include "platform/base/encoding.h"

#include <cstdio>

namespace engines {
namespace {

class StderrMessages : public EngineMessages {
public:
    void show(std::string_view text, const Caption& caption, MessageIcon) override {
        const std::string title = caption ? platform::cp1252ToUtf8(*caption) : std::string("Error");
        std::fprintf(stderr, "[%s] %s\n", title.c_str(), platform::cp1252ToUtf8(text).c_str());
    }
};

StderrMessages defaultSink;
EngineMessages* current = &defaultSink;

} // namespace

EngineMessages& engineMessages() { return *current; }

EngineMessages* installEngineMessages(EngineMessages* sink) {
    EngineMessages* previous = current == &defaultSink ? nullptr : current;
    current = sink ? sink : &defaultSink;
    return previous;
}

} // namespace engines
