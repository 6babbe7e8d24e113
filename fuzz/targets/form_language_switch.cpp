// A form file painted as the form window (its editing grid on), the page views, a print and the page metafiles show
// it (fuzz/drawn_form.h), then switched to another language as the language command does (its texts saved as that
// language's file and read back, labels placed again, free texts measured again) and painted again.
#include "fuzz/drawn_form.h"
#include "fuzz/fuzz_input.h"
#include "host/draw/form_elements.h"
#include "host/draw/placed_values.h"
#include "host/draw/text_objects.h"
#include "host/model/form_file.h"
#include "host/model/form_tables.h"
#include "host/model/language_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DrawnForm form;
    host::DefineImportTables(host::recordStore(), host::importTables());
    const auto file = fuzz::writeInput("FORM.DLP", fuzz::bytesOf(data, size));
    if (!host::FormularLaden(file.string()))
        return 0;
    host::buildRegionTable();
    form.pages.RasterWeite = 8;
    fuzz::paintWindowAndPage();
    const host::ObjNr formular = host::recordStore().NextObjekt(host::formTables().Formular, 0);
    const auto language = fuzz::scratchDirectory() / "FORM.EN_";
    if (host::SprachTexteSpeichern(30, language, formular) && host::SprachTexteLaden(language, formular)) {
        host::PlazierAktuell();
        host::AllePlazierungenAktualisieren();
        host::TextRegionenNeuVermessen();
    }
    fuzz::paintWindowAndPage();
    return 0;
}
