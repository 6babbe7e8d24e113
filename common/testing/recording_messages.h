// A message sink for tests that records what the engine showed.
#pragma once

#include "engines/common/shell/engine_messages.h"

#include <string>
#include <vector>

namespace engines::testing {

class RecordingMessages : public EngineMessages {
public:
    struct Shown {
        std::string text;
        Caption caption;
    };
    RecordingMessages() { previous_ = installEngineMessages(this); }
    ~RecordingMessages() override { installEngineMessages(previous_); }
    void show(std::string_view text, const Caption& caption, MessageIcon) override {
        shown.push_back({std::string(text), caption});
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Shown& box : shown)
            out.push_back(box.text);
        return out;
    }
    std::vector<Shown> shown;

private:
    EngineMessages* previous_ = nullptr;
};

} // namespace engines::testing
