// A form file painted as the form window, the page views, a print and the page metafiles show it (fuzz/drawn_form.h),
// then the same bytes inserted as a header template (.KOP) into it and painted again.
#include "fuzz/drawn_form.h"
#include "fuzz/fuzz_input.h"
#include "host/draw/header_templates.h"
#include "host/model/form_file.h"
#include "host/model/form_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DrawnForm form;
    host::DefineImportTables(host::recordStore(), host::importTables());
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const auto file = fuzz::writeInput("FORM.DLP", bytes);
    if (host::FormularLaden(file.string()))
        fuzz::paintWindowAndPage();
    fuzz::writeInput("HEAD.KOP", bytes);
    if (host::KopfEinfuegen(fuzz::scratchDirectory().string(), "HEAD.KOP"))
        fuzz::paintWindowAndPage();
    return 0;
}
