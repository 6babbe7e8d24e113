// Loading and saving form files, reading another form's header and first images, the form-information record.
#include "host/model/form_file.h"

#include "host/model/element_bounds.h"
#include "host/model/file_messages.h"
#include "host/model/form_file_header.h"
#include "host/model/form_file_paths.h"
#include "host/model/form_tables.h"
#include "host/model/klasse_image.h"
#include "host/model/owner_scrambling.h"
#include "host/model/parameter_file.h"
#include "host/model/shaft_file_link.h"
#include "host/model/user_messages.h"
#include "platform/base/failure_reason.h"
#include "platform/base/paths.h"
#include "platform/base/program_dir.h"
#include "platform/base/regular_file.h"
#include "platform/base/string_table.h"
#include "platform/base/text_file.h"
#include "platform/base/text_mode_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <new>
#include <optional>

namespace fs = std::filesystem;

namespace host {
namespace {

std::string text(int id) {
    static std::once_flag registered;
    std::call_once(registered, [] {
        for (int lang : {platform::language::kGerman, platform::language::kEnglish}) {
            platform::programStrings().add(lang, {{161, "Insufficient memory available!"},
                                                  {197, "File cannot be loaded!"},
                                                  {201, "Incorrect version!"},
                                                  {202, "Aha! It will not work like this!"},
                                                  {203, "File cannot be written!"}});
        }
    });
    return platform::programStrings().text(id);
}

// Message 197 in a standard message box of the program, naming the file and why; result 0.
int reportNotLoaded(const std::string& file, std::string_view reason) {
    askUser(fileMessage(text(197), platform::toSlashes(file), reason), kModelCaption, common::MessageButtons::Ok);
    return 0;
}

// The string in the error box; result 0.
int fehler(int id) {
    ShowError(text(id));
    return 0;
}

std::optional<std::string> readBytesAt(const fs::path& path, long offset, std::size_t count) {
    auto bytes = platform::readFileBytesAt(path, offset, count);
    if (!bytes)
        return std::nullopt;
    return std::move(bytes).value();
}

// `count` bytes of a file's bytes from `offset`; nothing when they run past its end.
std::optional<std::string_view> bytesAt(std::string_view bytes, long offset, std::size_t count) {
    if (offset < 0 || static_cast<std::size_t>(offset) > bytes.size() || bytes.size() - offset < count)
        return std::nullopt;
    return bytes.substr(static_cast<std::size_t>(offset), count);
}

std::uint32_t littleEndian32(std::string_view bytes) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return v;
}

std::string littleEndianBytes(std::uint32_t v) {
    std::string bytes(4, '\0');
    for (std::size_t i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(v >> (8 * i));
    return bytes;
}

// The header at the start of the bytes of form file `file` with its version checked; nullopt after 197 (no
// complete header) or 201.
std::optional<FormularKopfBytes> headerOf(const fs::path& file, std::optional<std::string_view> bytes) {
    if (!bytes || bytes->size() < kFormularKopfGroesse)
        return reportNotLoaded(file.string(), bytes ? kFileDamaged : kFileUnreadable), std::nullopt;
    FormularKopfBytes kopf;
    std::copy(bytes->begin(), bytes->begin() + kFormularKopfGroesse, kopf.begin());
    if (!hasFormularDateiVersion(kopf))
        return fehler(201), std::nullopt;
    return kopf;
}

// The header of a form file with its version checked; nullopt after 197 (no file, no complete header) or 201.
std::optional<FormularKopfBytes> checkedHeader(std::string_view path, const std::optional<fs::path>& file) {
    if (!file)
        return reportNotLoaded(std::string(path), kFileMissing), std::nullopt;
    const auto bytes = readBytesAt(*file, 0, kFormularKopfGroesse);
    if (!bytes) // a file that opens but holds no whole header is incomplete
        return reportNotLoaded(file->string(), std::ifstream(*file) ? kFileDamaged : kFileUnreadable), std::nullopt;
    return headerOf(*file, *bytes);
}

// The whole form file, read once, and its checked header; nullopt after 197 or 201.
struct FormFileBytes {
    std::string bytes;
    FormularKopfBytes kopf;
};
std::optional<FormFileBytes> readFormFile(std::string_view path, const std::optional<fs::path>& file,
                                          platform::FileStamp* stamp = nullptr) {
    if (!file)
        return reportNotLoaded(std::string(path), kFileMissing), std::nullopt;
    std::optional<std::string> bytes = readWholeFile(*file, stamp);
    const auto kopf = headerOf(*file, bytes ? std::optional<std::string_view>(*bytes) : std::nullopt);
    if (!kopf)
        return std::nullopt;
    return FormFileBytes{std::move(*bytes), *kopf};
}

std::string ownerOf(const FormularKopfBytes& kopf) {
    const std::string_view field(reinterpret_cast<const char*>(kopf.data() + kopf::kOwner), kopf::kOwnerWidth);
    return unscrambleOwner(field, kopf[kopf::kKey]);
}

// Loads the images one after another from `offset`; the offset behind the last one (-1 when the file ends
// there), or 0 when one fails or the file ends before the last.
long loadKlasseImages(RecordStore& store, std::string_view file, long offset,
                      std::initializer_list<KlasseHandle> klassen) {
    for (KlasseHandle klasse : klassen) {
        if (offset <= 0)
            return 0;
        offset = loadKlasseFromBytes(store, klasse, file, offset);
    }
    return offset;
}

// The check value stored at `offset` of form file `name`: 197 when it cannot be read, 202 when it differs.
int checkValueMatches(const std::string& name, std::string_view file, long offset, std::uint32_t expected) {
    const auto stored = bytesAt(file, offset, 4);
    if (!stored)
        return reportNotLoaded(name, kFileDamaged);
    if (littleEndian32(*stored) != expected)
        return fehler(202);
    return 1;
}

void appendImages(std::string& out, const RecordStore& store, std::initializer_list<KlasseHandle> klassen) {
    for (KlasseHandle klasse : klassen)
        appendImageBytes(out, store, klasse);
}

// The whole form file, written into a new file beside `target` and put in place only when all was written. Fails
// with the reason (a form that is not complete, a full disk, a name too long, a folder that is missing).
platform::Status writeFormFile(const RecordStore& store, const FormTables& t, const FormularKopfBytes& kopf,
                               std::uint32_t pruefwert, const fs::path& target) {
    for (KlasseHandle klasse : {t.Formular, t.Variable, t.FonElement, t.Text, t.Plazierung, t.VarWert, t.Bedingung,
                                t.Verzweigung, t.SeiteBeschriftung, t.VarUndDll, t.TextAttribut, t.HilfText})
        if (!klasse)
            return platform::Error{"a part of the form could not be written"};
    // Built in a buffer the thread keeps: the megabyte of a large form is not given back to the system and taken
    // again, page by page, at every save.
    thread_local std::string bytes;
    bytes.assign(reinterpret_cast<const char*>(kopf.data()), kopf.size());
    appendImages(bytes, store, {t.Formular, t.Variable});
    bytes += littleEndianBytes(pruefwert);
    appendImages(bytes, store,
                 {t.FonElement, t.Text, t.Plazierung, t.VarWert, t.Bedingung, t.Verzweigung, t.SeiteBeschriftung,
                  t.VarUndDll, t.TextAttribut});
    appendImageBytes(bytes, store, t.HilfText, ImageKind::Text);
    bytes += static_cast<char>(kopf[kopf::kKey]);
    const platform::Status written = platform::writeFileAtomically(target, bytes);
    if (written)
        return written;
    // The caller names the file: the system's reason is what is left to say.
    return platform::Error{platform::failureReason(written.error())};
}

std::string rohText(const RohWert& value, std::size_t maxLength) {
    const std::string_view bytes = value.bytes;
    const std::string_view text = bytes.substr(0, bytes.find('\0'));
    return std::string(text.substr(0, std::min(text.size(), maxLength)));
}

std::string bounded(std::string text, std::size_t maxLength) {
    if (text.size() > maxLength)
        text.resize(maxLength);
    return text;
}

} // namespace

int FormularLaden(std::string_view path, platform::FileStamp* stamp) {
    // One read of the file: every part below comes from the same bytes.
    const auto file = existingFile(path);
    const auto form = readFormFile(path, file, stamp);
    if (!form)
        return 0;
    const std::string name = file->string();
    const std::string_view bytes = form->bytes;
    const FormularKopfBytes& header = form->kopf;
    FormHeaderValues& werte = formHeaderValues();
    RecordStore& store = recordStore();
    const FormTables& t = formTables();
    werte.FormularKopf = header;
    const std::uint8_t key = header[kopf::kKey];
    werte.ownerName = ownerOf(header);

    ClearFormular(store, t);
    long offset = loadKlasseImages(store, bytes, kFormularKopfGroesse, {t.Formular, t.Variable});
    if (offset <= 0)
        return reportNotLoaded(name, kFileDamaged);
    if (!checkValueMatches(name, bytes, offset, ownerCheckValue(werte.ownerName)))
        return 0;
    offset = loadKlasseImages(store, bytes, offset + 4,
                              {t.FonElement, t.Text, t.Plazierung, t.VarWert, t.Bedingung, t.Verzweigung,
                               t.SeiteBeschriftung, t.VarUndDll, t.TextAttribut});
    // The records come unchecked from the file; a failed load keeps what was read, so they are bounded first.
    keepFormInRange(store, {t.Variable, t.FonElement, t.Text});
    if (offset <= 0)
        return reportNotLoaded(name, kFileDamaged);
    offset = loadTextKlasseFromBytes(store, t.HilfText, bytes, offset);
    if (offset <= 0)
        return reportNotLoaded(name, kFileDamaged);
    const auto keyByte = bytesAt(bytes, offset, 1);
    if (!keyByte)
        return reportNotLoaded(name, kFileDamaged);
    if (static_cast<std::uint8_t>((*keyByte)[0]) != key)
        return fehler(202);

    werte.ownerKey = key;
    readHeaderColours(header, parameter());
    werte.FormularIdNr = readHeaderInt(header, kopf::kIdNr);
    werte.FormularVersion = readHeaderText(header, kopf::kFormVersion, kopf::kFormVersionWidth);
    werte.BerechnenNachLaden = berechnenNachLadenForVersion(werte.FormularVersion);
    return 1;
}

ObjNr FormularLadenErstesObjekt(std::string_view path, KlasseHandle klasse, platform::FileStamp* stamp) {
    if (!FormularLaden(path, stamp))
        return 0;
    return recordStore().NextObjekt(klasse, 0);
}

int FormularSpeichern(std::string_view path) {
    FormHeaderValues& werte = formHeaderValues();
    const std::uint8_t key = chooseOwnerKey(werte.ownerName, werte.ownerKey);
    writeHeaderText(werte.FormularKopf, kopf::kOwner, kopf::kOwnerWidth, scrambleOwner(werte.ownerName, key));
    werte.FormularKopf[kopf::kKey] = key;
    writeHeaderText(werte.FormularKopf, kopf::kVersion, kopf::kVersionWidth, kFormularDateiVersion);

    const fs::path target = pathToWrite(path);
    if (const platform::Status written =
            writeFormFile(recordStore(), formTables(), werte.FormularKopf, ownerCheckValue(werte.ownerName), target);
        !written) {
        ShowError(fileMessage(text(203), target.string(), written.error()));
        return 0;
    }
    if (!werte.hasShaftFile)
        return 1;
    if (!common::installed<ShaftFileLink>().FetchShaftFile(path))
        return 0;
    platform::createEmptyFile(platform::programDirectory() / "save.$$$");
    return 1;
}

int FormularKopfLesen(std::string_view directory, std::string_view name) {
    const std::string path = joinPath(directory, name);
    const auto file = existingFile(path);
    const auto kopf = checkedHeader(path, file);
    if (!kopf)
        return 0;
    FormHeaderValues& werte = formHeaderValues();
    werte.FormularIdNr = readHeaderInt(*kopf, kopf::kIdNr);
    werte.FormularVersion = readHeaderText(*kopf, kopf::kFormVersion, kopf::kFormVersionWidth);

    std::vector<RohWert> values;
    try {
        if (!ReadErstesObjektRoh(*file, kFormularKopfGroesse, values))
            return reportNotLoaded(file->string(), kFileDamaged);
    } catch (const std::bad_alloc&) {
        return fehler(161);
    }
    if (values.empty())
        return 1;
    if (values.size() < 5)
        return reportNotLoaded(file->string(), kFileDamaged);
    werte.shownTitel = rohText(values[2], kMaxTitelLength);
    werte.shownBeschreib = rohText(values[3], kMaxBeschreibLength);
    werte.shownGrosse = rohText(values[4], kMaxGrosseLength);
    return 1;
}

int FormularTitelLesen(std::string_view directory, std::string_view name) {
    const std::string dir = directory.empty() ? parameter().FormularOrdner : std::string(directory);
    const std::string path = joinPath(dir, name);
    const auto file = existingFile(path);
    const auto form = readFormFile(path, file);
    if (!form)
        return 0;
    const std::string shown = file->string();
    const std::string_view bytes = form->bytes;
    const std::uint32_t pruefwert = ownerCheckValue(ownerOf(form->kopf));

    RecordStore& store = recordStore();
    const ObjNr zaehler = store.ObjNrZaehler();
    struct ZaehlerZurueck {
        RecordStore& store;
        ObjNr value;
        ~ZaehlerZurueck() { store.setObjNrZaehler(value); }
    } zurueck{store, zaehler};

    const ImportTables& imp = importTables();
    long offset = loadKlasseImages(store, bytes, kFormularKopfGroesse, {imp.Formular, imp.Variable});
    if (offset <= 0)
        return reportNotLoaded(shown, kFileDamaged);
    if (!checkValueMatches(shown, bytes, offset, pruefwert))
        return 0;
    offset = loadKlasseImages(store, bytes, offset + 4, {imp.FonElement, imp.Text, imp.Plazierung, imp.VarWert});
    keepFormInRange(store, {imp.Variable, imp.FonElement, imp.Text});
    if (offset == 0)
        return reportNotLoaded(shown, kFileDamaged);
    return 1;
}

ObjNr InsertFormularObjekt(KlasseHandle formular) {
    const auto& neu = formHeaderValues().newForm;
    return recordStore().InsertObjekt(formular, {neu.Pfad, neu.FileName, neu.Titel, neu.Beschreib, neu.Grosse});
}

int SetFormularInfo(KlasseHandle formular, ObjNr nr) {
    const FormHeaderValues& werte = formHeaderValues();
    RecordStore& store = recordStore();
    return store.setText(formular, nr, "Titel", werte.editedTitel) &&
                   store.setText(formular, nr, "Beschreib", werte.editedBeschreib) &&
                   store.setText(formular, nr, "Grosse", werte.editedGrosse)
               ? 1
               : 0;
}

int GetFormularInfo(KlasseHandle formular, ObjNr nr) {
    FormHeaderValues& werte = formHeaderValues();
    RecordStore& store = recordStore();
    std::string titel, beschreib, grosse;
    if (!store.getText(formular, nr, "Titel", titel) || !store.getText(formular, nr, "Beschreib", beschreib) ||
        !store.getText(formular, nr, "Grosse", grosse))
        return 0;
    werte.shownTitel = bounded(titel, kMaxTitelLength);
    werte.shownBeschreib = bounded(beschreib, kMaxBeschreibLength);
    werte.shownGrosse = bounded(grosse, kMaxGrosseLength);
    return 1;
}

} // namespace host
