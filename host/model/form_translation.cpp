// Translation tables and the language files made from them.
#include "host/model/form_translation.h"

#include "host/model/form_languages.h"
#include "host/model/form_tables.h"
#include "host/model/language_files.h"
#include "platform/base/encoding.h"
#include "platform/base/text_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <system_error>

namespace host {
namespace {

// Help texts are blocks, not fields; a translation keeps to the width of the form's other long texts.
constexpr int kHelpTextLimit = 255;
// The language number under which writeLanguageFiles writes the form's own, untranslated texts
// before any table.
constexpr int kEnglish = 30;

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The Windows-1252 bytes of a UTF-8 text; empty when it is not UTF-8 or holds a character the code page has not.
std::optional<std::string> toCp1252(std::string_view utf8) {
    // A NUL is rejected before conversion because NUL is also the replacement for characters the
    // code page lacks. A NUL found after conversion therefore always means an unmappable
    // character.
    if (!platform::isValidUtf8(utf8) || utf8.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::string bytes = platform::utf8ToCp1252(utf8, '\0');
    if (bytes.find('\0') != std::string::npos)
        return std::nullopt;
    return bytes;
}

// Gives the bytes a text may take: the attribute's width less one. It is 0 when the Klasse has no
// such attribute, and any non-empty translation then counts as too long.
int declaredLength(const RecordStore& store, KlasseHandle klasse, std::string_view attribute) {
    const Attribut* found = store.findAttribut(klasse, attribute);
    return found != nullptr ? found->width - 1 : 0;
}

// The element type is compared as a character against 'S', 'H', 'U', 'a' and 's'.
bool isButton(int typ) { return std::string_view("SHUas").find(static_cast<char>(typ)) != std::string_view::npos; }

} // namespace

// The language comes from the file name stem: "fr.txt" gives "fr", which is looked up as "fr_". A
// stem of any other length gives 0 and a fault. Line numbers count every line, blank and '#' lines
// included, so they match the file as seen in an editor.
TranslationTable readTranslationTable(std::string name, std::string_view utf8) {
    TranslationTable table;
    table.name = std::move(name);
    const std::string code = std::filesystem::path(table.name).stem().string();
    table.sprachNummer = code.size() == 2 ? GetSprachNummer(code + "_") : 0;
    if (table.sprachNummer == 0)
        table.faults.push_back(table.name + ": no language has the code " + inQuotes(code));
    if (utf8.starts_with("\xEF\xBB\xBF"))
        utf8.remove_prefix(3);
    std::map<std::string, int> firstLine;
    int lineNumber = 0;
    while (!utf8.empty()) {
        ++lineNumber;
        // The min turns npos into the end of the text, and the next min keeps the last line, even
        // without an LF, from overrunning the text.
        const std::size_t end = std::min(utf8.find('\n'), utf8.size());
        std::string_view line = utf8.substr(0, end);
        utf8.remove_prefix(std::min(end + 1, utf8.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::string where = table.name + ": line " + std::to_string(lineNumber) + ": ";
        // The first '"$' after the opening quote ends the text. For example, "Haus"$House gives
        // Haus with House.
        const std::size_t separator = line.find("\"$", 1);
        if (line.front() != '"' || separator == std::string_view::npos) {
            table.faults.push_back(where + "not \"text\"$translation");
            continue;
        }
        const std::string_view original = line.substr(1, separator - 1);
        const std::string_view translation = line.substr(separator + 2);
        const auto text = toCp1252(original);
        const auto translated = toCp1252(translation);
        // A text whose line is at fault counts as present, so that it is not reported once more as missing.
        if (!text || !translated) {
            table.faults.push_back(where + "a character that Windows-1252 cannot hold in " +
                                   inQuotes(!text ? original : translation));
            // If only the translation is at fault, the text is still entered with an empty
            // translation. If the text itself cannot be converted, nothing is entered.
            if (text)
                table.entries.emplace(*text, std::string());
            continue;
        }
        if (translated->empty()) {
            table.faults.push_back(where + "empty translation for " + inQuotes(original));
            // The empty entry only marks the text as present. This line's fault alone is enough to
            // stop writeLanguageFiles.
            table.entries.emplace(*text, std::string());
            continue;
        }
        // emplace keeps the first translation. A repeat with the same translation passes silently,
        // and a different one is reported against the line where the text first appeared.
        const auto [entry, added] = table.entries.emplace(*text, *translated);
        if (added) {
            firstLine[*text] = lineNumber;
        } else if (entry->second != *translated) {
            table.faults.push_back(where + inQuotes(original) + " has another translation on line " +
                                   std::to_string(firstLine[*text]));
        }
    }
    return table;
}

// Only ".txt" files are read, sorted by path so the tables and their faults always come in the
// same order. A folder that cannot be listed yields no tables. An unreadable file still gets a
// table, with an added "cannot be read" fault.
std::vector<TranslationTable> readTranslationTables(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<TranslationTable> tables;
    for (const auto& file : files) {
        const auto text = platform::readFileBytes(file);
        tables.push_back(readTranslationTable(file.filename().string(), text ? text.value() : std::string()));
        if (!text)
            tables.back().faults.push_back(file.filename().string() + ": cannot be read");
    }
    return tables;
}

// Collects only non-empty texts, and each slot keeps its original and its byte limit. The texts
// are Titel and Beschreib, each variable's Name and Einheit (not Formel), its help blocks, text
// records by element type, and the ten page labels of the first SeiteBeschriftung.
FormTexts::FormTexts(ObjNr formular) {
    RecordStore& store = recordStore();
    const FormTables& tables = formTables();
    auto field = [&](KlasseHandle klasse, ObjNr nr, std::string attribute) {
        Slot slot{klasse, nr, std::move(attribute), {}, 0};
        slot.limit = declaredLength(store, klasse, slot.attribute);
        store.getText(klasse, nr, slot.attribute, slot.original);
        if (!slot.original.empty())
            slots_.push_back(std::move(slot));
    };
    field(tables.Formular, formular, "Titel");
    field(tables.Formular, formular, "Beschreib");
    for (ObjNr nr = store.NextObjekt(tables.Variable, 0); nr != 0; nr = store.NextObjekt(tables.Variable, nr)) {
        field(tables.Variable, nr, "Name");
        field(tables.Variable, nr, "Einheit");
        for (int k = 1; k <= 3; ++k) {
            std::int32_t hilf = 0;
            store.getInt(tables.Variable, nr, "Hilf_" + std::to_string(k), hilf);
            // A help number that names no HilfText object is skipped.
            if (hilf == 0 || store.objectData(tables.HilfText, hilf) == nullptr)
                continue;
            const std::string_view block = store.textBlock(tables.HilfText, hilf);
            std::string text(block.substr(0, block.find('\0')));
            if (!text.empty())
                slots_.push_back({tables.HilfText, hilf, {}, std::move(text), kHelpTextLimit});
        }
    }
    // A text record belongs to the element of its region: a text element shows Inhalt, a button its caption
    // in FaceName (Inhalt holds its command).
    std::map<std::int32_t, std::int32_t> typOfRegion;
    for (ObjNr nr = store.NextObjekt(tables.FonElement, 0); nr != 0; nr = store.NextObjekt(tables.FonElement, nr)) {
        std::int32_t rgnNr = 0;
        std::int32_t typ = 0;
        store.getInt(tables.FonElement, nr, "RgnNr", rgnNr);
        store.getInt(tables.FonElement, nr, "Typ", typ);
        // emplace keeps the type of the first FonElement found for a region.
        typOfRegion.emplace(rgnNr, typ);
    }
    // The label of a placement that is not a free text is made from its variable's (translated) name and short
    // name whenever the language changes: it has no translation of its own.
    std::set<std::int32_t> nameLabels;
    for (ObjNr nr = store.NextObjekt(tables.Plazierung, 0); nr != 0; nr = store.NextObjekt(tables.Plazierung, nr)) {
        std::int32_t textNr = -1;
        // TextNr stays -1 when it cannot be read, so only placements with a readable number of 0
        // or more mark a label.
        if (store.getInt(tables.Plazierung, nr, "TextNr", textNr) && textNr >= 0)
            nameLabels.insert(textNr);
    }
    for (ObjNr nr = store.NextObjekt(tables.Text, 0); nr != 0; nr = store.NextObjekt(tables.Text, nr)) {
        std::int32_t rgnNr = 0;
        store.getInt(tables.Text, nr, "RgnNr", rgnNr);
        // Text records that are name labels are skipped, and so are records whose region has no
        // element.
        if (nameLabels.contains(rgnNr))
            continue;
        const auto typ = typOfRegion.find(rgnNr);
        if (typ == typOfRegion.end())
            continue;
        if (typ->second == 'T')
            field(tables.Text, nr, "Inhalt");
        else if (isButton(typ->second))
            field(tables.Text, nr, "FaceName");
    }
    if (const ObjNr seiten = store.NextObjekt(tables.SeiteBeschriftung, 0); seiten != 0)
        for (int page = 1; page <= 10; ++page) {
            field(tables.SeiteBeschriftung, seiten, "S" + std::to_string(page) + "Inhalt");
        }
}

// A help text is identified by its Klasse. Its whole block is replaced by the text plus a closing
// NUL, while every other slot writes its own attribute.
void FormTexts::put(const Slot& slot, std::string_view text) {
    RecordStore& store = recordStore();
    if (slot.klasse == formTables().HilfText) {
        std::string block(text);
        block.push_back('\0');
        store.SetTextBlock(slot.klasse, slot.nr, block);
        return;
    }
    store.setText(slot.klasse, slot.nr, slot.attribute, text);
}

// Starts from the table's own faults. A missing text is reported once per text, and a translation
// over the limit once per text and limit; a slot with either fault keeps its current text. For
// example, a 31-byte translation with a limit of 30 is reported and not written. Every other slot
// is written into the current document, which stays changed until restore().
std::vector<std::string> FormTexts::translate(const TranslationTable& table) {
    std::vector<std::string> faults = table.faults;
    std::set<std::string> reported;
    for (const Slot& slot : slots_) {
        const auto entry = table.entries.find(slot.original);
        const std::string shown = platform::cp1252ToUtf8(slot.original);
        if (entry == table.entries.end()) {
            if (reported.insert(slot.original).second)
                faults.push_back(table.name + ": no translation for " + inQuotes(shown));
            continue;
        }
        if (static_cast<int>(entry->second.size()) > slot.limit) {
            // The NUL separates the text from the limit in the key, so one text with two different
            // limits is reported for each.
            if (reported.insert(slot.original + '\0' + std::to_string(slot.limit)).second)
                faults.push_back(table.name + ": the translation of " + inQuotes(shown) + " is longer than " +
                                 std::to_string(slot.limit) + " bytes");
            continue;
        }
        put(slot, entry->second);
    }
    return faults;
}

// Every slot gets its original back, including those that translate() skipped.
void FormTexts::restore() {
    for (const Slot& slot : slots_)
        put(slot, slot.original);
}

// One FormTexts serves all tables. Restoring after each table means every table is checked against
// the form's own texts, not against the previous table's translations.
std::vector<std::string> checkTranslations(ObjNr formular, const std::vector<TranslationTable>& tables) {
    FormTexts texts(formular);
    std::vector<std::string> faults;
    for (const TranslationTable& table : tables) {
        const auto found = texts.translate(table);
        faults.insert(faults.end(), found.begin(), found.end());
        texts.restore();
    }
    return faults;
}

std::vector<std::string> writeLanguageFiles(const std::filesystem::path& formPath, ObjNr formular,
                                            const std::vector<TranslationTable>& tables) {
    // A single fault in any table stops the run before any language file is written.
    std::vector<std::string> faults = checkTranslations(formular, tables);
    if (!faults.empty())
        return faults;
    const std::string formFile = formPath.filename().string();
    auto write = [&](int sprachNummer) {
        const std::filesystem::path path = formPath.parent_path() / languageFileName(formFile, sprachNummer);
        // SprachTexteSpeichern writes under a temporary name and renames the complete file.
        if (SprachTexteSpeichern(sprachNummer, path, formular) != 1)
            faults.push_back(path.string() + ": the language file could not be written");
    };
    write(kEnglish);
    FormTexts texts(formular);
    for (const TranslationTable& table : tables) {
        texts.translate(table);
        // The file is written between translate and restore, while this table's texts are in the
        // document. After the loop the document again holds the form's own texts.
        write(table.sprachNummer);
        texts.restore();
    }
    return faults;
}

} // namespace host
