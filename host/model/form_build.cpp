// The build of a form file and its language files.
#include "host/model/form_build.h"

#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/model/form_source.h"
#include "host/model/form_translation.h"
#include "platform/base/file_changes.h"

#include <fstream>
#include <sstream>

namespace host {

// Returns messages: an empty list when the form is written and no translations are asked for,
// otherwise the first failure's message or writeLanguageFiles's result.
std::vector<std::string> buildFormFiles(const FormBuildRequest& request) {
    std::ifstream in(request.source, std::ios::binary);
    if (!in)
        return {request.source.string() + ": cannot be read"};
    std::stringstream text;
    text << in.rdbuf();

    FormDocument document;
    document.createFormKlassen();
    CurrentFormDocument current(document);
    FormBuilder builder(document.store, document.tables);
    const auto built = buildFormFromSource(text.str(), builder);
    if (!built)
        return {request.source.string() + ": " + built.error()};
    // The first Formular record, 0 when the source built none; the translations are checked and
    // written against it.
    const ObjNr formular = document.store.NextObjekt(document.tables.Formular, 0);
    std::vector<TranslationTable> tables;
    if (request.translations) {
        if (!std::filesystem::is_directory(*request.translations))
            return {request.translations->string() + ": is not a folder"};
        tables = readTranslationTables(*request.translations);
        // Translation faults end the build before anything is written.
        if (auto faults = checkTranslations(formular, tables); !faults.empty())
            return faults;
    }

    std::filesystem::path partial = request.target;
    // The form is saved beside the target, e.g. "a.fon" as "a.fon.new", and only then renamed onto
    // it, so a failed save leaves the target untouched.
    partial += ".new";
    if (builder.save(partial.string()) != 1) {
        platform::removeFile(partial).logIfFailed();
        return {partial.string() + ": the form could not be written"};
    }
    if (const platform::Status renamed = platform::renameInFolder(partial, request.target); !renamed) {
        platform::removeFile(partial).logIfFailed();
        return {renamed.error()};
    }
    if (!request.translations)
        return {};
    // Language files come only after the form is in place.
    return writeLanguageFiles(request.target, formular, tables);
}

} // namespace host
