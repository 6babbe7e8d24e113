// Windows bitmap files: header reading and decoding.
#include "fuzz/fuzz_input.h"
#include "platform/canvas/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::bytesOf(data, size);
    (void)platform::canvas::readBmpInfo(bytes);
    (void)platform::canvas::decodeBmp(bytes);
    return 0;
}
