// Writing and applying the language file of a form.
#include "host/model/language_files.h"

#include "host/model/form_tables.h"
#include "host/model/klasse_image.h"
#include "host/model/user_messages.h"
#include "platform/base/text_file.h"
#include "platform/base/numbers.h"

#include <string>
#include <vector>

namespace host {
namespace {

using namespace sprach_code;

// Puts ObjNrZaehler back and empties the language Klassen whatever way the operation leaves.
class LanguageScratch {
public:
    // The counter is saved at construction. The destructor runs on every return path, so the two
    // language Klassen are emptied and the counter is restored even after an error.
    LanguageScratch() : store_(recordStore()), tables_(formTables()), zaehler_(store_.ObjNrZaehler()) {}
    ~LanguageScratch() {
        store_.ClearKlasse(tables_.Resource);
        store_.ClearTextKlasse(tables_.InhaltText);
        store_.setObjNrZaehler(zaehler_);
    }
    LanguageScratch(const LanguageScratch&) = delete;
    LanguageScratch& operator=(const LanguageScratch&) = delete;

private:
    RecordStore& store_;
    const FormTables& tables_;
    ObjNr zaehler_;
};

// Texts are stored with a closing zero byte. A block without a zero is taken whole.
std::string beforeZero(std::string_view block) { return std::string(block.substr(0, block.find('\0'))); }

// For example, ("Inhalt", 3) gives "S3Inhalt".
std::string pageAttribute(const char* what, int page) { return "S" + std::to_string(page) + what; }

// Number 0 never names an object, so it counts as missing without a lookup.
bool exists(RecordStore& store, KlasseHandle klasse, ObjNr nr) {
    return nr != 0 && store.objectData(klasse, nr) != nullptr;
}

// Collects the texts of the form.
class TextCollector {
public:
    TextCollector() : store_(recordStore()), tables_(formTables()) {}

    std::vector<SprachText> texts;

    // Always returns true, so none of the `!add` checks in collect ends it early, and collect
    // always runs to its end.
    bool add(ObjNr object, int code, std::string_view text) {
        texts.push_back({object, code, std::string(text)});
        return true;
    }

    // The result of getText is not checked. An attribute that cannot be read adds whatever `text`
    // holds, which starts empty.
    bool addAttribute(KlasseHandle klasse, ObjNr object, int code, std::string_view name) {
        std::string text;
        store_.getText(klasse, object, name, text);
        return add(object, code, text);
    }

    // Collects, in order: the form's title and description under the form object; each Variable's
    // name, unit, formula and help texts; each Text's content and font name; the page labels; and
    // each VarUndDll entry's name and parameter.
    bool collect(ObjNr formular) {
        if (!addAttribute(tables_.Formular, formular, kTitel, "Titel") ||
            !addAttribute(tables_.Formular, formular, kBeschreib, "Beschreib"))
            return false;
        for (ObjNr nr = store_.NextObjekt(tables_.Variable, 0); nr != 0; nr = store_.NextObjekt(tables_.Variable, nr)) {
            if (!addAttribute(tables_.Variable, nr, kName, "Name") ||
                !addAttribute(tables_.Variable, nr, kEinheit, "Einheit") ||
                !addAttribute(tables_.Variable, nr, kFormel, "Formel"))
                return false;
            // Hilf_1 to Hilf_3 hold HilfText object numbers, filed under codes kHilf1 to kHilf1 +
            // 2. A number that names no object adds no entry.
            for (int k = 0; k < 3; ++k) {
                std::int32_t hilf = 0;
                store_.getInt(tables_.Variable, nr, "Hilf_" + std::to_string(k + 1), hilf);
                if (exists(store_, tables_.HilfText, hilf) &&
                    !add(nr, kHilf1 + k, beforeZero(store_.textBlock(tables_.HilfText, hilf))))
                    return false;
            }
        }
        for (ObjNr nr = store_.NextObjekt(tables_.Text, 0); nr != 0; nr = store_.NextObjekt(tables_.Text, nr)) {
            if (!addAttribute(tables_.Text, nr, kInhalt, "Inhalt") ||
                !addAttribute(tables_.Text, nr, kFaceName, "FaceName"))
                return false;
        }
        // Only the first SeiteBeschriftung object is used. Page n's label goes under kSeitenText +
        // n and its length, as decimal text, under kSeitenLaenge + n, both with object 0.
        if (const ObjNr seiten = store_.NextObjekt(tables_.SeiteBeschriftung, 0); seiten != 0) {
            for (int page = 1; page <= 10; ++page) {
                std::string label;
                std::int32_t laenge = 0;
                store_.getText(tables_.SeiteBeschriftung, seiten, pageAttribute("Inhalt", page), label);
                store_.getInt(tables_.SeiteBeschriftung, seiten, pageAttribute("Laenge", page), laenge);
                if (!add(0, kSeitenText + page, label) || !add(0, kSeitenLaenge + page, std::to_string(laenge)))
                    return false;
            }
        }
        for (ObjNr nr = store_.NextObjekt(tables_.VarUndDll, 0); nr != 0;
             nr = store_.NextObjekt(tables_.VarUndDll, nr)) {
            if (!addAttribute(tables_.VarUndDll, nr, kDllName, "DllName") ||
                !addAttribute(tables_.VarUndDll, nr, kParam, "Param"))
                return false;
        }
        return true;
    }

private:
    RecordStore& store_;
    const FormTables& tables_;
};

using LanguageText = SprachText;

// The Klasse whose object a code names; nullptr for the form-wide codes.
KlasseHandle objectKlasse(const FormTables& tables, int code) {
    // Codes from kName through kHilf1 + 2, and kFormel, name Variable objects;
    // belongsToAnotherForm counts only codes that get a Klasse here.
    if ((code >= kName && code <= kHilf1 + 2) || code == kFormel)
        return tables.Variable;
    if (code == kInhalt || code == kFaceName)
        return tables.Text;
    if (code == kDllName || code == kParam)
        return tables.VarUndDll;
    return nullptr;
}

// A file written for another form names a foreign form object, or none of its objects is found here.
bool belongsToAnotherForm(const std::vector<LanguageText>& texts, ObjNr formular) {
    RecordStore& store = recordStore();
    const FormTables& tables = formTables();
    int named = 0;
    int found = 0;
    for (const LanguageText& entry : texts) {
        // A title entry names the form object it was written for, so any other number marks the
        // file as foreign at once.
        if (entry.code == kTitel && entry.object != formular)
            return true;
        const KlasseHandle klasse = objectKlasse(tables, entry.code);
        if (klasse == nullptr)
            continue;
        ++named;
        if (exists(store, klasse, entry.object))
            ++found;
    }
    // Example: 5 entries naming objects with none found here gives true; one found gives false. A
    // file with no object-bound entries is never rejected by this rule.
    return named > 0 && found == 0;
}

void apply(const LanguageText& entry, ObjNr formular) {
    RecordStore& store = recordStore();
    const FormTables& tables = formTables();
    const int code = entry.code;
    // Every text goes through the typed setter, which cuts it to the width of its field.
    auto set = [&](KlasseHandle klasse, std::string_view name) {
        // Entries whose object no longer exists are skipped without a message.
        if (exists(store, klasse, entry.object))
            store.setText(klasse, entry.object, name, entry.text);
    };
    switch (code) {
    case kTitel:
        // The form-wide title and description go to the given form object, not to the number
        // stored in the entry.
        store.setText(tables.Formular, formular, "Titel", entry.text);
        return;
    case kBeschreib:
        store.setText(tables.Formular, formular, "Beschreib", entry.text);
        return;
    case kName:
        set(tables.Variable, "Name");
        return;
    case kEinheit:
        set(tables.Variable, "Einheit");
        return;
    case kInhalt:
        set(tables.Text, "Inhalt");
        return;
    case kFaceName:
        set(tables.Text, "FaceName");
        return;
    case kDllName:
        set(tables.VarUndDll, "DllName");
        return;
    case kParam:
        set(tables.VarUndDll, "Param");
        return;
    case kFormel: {
        std::string present;
        if (!exists(store, tables.Variable, entry.object) ||
            !store.getText(tables.Variable, entry.object, "Formel", present))
            return;
        // The formula is replaced only when both the stored formula and the new text begin with
        // '#'; every other formula is kept.
        if (entry.text.starts_with('#') && present.starts_with('#'))
            store.setText(tables.Variable, entry.object, "Formel", entry.text);
        return;
    }
    default:
        break;
    }
    if (code >= kHilf1 && code <= kHilf1 + 2) {
        std::int32_t hilf = 0;
        if (!exists(store, tables.Variable, entry.object) ||
            !store.getInt(tables.Variable, entry.object, "Hilf_" + std::to_string(code - kHilf1 + 1), hilf) ||
            !exists(store, tables.HilfText, hilf))
            return;
        // The closing zero is added because readers take the help text up to the first zero byte,
        // as beforeZero does.
        std::string block = entry.text;
        block.push_back('\0');
        if (!store.SetTextBlock(tables.HilfText, hilf, block))
            ShowError(programText(161, "Insufficient memory available!"));
        return;
    }
    const ObjNr seiten = store.NextObjekt(tables.SeiteBeschriftung, 0);
    // Page codes need the first SeiteBeschriftung object. Codes outside both page ranges fall
    // through and are ignored.
    if (seiten == 0)
        return;
    if (code > kSeitenText && code <= kSeitenText + 10) {
        store.setText(tables.SeiteBeschriftung, seiten, pageAttribute("Inhalt", code - kSeitenText), entry.text);
    } else if (code > kSeitenLaenge && code <= kSeitenLaenge + 10) {
        // The length was written as decimal text by collect and is read back with atolC, then cast
        // to 32 bits.
        store.setInt(tables.SeiteBeschriftung, seiten, pageAttribute("Laenge", code - kSeitenLaenge),
                     static_cast<std::int32_t>(platform::atolC(entry.text)));
    }
}

} // namespace

int SprachDateiSchreiben(int sprachNummer, const std::filesystem::path& path, std::span<const SprachText> texts) {
    RecordStore& store = recordStore();
    const FormTables& tables = formTables();
    LanguageScratch scratch;
    // Each text becomes an InhaltText block ending in a zero byte, plus a Resource object that
    // holds the form object, the code, the language number and the text object's number.
    for (const SprachText& entry : texts) {
        std::string block = entry.text;
        block.push_back('\0');
        const ObjNr textObj = store.insertTextObject(tables.InhaltText, block);
        if (textObj == 0 || store.InsertObjekt(tables.Resource, {entry.object, entry.code, sprachNummer, textObj}) == 0) {
            ShowError(programText(161, "Insufficient memory available!"));
            return 0;
        }
    }
    // Written beside the old file and moved over it only when complete, so a failed write keeps the old texts.
    if (!tables.Resource || !tables.InhaltText ||
        !platform::writeFileAtomically(path, imageBytes(store, tables.Resource) +
                                                 imageBytes(store, tables.InhaltText, ImageKind::Text))) {
        ShowError(programText(203, "File cannot be written!"));
        return 0;
    }
    return 1;
}

int SprachTexteSpeichern(int sprachNummer, const std::filesystem::path& path, ObjNr formular) {
    TextCollector collector;
    // The result of collect is not checked; whatever was collected is written.
    collector.collect(formular);
    return SprachDateiSchreiben(sprachNummer, path, collector.texts);
}

int SprachTexteLaden(const std::filesystem::path& path, ObjNr formular) {
    RecordStore& store = recordStore();
    const FormTables& tables = formTables();
    std::vector<LanguageText> texts;
    {
        LanguageScratch scratch;
        const auto bytes = readWholeFile(path);
        // The Resource image is loaded from offset 0, and its result is the offset of the text
        // image. A result of 0 (failure) or −1 (the file ends there) fails the `textImage <= 0`
        // test below.
        const long textImage = bytes ? loadKlasseFromBytes(store, tables.Resource, *bytes, 0) : 0;
        // A text image ending the file returns −1, which is accepted here; only 0 fails.
        if (textImage <= 0 || loadTextKlasseFromBytes(store, tables.InhaltText, *bytes, textImage) == 0) {
            askUser(programText(197, "File cannot be loaded!"), kModelCaption, common::MessageButtons::Ok);
            return 0;
        }
        for (ObjNr nr = store.NextObjekt(tables.Resource, 0); nr != 0; nr = store.NextObjekt(tables.Resource, nr)) {
            LanguageText entry;
            std::int32_t code = 0;
            std::int32_t textObj = 0;
            store.getInt(tables.Resource, nr, "Object", entry.object);
            store.getInt(tables.Resource, nr, "Attribut", code);
            store.getInt(tables.Resource, nr, "TextObj", textObj);
            entry.code = code;
            // The texts are copied out inside this scope, because the scratch object's destructor
            // empties both Klassen when the scope ends.
            entry.text = beforeZero(store.textBlock(tables.InhaltText, textObj));
            texts.push_back(std::move(entry));
        }
    }
    // Tested before any entry is applied, so a foreign file changes nothing in the form.
    if (belongsToAnotherForm(texts, formular)) {
        ShowError(platform::formatC("The language file %s belongs to another form.", path.filename().c_str()));
        return 0;
    }
    // Entries are applied in Resource object order; when two entries target the same field, the
    // later one wins.
    for (const LanguageText& entry : texts)
        apply(entry, formular);
    return 1;
}

} // namespace host
