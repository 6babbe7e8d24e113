// The settings file RURUVER.SYS of the form program.
#include "fuzz/fuzz_input.h"
#include "fuzz/silent_messages.h"
#include "host/model/form_document.h"
#include "host/model/parameter_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::SilentMessages silent;
    const auto file = fuzz::writeInput(std::string("settings/") + host::kParameterDateiName, fuzz::bytesOf(data, size));
    host::FormDocument document; // fresh settings for every input
    const host::CurrentFormDocument current(document);
    (void)host::ParameterLesen(file.parent_path());
    return 0;
}
