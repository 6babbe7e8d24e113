// Reading dialog template files.
#include "platform/ui/template_file.h"

#include "platform/base/encoding.h"
#include "platform/base/text_file.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resource_name.h"
#include "platform/ui/template_registry.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

namespace platform::ui {
namespace {

// The limit applies to a text's Windows-1252 bytes after conversion in parseText.
constexpr std::size_t kMaxTextBytes = 4096;
// The limit applies to one dialog.
constexpr std::size_t kMaxControls = 2000;
// Counts the entries produced, so a dialog named in several languages uses one per language.
constexpr std::size_t kMaxTemplates = 5000;
// The limit covers template names and id names.
constexpr std::size_t kMaxNameBytes = 64;
// Upper bound for dialog sizes and control coordinates. A dialog needs at least 1 each way; a
// control may be 0.
constexpr int kMaxDialogUnits = 32767;
// Highest id a control may have. A bare number may also be -1.
constexpr int kMaxControlId = 65535;

// A language's position here is its index into Layout::names and LayoutText::byLanguage. endDialog
// emits variants in this order.
constexpr std::array<std::string_view, 5> kLanguages{"de", "en", "fr", "es", "sw"};

// A word of the file and the value it stands for: a ControlKind or style bits.
struct Keyword {
    std::string_view word;
    std::uint32_t value;
};

// Control kinds, looked up by the word that starts a control line.
constexpr Keyword kKinds[] = {
    {"static", static_cast<std::uint32_t>(ControlKind::Static)},
    {"picture", static_cast<std::uint32_t>(ControlKind::Picture)},
    {"frame", static_cast<std::uint32_t>(ControlKind::Frame)},
    {"edit", static_cast<std::uint32_t>(ControlKind::Edit)},
    {"button", static_cast<std::uint32_t>(ControlKind::PushButton)},
    {"defbutton", static_cast<std::uint32_t>(ControlKind::DefaultButton)},
    {"ownerbutton", static_cast<std::uint32_t>(ControlKind::OwnerDrawButton)},
    {"checkbox", static_cast<std::uint32_t>(ControlKind::CheckBox)},
    {"radio", static_cast<std::uint32_t>(ControlKind::RadioButton)},
    {"groupbox", static_cast<std::uint32_t>(ControlKind::GroupBox)},
    {"listbox", static_cast<std::uint32_t>(ControlKind::ListBox)},
    {"combobox", static_cast<std::uint32_t>(ControlKind::ComboBox)},
    {"scrollbar", static_cast<std::uint32_t>(ControlKind::ScrollBar)},
    {"listview", static_cast<std::uint32_t>(ControlKind::ListView)},
    {"treeview", static_cast<std::uint32_t>(ControlKind::TreeView)},
    {"tab", static_cast<std::uint32_t>(ControlKind::TabControl)},
};

// Style bits OR-ed into ControlTemplate::style, one per word after the geometry.
constexpr Keyword kControlFlags[] = {
    {"disabled", style::Disabled},     {"hidden", style::Hidden},     {"group", style::GroupStart},
    {"auto", style::Automatic},        {"readonly", style::ReadOnly}, {"multiline", style::MultiLine},
    {"wantreturn", style::WantReturn}, {"password", style::Password}, {"center", style::AlignCenter},
    {"right", style::AlignRight},      {"border", style::Border},     {"vscroll", style::VScroll},
    {"hscroll", style::HScroll},       {"sorted", style::Sorted},     {"multiselect", style::MultiSelect},
    {"ownerdraw", style::OwnerDraw},   {"notify", style::Notify},     {"comboedit", style::ComboEdit},
    {"vertical", style::Vertical},     {"textleft", style::TextLeft},
};

// Style bits that may follow a dialog line's size.
constexpr Keyword kDialogFlags[] = {
    {"centred", dialog_style::Centred},
    {"topmost", dialog_style::Topmost},
    {"nocaption", dialog_style::NoCaption},
    {"resizable", dialog_style::Resizable},
};

// A standard id and its name.
struct ControlIdName {
    std::string_view name;
    int id;
};

// Ids a control may name without a number. declareId refuses these names.
constexpr ControlIdName kStandardIds[] = {
    {"IDOK", IDOK},         {"IDCANCEL", IDCANCEL}, {"IDABORT", IDABORT}, {"IDRETRY", IDRETRY},
    {"IDIGNORE", IDIGNORE}, {"IDYES", IDYES},       {"IDNO", IDNO},
};

// Exact, case-sensitive linear match. Returns nullopt for a word not in the table.
template <std::size_t N>
std::optional<std::uint32_t> keyword(const Keyword (&table)[N], std::string_view word) {
    for (const Keyword& k : table)
        if (k.word == word)
            return k.value;
    return std::nullopt;
}

// quoted marks a token written in double quotes, so a text such as "end" is never taken for the
// word end.
struct Token {
    std::string text;
    bool quoted = false;
};

// Thrown inside the parser only; becomes the error of parseTemplateFile.
struct ParseError {
    std::string message;
};

// Splits on spaces and tabs. A word is a run of non-blanks without quotes. In a quoted text a
// backslash escapes only a quote or a backslash, so "say \"hi\"" yields say "hi". A blank line
// gives no tokens.
std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        Token token;
        if (c == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char q = line[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                if (q == '\\') {
                    // A backslash at the end of the line leaves closed unset, so it is reported as
                    // a missing closing quote.
                    if (i >= line.size())
                        break;
                    const char escaped = line[i++];
                    if (escaped != '"' && escaped != '\\')
                        throw ParseError{std::string("unknown escape \\") + escaped + " in a text"};
                    token.text += escaped;
                    continue;
                }
                token.text += q;
            }
            if (!closed)
                throw ParseError{"text without its closing quote"};
            // A text must end its token, so "a"b is refused.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t')
                throw ParseError{"a blank must follow a text"};
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                if (line[i] == '"')
                    throw ParseError{"a quote inside a word"};
                token.text += line[i++];
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// from_chars must consume the whole token. "12x" stops at x and is refused, "+5" and " 5" fail,
// and "-1" parses. The range is inclusive, and a quoted token never counts as a number.
int parseInt(const Token& token, int low, int high, std::string_view what) {
    int value = 0;
    const char* first = token.text.data();
    const char* last = first + token.text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (token.quoted || token.text.empty() || ec != std::errc() || end != last || value < low || value > high)
        throw ParseError{std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not \"" + token.text + "\""};
    return value;
}

// Letters, digits and '_' only, 1 to kMaxNameBytes bytes, and never quoted.
std::string parseName(const Token& token) {
    if (token.quoted || token.text.empty() || token.text.size() > kMaxNameBytes)
        throw ParseError{"a template name of 1 to 64 letters, digits or '_' expected"};
    for (char c : token.text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            throw ParseError{"a template name of 1 to 64 letters, digits or '_' expected, not \"" + token.text + "\""};
    return token.text;
}

// Texts are written in UTF-8 and stored in Windows-1252. Converting back and comparing catches a
// character the conversion lost. The length is measured after conversion, so "é" counts as one
// byte.
std::string parseText(const Token& token) {
    if (!token.quoted)
        throw ParseError{"a text in double quotes expected, not " + token.text};
    if (!isValidUtf8(token.text))
        throw ParseError{"a text that is not UTF-8"};
    std::string bytes = utf8ToCp1252(token.text);
    if (cp1252ToUtf8(bytes) != token.text)
        throw ParseError{"the text \"" + token.text + "\" has a character that Windows-1252 lacks"};
    if (bytes.size() > kMaxTextBytes)
        throw ParseError{"a text longer than 4096 bytes"};
    return bytes;
}

// Index into kLanguages, or nullopt for any other word.
std::optional<std::size_t> languageIndex(std::string_view word) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i] == word)
            return i;
    return std::nullopt;
}

// A text of the layout: one for every language, or one per language.
struct LayoutText {
    // The text given on the caption or control line itself; empty when none was given.
    std::string common;
    // Texts from language lines, filled only for the languages written.
    std::array<std::optional<std::string>, kLanguages.size()> byLanguage;
    // Set by the first language line under this caption or control.
    bool perLanguage = false;
    // Line where the caption or control began, quoted in closeText's error.
    int line = 0;

    // Called only with the index of a named language, and closeText has checked that each such
    // language has its text, so the dereference finds a value. Without a names line perLanguage is
    // never set, and common is returned.
    const std::string& in(std::size_t language) const { return perLanguage ? *byLanguage[language] : common; }
};

// One dialog block from its dialog line to its end line, expanded into entries by endDialog.
struct Layout {
    DialogTemplate tmpl; // texts filled in per language when expanded
    int line = 0;
    std::array<std::string, kLanguages.size()> names; // empty: no variant in that language
    // Set by the names line. From then on, only the named languages produce entries.
    bool hasNames = false;
    // Set by the first caption or control line. A names line must come before it.
    bool textsStarted = false;
    LayoutText caption;
    // Parallel to tmpl.controls: element c holds the text of control c.
    std::vector<LayoutText> controlTexts;
};

// One instance reads one file. Line number, open dialog, open text, declared ids and used names
// carry across lines, and parse is called once.
class Parser {
public:

    std::vector<TemplateFileEntry> parse(std::string_view text) {
        // The size and line limits come from the header; the messages spell out their values.
        if (text.size() > kMaxTemplateFileBytes)
            throw ParseError{"the file is larger than 4 MB"};
        // A UTF-8 byte order mark at the start is skipped.
        if (text.substr(0, 3) == "\xEF\xBB\xBF")
            text.remove_prefix(3);
        while (!text.empty()) {
            // Counted before the line is parsed, so a ParseError reports the line being read.
            ++line_;
            const std::size_t end = text.find('\n');
            std::string_view raw = text.substr(0, end);
            // A last line without '\n' is taken whole. A trailing '\n' empties the text, so no
            // extra empty line is parsed.
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            // Lines ending in CR LF lose the CR.
            if (!raw.empty() && raw.back() == '\r')
                raw.remove_suffix(1);
            if (raw.size() > kMaxTemplateLineBytes)
                throw ParseError{"a line longer than 8192 bytes"};
            parseLine(raw);
        }
        // The error is raised after the last line, so the line prefix points at the end of the
        // file and the message names the dialog's own line.
        if (layout_)
            throw ParseError{"the dialog " + layout_->tmpl.name + " of line " + std::to_string(layout_->line) +
                             " has no end"};
        return std::move(entries_);
    }

    int line() const { return line_; }

private:
    void parseLine(std::string_view raw) {
        const std::size_t start = raw.find_first_not_of(" \t");
        // Blank lines and '#' comments are skipped. Any other line has a non-blank character, so
        // tokenize returns at least one token and front() is valid.
        if (start == std::string_view::npos || raw[start] == '#')
            return;
        std::vector<Token> tokens = tokenize(raw);
        const Token& head = tokens.front();
        if (head.quoted)
            throw ParseError{"a line must start with a word, not a text"};
        // Outside a dialog block, only a dialog line is accepted.
        if (!layout_) {
            if (head.text != "dialog")
                throw ParseError{"\"dialog\" expected, not \"" + head.text + "\""};
            beginDialog(tokens);
            return;
        }
        // Language lines are checked before closeText, so they add to the caption or control still
        // open.
        if (auto language = languageIndex(head.text)) {
            languageText(*language, tokens);
            return;
        }
        // Any other line ends the open text, and closeText checks its coverage.
        closeText();
        if (head.text == "end") {
            expect(tokens.size() == 1, "\"end\" stands alone on its line");
            endDialog();
        } else if (head.text == "names") {
            namesLine(tokens);
        } else if (head.text == "font") {
            // font does not set textsStarted, so it may stand before or after the names line.
            expect(tokens.size() == 3 && tokens[1].quoted, "font \"<face>\" <points> expected");
            layout_->tmpl.font.face = parseText(tokens[1]);
            layout_->tmpl.font.pointSize = parseInt(tokens[2], 1, 72, "a point size");
        } else if (head.text == "caption") {
            layout_->textsStarted = true;
            expect(tokens.size() <= 2, "caption takes one text");
            // A caption line without text leaves common empty, so language lines may follow. A
            // second caption line replaces the first.
            layout_->caption = startText(tokens.size() == 2 ? &tokens[1] : nullptr);
            openText_ = &layout_->caption;
        } else if (head.text == "dialog") {
            throw ParseError{"the dialog " + layout_->tmpl.name + " of line " + std::to_string(layout_->line) +
                             " has no end"};
        } else {
            // Any other word is taken as a control kind, so a misspelt keyword is reported as an
            // unknown control kind.
            controlLine(tokens);
        }
    }

    static void expect(bool condition, const std::string& message) {
        if (!condition)
            throw ParseError{message};
    }

    void beginDialog(const std::vector<Token>& tokens) {
        expect(tokens.size() >= 4, "dialog <name> <width> <height> [flags] expected");
        // Checked against the entries already produced by earlier dialogs.
        if (entries_.size() >= kMaxTemplates)
            throw ParseError{"more than 5000 templates"};
        layout_.emplace();
        layout_->line = line_;
        layout_->tmpl.name = parseName(tokens[1]);
        layout_->tmpl.width = parseInt(tokens[2], 1, kMaxDialogUnits, "the width");
        layout_->tmpl.height = parseInt(tokens[3], 1, kMaxDialogUnits, "the height");
        for (std::size_t i = 4; i < tokens.size(); ++i) {
            // A quoted token is never a flag.
            auto flag = tokens[i].quoted ? std::nullopt : keyword(kDialogFlags, tokens[i].text);
            if (!flag)
                throw ParseError{"unknown dialog flag \"" + tokens[i].text + "\""};
            layout_->tmpl.style |= *flag;
        }
    }

    // For example, names en=ABOUT_EN de=ABOUT_DE later yields two entries, ABOUT_EN and ABOUT_DE,
    // from the one layout.
    void namesLine(const std::vector<Token>& tokens) {
        expect(!layout_->hasNames, "a second names line");
        expect(!layout_->textsStarted, "names must come before the caption and the controls");
        expect(tokens.size() >= 2, "names <language>=<name> ... expected");
        layout_->hasNames = true;
        for (std::size_t i = 1; i < tokens.size(); ++i) {
            const std::string& pair = tokens[i].text;
            const std::size_t equals = pair.find('=');
            auto language = equals == std::string::npos ? std::nullopt : languageIndex(pair.substr(0, equals));
            if (tokens[i].quoted || !language)
                throw ParseError{"<language>=<name> expected (languages de en fr es sw), not \"" + pair + "\""};
            if (!layout_->names[*language].empty())
                throw ParseError{"a second name for the language " + std::string(kLanguages[*language])};
            // The name part is checked like a dialog name, so "en=" gives an empty name and is
            // refused.
            layout_->names[*language] = parseName(Token{pair.substr(equals + 1), false});
        }
    }

    LayoutText startText(const Token* token) {
        LayoutText text;
        text.line = line_;
        // With no token, common stays empty.
        if (token)
            text.common = parseText(*token);
        return text;
    }

    void languageText(std::size_t language, const std::vector<Token>& tokens) {
        if (!openText_)
            throw ParseError{"a language text belongs under a caption or a control"};
        expect(layout_->hasNames, "language texts need a names line in their dialog");
        expect(tokens.size() == 2, "<language> \"<text>\" expected");
        // A language needs a name on the names line before it can have texts.
        expect(!layout_->names[language].empty(),
               "the dialog has no name in the language " + std::string(kLanguages[language]));
        LayoutText& text = *openText_;
        // A text given on the caption or control line applies to every language and cannot be
        // combined with language lines. An empty or missing text allows them.
        expect(text.perLanguage || text.common.empty(), "a text for every language is already given");
        expect(!text.byLanguage[language], "a second text in the language " + std::string(kLanguages[language]));
        text.perLanguage = true;
        text.byLanguage[language] = parseText(tokens[1]);
    }

    // The caption or control before is complete: per-language texts must cover every named language.
    void closeText() {
        if (!openText_)
            return;
        const LayoutText& text = *openText_;
        // Cleared first, so the next line starts with no open text.
        openText_ = nullptr;
        if (!text.perLanguage)
            return;
        for (std::size_t i = 0; i < kLanguages.size(); ++i)
            if (!layout_->names[i].empty() && !text.byLanguage[i])
                throw ParseError{"the text of line " + std::to_string(text.line) + " has no " +
                                 std::string(kLanguages[i]) + " line"};
    }

    int resolveId(const Token& token) {
        if (token.quoted)
            throw ParseError{"a control id expected, not a text"};
        // Every use of a declared name repeats its number. A bare name other than a standard one
        // is unknown.
        if (const std::size_t equals = token.text.find('='); equals != std::string::npos)
            return declareId(token.text.substr(0, equals), token.text.substr(equals + 1));
        const char c = token.text.empty() ? '\0' : token.text.front();
        // A token starting with '-' or a digit is a number from -1 to 65535, so "-1" passes and
        // "-2" is out of range.
        if (c == '-' || (c >= '0' && c <= '9'))
            return parseInt(token, -1, kMaxControlId, "a control id");
        if (const ControlIdName* named = standardId(token.text))
            return named->id;
        throw ParseError{"unknown control id \"" + token.text + "\""};
    }

    static const ControlIdName* standardId(std::string_view name) {
        for (const ControlIdName& named : kStandardIds)
            if (named.name == name)
                return &named;
        return nullptr;
    }

    // NAME=NUMBER: the name is UPPER_SNAKE and keeps one number throughout the file.
    int declareId(const std::string& name, const std::string& number) {
        if (!isUpperSnake(name))
            throw ParseError{"an id name of capitals, digits and single '_' expected, not \"" + name + "\""};
        for (const ControlIdName& standard : kStandardIds)
            if (standard.name == name)
                throw ParseError{name + " is a standard id and takes no number"};
        // A declared number ranges from 0, unlike a bare number.
        const int id = parseInt(Token{number, false}, 0, kMaxControlId, "the id of " + name);
        // declaredIds_ spans the whole file, not one dialog. SAVE=1001 in one dialog and SAVE=1002
        // in another clash, and the message names the line of the first. The same name with the
        // same number is accepted again.
        const auto [declared, added] = declaredIds_.try_emplace(name, DeclaredId{id, line_});
        if (!added && declared->second.id != id)
            throw ParseError{name + "=" + number + " clashes with " + name + "=" + std::to_string(declared->second.id) +
                             " of line " + std::to_string(declared->second.line)};
        return id;
    }

    static bool isUpperSnake(std::string_view name) {
        // ID_SAVE2 passes; id_save, _SAVE, SAVE_ and ID__SAVE fail.
        if (name.empty() || name.size() > kMaxNameBytes || !(name.front() >= 'A' && name.front() <= 'Z') ||
            name.back() == '_' || name.find("__") != std::string_view::npos)
            return false;
        for (char c : name)
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
                return false;
        return true;
    }

    void controlLine(const std::vector<Token>& tokens) {
        // The kind is looked up before the token count is checked, so an unknown word fails as a
        // kind even on a short line.
        auto kind = keyword(kKinds, tokens[0].text);
        if (!kind)
            throw ParseError{"unknown control kind \"" + tokens[0].text + "\""};
        expect(tokens.size() >= 6, "<kind> <id> <x> <y> <width> <height> [flags] [\"text\"] expected");
        expect(layout_->tmpl.controls.size() < kMaxControls, "more than 2000 controls in one dialog");
        layout_->textsStarted = true;
        ControlTemplate control;
        control.kind = static_cast<ControlKind>(*kind);
        control.id = resolveId(tokens[1]);
        control.x = parseInt(tokens[2], 0, kMaxDialogUnits, "x");
        control.y = parseInt(tokens[3], 0, kMaxDialogUnits, "y");
        control.width = parseInt(tokens[4], 0, kMaxDialogUnits, "the width");
        control.height = parseInt(tokens[5], 0, kMaxDialogUnits, "the height");
        const Token* text = nullptr;
        // Flags run until the first quoted token, which must be the last one on the line.
        for (std::size_t i = 6; i < tokens.size(); ++i) {
            if (tokens[i].quoted) {
                expect(i + 1 == tokens.size(), "the text ends the control's line");
                text = &tokens[i];
                break;
            }
            auto flag = keyword(kControlFlags, tokens[i].text);
            if (!flag)
                throw ParseError{"unknown control flag \"" + tokens[i].text + "\""};
            control.style |= *flag;
        }
        layout_->tmpl.controls.push_back(control);
        // Pushed right after its control, so the indexes of controls and controlTexts stay
        // matched.
        layout_->controlTexts.push_back(startText(text));
        // openText_ points into controlTexts. closeText clears it on the next non-language line,
        // before another push_back can move the vector.
        openText_ = &layout_->controlTexts.back();
    }

    void endDialog() {
        Layout& layout = *layout_;
        // Without names there is one entry under the dialog's own name with an empty language.
        // in(0) then returns common, since perLanguage is never set.
        if (!layout.hasNames) {
            add(layout, layout.tmpl.name, std::string(), 0);
        } else {
            // With names there is one entry per named language, in kLanguages order. The dialog's
            // own name then names no template.
            for (std::size_t i = 0; i < kLanguages.size(); ++i)
                if (!layout.names[i].empty())
                    add(layout, layout.names[i], std::string(kLanguages[i]), i);
        }
        // Ends the block, so the next meaningful line must be a dialog line.
        layout_.reset();
    }

    void add(const Layout& layout, const std::string& name, std::string language, std::size_t languageIndex) {
        // names_ spans the file and compares resourceKey forms, so two names with the same key
        // clash even across dialogs.
        if (!names_.insert(resourceKey(name)).second)
            throw ParseError{"a second template named " + name};
        TemplateFileEntry entry;
        // The entry keeps the layout's name next to the name of its variant.
        entry.layout = layout.tmpl.name;
        entry.language = std::move(language);
        // The copy keeps the size, style, font and geometry. Only the name, caption and control
        // texts are replaced.
        entry.tmpl = layout.tmpl;
        entry.tmpl.name = name;
        entry.tmpl.caption = layout.caption.in(languageIndex);
        for (std::size_t c = 0; c < entry.tmpl.controls.size(); ++c)
            entry.tmpl.controls[c].text = layout.controlTexts[c].in(languageIndex);
        entries_.push_back(std::move(entry));
    }

    struct DeclaredId {
        int id;
        int line;
    };

    std::map<std::string, DeclaredId, std::less<>> declaredIds_;
    int line_ = 0;
    std::optional<Layout> layout_;
    LayoutText* openText_ = nullptr;
    std::set<std::string> names_;
    std::vector<TemplateFileEntry> entries_;
};

} // namespace

Result<std::vector<TemplateFileEntry>> parseTemplateFile(std::string_view text) {
    Parser parser;
    try {
        return parser.parse(text);
    } catch (const ParseError& e) {
        return Error{"line " + std::to_string(parser.line()) + ": " + e.message};
    }
}

Status loadTemplateFile(const std::filesystem::path& file, TemplateRegistry& registry) {
    std::error_code ec;
    // The size is checked before reading, so a file that is too large is refused without loading
    // it.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec)
        return Error{file.string() + ": cannot read the dialog templates: " + ec.message()};
    if (size > kMaxTemplateFileBytes)
        return Error{file.string() + ": the file is larger than 4 MB"};
    auto bytes = readFileBytes(file);
    if (!bytes)
        return Error{file.string() + ": cannot read the dialog templates: " + bytes.error()};
    // The whole file is parsed before anything is added, so a file with any error adds no
    // template.
    auto entries = parseTemplateFile(*bytes);
    // The message reads "<path>, line N: ...".
    if (!entries)
        return Error{file.string() + ", " + entries.error()};
    // Only the templates reach the registry; each entry's layout and language are dropped.
    for (TemplateFileEntry& entry : entries.value())
        registry.add(std::move(entry.tmpl));
    return {};
}

Status loadProgramTemplates(const ProgramDialogs& program, const std::filesystem::path& directory) {
    // Loads the file named by program.file in the given directory into programTemplates().
    return loadTemplateFile(directory / std::string(program.file), programTemplates());
}

bool loadProgramTemplatesOrReport(const ProgramDialogs& program) { return reportTemplateLoad(loadProgramTemplates(program)); }

// Returns true on success. On failure the error goes to stderr and to a message box with no owner,
// and false is returned.
bool reportTemplateLoad(const Status& loaded) {
    if (loaded)
        return true;
    std::fprintf(stderr, "%s\n", loaded.error().c_str());
    // The error text is converted with utf8ToCp1252 before it is shown.
    messageBox(nullptr, utf8ToCp1252(loaded.error()), std::string("Dialog templates"), MessageButtons::Ok,
               MessageIcon::Error);
    return false;
}

} // namespace platform::ui
