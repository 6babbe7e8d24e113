// Placing variables one after another.
#include "host/shell/tools/variable_placing_tool.h"

#include "host/draw/input_order.h"
#include "host/draw/placed_values.h"
#include "host/draw/variable_placement.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"

namespace host {

void VariablePlacingTool::press(int werkzeug, const ToolPointer& pointer) {
    WerkzeugVorgaben& vorgaben = program_.editing.vorgaben;
    if (!vorgaben.PlazierenWeiter)
        return;
    const ObjNr variable = variableAt(CurrentVariableIndex);
    if (variable == 0) {
        askUser(programText(161, "Insufficient memory available!"), "ZERVOLAN", common::MessageButtons::Ok);
        return;
    }
    const int regionsBefore = program_.pages.regions.anzahl();
    VarPlazierung(variable, pointer.snapped.x, pointer.snapped.y);
    if (program_.pages.regions.anzahl() == regionsBefore) {
        // Nothing could be placed (the creator said why): asking for another variable would not help.
        endPlacing();
        return;
    }
    // Whatever the answer below, the form has the new placement.
    program_.document.markFormEdited();
    program_.editing.RegionenGeaendert = true;
    if (vorgaben.ListenwerteNeu)
        ListenWerteAktualisieren();
    // The label is drawn on the window at once only where the window draws directly: the view shows it now.
    services_.repaint();
    if (services_.askNextPlacement() == 0) {
        endPlacing();
        return;
    }
    EingabeReihenfolgeBilden();
}

void VariablePlacingTool::endPlacing() {
    program_.editing.vorgaben.PlazierenWeiter = false;
    returnFromOneShot(program_.editing);
}

} // namespace host
