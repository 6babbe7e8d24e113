// The commands of the editing toolbox: each selects or arms a tool of the form view, most after a dialog that
// prepares what the tool will create. No widgets: the dialogs are reached through ToolDialogs.
#pragma once

#include "host/shell/dialogs/elements/element_dialogs.h"
#include "host/shell/dialogs/variables/help_link_dialogs.h"
#include "host/shell/program/host_program.h"
#include "host/shell/dialogs/calls/program_call_dialogs.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"

#include <functional>
#include <string>
#include <vector>

namespace host {

// A button of the toolbox: its command, its tooltip and its status-bar text.
struct ToolboxButton {
    int id;
    const char* tooltip;    // UTF-8
    const char* statusText; // UTF-8
};

// The 35 buttons of the toolbox in their order (5 rows of 7).
const std::vector<ToolboxButton>& toolboxButtons();

// The dialogs the toolbox's commands open, each modal over the main window: 1 after OK, 0 after Cancel.
class ToolDialogs {
public:
    virtual ~ToolDialogs() = default;
    virtual int variableStatus(VariableChanges& changes) = 0;        // D_VARSTATUS
    virtual int outputFormat(VariableChanges& changes) = 0;          // D_AUSGABEFORMAT
    virtual int placeVariable() = 0;                                 // D_VARPLATZ
    virtual int colour() = 0;                                        // FarbeWaehlen
    virtual int textFile(std::string& datei) = 0;                    // TEXT_DATEI
    virtual int programInterface(ProgramCallSettings& settings) = 0; // DLL_AUFRUF
    virtual int eventCommandList() = 0;                              // DLL_ANZEIGEN
    virtual int graphicImport() = 0;                                 // B_OPEN
    virtual int dynamicDrawing(DynamicDrawing& drawing) = 0;         // D_INTERAKTIV_GRAFIK
    virtual int designCall(ProgramCallSettings& settings) = 0;       // AUSLEGUNG_AUFRUF
    virtual int helpLink(HelpLinkRequest& request) = 0;              // WD_HELP_AUFRUF
    virtual int textLinks(bool& formChanged) = 0;                    // TEXT_ATTRIBUT_ANZEIG
};

// The shell's dialogs over `owner`.
class ShellToolDialogs final : public ToolDialogs {
public:
    ShellToolDialogs(HostDocument& document, const platform::ui::Window* owner) : document_(document), owner_(owner) {}
    int variableStatus(VariableChanges& changes) override;
    int outputFormat(VariableChanges& changes) override;
    int placeVariable() override;
    int colour() override;
    int textFile(std::string& datei) override;
    int programInterface(ProgramCallSettings& settings) override;
    int eventCommandList() override;
    int graphicImport() override;
    int dynamicDrawing(DynamicDrawing& drawing) override;
    int designCall(ProgramCallSettings& settings) override;
    int helpLink(HelpLinkRequest& request) override;
    int textLinks(bool& formChanged) override;

private:
    HostDocument& document_;
    const platform::ui::Window* owner_;
};

// True when the open form has at least one variable.
bool formHasVariables();

// The toolbox's commands on the program's editing session. The tools the view carries out read what the
// dialogs left in `program.editing.vorgaben`, programCallSettings(), graphicChoice(), helpLinkRequest() and
// the placement settings.
class ToolCommands {
public:
    ToolCommands(HostProgram& program, ToolDialogs& dialogs) : program_(program), dialogs_(dialogs) {}

    // The command ids run() serves.
    static const std::vector<int>& ids();
    static bool handles(int id);
    // Runs the command `id`: 1 when it did its work, 0 when it was cancelled or refused.
    int run(int id);

    // `EingabeWerkzeugWaehlen` without the button: leaves the marking and selects input mode.
    void selectInput();

    // Shows a text in the status bar's message pane.
    std::function<void(const std::string& text)> statusText;
    // Repaints the form's views.
    std::function<void()> repaint;

private:
    int variableStatus();
    int fieldLength();
    int placeVariable();
    int colour();
    int textFile();
    int programButton();
    int programCallList();
    int graphicImport();
    int graphicWindow();
    int designButton();
    int helpButton();
    int shape(int id);
    int textLinks();
    // The dialog's answer: OK arms `tool`, Cancel resets.
    int armOrReset(int answer, int tool);
    void changed();

    HostProgram& program_;
    ToolDialogs& dialogs_;
};

} // namespace host
