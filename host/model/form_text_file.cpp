// Writing the form text file of a form and reading a translated one into a language file.
#include "host/model/form_text_file.h"

#include "host/model/form_file.h"
#include "host/model/form_languages.h"
#include "host/model/form_tables.h"
#include "host/model/user_messages.h"
#include "platform/base/folders.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"

#include <array>
#include <cctype>

namespace host {
namespace {

using namespace sprach_code;

// Each section has a key name and the two exact lines that open and close it in the form text
// file.
struct Section {
    const char* name;
    const char* begin;
    const char* end;
};

// Indexes kSections and every per-section array below. The enum order is the order in which
// sections are written, and import pairs the groups by this same index.
enum SectionIndex { kFormular, kVariable, kText, kPageText, kVarAndDll, kSectionCount };

constexpr std::array<Section, kSectionCount> kSections{{
    {"Formular", "[Beginn Formular]", "[End Formular]"},
    {"Variable", "[Beginn Variable]", "[End Variable]"},
    {"Text", "[Beginn Text]", "[End Text]"},
    {"PageText", "[Beginn PageText]", "[End PageText]"},
    {"VarAndDll", "[Beginn VarAndDll]", "[End VarAndDll]"},
}};

// A line break inside a text is one line of the file: CR LF, or a lone CR or LF, becomes "@@".
std::string encodeBreaks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // A CR LF pair counts as one break. For example, "a\r\nb" becomes "a@@b", not
            // "a@@@@b". A lone CR or a lone LF also becomes "@@".
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += "@@";
            continue;
        }
        out.push_back(c);
    }
    return out;
}

// Scans left to right and turns each "@@" into CR LF, so a form's lone CR or LF comes back as CR
// LF. Three '@' in a row give CR LF followed by a single '@'.
std::string decodeBreaks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '@' && i + 1 < text.size() && text[i + 1] == '@') {
            out += "\r\n";
            ++i;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

// Returns the text up to the first NUL of a block. When there is no NUL, find returns npos and the
// whole block is kept.
std::string beforeZero(std::string_view block) { return std::string(block.substr(0, block.find('\0'))); }

// Builds the attribute name of a page label, e.g. ("Laenge", 3) gives "S3Laenge".
std::string pageAttribute(const char* what, int page) { return "S" + std::to_string(page) + what; }

// The translatable texts of the form, section by section, with the translation a line starts with.
struct FormText {
    // The object the value belongs to. It is 0 for page texts, which are addressed by code alone.
    ObjNr object = 0;
    // The language-text code (sprach_code) under which the value is stored.
    int code = 0;
    std::string text;
    // The text written after the '$' on export. It is empty unless the value is pre-filled.
    std::string prefilled;
};

// Both export and import use this list. The order and count of entries in each section are the
// file's structure: import checks the count per section and pairs line i with entry i. This is why
// every variable always adds six entries, even when fields or help texts are empty.
std::array<std::vector<FormText>, kSectionCount> formTexts(ObjNr formular) {
    RecordStore& store = recordStore();
    const FormTables& tables = formTables();
    std::array<std::vector<FormText>, kSectionCount> sections;
    auto text = [&](KlasseHandle klasse, ObjNr nr, std::string_view name) {
        std::string value;
        store.getText(klasse, nr, name, value);
        return value;
    };
    sections[kFormular] = {{formular, kTitel, text(tables.Formular, formular, "Titel"), {}},
                           {formular, kBeschreib, text(tables.Formular, formular, "Beschreib"), {}}};
    for (ObjNr nr = store.NextObjekt(tables.Variable, 0); nr != 0; nr = store.NextObjekt(tables.Variable, nr)) {
        auto& group = sections[kVariable];
        group.push_back({nr, kName, text(tables.Variable, nr, "Name"), {}});
        group.push_back({nr, kEinheit, text(tables.Variable, nr, "Einheit"), {}});
        group.push_back({nr, kFormel, text(tables.Variable, nr, "Formel"), {}});
        for (int k = 0; k < 3; ++k) {
            std::int32_t hilf = 0;
            store.getInt(tables.Variable, nr, "Hilf_" + std::to_string(k + 1), hilf);
            // A help number of 0 gives an empty text. It still takes its line, so each variable
            // keeps exactly six.
            const std::string help = hilf != 0 ? beforeZero(store.textBlock(tables.HilfText, hilf)) : "";
            group.push_back({nr, kHilf1 + k, help, {}});
        }
    }
    for (ObjNr nr = store.NextObjekt(tables.Text, 0); nr != 0; nr = store.NextObjekt(tables.Text, nr)) {
        std::int32_t height = 0;
        store.getInt(tables.Text, nr, "Height", height);
        const std::string face = text(tables.Text, nr, "FaceName");
        sections[kText].push_back({nr, kInhalt, text(tables.Text, nr, "Inhalt"), {}});
        // When Height is negative, the face name is pre-filled as its own translation, so an
        // untranslated import keeps it.
        sections[kText].push_back({nr, kFaceName, face, height < 0 ? face : std::string()});
    }
    // Only the first SeiteBeschriftung object is read. Without one, PageText stays empty, and
    // import then skips that section.
    if (const ObjNr seiten = store.NextObjekt(tables.SeiteBeschriftung, 0); seiten != 0) {
        for (int page = 1; page <= 10; ++page) {
            std::int32_t laenge = 0;
            store.getInt(tables.SeiteBeschriftung, seiten, pageAttribute("Laenge", page), laenge);
            const std::string length = std::to_string(laenge);
            sections[kPageText].push_back(
                {0, kSeitenText + page, text(tables.SeiteBeschriftung, seiten, pageAttribute("Inhalt", page)), {}});
            // The length is both the text and its pre-filled translation, so a line left as
            // written keeps the form's length.
            sections[kPageText].push_back({0, kSeitenLaenge + page, length, length});
        }
    }
    for (ObjNr nr = store.NextObjekt(tables.VarUndDll, 0); nr != 0; nr = store.NextObjekt(tables.VarUndDll, nr)) {
        sections[kVarAndDll].push_back({nr, kDllName, text(tables.VarUndDll, nr, "DllName"), {}});
        sections[kVarAndDll].push_back({nr, kParam, text(tables.VarUndDll, nr, "Param"), {}});
    }
    return sections;
}

// One value line as read: the quoted text and the translation.
struct ValueLine {
    std::string text;
    std::string translation;
};

// The translation starts after the '"$' that closes the quoted text: a '$' inside the text (a link formula, a
// price) belongs to the text. A line that does not start with a quote, or has no closing '"$', is all text
// after its first '$'.
ValueLine splitValueLine(std::string_view line, std::string_view expected) {
    // This fast path covers a text that itself holds '"$'. For example, with expected a"$b, the
    // line "a"$b"$x gives the text a"$b and the translation x. The generic search below would
    // split it at the first '"$'.
    const std::string quoted = "\"" + std::string(expected) + "\"$";
    if (line.starts_with(quoted))
        return {std::string(expected), std::string(line.substr(quoted.size()))};
    if (line.starts_with('"')) {
        // The search starts at 1, so the opening quote cannot count as the closing one.
        const std::size_t close = line.find("\"$", 1);
        if (close != std::string_view::npos)
            return {std::string(line.substr(1, close - 1)), std::string(line.substr(close + 2))};
    }
    const std::size_t dollar = line.find('$');
    // A line with no '$' at all gives an empty text and an empty translation.
    if (dollar == std::string_view::npos)
        return {};
    return {std::string(line.substr(0, dollar)), std::string(line.substr(dollar + 1))};
}

// Splits at LF and drops a CR just before it. A final LF adds no empty line, because the loop ends
// when start reaches the end. A lone CR does not end a line here.
std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

} // namespace

// Writes a header line, then every section between its begin and end lines, one `"text"$prefilled`
// line per entry. Each line ends in CR LF.
std::string formularTextBytes(ObjNr formular) {
    const auto sections = formTexts(formular);
    std::string out = "Kaldor Ver.8.0\r\n";
    for (int s = 0; s < kSectionCount; ++s) {
        out += kSections[static_cast<std::size_t>(s)].begin;
        out += "\r\n";
        for (const FormText& entry : sections[static_cast<std::size_t>(s)]) {
            out += "\"" + encodeBreaks(entry.text) + "\"$" + encodeBreaks(entry.prefilled) + "\r\n";
        }
        out += kSections[static_cast<std::size_t>(s)].end;
        out += "\r\n";
    }
    return out;
}

// For example, /forms/Haus.dlp gives /forms/Sprachen/Haus.dgw.
std::filesystem::path formTextPathFor(const std::filesystem::path& formPath) {
    return formPath.parent_path() / kFormTextFolder / (formPath.stem().string() + ".dgw");
}

int FormularTextExport(const std::filesystem::path& formPath, const std::filesystem::path& textPath) {
    // A result of 0 from loading is treated as the form not opening.
    const ObjNr formular = FormularLadenErstesObjekt(formPath.string(), formTables().Formular);
    if (formular == 0) {
        askUser("Error Formular open", kModelCaption, common::MessageButtons::Ok);
        return 0;
    }
    // Language number 40 is used here as German. That language file sits beside the form and is
    // written before the text file.
    const std::filesystem::path german = formPath.parent_path() / languageFileName(formPath.filename().string(), 40);
    SprachTexteSpeichern(40, german, formular);
    // The Sprachen folder is created first. The text file is then replaced in one step, not
    // written in pieces.
    if (!platform::makeFolders(textPath.parent_path()) ||
        !platform::writeFileAtomically(textPath, formularTextBytes(formular))) {
        askUser("Error file writed", kModelCaption, common::MessageButtons::Ok);
        return 0;
    }
    return 1;
}

std::optional<FormTextTarget> formTextTarget(const std::filesystem::path& textPath,
                                             const std::filesystem::path& formDirectory) {
    // For example, "FORM_fr" has 7 characters: stem[4] is '_', which is not alphanumeric, the code
    // is "fr", and the base is "FORM". Stems shorter than 4 characters leave no room for base,
    // separator and code.
    const std::string stem = textPath.stem().string();
    // BASE, a separator that is no letter or digit ('_' as the export's translators write it), the code.
    if (stem.size() < 4 || std::isalnum(static_cast<unsigned char>(stem[stem.size() - 3])))
        return std::nullopt;
    const std::string code = stem.substr(stem.size() - 2);
    // Language codes are looked up with a trailing '_', e.g. "fr_".
    const int nummer = GetSprachNummer(code + "_");
    if (nummer == 0)
        return std::nullopt;
    const std::string base = stem.substr(0, stem.size() - 3);
    FormTextTarget target;
    target.sprachNummer = nummer;
    const std::string formName = base + ".dlp";
    // An existing form file found for the name is used. Otherwise the target is the plain name in
    // formDirectory.
    auto found = platform::resolveExisting(formName, formDirectory);
    target.form = found ? *found : formDirectory / formName;
    // The language file is placed beside the form that was found, which need not be formDirectory.
    target.languageFile = target.form.parent_path() / languageFileName(target.form.filename().string(), nummer);
    return target;
}

std::optional<std::vector<SprachText>> formTextTranslations(std::string_view bytes, ObjNr formular) {
    const auto expected = formTexts(formular);
    std::array<std::vector<std::string>, kSectionCount> lines;
    // A value of -1 means outside any section. The header line and any text between sections are
    // dropped.
    int open = -1;
    for (const std::string& line : splitLines(bytes)) {
        // Empty lines and '#' lines are skipped everywhere, inside sections too.
        if (line.empty() || line.starts_with('#'))
            continue;
        if (open < 0) {
            for (int s = 0; s < kSectionCount; ++s)
                if (line == kSections[static_cast<std::size_t>(s)].begin)
                    open = s;
            continue;
        }
        // A section left open at the end of the file still keeps the lines it gathered. A section
        // that appears twice adds to its earlier lines.
        if (line == kSections[static_cast<std::size_t>(open)].end) {
            open = -1;
            continue;
        }
        lines[static_cast<std::size_t>(open)].push_back(line);
    }
    std::vector<SprachText> texts;
    for (std::size_t s = 0; s < kSectionCount; ++s) {
        const auto& form = expected[s];
        const auto& read = lines[s];
        // Page texts of a form without page labels are not used; every other group must match the form.
        if (s == kPageText && form.empty())
            continue;
        // The counts must match exactly. For example, a form with two variables needs exactly
        // twelve Variable lines.
        if (read.size() != form.size())
            return std::nullopt;
        for (std::size_t i = 0; i < read.size(); ++i) {
            // The form's text is compared in the form it was written, with breaks as "@@".
            const std::string shown = encodeBreaks(form[i].text);
            const ValueLine value = splitValueLine(read[i], shown);
            // An untranslated line keeps the form's text: it is no deletion.
            const std::string& chosen = value.translation.empty() ? value.text : value.translation;
            // The chosen value gets its line breaks back before it becomes a language text.
            texts.push_back({form[i].object, form[i].code, decodeBreaks(chosen)});
        }
    }
    return texts;
}

// The checks run in this order: file name, form present, form loads, text file read, groups match.
// Only then is the language file written. The first failure shows its message and returns 0.
int FormularTextImport(const std::filesystem::path& textPath, const std::filesystem::path& formDirectory) {
    const auto target = formTextTarget(textPath, formDirectory);
    if (!target) {
        askUser(platform::formatC("Der Dateiname %s nennt keine Sprache (NAME_xx.dgw).",
                                  textPath.filename().string().c_str()),
                kModelCaption, common::MessageButtons::Ok);
        return 0;
    }
    std::error_code error;
    // The error_code overload reports a missing or unreachable path as false rather than throwing.
    if (!std::filesystem::is_regular_file(target->form, error)) {
        askUser(platform::formatC("Formular Datei:%s nicht vorhanden", target->form.string().c_str()), kModelCaption,
                common::MessageButtons::Ok);
        return 0;
    }
    const ObjNr formular = FormularLadenErstesObjekt(target->form.string(), formTables().Formular);
    if (formular == 0) {
        askUser(platform::formatC("Formular Datei:%s kann nicht \xF6"
                                  "ffnem",
                                  target->form.string().c_str()),
                kModelCaption, common::MessageButtons::Ok);
        return 0;
    }
    const auto bytes = platform::readFileBytes(textPath);
    if (!bytes) {
        askUser("Error file read", kModelCaption, common::MessageButtons::Ok);
        return 0;
    }
    const auto texts = formTextTranslations(*bytes, formular);
    if (!texts) {
        askUser(platform::formatC("Die Datei %s passt nicht zum Formular %s.", textPath.filename().string().c_str(),
                                  target->form.filename().string().c_str()),
                kModelCaption, common::MessageButtons::Ok);
        return 0;
    }
    // The result of SprachDateiSchreiben is returned as is.
    return SprachDateiSchreiben(target->sprachNummer, target->languageFile, *texts);
}

} // namespace host
