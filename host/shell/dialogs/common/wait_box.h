// The wait box (`CWarteDialog`): one line of text in a small modeless box while something long runs.
#pragma once

#include "platform/ui/dialog.h"

#include <memory>
#include <string_view>

namespace host {

// Shows the box with `text` over `owner`, with the wait cursor, until the returned handle is released.
// Nothing is returned when the box cannot be made: the work goes on without it.
std::shared_ptr<void> showWaitBox(const platform::ui::Window* owner, std::string_view text);
// Shows `text` in a box that showWaitBox returned, at once; nothing for an empty handle.
void setWaitBoxText(const std::shared_ptr<void>& box, std::string_view text);

} // namespace host
