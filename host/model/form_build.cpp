// The build of a form file and its language files.
#include "host/model/form_build.h"

#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/model/form_source.h"
#include "host/model/form_translation.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace host {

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
    const ObjNr formular = document.store.NextObjekt(document.tables.Formular, 0);
    std::vector<TranslationTable> tables;
    if (request.translations) {
        if (!std::filesystem::is_directory(*request.translations))
            return {request.translations->string() + ": is not a folder"};
        tables = readTranslationTables(*request.translations);
        if (auto faults = checkTranslations(formular, tables); !faults.empty())
            return faults;
    }

    std::filesystem::path partial = request.target;
    partial += ".new";
    std::error_code ignored;
    if (builder.save(partial.string()) != 1) {
        std::filesystem::remove(partial, ignored);
        return {partial.string() + ": the form could not be written"};
    }
    std::error_code error;
    std::filesystem::rename(partial, request.target, error);
    if (error) {
        std::filesystem::remove(partial, ignored);
        return {request.target.string() + ": " + error.message()};
    }
    if (!request.translations)
        return {};
    return writeLanguageFiles(request.target, formular, tables);
}

} // namespace host
