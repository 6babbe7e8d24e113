// A message sink that shows nothing and answers OK: readers report many faults of a fuzzed file, and each
// would otherwise go to standard error.
#pragma once

#include "common/message_sink.h"

namespace fuzz {

class SilentMessages final : public common::MessageSink {
public:
    SilentMessages() { common::install<common::MessageSink>(this); }
    common::MessageAnswer ask(std::string_view, const common::Caption&, common::MessageButtons,
                              common::MessageIcon) override {
        return common::MessageAnswer::Ok;
    }
};

} // namespace fuzz
