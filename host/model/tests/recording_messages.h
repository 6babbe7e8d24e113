// A message sink for tests: records what the model showed and answers with a preset button.
#pragma once

#include "host/model/user_messages.h"

#include <string>
#include <vector>

namespace host::testing {

class RecordingMessages final : public UserMessages {
public:
    struct Shown {
        std::string text;
        std::string caption; // "ZERVOLAN" for the error box
    };

    RecordingMessages() { previous_ = installUserMessages(this); }
    ~RecordingMessages() override { installUserMessages(previous_); }

    void showError(std::string_view text) override { shown.push_back({std::string(text), "ZERVOLAN"}); }
    Answer ask(std::string_view text, std::string_view caption, Buttons) override {
        shown.push_back({std::string(text), std::string(caption)});
        return answer;
    }

    std::vector<Shown> shown;
    Answer answer = Answer::Ok;

private:
    UserMessages* previous_ = nullptr;
};

} // namespace host::testing
