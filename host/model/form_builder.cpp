// The form builder: variables, values, elements, texts and placements made through the record store.
#include "host/model/form_builder.h"

#include "host/model/form_file.h"
#include "host/model/form_file_header.h"
#include "host/model/parameter_file.h"
#include "host/model/var_typ.h"
#include "platform/base/numbers.h"

#include <algorithm>

namespace host {
namespace {

// The width of a text's rectangle is the given width when it is positive, otherwise 8 units per
// character. For example, "Power (P):" with width 0 is 80 wide.
int textWidth(std::string_view text, int given) { return given > 0 ? given : 8 * static_cast<int>(text.size()); }

} // namespace

int varTypOfFormel(std::string_view formel) {
    if (formel.empty())
        return var_typ::kInput;
    switch (formel.front()) {
    case '#':
        return var_typ::kTable;
    case '$':
        return var_typ::kConstant;
    case '&':
        return var_typ::kList;
    case '?':
        return var_typ::kTextInput;
    case '@':
        return var_typ::kTextOutput;
    default:
        break;
    }
    // A formula that parses as a non-zero number, such as "7.5", is a constant. One that parses as
    // zero, or does not parse at all, such as "P*9550/n", becomes output.
    const auto number = platform::parseNumber(formel);
    return number && *number != 0.0 ? var_typ::kConstant : var_typ::kOutput;
}

FormBuilder::FormBuilder(RecordStore& store, const FormTables& tables) : store_(store), tables_(tables) {
    // The form is emptied before the header is reset. The header values and settings are those of
    // the current document, whatever store and tables are given.
    ClearFormular(store_, tables_);
    FormHeaderValues& werte = formHeaderValues();
    werte = FormHeaderValues{};
    // The current settings' colours are written into the fresh header bytes, so a new form starts
    // with them.
    writeHeaderColours(werte.FormularKopf, parameter());
}

FormBuilder& FormBuilder::header(std::int32_t idNr, std::string_view version, std::string_view owner) {
    FormHeaderValues& werte = formHeaderValues();
    werte.FormularIdNr = idNr;
    // The version text is cut to at most 7 characters: "1.2.3-beta" is stored as "1.2.3-b".
    werte.FormularVersion = std::string(version.substr(0, std::min<std::size_t>(version.size(), 7)));
    werte.ownerName = std::string(owner);
    writeHeaderIdAndVersion(werte.FormularKopf, idNr, werte.FormularVersion);
    return *this;
}

ObjNr FormBuilder::formular(const FormularSpec& fields) {
    return store_.InsertObjekt(tables_.Formular,
                               {fields.Pfad, fields.FileName, fields.Titel, fields.Beschreib, fields.Grosse});
}

ObjNr FormBuilder::helpText(std::string_view text) {
    std::string block(text);
    // The closing zero byte is part of the stored block, so its Size counts it.
    block += '\0';
    return store_.insertTextObject(tables_.HilfText, block);
}

ObjNr FormBuilder::variable(const VariableSpec& fields) {
    // An empty help text stores object number 0 rather than an empty HilfText object.
    auto help = [this](const std::string& text) { return text.empty() ? ObjNr{0} : helpText(text); };
    NewVariable values{
        fields.Name,    fields.Kurz,    fields.Einheit,     fields.Formel,           fields.Typ,
        fields.Minimal, fields.Maximal, help(fields.hilfe), help(fields.hilfeUnter), help(fields.hilfeUeber)};
    const ObjNr nr = InsertVariableObjekt(store_, tables_.Variable, values);
    // A refused insert returns at once, before any field or value record is written.
    if (nr == 0)
        return 0;
    const bool isList = !fields.list.empty();
    // An explicit List is kept. Otherwise a list variable gets 1 and a single value 0, so list {1,
    // 2, 3} with List 0 stores List 1 and Anzahl 3.
    const int list = fields.List != 0 ? fields.List : (isList ? 1 : 0);
    store_.setInt(tables_.Variable, nr, "VarTyp", fields.VarTyp.value_or(varTypOfFormel(fields.Formel)));
    store_.setInt(tables_.Variable, nr, "Feldweite", fields.Feldweite);
    store_.setInt(tables_.Variable, nr, "Nachkomma", fields.Nachkomma);
    store_.setInt(tables_.Variable, nr, "Anzeig", fields.Anzeig);
    store_.setInt(tables_.Variable, nr, "List", list);
    store_.setInt(tables_.Variable, nr, "Anzahl", isList ? static_cast<std::int32_t>(fields.list.size()) : 1);
    if (!isList)
        value(nr, fields.wert.value_or(0.0), 0, fields.wert ? 2 : 0);
    for (std::size_t k = 0; k < fields.list.size(); ++k)
        value(nr, fields.list[k], static_cast<int>(k));
    return nr;
}

ObjNr FormBuilder::value(ObjNr variable, double wert, int index, int status) {
    // The fields go in the VarWert order: value, list index, owning variable, status.
    return store_.InsertObjekt(tables_.VarWert, {wert, index, variable, status});
}

// Regions are numbered by the FonElement count, so a caller must read this before inserting the
// element whose RgnNr it wants.
int FormBuilder::regionCount() const { return static_cast<int>(store_.objectCount(tables_.FonElement)); }

ObjNr FormBuilder::element(const ElementSpec& s) {
    // x1 and y1 are stored a second time after Buendig, and the last two fields are always 0.
    return store_.InsertObjekt(tables_.FonElement,
                               {static_cast<std::int32_t>(s.Typ), s.x1, s.y1, s.x2, s.y2, regionCount(), s.Pen,
                                s.PenDich, s.Rot, s.Gruen, s.Blau, s.Buendig, s.x1, s.y1, s.Res, s.iRes1, 0, 0});
}

namespace {

ObjNr insertText(RecordStore& store, KlasseHandle text, std::string_view inhalt, int rgnNr, const FontSpec& f) {
    return store.InsertObjekt(text, {std::string(inhalt), rgnNr, f.Height, 0, 0, 0, f.Weight, f.Italic, 0, 0, 0, 0, 0,
                                     0, 0, f.FaceName, f.Color});
}

} // namespace

ObjNr FormBuilder::text(const TextSpec& fields) {
    // This is read before element() adds a record, so the Text record gets the same RgnNr as its
    // element.
    const int rgnNr = regionCount();
    // Font heights may be negative; the default -13 gives a 13-unit tall rectangle.
    const int height = fields.font.Height < 0 ? -fields.font.Height : fields.font.Height;
    const ObjNr nr =
        element({'T', fields.x, fields.y, fields.x + textWidth(fields.Inhalt, fields.width), fields.y + height});
    if (nr == 0)
        return 0;
    insertText(store_, tables_.Text, fields.Inhalt, rgnNr, fields.font);
    return nr;
}

ObjNr FormBuilder::button(const FormButtonSpec& fields) {
    const int rgnNr = regionCount();
    const ObjNr nr = element({.Typ = fields.Typ,
                              .x1 = fields.x1,
                              .y1 = fields.y1,
                              .x2 = fields.x2,
                              .y2 = fields.y2,
                              .Pen = fields.number,
                              .PenDich = 0});
    if (nr == 0)
        return 0;
    // The Text record holds the command as content, `number` in the Width slot, the caption where
    // a face name goes and the enabling variable where a colour goes.
    store_.InsertObjekt(tables_.Text, {fields.command, rgnNr, 0, fields.number, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                       fields.caption, static_cast<std::int32_t>(fields.enabledBy)});
    return nr;
}

ObjNr FormBuilder::textFile(const TextFileSpec& fields) {
    const int rgnNr = regionCount();
    // 1: a program's result file of which the form has no run of its own yet (the host's kNoOwnResult).
    const ObjNr nr = element(
        {.Typ = 't', .x1 = fields.x, .y1 = fields.y, .x2 = fields.x + 50, .y2 = fields.y + 50, .iRes1 = fields.programResult ? 1 : 0});
    if (nr == 0)
        return 0;
    insertText(store_, tables_.Text, fields.file, rgnNr, fields.font);
    return nr;
}

ObjNr FormBuilder::graphic(const GraphicSpec& fields) {
    const int rgnNr = regionCount();
    const ObjNr nr = element({.Typ = 'G',
                              .x1 = std::min(fields.x1, fields.x2),
                              .y1 = std::min(fields.y1, fields.y2),
                              .x2 = std::max(fields.x1, fields.x2),
                              .y2 = std::max(fields.y1, fields.y2),
                              .Pen = fields.window});
    if (nr == 0)
        return 0;
    store_.InsertObjekt(tables_.Text, {fields.file, rgnNr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, std::string(), 0});
    return nr;
}

ObjNr FormBuilder::pageLabels(const std::vector<std::string>& labels) {
    std::vector<FieldValue> values;
    // There are always ten pages, each a text and a used flag, twenty fields in all. Labels past
    // the tenth are dropped, each label is cut to 38 characters, and missing pages get an empty
    // text with flag 0.
    for (std::size_t page = 0; page < 10; ++page) {
        const bool used = page < labels.size();
        values.emplace_back(used ? labels[page].substr(0, 38) : std::string());
        values.emplace_back(std::int32_t{used ? 1 : 0});
    }
    return store_.InsertObjekt(tables_.SeiteBeschriftung, values);
}

Placed FormBuilder::place(ObjNr variable, const PlacementSpec& fields, int index) {
    Placed placed;
    std::string label = fields.label;
    if (label.empty()) {
        std::string kurz;
        std::int32_t anzeig = 0;
        store_.getText(tables_.Variable, variable, "Name", label);
        store_.getText(tables_.Variable, variable, "Kurz", kurz);
        store_.getInt(tables_.Variable, variable, "Anzeig", anzeig);
        // With Anzeig 0, a variable named Power with Kurz P gets the label "Power (P):"; any other
        // Anzeig gives "Power:".
        label += anzeig == 0 ? " (" + kurz + "):" : ":";
    }
    const int labelRegion = regionCount();
    const int labelRight = fields.x + textWidth(label, fields.labelWidth);
    placed.label = element({'T', fields.x, fields.y, labelRight, fields.y + fields.height});
    placed.labelText = insertText(store_, tables_.Text, label, labelRegion, fields.font);

    const int valueRegion = regionCount();
    // The value field starts 5 units right of the label. At x 60, an 80-wide label ends at 140, so
    // the field spans 145 to 235 with the default width 90.
    const int valueLeft = labelRight + 5;
    placed.valueField = element({'V', valueLeft, fields.y, valueLeft + fields.valueWidth, fields.y + fields.height});

    // The shown value record: the first of the variable, or the one with the list index.
    ObjNr wertObj = store_.FindObjekt(tables_.VarWert, 0, "VarObj", FieldValue(variable));
    // For index > 0 this walks the variable's value records from the first, including it, until
    // one has that Index. If none matches, the first record stays the one shown.
    for (ObjNr nr = wertObj; index > 0 && nr != 0; nr = store_.FindObjekt(tables_.VarWert, nr, "VarObj", variable)) {
        std::int32_t at = 0;
        if (store_.getInt(tables_.VarWert, nr, "Index", at) && at == index) {
            wertObj = nr;
            break;
        }
    }
    // The label's text record also gives the value its font, free label or not.
    const int labelOfPlacement = fields.freeLabel ? -1 : labelRegion;
    placed.plazierung = store_.InsertObjekt(tables_.Plazierung, {wertObj, variable, fields.inhalt, valueRegion,
                                                                 labelOfPlacement, placed.labelText, placed.valueField});
    return placed;
}

// FormularSpeichern writes the current document's store, tables and header, which are store_ only
// when they belong to the current document.
int FormBuilder::save(std::string_view path) { return FormularSpeichern(path); }

} // namespace host
