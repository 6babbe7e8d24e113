// The programs' message-text files, in the belt and the timing layout.
#include "common/message_file.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::writeInput("messkeil.txt", fuzz::bytesOf(data, size));
    for (const auto layout : {common::kBeltMessageLayout, common::kTimingMessageLayout}) {
        common::MessageFile messages(layout);
        if (common::LoadMessageFile(messages, file) == 0)
            for (int n = -1; n < 1000; n += 7)
                (void)messages.text(n);
    }
    return 0;
}
