// Unplaced event commands.
#include "host/shell/dialogs/calls/event_command_insert.h"

#include "common/message_sink.h"
#include "host/draw/form_records.h"
#include "host/model/user_messages.h"

namespace host {

bool insertEventCommand(int rgnNr, const std::string& command, const ProgramCallSettings& settings) {
    TextRecord text;
    text.Inhalt = command;
    text.RgnNr = rgnNr;
    text.font = {};
    text.font.weight = 0;
    text.font.charSet = 0;
    // The event number and language flag are kept in the font's height and width, and the label in
    // its face name; the event-command list reads them back from those same fields.
    text.font.height = settings.eventNumber;
    text.font.width = settings.languageChange ? 1 : 0;
    text.font.faceName = settings.label.empty() ? programText(301, "Program interface") : settings.label;
    text.Color = 0;
    // A zero result means no record was written.
    if (appendText(text) == 0) {
        common::showMessage(programText(161, "Insufficient memory available!"));
        return false;
    }
    return true;
}

} // namespace host
