// A message sink of the form model that shows nothing and answers Ok: readers report many faults of a
// fuzzed file, and each would otherwise go to standard error.
#pragma once

#include "host/model/user_messages.h"

namespace fuzz {

class SilentUserMessages final : public host::UserMessages {
public:
    SilentUserMessages() { host::installUserMessages(this); }
    void showError(std::string_view) override {}
    Answer ask(std::string_view, std::string_view, Buttons) override { return Answer::Ok; }
};

} // namespace fuzz
