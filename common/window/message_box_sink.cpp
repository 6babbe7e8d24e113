// The engines' message sink over the window layer's message box.
#include "engines/common/window/message_box_sink.h"

#include "platform/ui/message_box.h"

namespace engines {

MessageBoxSink::MessageBoxSink() { previous_ = installEngineMessages(this); }

MessageBoxSink::~MessageBoxSink() { installEngineMessages(previous_); }

void MessageBoxSink::show(std::string_view text, const Caption& caption, MessageIcon icon) {
    std::optional<std::string_view> title;
    if (caption)
        title = *caption;
    platform::ui::messageBox(nullptr, text, title, platform::ui::MessageButtons::Ok,
                             icon == MessageIcon::Error ? platform::ui::MessageIcon::Error
                                                        : platform::ui::MessageIcon::None);
}

} // namespace engines
