// A message sink for tests: records every box shown and answers with a preset button; installed while it lives.
#pragma once

#include "common/message_sink.h"

#include <functional>
#include <string>
#include <vector>

namespace common::testing {

class RecordingMessages final : public MessageSink {
public:
    enum class Kind { MessageBox, ErrorBox };
    struct Shown {
        std::string text;
        Caption caption;
        Kind kind = Kind::MessageBox;
        MessageButtons buttons = MessageButtons::Ok;
        MessageIcon icon = MessageIcon::None;
    };

    RecordingMessages() : install_(*this) {}

    MessageAnswer ask(std::string_view text, const Caption& caption, MessageButtons buttons,
                      MessageIcon icon) override {
        shown.push_back({std::string(text), caption, Kind::MessageBox, buttons, icon});
        if (whileAsking && buttons != MessageButtons::Ok)
            whileAsking();
        return answer;
    }
    void showError(std::string_view text, const Caption& caption) override {
        shown.push_back({std::string(text), caption, Kind::ErrorBox, MessageButtons::Ok, MessageIcon::Error});
    }

    // The texts of every box, in order.
    std::vector<std::string> texts() const {
        return textsOf([](const Shown&) { return true; });
    }
    // The texts of the error boxes only, and of the message boxes only.
    std::vector<std::string> errors() const {
        return textsOf([](const Shown& box) { return box.kind == Kind::ErrorBox; });
    }
    std::vector<std::string> boxes() const {
        return textsOf([](const Shown& box) { return box.kind == Kind::MessageBox; });
    }

    void clear() { shown.clear(); }

    std::vector<Shown> shown;
    MessageAnswer answer = MessageAnswer::Ok;
    // What happens while a question (a box with more than OK) waits for its answer: another user's move, say.
    std::function<void()> whileAsking;

private:
    template <typename Predicate>
    std::vector<std::string> textsOf(Predicate wanted) const {
        std::vector<std::string> out;
        for (const Shown& box : shown)
            if (wanted(box))
                out.push_back(box.text);
        return out;
    }

    ScopedInstall<MessageSink> install_;
};

} // namespace common::testing
