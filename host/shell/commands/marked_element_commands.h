// The form view's commands on the marked elements: left and right alignment, decimal centring, row spacing,
// the text link and the font of the marked texts.
#pragma once

#include "host/shell/program/host_program.h"
#include "platform/ui/dialog.h"

namespace host {

// Each command is 1 when it changed the form, else 0. Without marked elements the alignment, centring, spacing
// and link commands show message 125 "First mark elements"; the font commands show nothing.

// `LinksAusrichten` / `RechtsAusrichten`: the marked elements aligned to the topmost one's edge. The tool
// returns to `VorigesWerkzeug` whether they ran or not.
int LinksAusrichten(HostProgram& program, const platform::ui::Window* owner);
int RechtsAusrichten(HostProgram& program, const platform::ui::Window* owner);
// `Zentrieren`: the centring mode dialog, then the marked value fields aligned by it; the tool is reset.
int Zentrieren(HostProgram& program, const platform::ui::Window* owner);
// `ZeilenAbstand`: the row distance dialog, then the marked rows spaced by it; the tool is reset.
int ZeilenAbstand(HostProgram& program, const platform::ui::Window* owner);
// `TexteVerbinden`: exactly two marked elements (else message 367), the link's X and Y asked (kept in the
// tool settings' reference point), then linked. The button of `VorigesWerkzeug` is pressed again.
int TexteVerbinden(HostProgram& program, const platform::ui::Window* owner);
// `SchriftMarkierte`: the font dialog, then, when elements are marked, the marked texts (labels of placed
// variables too) take the current font and colour.
int SchriftMarkierte(HostProgram& program, const platform::ui::Window* owner);
// The font tool's command: the tool is selected with the marking kept, then, when elements are marked, the
// font dialog and the marked texts take the font (`SchriftMarkierteVorher`).
int selectFontTool(HostProgram& program, const platform::ui::Window* owner);

} // namespace host
