// The commands on the marked elements.
#include "host/shell/commands/marked_element_commands.h"

#include "host/draw/alignment_tools.h"
#include "host/draw/form_elements.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/editors/alignment_dialogs.h"
#include "host/shell/dialogs/common/colour_font_choice.h"
#include "host/shell/program/command_ids.h"

namespace host {
namespace {

// Returns true when any element is marked. Otherwise it shows message 125 asking the user to mark
// elements first.
bool markedOrReported(const HostProgram& program) {
    if (program.editing.markiert.any())
        return true;
    askUser(programText(125, "First mark elements"), kModelCaption, common::MessageButtons::Ok);
    return false;
}

// Every change on the marked elements sets the values-changed flag and repaints when a repaint
// callback is set.
void changed(HostProgram& program) {
    program.document.WerteGeaendert = 1;
    if (program.document.repaint)
        program.document.repaint();
}

// An alignment returns this when the user cancels its dialog. It is the only result that does not
// count as a change.
constexpr int kCancelled = -1;

// Runs an alignment on the marked regions and resets the tool whatever happened. An alignment that ran counts as a
// change even when it stopped with a message: the elements before that point have moved.
template <typename Align>
int alignMarked(HostProgram& program, Align align) {
    // Without marks, done stays 0. A cancel (-1) resets the tool with no change. A stop with a
    // message (0) counts as a change but returns 0; only 1 is success.
    int done = 0;
    if (markedOrReported(program)) {
        done = align(program.editing.markiert.regions());
        if (done != kCancelled)
            changed(program);
    }
    resetTool(program.editing);
    return done == 1 ? 1 : 0;
}

// Applies the chosen font to the marked regions and flags them changed; always 1.
int fontOfMarked(HostProgram& program) {
    TextSchriftSetzen(program.editing.markiert.regions());
    program.editing.RegionenGeaendert = true;
    changed(program);
    return 1;
}

} // namespace

int LinksAusrichten(HostProgram& program, const platform::ui::Window*) {
    return alignMarked(program, [](const std::vector<int>& regions) { return LinksBuendigAusrichten(regions); });
}

int RechtsAusrichten(HostProgram& program, const platform::ui::Window*) {
    return alignMarked(program, [](const std::vector<int>& regions) { return RechtsBuendigAusrichten(regions); });
}

int Zentrieren(HostProgram& program, const platform::ui::Window* owner) {
    return alignMarked(program, [owner](const std::vector<int>& regions) {
        // The mode and column distance are read from alignmentSettings only after the centring
        // dialog returned 1.
        if (chooseCentringMode(owner) != 1)
            return kCancelled;
        const AlignmentSettings& settings = alignmentSettings();
        return ZentriertAusrichten(regions, settings.zentrierModus, settings.columnDistance);
    });
}

int ZeilenAbstand(HostProgram& program, const platform::ui::Window* owner) {
    return alignMarked(program, [owner](const std::vector<int>& regions) {
        if (enterRowDistance(owner) != 1)
            return kCancelled;
        return ZeilenAbstandVerteilen(regions, alignmentSettings().zeilenAbstand);
    });
}

// Linking needs exactly two marked elements. The position is entered into the tool defaults
// GrafikBezugX/Y, where it stays after the command. Unlike the alignments, this command ends with
// repressTool whatever the outcome.
int TexteVerbinden(HostProgram& program, const platform::ui::Window* owner) {
    int done = 0;
    if (markedOrReported(program)) {
        if (program.editing.markiert.count() != 2) {
            askUser(programText(367, "It can only be linked to 2 elements"), kModelCaption, common::MessageButtons::Ok);
        } else {
            WerkzeugVorgaben& vorgaben = program.editing.vorgaben;
            if (enterTextLinkPosition(owner, vorgaben.GrafikBezugX, vorgaben.GrafikBezugY) == 1 &&
                TextAttributVerknuepfen(program.editing.markiert.regions(), vorgaben.GrafikBezugX,
                                        vorgaben.GrafikBezugY) == 1) {
                changed(program);
                done = 1;
            }
        }
    }
    repressTool(program.editing);
    return done;
}

int SchriftMarkierte(HostProgram& program, const platform::ui::Window* owner) {
    // The font dialog comes first; with nothing marked the chosen font is not applied and the
    // result is 0.
    if (SchriftWaehlen(owner) != 1 || !program.editing.markiert.any())
        return 0;
    return fontOfMarked(program);
}

int selectFontTool(HostProgram& program, const platform::ui::Window* owner) {
    // The font tool is selected and its button pressed even when nothing is marked. The mark check
    // comes before the dialog, so without marks no font dialog appears.
    selectTool(program.editing, command::kFontTool);
    if (program.editing.pressToolButton)
        program.editing.pressToolButton(command::kFontTool);
    if (!program.editing.markiert.any() || SchriftWaehlen(owner) != 1)
        return 0;
    return fontOfMarked(program);
}

} // namespace host
