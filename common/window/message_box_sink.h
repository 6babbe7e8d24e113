// The engines' message sink that shows real message boxes.
#pragma once

#include "engines/common/shell/engine_messages.h"

namespace engines {

// Shows each message in a modal box with an OK button and no owner; installed while it lives.
class MessageBoxSink : public EngineMessages {
public:
    MessageBoxSink();
    ~MessageBoxSink() override;
    MessageBoxSink(const MessageBoxSink&) = delete;
    MessageBoxSink& operator=(const MessageBoxSink&) = delete;

    void show(std::string_view text, const Caption& caption, MessageIcon icon) override;

private:
    EngineMessages* previous_ = nullptr;
};

} // namespace engines
