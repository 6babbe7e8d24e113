// The start panel: a borderless page with four picture buttons that each start the host with a project form,
// and an end item that turns red under the pointer.
#pragma once

#include "common/project_forms.h"
#include "dialog_ids/STARTPANEL.h"
#include "platform/base/result.h"
#include "platform/ui/dialog.h"
#include "platform/ui/launcher.h"
#include "platform/ui/template_file.h"
#include "startpanel/start_pictures.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace startpanel {

// The control ids of the panel.
namespace panel_control = dialog_ids::startpanel;

struct Project {
    int buttonId;
    const char* form;
};

inline constexpr std::array<Project, 4> kProjects{{
    {panel_control::kProject1, common::kProjectForms[0]},
    {panel_control::kProject2, common::kProjectForms[1]},
    {panel_control::kProject3, common::kProjectForms[2]},
    {panel_control::kProject4, common::kProjectForms[3]},
}};

// The host program's name in its directory.
inline constexpr const char* kHostProgram = "ZERVOLAN";

// Where the host's directory is kept: the key CALCDIR of this section of the suite's settings file.
inline constexpr const char* kSettingsFile = "zervolan.ini";
inline constexpr const char* kSettingsSection = "ZERVOLANVKO5US";
inline constexpr const char* kHostDirectoryKey = "CALCDIR";

const platform::ui::ProgramDialogs& panelDialogs();

// The number at the front of the command line, read as "%d" reads it: 1 gives German, anything else (no
// number included) English.
PanelLanguage panelLanguage(std::string_view commandLine);

// The end item's text: "Programm beenden" or "End Program".
const char* endText(PanelLanguage language);

// CALCDIR of the settings file `settings`; `programDirectory` when the file or the key is missing or empty.
std::filesystem::path hostDirectory(const std::filesystem::path& settings,
                                    const std::filesystem::path& programDirectory);

// Starts the host of `hostDir` with `form` as its only argument, in `hostDir`, without waiting (the host is
// reaped when it ends). On failure, the code the message shows: 3 for a host directory that does not exist,
// 2 for a host that is not there, 5 when it cannot be started.
struct LaunchFailure {
    int code;
    std::string reason;
};
std::optional<LaunchFailure> startHost(const std::filesystem::path& hostDir, std::string_view form);

// "WinExec failed; error code = <code>"
std::string launchFailureText(int code);

class StartDialog : public platform::ui::DialogProcedure {
public:
    StartDialog(PanelLanguage language, std::filesystem::path settings);

    bool endItemHighlighted() const { return highlighted_; }

    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;
    void drawItem(platform::ui::Dialog& dialog, const platform::ui::DrawItem& item) override;
    void hover(platform::ui::Dialog& dialog, int controlId) override;

    // Reads CALCDIR, starts the host with `form` and reports a failure; the panel stays open either way.
    void LaunchProject(std::string_view form);

private:
    void drawEndItem(platform::ui::Dialog& dialog);

    PanelLanguage language_;
    std::filesystem::path settings_;
    bool highlighted_ = false;
};

// The program: the language from the command line, the host's directory from the user's settings file.
int runStartPanel(const platform::ui::ProgramArguments& arguments);

} // namespace startpanel
