// The program-written text files of a form and the stamp of its own last result.
#include "host/draw/result_text_files.h"

#include "host/draw/draw_services.h"
#include "host/draw/text_objects.h"
#include "host/model/form_document.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"

#include <cstdint>
#include <optional>

namespace host {
namespace {

// Resolves the Inhalt name through textFilePath against the program directory from the settings.
// It returns nothing when resolveExisting finds no file, so callers treat a missing file like an
// unreadable one.
std::optional<std::filesystem::path> resultFile(std::string_view inhalt) {
    auto resolved = platform::resolveExisting(textFilePath(inhalt), settingsProgramDirectory());
    if (!resolved)
        return std::nullopt;
    return resolved.value();
}

// The error_code overload keeps a vanished or unreadable file from throwing; last_write_time then
// returns file_time_type::min(). A name that does not resolve gives the default time point, and
// ResultFileWatch only compares these values for equality.
std::filesystem::file_time_type writtenAt(std::string_view inhalt) {
    std::error_code error;
    const auto file = resultFile(inhalt);
    return file ? std::filesystem::last_write_time(*file, error) : std::filesystem::file_time_type{};
}

// The text-file record of an element (its region's `Text`).
std::string fileOf(const Element& element) {
    // An element whose region has no readable Text record gets an empty name.
    TextRecord text;
    if (!readText(textOfRegion(element.RgnNr), text))
        return {};
    return text.Inhalt;
}

// FNV-1a over the bytes, kept clear of the three values that mean something else.
int stampOf(std::string_view bytes) {
    std::uint32_t hash = 2166136261u;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // Stamps 0, 1 and 2 are moved up by 3, so a hash of 1 becomes 4, while negative and larger
    // stamps stay. A file's stamp can therefore never equal 0, kNoOwnResult or kMissingResult.
    const auto stamp = static_cast<std::int32_t>(hash);
    return stamp >= 0 && stamp <= kMissingResult ? stamp + 3 : stamp;
}

} // namespace

int resultFileStamp(std::string_view inhalt) {
    const auto file = resultFile(inhalt);
    if (!file)
        return kMissingResult;
    const auto bytes = platform::readFileBytes(*file);
    return bytes ? stampOf(bytes.value()) : kMissingResult;
}

std::optional<std::string> shownResultText(const Element& element, std::string_view inhalt) {
    const auto file = resultFile(inhalt);
    auto bytes = file ? platform::readFileBytes(*file) : platform::Result<std::string>(platform::Error{});
    // 0 marks an element that is no result file: it shows its file as it is.
    if (element.iRes1 == 0)
        return bytes ? std::optional<std::string>(std::move(bytes).value()) : std::nullopt;
    if (element.iRes1 == kNoOwnResult)
        return std::nullopt;
    // An iRes1 of kMissingResult, left by a run that deleted its file, never matches a stamp here
    // or below, so the element shows nothing.
    if (bytes && stampOf(bytes.value()) == element.iRes1)
        return std::move(bytes).value();
    // The file now holds some other contents; the copy kept when this form's run ended is shown if
    // it is still the one the stamp names.
    const auto& kept = currentFormDocument().ownResults;
    if (const auto own = kept.find(element.nr); own != kept.end() && stampOf(own->second) == element.iRes1)
        return own->second;
    return std::nullopt;
}

void disownResultFiles() {
    RecordStore& store = recordStore();
    for (ObjNr nr = store.NextObjekt(formTables().FonElement, 0); nr != 0;
         nr = store.NextObjekt(formTables().FonElement, nr)) {
        Element element;
        // Only text elements that are result files and not already disowned are rewritten.
        if (!readElement(nr, element) || element.Typ != 't' || element.iRes1 == 0 || element.iRes1 == kNoOwnResult)
            continue;
        element.iRes1 = kNoOwnResult;
        writeElement(element);
    }
    currentFormDocument().ownResults.clear();
}

ResultFileWatch::ResultFileWatch() {
    RecordStore& store = recordStore();
    const FormTables& tables = formTables();
    for (ObjNr nr = store.NextObjekt(tables.FonElement, 0); nr != 0; nr = store.NextObjekt(tables.FonElement, nr)) {
        Element element;
        if (!readElement(nr, element) || element.Typ != 't' || element.iRes1 == 0)
            continue;
        // Records each result file's stamp and write time before the program runs; adoptChanged
        // compares against both.
        Watched file{nr, fileOf(element)};
        file.stamp = resultFileStamp(file.inhalt);
        file.written = writtenAt(file.inhalt);
        watched_.push_back(std::move(file));
    }
}

void ResultFileWatch::adoptChanged() const {
    auto& kept = currentFormDocument().ownResults;
    for (const Watched& file : watched_) {
        const auto path = resultFile(file.inhalt);
        auto bytes = path ? platform::readFileBytes(*path) : platform::Result<std::string>(platform::Error{});
        const int stamp = bytes ? stampOf(bytes.value()) : kMissingResult;
        // A file counts as changed when its bytes or its write time differ, so a run that rewrites
        // identical bytes still makes the file the form's own.
        if (stamp == file.stamp && writtenAt(file.inhalt) == file.written)
            continue;
        Element element;
        if (!readElement(file.element, element))
            continue;
        element.iRes1 = stamp;
        writeElement(element);
        // A deleted file leaves kMissingResult in iRes1 and drops the kept copy.
        if (bytes)
            kept[file.element] = std::move(bytes).value();
        else
            kept.erase(file.element);
    }
}

} // namespace host
