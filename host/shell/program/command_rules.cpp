// The table of the main window's commands by owner and need.
#include "host/shell/program/command_rules.h"

#include "host/draw/form_printing.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/program/host_program.h"

#include <algorithm>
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
    using namespace command;
    std::vector<Row> rows{
        {{kOpen, kAbout, kExit, kHelp, kTutorial, kTips, kTipColour, kToolbar, kStatusBar, kFormulaManager,
          kNewUserName, kLimitCheck, kGrid, kInsertMode, kDebugList, kMaterialDb, kArchiveLoad},
         anyone},
        {range(kFirstRecentFile, kFirstRecentFile + static_cast<int>(RecentFileList::kSize) - 1), anyone},
        {range(kFirstLineStyle, kLastLineStyle), anyone},
        {range(kFirstLineWidth, kLastLineWidth), anyone},
        // Users reach the parameters too; only its same-name switch is the master's
        {{kParameters}, anyone},
        // The input tool: the user's own
        {{kInputMode}, anyone},
        {{kClose, kSaveAs, kInformation, kMail, kMailPages, kPrint, kPreview, kColourVariables, kArchiveSave,
          kNewIdDeleteValues, kNewIdKeepValues, kXmlExport, kHtmlExport, kClearInputs},
         anyoneWithForm},
        // The form's languages, and the user menu: its toggle and its buttons
        {range(kFirstLanguage, kLastLanguage), anyoneWithForm},
        {{kUserMenuToggle}, anyoneWithForm},
        {range(kFirstUserMenuButton, kLastUserMenuButton), anyoneWithForm},
        {{kNew, kChangePassword}, master},
        {{kSave, kToolbox, kPageLabels, kNewLanguage, kPrintBasics, kDatabaseConfig, kDllCallBuilder, kGridModify,
          kEditUserMenu},
         masterWithForm},
        // The header, its templates, the commands on marked elements and the font tool
        {{kHeader, kHeaderLoad, kFont, kAlignLeft, kAlignRight, kCentre, kLineSpacing, kJoinTexts, kFontTool},
         masterWithForm},
        // "&Variables", with the links to programs
        {{kDefineVariables, kEditVariables, kDeleteVariables, kVariableStatus, kVariablesOverview, kConditions,
          kBranches, kSolveFormula, kFormLink},
         masterWithForm},
        // The form's language files
        {{kLanguageExport, kLanguageImport}, master},
        // The editing tools of the toolbox and the status toggle button tool
        {{kPlacementOptions, kFieldLength, kPlaceVariable, kEditVariable, kMove, kColour, kText, kEditText,
          kTextFile, kDeleteTool, kMark, kProgramButton, kProgramCallList, kGraphicImport, kGraphicWindow,
          kDesignButton, kHelpButton, kLine, kArc, kRectangle, kFilledRectangle, kEllipse, kFilledEllipse,
          kTextLinks, kStatusSwitchTool},
         masterWithForm},
    };
    return rows;
}

// The commands that change nothing a printout shows.
bool runsDuringPrint(int id) {
    using namespace command;
    static constexpr int ids[] = {kAbout, kHelp, kTutorial, kTips, kToolbar, kStatusBar};
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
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
    if (state.printing && !runsDuringPrint(id))
        return false;
    return rule->need == CommandNeed::Nothing || state.formOpen;
}

CommandState commandState(const HostProgram& program) {
    return {program.session.BenutzerModus, program.document.AktuellesFormular != 0, printJobRunning()};
}

bool masterMode(const HostSession& session) { return session.BenutzerModus == 0; }

} // namespace host
