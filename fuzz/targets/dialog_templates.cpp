// The programs' dialog template files (*.dlg).
#include "fuzz/fuzz_input.h"
#include "platform/ui/template_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytesOf(data, size);
    (void)platform::ui::parseTemplateFile(text);
    return 0;
}
