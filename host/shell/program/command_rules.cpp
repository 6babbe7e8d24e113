// The table of the main window's commands by owner and need.
#include "host/shell/program/command_rules.h"

#include "host/shell/program/host_program.h"

#include <vector>

namespace host {
namespace {

struct Row {
    std::vector<int> ids;
    CommandRule rule;
};

// `first`, `first` + 1, ..., `last`.
std::vector<int> range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

std::vector<Row> buildRows() {
    constexpr CommandRule anyone{CommandOwner::Anyone, CommandNeed::Nothing};
    constexpr CommandRule anyoneWithForm{CommandOwner::Anyone, CommandNeed::OpenForm};
    constexpr CommandRule master{CommandOwner::Master, CommandNeed::Nothing};
    constexpr CommandRule masterWithForm{CommandOwner::Master, CommandNeed::OpenForm};
    std::vector<Row> rows{
        // "&Open ..", "Inf&o", "&Exit", "&Help", "&Tutorial", "Help &tips", "Tip c&olour...", "&toolbar",
        // "statusbar", "formula manager", "&New User Name..", "Grenzwerte prüfen", "&Raster on/off", the Insert
        // key, the debug listing (Ctrl+Alt+F12), the material database, "Load..." of the calculation archive
        {{57601, 57664, 57665, 40050, 40049, 40031, 40032, 59392, 59393, 32775, 3500, 40053, 40034, 32790, 40033,
          40040, 40057},
         anyone},
        // The recent files of the File menu
        {range(57616, 57619), anyone},
        // The line styles and widths
        {{32811, 32812, 32813, 32814, 32815, 32818, 32819, 32820, 32821, 32822}, anyone},
        // "&Parameters...": users reach it too; only its same-name switch is the master's
        {{32797}, anyone},
        // The input tool: the user's own
        {{32771}, anyone},
        // "Close", "Save &As...", "&Information ..", the mails, "&Print Form...", "Page Pre&view",
        // "&Colour variables...", "Save..." of the archive, the new ID numbers, "XML-File", "HTML Export ..",
        // clearing the inputs
        {{40071, 57604, 40036, 40037, 40065, 57607, 57609, 32798, 40056, 40072, 40073, 40059, 40062, 40052},
         anyoneWithForm},
        // The form's languages, and the user menu: its toggle and its buttons
        {range(1, 136), anyoneWithForm},
        {{40009}, anyoneWithForm},
        {range(40010, 40029), anyoneWithForm},
        // "&New", "Change Password..."
        {{57600, 40054}, master},
        // "&Save", "formula toolbox", "Page Title ..", "New Language...", "Print &Basics...", "Database
        // &configuration ..", the user-library call builder, "&Raster modify..", "Edit application menu.."
        {{57603, 32773, 32799, 50100, 40051, 40058, 40066, 40035, 40030}, masterWithForm},
        // The header, its templates, the commands on marked elements and the font tool
        {{40001, 40004, 40043, 32823, 32824, 32825, 32826, 40045, 32788}, masterWithForm},
        // "&Variables": define, edit, delete, status, overview, conditions, branches, solving a formula, the
        // links to programs
        {{32776, 40044, 32791, 32779, 32796, 32816, 32817, 32830, 40005}, masterWithForm},
        // The form's language files: "Language export ..", "Language import .."
        {{40063, 40064}, master},
        // The editing tools of the toolbox and the status toggle button tool
        {{40055, 32778, 32780, 32782, 32781, 32800, 32789, 32803, 40048, 32793, 32795, 32783, 32784, 32785,
          32794, 32801, 32802, 32804, 32806, 32805, 32807, 32808, 32809, 40046, 40079},
         masterWithForm},
    };
    return rows;
}

} // namespace

std::optional<CommandRule> commandRule(int id) {
    static const std::vector<Row> rows = buildRows();
    for (const Row& row : rows)
        for (int listed : row.ids)
            if (listed == id)
                return row.rule;
    return std::nullopt;
}

bool commandAllowed(int id, const CommandState& state) {
    const std::optional<CommandRule> rule = commandRule(id);
    if (!rule)
        return false;
    if (rule->owner == CommandOwner::Master && state.BenutzerModus != 0)
        return false;
    return rule->need == CommandNeed::Nothing || state.formOpen;
}

CommandState commandState(const HostProgram& program) {
    return {program.session.BenutzerModus, program.document.AktuellesFormular != 0};
}

bool masterMode(const HostSession& session) { return session.BenutzerModus == 0; }

} // namespace host
