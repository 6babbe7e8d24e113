// Writing header templates and putting them into the open form.
#include "host/draw/header_templates.h"

#include "host/draw/draw_services.h"
#include "host/draw/form_elements.h"
#include "host/draw/form_pages.h"
#include "host/draw/form_records.h"
#include "host/draw/page_geometry.h"
#include "host/draw/placed_values.h"
#include "host/draw/variable_placement.h"
#include "host/model/element_bounds.h"
#include "host/model/file_messages.h"
#include "host/model/form_file_paths.h"
#include "host/model/form_tables.h"
#include "host/model/klasse_image.h"
#include "host/model/user_messages.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

namespace host {
namespace {

// Elements whose `Blau` exceeds this value are header elements.
constexpr int kKopfMarke = 255;
// Element types that removeOneHeaderElement removes through RegionLoeschen; a 'T' without a label
// placement goes the same way.
constexpr std::string_view kGeloeschteArten = "ABHKLRSUabkmr";

bool isHeader(const Element& element) { return element.Blau > kKopfMarke; }

// The six tables in the order of the file layout, used for writing; the ImportTables overload must
// keep the same order for reading.
std::vector<KlasseHandle> basicTables(const FormTables& t) {
    return {t.Formular, t.Variable, t.FonElement, t.Text, t.Plazierung, t.VarWert};
}
std::vector<KlasseHandle> basicTables(const ImportTables& t) {
    return {t.Formular, t.Variable, t.FonElement, t.Text, t.Plazierung, t.VarWert};
}

// `values` feeds InsertVariableObjekt; `view` supplies the integer fields set on the new record
// afterwards.
struct TemplateVariable {
    NewVariable values;
    VariableView view;
};

// The template as read from its file.
struct HeaderTemplate {
    std::vector<Element> elements;
    std::vector<TextRecord> texts;
    std::vector<Placement> placements;
    std::vector<std::pair<ObjNr, TemplateVariable>> variables;
    std::vector<ValueRecord> values;

    // Returns the first text record of the region, or nullptr when the template has none.
    const TextRecord* textOfRegion(int region) const {
        for (const TextRecord& text : texts)
            if (text.RgnNr == region)
                return &text;
        return nullptr;
    }
    // Matches by `TextNr`, the label region of a placement, and returns the first one.
    const Placement* placementOfLabel(int region) const {
        for (const Placement& placement : placements)
            if (placement.TextNr == region)
                return &placement;
        return nullptr;
    }
    // Looks the variable up by its object number in the template, not in the open form.
    const TemplateVariable* variable(ObjNr nr) const {
        for (const auto& [number, variable] : variables)
            if (number == nr)
                return &variable;
        return nullptr;
    }
};

// While it lives, the form's six basic handles are those of the import set, so that the record readers read
// the template.
class ImportView {
public:
    // The swap is its own inverse, so the destructor restores the form's handles; because copying
    // is deleted, the restore runs exactly once.
    ImportView() : tables_(formTables()), imports_(importTables()) { swap(); }
    ~ImportView() { swap(); }
    ImportView(const ImportView&) = delete;
    ImportView& operator=(const ImportView&) = delete;

private:
    void swap() {
        std::swap(tables_.Formular, imports_.Formular);
        std::swap(tables_.Variable, imports_.Variable);
        std::swap(tables_.FonElement, imports_.FonElement);
        std::swap(tables_.Text, imports_.Text);
        std::swap(tables_.Plazierung, imports_.Plazierung);
        std::swap(tables_.VarWert, imports_.VarWert);
    }
    FormTables& tables_;
    ImportTables& imports_;
};

// `t` is fetched after the view swaps, so every loop walks the import tables; a record the reader
// rejects is skipped. The records stay in the store's NextObjekt order, which createPlacedVariable
// relies on when it pairs them by position.
HeaderTemplate readTemplateRecords() {
    RecordStore& store = recordStore();
    HeaderTemplate read;
    ImportView view;
    const FormTables& t = formTables();
    for (ObjNr nr = store.NextObjekt(t.FonElement, 0); nr != 0; nr = store.NextObjekt(t.FonElement, nr))
        if (Element e; readElement(nr, e))
            read.elements.push_back(e);
    for (ObjNr nr = store.NextObjekt(t.Text, 0); nr != 0; nr = store.NextObjekt(t.Text, nr))
        if (TextRecord text; readText(nr, text))
            read.texts.push_back(text);
    for (ObjNr nr = store.NextObjekt(t.Plazierung, 0); nr != 0; nr = store.NextObjekt(t.Plazierung, nr))
        if (Placement p; readPlacement(nr, p))
            read.placements.push_back(p);
    for (ObjNr nr = store.NextObjekt(t.VarWert, 0); nr != 0; nr = store.NextObjekt(t.VarWert, nr))
        if (ValueRecord v; readValue(nr, v))
            read.values.push_back(v);
    for (ObjNr nr = store.NextObjekt(t.Variable, 0); nr != 0; nr = store.NextObjekt(t.Variable, nr)) {
        TemplateVariable v;
        if (!readVariable(nr, v.view))
            continue;
        std::int32_t typ = 0;
        store.getInt(t.Variable, nr, "Typ", typ);
        // An empty name is stored as a single space.
        v.values.Name = v.view.Name.empty() ? std::string(" ") : v.view.Name;
        v.values.Kurz = v.view.Kurz;
        v.values.Einheit = v.view.Einheit;
        v.values.Formel = v.view.Formel;
        v.values.Typ = typ;
        store.getText(t.Variable, nr, "Minimal", v.values.Minimal);
        store.getText(t.Variable, nr, "Maximal", v.values.Maximal);
        read.variables.emplace_back(nr, std::move(v));
    }
    return read;
}

// Reads the template file into `read`; false after the message of what failed.
bool readTemplate(std::string_view directory, std::string_view name, HeaderTemplate& read) {
    const std::string path = joinPath(directory, name);
    const auto file = existingFile(path);
    // Shows the message with the resolved file name, or the given path in slashes, and returns
    // false so that a failure can be returned directly.
    const auto notLoaded = [&](std::string_view reason) {
        askUser(fileMessage(programText(197, "File cannot be loaded!"),
                            file ? file->string() : platform::toSlashes(path), reason),
                kModelCaption, common::MessageButtons::Ok);
        return false;
    };
    if (!file)
        return notLoaded(kFileMissing);
    const auto bytes = readWholeFile(*file);
    if (!bytes)
        return notLoaded(kFileUnreadable);
    // A file shorter than the version text is reported as damaged; a wrong version text gets its
    // own message instead.
    if (bytes->size() < kKopfVersion.size())
        return notLoaded(kFileDamaged);
    if (std::string_view(*bytes).substr(0, kKopfVersion.size()) != kKopfVersion) {
        ShowError(programText(201, "Incorrect version!"));
        return false;
    }
    RecordStore& store = recordStore();
    ImportTables& imports = importTables();
    // Import tables that already exist are reused and only cleared; tables defined here are freed
    // again at the end.
    const bool ownImports = imports.Formular == nullptr;
    if (ownImports && !DefineImportTables(store, imports))
        return false;
    ClearImportTables(store, imports);
    // Loading images advances the object number counter, so the counter is saved here and put back
    // below, leaving the open form's numbering as it was.
    const ObjNr zaehler = store.ObjNrZaehler();
    long offset = static_cast<long>(kKopfVersion.size());
    const std::vector<KlasseHandle> klassen = basicTables(imports);
    bool loaded = true;
    // Each load returns the offset of the next image. A return of -1 is accepted only from the
    // sixth and last image, and any other non-positive result ends the loop as a failure.
    for (size_t k = 0; k < klassen.size() && loaded; ++k) {
        offset = offset > 0 ? loadKlasseFromBytes(store, klassen[k], *bytes, offset) : 0;
        loaded = offset > 0 || (offset == -1 && k + 1 == klassen.size());
    }
    store.setObjNrZaehler(zaehler);
    keepFormInRange(store, {imports.Variable, imports.FonElement, imports.Text});
    // Records are read only after all six images loaded. The import tables are cleared on every
    // path, so the template's records never stay in the store.
    if (loaded)
        read = readTemplateRecords();
    ClearImportTables(store, imports);
    if (ownImports)
        FreeImportTables(store, imports);
    // Returns true, or shows the damaged-file message and returns false.
    return loaded || notLoaded(kFileDamaged);
}

// Removes the variable placed with label region n: its placements, values and the variable. False when the
// placement could not be removed.
bool removeHeaderVariable(int region, ObjNr variable) {
    // The placement goes first, together with its values. If that fails, nothing else is deleted;
    // otherwise any value records still pointing at the variable and then the variable itself are
    // removed.
    RecordStore& store = recordStore();
    const FormTables& t = formTables();
    if (!VarPlazierungLoeschen(region, SaveValues::No, DeleteValues::Yes))
        return false;
    // Each search starts again from object 0 and the loop ends once FindObjekt finds nothing.
    while (const ObjNr value = store.FindObjekt(t.VarWert, 0, "VarObj", FieldValue(variable)))
        store.DeleteObjekt(t.VarWert, value);
    store.DeleteObjekt(t.Variable, variable);
    return true;
}

// Removes the first header element that goes; false when none is left. Each removal renumbers regions and can
// take several elements with it, so the walk starts again from the first element every time. An element whose
// removal failed (after its message) is passed over from then on.
bool removeOneHeaderElement(std::vector<ObjNr>& kept) {
    // The function returns true even when a removal failed: the element is then added to `kept`,
    // so the caller's loop moves on instead of trying it forever. Header types outside 'T' and
    // kGeloeschteArten stay in the form.
    RecordStore& store = recordStore();
    const FormTables& t = formTables();
    for (ObjNr nr = store.NextObjekt(t.FonElement, 0); nr != 0; nr = store.NextObjekt(t.FonElement, nr)) {
        Element e;
        if (!readElement(nr, e) || !isHeader(e) || std::find(kept.begin(), kept.end(), nr) != kept.end())
            continue;
        bool removed = false;
        // A 'T' that is the label of a variable placement removes the whole placed variable; any
        // other 'T' is removed as a plain region.
        if (Placement label; e.Typ == 'T' && readPlacement(placementOfLabel(e.RgnNr), label))
            removed = removeHeaderVariable(e.RgnNr, label.VarObj);
        else if (e.Typ == 'T' || kGeloeschteArten.find(e.Typ) != std::string_view::npos)
            removed = RegionLoeschen(e.RgnNr) != 0;
        else
            continue;
        if (!removed)
            kept.push_back(nr);
        return true;
    }
    return false;
}

// Returns the largest `y2` among header elements that end above `pageHeight`, or 0 when there are
// none.
int oldHeaderBottom(int pageHeight) {
    RecordStore& store = recordStore();
    const FormTables& t = formTables();
    int bottom = 0;
    for (ObjNr nr = store.NextObjekt(t.FonElement, 0); nr != 0; nr = store.NextObjekt(t.FonElement, nr)) {
        Element e;
        if (readElement(nr, e) && isHeader(e) && e.y2 < pageHeight)
            bottom = std::max(bottom, e.y2);
    }
    return bottom;
}

// Every element except 'P' shifts vertically in both its record and the region table. With an old
// bottom of 120 and a new one of 200, dy is 80 and everything moves down 80. A 'G' element also
// moves its child window to the new window position.
void moveFormBy(int dy) {
    RecordStore& store = recordStore();
    const FormTables& t = formTables();
    FormPages& pages = formPages();
    for (ObjNr nr = store.NextObjekt(t.FonElement, 0); nr != 0; nr = store.NextObjekt(t.FonElement, nr)) {
        Element e;
        if (!readElement(nr, e) || e.Typ == 'P')
            continue;
        e.y1 = clampedSum(e.y1, dy);
        e.y2 = clampedSum(e.y2, dy);
        writeElement(e);
        const Rect hit = pages.regions.at(e.RgnNr);
        pages.regions.set(e.RgnNr, {hit.left, clampedSum(hit.top, dy), hit.right, clampedSum(hit.bottom, dy)});
        if (e.Typ == 'G') {
            const Rect window = toWindow({e.x1, e.y1, e.x2, e.y2});
            formWindow().moveGraphicWindow(e.Pen, window.left, window.top);
        }
    }
}

// Runs a creator with header mode set as given, putting the editor's mode back afterwards.
template <typename Create>
int withHeaderMode(bool on, Create create) {
    // The previous mode is restored after the creator returns, so callers can nest this or mix
    // header and non-header creation.
    FormPages& pages = formPages();
    const bool previous = pages.KopfModus;
    pages.KopfModus = on;
    const int result = create();
    pages.KopfModus = previous;
    return result;
}

// `Blau` is passed unchanged, so the header mark it carries goes with the shape. The default
// branch serves 'k', the only other type createTemplateElement sends here.
int createShape(const Element& e) {
    const ShapeSpec shape{e.x1, e.y1, e.x2, e.y2, e.Pen, e.PenDich, e.Rot, e.Gruen, e.Blau};
    return withHeaderMode(false, [&] {
        switch (e.Typ) {
        case 'A':
            return BogenElementAnlegen(shape);
        case 'L':
            return LinienElementAnlegen(shape);
        case 'R':
            return RechteckElementAnlegen(shape);
        case 'r':
            return RechteckGefuelltAnlegen(shape);
        case 'K':
            return EllipseElementAnlegen(shape);
        default:
            return EllipseGefuelltAnlegen(shape);
        }
    });
}

void reportNoMemory() { ShowError(programText(161, "Insufficient memory available!")); }

// The template variable of label `labelElement` with its values, placed in the open form.
void createPlacedVariable(const HeaderTemplate& read, size_t labelIndex, const Placement& templatePlacement) {
    RecordStore& store = recordStore();
    const FormTables& t = formTables();
    const Element& labelElement = read.elements[labelIndex];
    const TemplateVariable* source = read.variable(templatePlacement.VarObj);
    if (!source) {
        reportNoMemory();
        return;
    }
    if (store.FindObjekt(t.Variable, 0, "Kurz", FieldValue(source->view.Kurz)) != 0) {
        ShowError(
            platform::formatC(programText(251, "Variable '%s' already exists").c_str(), source->view.Kurz.c_str()));
        return;
    }
    const ObjNr variable = InsertVariableObjekt(store, t.Variable, source->values);
    if (variable == 0) {
        reportNoMemory();
        return;
    }
    const VariableView& v = source->view;
    for (const auto& [name, value] :
         {std::pair{"VarTyp", v.VarTyp}, std::pair{"Feldweite", v.Feldweite}, std::pair{"Nachkomma", v.Nachkomma},
          std::pair{"List", v.List}, std::pair{"Anzahl", v.Anzahl}, std::pair{"Anzeig", v.Anzeig}})
        store.setInt(t.Variable, variable, name, value);

    std::vector<ValueRecord> templateValues;
    for (const ValueRecord& value : read.values)
        if (value.VarObj == templatePlacement.VarObj)
            templateValues.push_back(value);
    // Constants and one-field lists show the value record they already have.
    if ((v.VarTyp == 3 || v.VarTyp == 6) && !templateValues.empty())
        appendValue({0, templateValues.front().Wert, 0, variable, templateValues.front().Status});

    std::optional<Rect> box;
    // The element right after the label in the template's order is taken as the field's box, so
    // the template's element order matters here.
    if (labelIndex + 1 < read.elements.size()) {
        const Element& field = read.elements[labelIndex + 1];
        box = Rect{field.x1, field.y1, field.x2, field.y2};
    }
    // VarPlazierung runs in header mode so that its records get the header mark; its result is
    // turned into 1 or 0 because withHeaderMode returns int.
    if (withHeaderMode(
            true, [&] { return VarPlazierung(variable, labelElement.x1, labelElement.y1, box) != 0 ? 1 : 0; }) == 0) {
        reportNoMemory();
        return;
    }

    // The values and the texts shown, in order.
    std::vector<Placement> templatePlacements;
    for (const Placement& p : read.placements)
        if (p.VarObj == templatePlacement.VarObj)
            templatePlacements.push_back(p);
    size_t k = 0;
    int labelRegion = -1;
    // Pairs the new variable's placements, in store order, with the template's placements and
    // values by position; extra placements keep what VarPlazierung gave them.
    for (ObjNr nr = store.NextObjekt(t.Plazierung, 0); nr != 0; nr = store.NextObjekt(t.Plazierung, nr)) {
        Placement placement;
        if (!readPlacement(nr, placement) || placement.VarObj != variable)
            continue;
        // The first placement that has a text region is taken as the label.
        if (placement.TextNr >= 0 && labelRegion < 0)
            labelRegion = placement.TextNr;
        if (k < templatePlacements.size()) {
            placement.Inhalt = templatePlacements[k].Inhalt;
            writePlacement(placement);
        }
        if (ValueRecord value; k < templateValues.size() && readValue(placement.WertObj, value)) {
            value.Wert = templateValues[k].Wert;
            value.Status = templateValues[k].Status;
            writeValue(value);
        }
        ++k;
    }

    // The label in the template's text and font, sized to it.
    const TextRecord* labelText = read.textOfRegion(labelElement.RgnNr);
    Element label;
    TextRecord text;
    // If any part of the label is missing, the no-memory message appears and the label stays as
    // VarPlazierung left it.
    if (!labelText || labelRegion < 0 || !readElement(elementOfRegion(labelRegion), label) ||
        !readText(textOfRegion(labelRegion), text)) {
        reportNoMemory();
        return;
    }
    platform::canvas::Canvas& canvas = windowCanvas();
    // Measures in the template's font. An extent of 40×12 at (100, 50) gives x2 = 142 and y2 = 64.
    canvas.selectFont(labelText->font);
    const platform::canvas::Size extent = canvas.textExtent(labelText->Inhalt);
    label.x2 = clampedSum(label.x1, extent.cx + 2LL);
    label.y2 = clampedSum(label.y1, extent.cy + 2LL);
    writeElement(label);
    // The region table holds window coordinates, so the new rectangle is converted with toWindow.
    formPages().regions.set(labelRegion, toWindow({label.x1, label.y1, label.x2, label.y2}));
    text.Inhalt = labelText->Inhalt;
    text.font = labelText->font;
    text.Color = labelText->Color;
    writeText(text);
    // Runs after the label is resized, because the label's new size may affect where the list
    // elements go.
    ListenElementePlazieren(variable, labelRegion);
}

// Shapes and placed-variable labels are handled first. The remaining types need the region's text
// record, and any type not named in either set is skipped without a message.
void createTemplateElement(const HeaderTemplate& read, size_t index) {
    const Element& e = read.elements[index];
    if (std::string_view("ALRrKk").find(e.Typ) != std::string_view::npos) {
        if (!createShape(e))
            reportNoMemory();
        return;
    }
    if (e.Typ == 'T') {
        if (const Placement* placement = read.placementOfLabel(e.RgnNr)) {
            createPlacedVariable(read, index, *placement);
            return;
        }
    }
    if (std::string_view("BbmHSUaT").find(e.Typ) == std::string_view::npos)
        return;
    const TextRecord* text = read.textOfRegion(e.RgnNr);
    if (!text) {
        reportNoMemory();
        return;
    }
    int created = 0;
    switch (e.Typ) {
    case 'B':
        created = withHeaderMode(true, [&] { return BildElementAnlegen(e.x1, e.y1, e.x2, e.y2, text->Inhalt); });
        break;
    case 'b':
    case 'm':
        created = withHeaderMode(true, [&] {
            return SymbolElementAnlegen(e.x1, e.y1, e.x2, e.y2, text->Inhalt, e.Typ, text->font.faceName);
        });
        break;
    case 'T': {
        FormPages& pages = formPages();
        // The text element gets the template's font through currentTextFont, which is not reset
        // afterwards.
        pages.currentTextFont = text->font;
        std::string inhalt = text->Inhalt;
        created = withHeaderMode(true, [&] { return TextElementAnlegen(inhalt, e.x1, e.y1); });
        break;
    }
    default: {
        ButtonSpec button;
        button.x1 = e.x1;
        button.y1 = e.y1;
        button.x2 = e.x2;
        button.y2 = e.y2;
        button.command = text->Inhalt;
        button.typ = e.Typ;
        // A button keeps its command in the text's `Inhalt` and its caption and height in the
        // text's font fields.
        button.caption = text->font.faceName;
        button.height = text->font.height;
        button.rot = e.Rot;
        button.gruen = e.Gruen;
        button.blau = e.Blau;
        // Buttons are created with header mode off, unlike pictures, symbols and texts.
        created = withHeaderMode(false, [&] { return SchaltflaecheAnlegen(button); });
        break;
    }
    }
    if (!created)
        reportNoMemory();
}

} // namespace

// Writes the version text followed by the six table images in basicTables order. If any handle is
// null, or the atomic write fails, the message is shown and 0 is returned.
int KopfSpeichern(std::string_view directory, std::string_view name) {
    RecordStore& store = recordStore();
    const std::filesystem::path path = pathToWrite(joinPath(directory, name));
    std::string bytes(kKopfVersion);
    bool ok = true;
    for (KlasseHandle klasse : basicTables(formTables())) {
        ok = ok && klasse;
        bytes += imageBytes(store, klasse);
    }
    if (!ok || !platform::writeFileAtomically(path, bytes)) {
        ShowError(programText(203, "File cannot be written!"));
        return 0;
    }
    return 1;
}

// The template is read completely before anything changes, so a failed read leaves the form
// untouched.
int KopfEinfuegen(std::string_view directory, std::string_view name) {
    HeaderTemplate read;
    if (!readTemplate(directory, name, read))
        return 0;
    FormPages& pages = formPages();
    SeitenFormatLesen();
    // The old head's bottom must be measured before the header elements are removed.
    const int oldBottom = oldHeaderBottom(SeitenHoehe(pages.SeitenBreite));
    std::vector<ObjNr> kept;
    // The loop ends only when no removable header element is left.
    while (removeOneHeaderElement(kept)) {
    }
    pages.ScrollX = 0;
    pages.ScrollY = 0;
    int newBottom = 0;
    for (const Element& e : read.elements)
        if (e.Typ != 'P')
            newBottom = std::max(newBottom, e.y2);
    // A template with no elements apart from 'P' leaves the rest of the form where it was.
    if (newBottom != 0)
        moveFormBy(newBottom - oldBottom);
    // Elements are created in template order, because a label's field is the element that follows
    // it.
    for (size_t k = 0; k < read.elements.size(); ++k)
        if (read.elements[k].Typ != 'P')
            createTemplateElement(read, k);
    const platform::canvas::Size client = formWindow().clientSize();
    formWindow().invalidate({0, 0, client.cx, client.cy});
    return 1;
}

} // namespace host
