// The strict C-locale number reader and the programs' atof / atoi.
#include "platform/base/numbers.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytesOf(data, size);
    (void)platform::parseNumberPrefix(text);
    (void)platform::parseNumber(text);
    (void)platform::atofC(text);
    (void)platform::atolC(text);
    (void)platform::atoiC(text);
    return 0;
}
