// Text files read line by line, with either line end, whole or with a byte limit per line.
#include "fuzz/fuzz_input.h"
#include "platform/base/text_file.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::writeInput("lines.txt", fuzz::bytesOf(data, size));
    (void)platform::readLines(file);
    for (auto rule : {platform::LongLine::NextRead, platform::LongLine::Drop}) {
        platform::LineReader reader;
        if (!reader.open(file))
            continue;
        std::string line;
        while (reader.next(line, 39, rule)) {
        }
    }
    return 0;
}
