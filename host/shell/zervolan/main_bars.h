// The bars of the host's main window: the menu bar, the accelerator table, the toolbar "Formular" with its
// pictures and the status bar's panes. Their command ids are in host/shell/program/command_ids.h.
#pragma once

#include "host/shell/program/command_ids.h"
#include "platform/ui/frame_window.h"

#include <QImage>

#include <vector>

namespace host {

// The toolbar "Formular" and the page-tab bar.
inline constexpr int kFormToolbarId = 163;
inline constexpr int kPageTabsId = 1006;
// The formula-manager pane.
inline constexpr int kFormulaTreeId = 59649;

// Builds the menu bar: the items, their start states and the line pictures. The command ids of its items.
std::vector<int> buildMainMenu(platform::ui::Menu& bar);
// The accelerator table 128.
std::vector<platform::ui::Accelerator> mainAccelerators();
// The buttons of the toolbar "Formular" with 16 x 15 pictures.
std::vector<platform::ui::ToolButton> formToolbarButtons();
// A 36 x 13 picture of a line style (kFirstLineStyle..kLastLineStyle) or width (kFirstLineWidth..kLastLineWidth).
QImage linePicture(int id);
// The status bar's panes: the message pane and the indicators "UF" and "NUM".
std::vector<platform::ui::StatusPane> statusPanes();

} // namespace host
