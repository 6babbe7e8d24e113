// The message sink that the host program installs: its error box D_FEHLER and the layer's message boxes.
#pragma once

#include "common/window/message_box_sink.h"

namespace host {

class ShellUserMessages final : public common::MessageBoxSink {
public:
    void showError(std::string_view text, const common::Caption& caption) override;
};

} // namespace host
