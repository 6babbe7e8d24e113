// The message sink that shows real message boxes through the window layer.
#pragma once

#include "common/message_sink.h"

namespace common {

// Each message in a modal box without owner. The launcher installs it for every program.
class MessageBoxSink : public MessageSink {
public:
    MessageAnswer ask(std::string_view text, const Caption& caption, MessageButtons buttons, MessageIcon icon) override;
};

} // namespace common
