// The table of commands by mode and open form.
#include "host/shell/program/mode_menus.h"

#include "host/shell/program/command_ids.h"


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
    using namespace command;
    static const std::vector<Row> table{
        {{kNew}, D, D, E, E},
        {{kToolbox}, D, D, D, E},
        {{kPageLabels, kNewLanguage, kPrintBasics, kDatabaseConfig, kDllCallBuilder, kStatusSwitchTool, kGridModify},
         D, D, D, E},
        // The header and the commands on marked elements edit the form
        {{kHeader, kHeaderLoad, kFont, kAlignLeft, kAlignRight, kCentre, kLineSpacing, kJoinTexts, kFontTool}, D,
         D, D, E},
        {{kChangePassword}, D, D, E, E},
        {{kSave}, D, D, D, E},
        {{kSaveAs, kInformation, kMail, kMailPages, kPrint, kPreview, kColourVariables, kArchiveSave,
          kNewIdDeleteValues, kNewIdKeepValues},
         D, E, D, E},
        // "&application menu": otherwise the form's user menu decides
        {{kUserMenuToggle}, D, U, D, U},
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

} // namespace host
