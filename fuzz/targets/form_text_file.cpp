// A translator's form text file (FORM_fr.dgw) read against the open form, as the language import does, and a
// list variable's table file as the XML export reads it.
#include "fuzz/fuzz_input.h"
#include "fuzz/silent_messages.h"
#include "fuzz/text_form.h"
#include "host/draw/xml_export.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/model/form_source.h"
#include "host/model/form_text_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::SilentMessages silent;
    host::FormDocument document;
    document.createFormKlassen();
    const host::CurrentFormDocument current(document);
    host::FormBuilder form;
    if (!host::buildFormFromSource(fuzz::kTextForm, form))
        std::abort();
    const std::string_view bytes = fuzz::bytesOf(data, size);
    (void)host::formTextTranslations(bytes, document.store.NextObjekt(document.tables.Formular, 0));
    (void)host::readTableFileRows(fuzz::writeInput("rows.tab", bytes));
    return 0;
}
