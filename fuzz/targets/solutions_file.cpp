// The three solutions files, read back as the results tables read them.
#include "engines/common/solutions/solution_file.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::writeInput("RESKEIL.DAT", fuzz::bytesOf(data, size));
    (void)engines::readVBeltSolutions(file);
    (void)engines::readRibbedSolutions(file);
    (void)engines::readTimingSolutions(file);
    return 0;
}
