// CAD-Script drawings as the graphic regions of a page read them.
#include "host/draw/cad_script.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const host::CadScript script = host::parseCadScript(fuzz::bytesOf(data, size));
    (void)script.records.size();
    return 0;
}
