// A translator's form text file (FORM_fr.dgw) imported as a whole: the form it names loaded, its groups matched
// and the language file FORM.fr_ written beside the form.
#include "fuzz/fuzz_input.h"
#include "fuzz/silent_messages.h"
#include "fuzz/text_form.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/model/form_file.h"
#include "host/model/form_source.h"
#include "host/model/form_text_file.h"

#include <cstdlib>

namespace {

// The form the text files are for, saved once in the scratch directory.
void saveForm() {
    host::FormDocument document;
    document.createFormKlassen();
    const host::CurrentFormDocument current(document);
    host::FormBuilder form;
    if (!host::buildFormFromSource(fuzz::kTextForm, form) ||
        !host::FormularSpeichern((fuzz::scratchDirectory() / "FORM.dlp").string()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::SilentMessages silent;
    static const bool saved = (saveForm(), true);
    (void)saved;
    host::FormDocument document;
    document.createFormKlassen();
    const host::CurrentFormDocument current(document);
    const auto file = fuzz::writeInput("Sprachen/FORM_fr.dgw", fuzz::bytesOf(data, size));
    (void)host::FormularTextImport(file, fuzz::scratchDirectory());
    return 0;
}
