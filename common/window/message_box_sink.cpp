// The message sink over the window layer's message box.
#include "common/window/message_box_sink.h"

#include "platform/ui/launcher.h"
#include "platform/ui/message_box.h"

namespace common {
namespace {

// Each suite button set maps one to one onto the window layer's. The return after the switch is
// reached only by a value outside the enumeration.
platform::ui::MessageButtons shownButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return platform::ui::MessageButtons::Ok;
    case MessageButtons::OkCancel:
        return platform::ui::MessageButtons::OkCancel;
    case MessageButtons::YesNo:
        return platform::ui::MessageButtons::YesNo;
    case MessageButtons::YesNoCancel:
        return platform::ui::MessageButtons::YesNoCancel;
    }
    return platform::ui::MessageButtons::Ok;
}

// The icons map one to one in the same way, with None after the switch for an out-of-range value.
platform::ui::MessageIcon shownIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
        return platform::ui::MessageIcon::None;
    case MessageIcon::Error:
        return platform::ui::MessageIcon::Error;
    case MessageIcon::Warning:
        return platform::ui::MessageIcon::Warning;
    case MessageIcon::Information:
        return platform::ui::MessageIcon::Information;
    case MessageIcon::Question:
        return platform::ui::MessageIcon::Question;
    }
    return platform::ui::MessageIcon::None;
}

} // namespace

MessageAnswer MessageBoxSink::ask(std::string_view text, const Caption& caption, MessageButtons buttons,
                                  MessageIcon icon) {
    // A program that creates its window system on demand has none before its first box.
    platform::ui::ensureWindowSystem();
    // With no caption the title stays empty, so the window layer picks its default caption. An
    // empty string is passed on as an empty title, not as a missing one.
    std::optional<std::string_view> title;
    if (caption)
        title = *caption;
    // A null owner gives a modal box owned by no window.
    switch (platform::ui::messageBox(nullptr, text, title, shownButtons(buttons), shownIcon(icon))) {
    case platform::ui::IDYES:
        return MessageAnswer::Yes;
    case platform::ui::IDNO:
        return MessageAnswer::No;
    case platform::ui::IDCANCEL:
        return MessageAnswer::Cancel;
    // Any other result, IDOK included, is reported as Ok.
    default:
        return MessageAnswer::Ok;
    }
}

} // namespace common
