// Which commands, which menu and which bar the user mode and the master mode offer, with and without an open
// form: a table, applied after every login, form load, new form and close.
#pragma once

#include <vector>

namespace host {

enum class ItemState { Enabled, Disabled, Unchanged };

struct ModeMenus {
    struct Item {
        int id;
        ItemState state;
    };
    std::vector<Item> items;     // command ids of the menu bar
    ItemState variablesMenu;     // the menu bar's third menu, "&Variables"
    ItemState formulaToolboxBar; // Enabled: shown; Disabled: hidden
};

// The menu bar position of "&Variables".
inline constexpr int kVariablesMenuPosition = 2;

// `UpdateMenusForMode` as a table: `BenutzerModus` 1 user mode, 0 master mode; `formOpen` chooses the columns
// of an open form (the form load and the new form always get them).
ModeMenus UpdateMenusForMode(int BenutzerModus, bool formOpen);

} // namespace host
