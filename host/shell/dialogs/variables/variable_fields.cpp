// The fields of a variable in its dialogs.
#include "host/shell/dialogs/variables/variable_fields.h"

#include "host/draw/draw_services.h"
#include "host/model/form_accessors.h"
#include "host/model/form_tables.h"
#include "host/shell/dialogs/common/help_text_editor.h"
#include "platform/base/numbers.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace host {
namespace {

std::string textField(ObjNr variable, const char* name) {
    std::string text;
    recordStore().getText(formTables().Variable, variable, name, text);
    return text;
}

int intField(ObjNr variable, const char* name) {
    std::int32_t value = 0;
    recordStore().getInt(formTables().Variable, variable, name, value);
    return value;
}

// Sizes are compared first. Each byte goes through `unsigned char` because `std::tolower` is
// undefined for negative values other than EOF.
bool equalNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Index k names the store field for `Hilf[k]`.
const char* const kHelpFields[] = {"Hilf_1", "Hilf_2", "Hilf_3"};

} // namespace

// "  ab" gives "ab", while a text of blanks only gives an empty string.
std::string TrimLeadingBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

// A linear scan in record order with an exact comparison, unlike the case-blind comparison in
// `limitBits`.
bool ShortNameExists(std::string_view kurz) {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().Variable;
    for (ObjNr v = store.NextObjekt(table, 0); v != 0; v = store.NextObjekt(table, v))
        if (textField(v, "Kurz") == kurz)
            return true;
    return false;
}

// A position with no variable returns false before any search. A match that is the variable itself
// does not count.
bool ShortNameUsedByOther(int n, std::string_view kurz) {
    const ObjNr own = variableAt(n);
    if (own == 0)
        return false;
    const ObjNr found = recordStore().FindObjekt(formTables().Variable, 0, "Kurz", FieldValue(std::string(kurz)));
    return found != 0 && found != own;
}

int variableCount() { return static_cast<int>(recordStore().objectCount(formTables().Variable)); }

ObjNr variableAt(int n) { return GetVariableNr(recordStore(), formTables(), n); }

// The position is the number of records the walk passes before reaching the variable; a full walk
// without a match gives -1.
int positionOf(ObjNr variable) {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().Variable;
    int position = 0;
    for (ObjNr v = store.NextObjekt(table, 0); v != 0; v = store.NextObjekt(table, v), ++position)
        if (v == variable)
            return position;
    return -1;
}

std::optional<VariableEditRecord> LoadVariableFields(int n) {
    const ObjNr v = variableAt(n);
    if (v == 0)
        return std::nullopt;
    VariableEditRecord fields;
    fields.Name = textField(v, "Name");
    fields.Kurz = textField(v, "Kurz");
    fields.Einheit = textField(v, "Einheit");
    fields.Formel = textField(v, "Formel");
    fields.Typ = intField(v, "Typ");
    fields.Minimal = textField(v, "Minimal");
    fields.Maximal = textField(v, "Maximal");
    for (int k = 0; k < 3; ++k)
        fields.Hilf[k] = intField(v, kHelpFields[k]);
    return fields;
}

void writeVariableFields(ObjNr variable, const VariableEditRecord& fields) {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().Variable;
    store.setText(table, variable, "Name", fields.Name);
    store.setText(table, variable, "Kurz", fields.Kurz);
    store.setText(table, variable, "Einheit", fields.Einheit);
    store.setText(table, variable, "Formel", fields.Formel);
    store.setInt(table, variable, "Typ", fields.Typ);
    store.setText(table, variable, "Minimal", fields.Minimal);
    store.setText(table, variable, "Maximal", fields.Maximal);
    for (int k = 0; k < 3; ++k)
        store.setInt(table, variable, kHelpFields[k], static_cast<std::int32_t>(fields.Hilf[k]));
}

// Each kept variable adds two entries: variables "p" and "T" give "Keine", "p", "-p", "T", "-T".
// Records of `VarTyp` 5 or 7 and `leaveOut` are skipped.
std::vector<std::string> limitChoices(ObjNr leaveOut) {
    std::vector<std::string> choices{"Keine"};
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().Variable;
    for (ObjNr v = store.NextObjekt(table, 0); v != 0; v = store.NextObjekt(table, v)) {
        const int kind = intField(v, "VarTyp");
        if (v == leaveOut || kind == 5 || kind == 7)
            continue;
        const std::string kurz = textField(v, "Kurz");
        choices.push_back(kurz);
        choices.push_back("-" + kurz);
    }
    return choices;
}

std::optional<int> limitBits(std::string_view text, const std::vector<std::string>& choices, LimitSide side) {
    const bool maximum = side == LimitSide::Maximum;
    // The loop below starts at 1 because entry 0, "Keine", is handled here.
    if (text.empty() || text == "Keine")
        return 0;
    for (size_t k = 1; k < choices.size(); ++k)
        if (equalNoCase(choices[k], text))
            return maximum ? 0x08 : 0x01;
    const auto parsed = platform::parseNumberPrefix(text);
    // The number read must cover the whole text: "12" is accepted, while "12a" reads only two
    // characters and gives nothing.
    if (parsed && parsed->length == text.size())
        return maximum ? 0x10 : 0x02;
    return std::nullopt;
}

std::string helpTextOf(ObjNr record) {
    if (record == 0)
        return {};
    std::string_view text = recordStore().textBlock(formTables().HilfText, record);
    // The block is cut at its first NUL. A block without one is returned whole, since `find` then
    // gives `npos`.
    return std::string(text.substr(0, text.find('\0')));
}

bool PendingHelpTexts::edit(const platform::ui::Window* owner, int n, ObjNr current) {
    const std::string start = helpTextOf(pending_[n] != 0 ? pending_[n] : current);
    // The start text is copied into the shared buffer and cut to its size if longer.
    std::snprintf(HelpTextBuffer, sizeof HelpTextBuffer, "%s", start.c_str());
    if (editHelpText(owner) != 1)
        return false;
    std::string block(HelpTextBuffer, std::strlen(HelpTextBuffer));
    // The stored block keeps a trailing NUL, which `helpTextOf` cuts off again.
    block += '\0';
    RecordStore& store = recordStore();
    const ObjNr record = store.insertTextObject(formTables().HilfText, block);
    if (record == 0) {
        insufficientMemory();
        return false;
    }
    // The earlier pending record is deleted only after the insert succeeded. A failed insert keeps
    // it, and `current`'s record is never touched here.
    if (pending_[n] != 0)
        store.DeleteTextObjekt(formTables().HilfText, pending_[n]);
    pending_[n] = record;
    return true;
}

void PendingHelpTexts::attach(VariableEditRecord& fields) {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().HilfText;
    for (int k = 0; k < 3; ++k) {
        // A text not wanted loses both its current and its pending record. A wanted text with a
        // pending one has it replace the current record, and a wanted text without one keeps its
        // current record.
        if (!wanted_[k]) {
            if (fields.Hilf[k] != 0)
                store.DeleteTextObjekt(table, fields.Hilf[k]);
            if (pending_[k] != 0)
                store.DeleteTextObjekt(table, pending_[k]);
            fields.Hilf[k] = 0;
        } else if (pending_[k] != 0) {
            if (fields.Hilf[k] != 0)
                store.DeleteTextObjekt(table, fields.Hilf[k]);
            fields.Hilf[k] = pending_[k];
        }
        // Each pending record has now either moved into `fields` or been deleted, so none stays
        // pending.
        pending_[k] = 0;
    }
}

void PendingHelpTexts::discard() {
    // The destructor calls this, so texts edited but never attached lose their records when the
    // object goes.
    for (ObjNr& record : pending_) {
        if (record != 0)
            recordStore().DeleteTextObjekt(formTables().HilfText, record);
        record = 0;
    }
}

void PendingHelpTexts::handedOver() {
    pending_ = {};
    wanted_ = {};
}

} // namespace host
