// The table of commands by mode and open form.
#include "host/shell/program/mode_menus.h"

#include <algorithm>

namespace host {
namespace {

// One row of the table: its commands and their state in the four columns.
struct Row {
    std::vector<int> ids;
    ItemState userNoForm, userForm, masterNoForm, masterForm;
};

constexpr ItemState E = ItemState::Enabled;
constexpr ItemState D = ItemState::Disabled;
constexpr ItemState U = ItemState::Unchanged;

const std::vector<Row>& rows() {
    static const std::vector<Row> table{
        // "&New"
        {{57600}, D, D, E, E},
        // "formula toolbox"
        {{32773}, D, D, D, E},
        // "Page Title ..", "New Language...", "Print &Basics...", 40058, the DLL and status-switch buttons,
        // "&Raster modify.."
        {{32799, 50100, 40051, 40058, 40066, 40079, 40035}, D, D, D, E},
        // The header and the commands on marked elements edit the form: "Form header ..", "Load form header ..",
        // "Font...", the alignments, the text link and the font tool
        {{40001, 40004, 40043, 32823, 32824, 32825, 32826, 40045, 32788}, D, D, D, E},
        // "Change Password..."
        {{40054}, D, D, E, E},
        // "&Save"
        {{57603}, D, D, D, E},
        // "Save &As...", "&Information ..", 40037, "Word", "&Print Form...", "Page Pre&view", "&Colour variables...",
        // "Save...", 40072, 40073
        {{57604, 40036, 40037, 40065, 57607, 57609, 32798, 40056, 40072, 40073}, D, E, D, E},
        // "&application menu": otherwise the form's user menu decides
        {{40009}, D, U, D, U},
    };
    return table;
}

ItemState column(const Row& row, bool user, bool form) {
    if (user)
        return form ? row.userForm : row.userNoForm;
    return form ? row.masterForm : row.masterNoForm;
}

} // namespace

ModeMenus UpdateMenusForMode(int BenutzerModus, bool formOpen) {
    const bool user = BenutzerModus != 0;
    ModeMenus menus;
    for (const Row& row : rows())
        for (int id : row.ids)
            menus.items.push_back({id, column(row, user, formOpen)});
    menus.variablesMenu = !user && formOpen ? E : D;
    // The bar stays as it is in master mode without a form.
    menus.formulaToolboxBar = user ? D : formOpen ? E : U;
    return menus;
}

ItemState stateOf(const ModeMenus& menus, int id) {
    auto found = std::find_if(menus.items.begin(), menus.items.end(),
                              [id](const ModeMenus::Item& item) { return item.id == id; });
    return found == menus.items.end() ? ItemState::Unchanged : found->state;
}

} // namespace host
