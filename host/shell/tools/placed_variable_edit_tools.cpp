// Editing placed variables in place.
#include "host/shell/tools/placed_variable_edit_tools.h"

#include "host/draw/form_pages.h"
#include "host/draw/placed_values.h"
#include "host/draw/text_objects.h"
#include "host/model/dependencies.h"
#include "host/model/recalculation.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/tools/tool_regions.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"

namespace host {
namespace {

// The region first under the point, -1 when none.
int firstRegionAt(const RegionTabelle& regions, platform::canvas::Point at) {
    // The field length tool uses the first region from regionsUnderPoint, while the other tools
    // use RegionUnterPunkt.
    const std::vector<int> found = regionsUnderPoint(regions, at);
    return found.empty() ? -1 : found.front();
}

bool isValueField(int n) {
    Element e;
    return regionElement(n, e) && e.Typ == 'V';
}

} // namespace

bool PlacedVariableEditTools::handles(int werkzeug) const {
    return werkzeug == command::kFieldLength || werkzeug == command::kEditVariable ||
           werkzeug == command::kPlacementOptions;
}

void PlacedVariableEditTools::press(int werkzeug, const ToolPointer& pointer) {
    if (werkzeug == command::kFieldLength) {
        setFieldLength(pointer.raw);
        return;
    }
    // The other two tools need a placed label under the unsnapped point. Its value is region n +
    // 1.
    const int n = RegionUnterPunkt(program_.pages.regions, pointer.raw);
    if (!isPlacedLabel(n))
        return;
    if (werkzeug == command::kEditVariable)
        editVariable(n);
    else if (werkzeug == command::kPlacementOptions)
        editPlacementFlags(n);
}

std::string_view PlacedVariableEditTools::move(int werkzeug, const ToolPointer& pointer) {
    const RegionTabelle& regions = program_.pages.regions;
    // The hover cursor follows the same lookups as press, so the cursor shows exactly where a
    // press would act.
    const bool over = werkzeug == command::kFieldLength ? isValueField(firstRegionAt(regions, pointer.raw))
                                                        : isPlacedLabel(RegionUnterPunkt(regions, pointer.raw));
    return over ? "VBCursor" : "";
}

void PlacedVariableEditTools::setFieldLength(platform::canvas::Point at) {
    const int n = firstRegionAt(program_.pages.regions, at);
    if (!isValueField(n))
        return;
    Placement placement;
    VariableView variable;
    if (!readPlacement(placementOfRegion(n), placement) || !readVariable(placement.VarObj, variable))
        return;
    const WerkzeugVorgaben& vorgaben = program_.editing.vorgaben;
    // When the variable already has the tool's field width and decimals, the form is not marked
    // edited.
    if (variable.Feldweite == vorgaben.VorgabeFeldweite && variable.Nachkomma == vorgaben.VorgabeNachkomma)
        return;
    RecordStore& store = recordStore();
    store.setInt(formTables().Variable, variable.nr, "Feldweite", vorgaben.VorgabeFeldweite);
    store.setInt(formTables().Variable, variable.nr, "Nachkomma", vorgaben.VorgabeNachkomma);
    // Refreshes the placement so the value is shown with the new width.
    PlazierObjAktuell(placement.nr);
    program_.document.markFormEdited();
}

void PlacedVariableEditTools::editVariable(int label) {
    Placement placement;
    // The placement belongs to the value region, which follows the label.
    if (!readPlacement(placementOfRegion(label + 1), placement))
        return;
    const int position = positionOf(placement.VarObj);
    if (position < 0)
        return;
    // Set before the fields are loaded. A negative position means the variable was not found.
    CurrentVariableIndex = position;
    std::optional<VariableEditRecord> fields = LoadVariableFields(position);
    // Only a dialog result of 1 continues.
    if (!fields || services_.editVariable(*fields) != 1)
        return;
    if (!storeEditedVariable(position, *fields))
        return;
    HostDocument& document = program_.document;
    document.markFormEdited();
    // The name and short name are texts of the form's languages, as when the variable is edited from its list.
    document.TexteGeaendert = 1;
    PlazierAktuell();
    // The placement is read again after storing, then refreshed.
    if (readPlacement(placementOfRegion(label + 1), placement))
        PlazierObjAktuell(placement.nr);
    FormDocument& form = document.document();
    // The formulas are translated again. A recalculation runs only when translation succeeded,
    // automatic calculation is on and at least one placement exists.
    document.FormelnUebersetzt = BuildZuordnung(form.calculation);
    const bool placed = recordStore().NextObjekt(formTables().Plazierung, 0) != 0;
    if (document.FormelnUebersetzt != 0 && form.settings.AutoBerechnung && placed)
        FormularBerechnen(form.calculation);
    services_.repaint();
}

void PlacedVariableEditTools::editPlacementFlags(int label) {
    Element labelElement, value;
    Placement placement;
    VariableView variable;
    if (!regionElement(label, labelElement) || !regionElement(label + 1, value) ||
        !readPlacement(placementOfRegion(label + 1), placement) || !readVariable(placement.VarObj, variable))
        return;
    // The dialog works on the editor's placement settings: they are lent to it and given back afterwards.
    PlacementFlags& flags = program_.pages.placementFlags;
    const PlacementFlags kept = flags;
    // The element fields map to flags: Pen non-zero is doNotPrint, PenDich zero is keepValues, Rot
    // is quickInput, Gruen is noAutoJump. The value field supplies them.
    flags.doNotPrint = value.Pen != 0;
    flags.keepValues = value.PenDich == 0;
    flags.quickInput = value.Rot != 0;
    flags.noAutoJump = value.Gruen != 0;
    const bool ok = services_.editPlacementFlags(variable.Name + " (" + variable.Kurz + ")") == 1;
    const PlacementFlags chosen = flags;
    // The editor's own settings are restored whether the dialog was accepted or not.
    flags = kept;
    if (!ok)
        return;
    // Label and value receive the same four flags, the inverse of the mapping read above.
    for (Element* e : {&labelElement, &value}) {
        e->Pen = chosen.doNotPrint ? 1 : 0;
        e->PenDich = chosen.keepValues ? 0 : 1;
        e->Rot = chosen.quickInput ? 1 : 0;
        e->Gruen = chosen.noAutoJump ? 1 : 0;
        writeElement(*e);
    }
    // The element order is rebuilt after the flags change.
    program_.pages.ReihenfolgeNeu = true;
    // Stored with the form: a close must ask to save it.
    program_.document.markFormEdited();
    services_.repaint();
}

} // namespace host
