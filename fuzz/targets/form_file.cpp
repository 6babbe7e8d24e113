// Form files (*.DLP): the loader of the open form, and the readers of another form's header and title.
#include "host/model/form_file.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/silent_messages.h"
#include "host/model/form_document.h"
#include "host/model/form_file_header.h"
#include "host/model/form_tables.h"
#include "host/model/parameter_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::SilentMessages silent;
    // A fresh open form for every input, as a test makes it.
    host::FormDocument document;
    document.createFormKlassen();
    const host::CurrentFormDocument current(document);
    host::DefineImportTables(host::recordStore(), host::importTables());

    const auto file = fuzz::writeInput("FORM.DLP", fuzz::bytesOf(data, size));
    (void)host::FormularLaden(file.string());
    const std::string directory = fuzz::scratchDirectory().string();
    (void)host::FormularKopfLesen(directory, "FORM.DLP");
    (void)host::FormularTitelLesen(directory, "FORM.DLP");
    return 0;
}
