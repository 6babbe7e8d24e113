// The assistant's six pages and the free factor input as dialogs: thin over the page logic and the drive data.
#pragma once

#include "dialog_ids/TB_POWER.h"
#include "dialogs/framework/common/timing/drive_data.h"
#include "dialogs/framework/common/timing/page_logic.h"
#include "dialogs/framework/common/timing/speeds_page.h"
#include "platform/ui/dialog.h"
#include "platform/ui/template_file.h"

#include <string>
#include <vector>

namespace tbassist {

// The caption of the assistant's message boxes.
inline constexpr const char* kProgramTitle = "ZERVOLAN";

// The template of a page (2 to 7) in a language (0 to 4; German for any other): "106", "112", ...
std::string pageTemplate(int page, int sprachIndex);
// The template of the free factor input.
std::string freeFactorTemplate(int sprachIndex);

// The template file.
const platform::ui::ProgramDialogs& tbassistDialogs();

// Button ids every page carries under the same numbers.
using dialog_ids::tb_power::kBack;
using dialog_ids::tb_power::kNext;

// What a page shares: the drive data, the language, and where the loop goes next.
struct PageContext {
    DriveData& drive;
    int sprachIndex;
    int& nextPage;
    int languageCode; // the form's, which chooses the machine lists
};

// Page 2: power or torque and the machines.
class PowerPage : public platform::ui::DialogProcedure {
public:
    explicit PowerPage(PageContext context) : c_(context) {}
    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

private:
    void fillList(platform::ui::Dialog& dialog, int id, const std::filesystem::path& file, bool driving);
    void accept(platform::ui::Dialog& dialog);

    PageContext c_;
    std::vector<int> drivingClasses_, drivenClasses_;
};

// Page 3: the profiles.
class ProfilePage : public platform::ui::DialogProcedure {
public:
    explicit ProfilePage(PageContext context) : c_(context) {}
    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

private:
    PageContext c_;
};

// Page 4: the speeds page; Back, Next and Finish store its values into the drive data.
class AssistantSpeedsPage : public SpeedsPage {
public:
    explicit AssistantSpeedsPage(PageContext context)
        : SpeedsPage({context.drive, context.sprachIndex, Pulleys::Cleared, kProgramTitle}), c_(context) {}

protected:
    void button(platform::ui::Dialog& dialog, int id) override;

private:
    void leave(platform::ui::Dialog& dialog, int target, bool check);
    void store();

    PageContext c_;
};

// Page 5: the basic load factor from the table picture or free input.
class LoadFactorPage : public platform::ui::DialogProcedure {
public:
    explicit LoadFactorPage(PageContext context) : c_(context) {}
    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

private:
    void drawTable(platform::ui::Dialog& dialog);
    void leave(platform::ui::Dialog& dialog, int target);

    PageContext c_;
    double factor_ = 0;
};

// The free input of the factor: OK takes a value that does not read as 0 into `factor`.
class FreeFactorDialog : public platform::ui::DialogProcedure {
public:
    FreeFactorDialog(double& factor, int sprachIndex) : factor_(factor), sprachIndex_(sprachIndex) {}
    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

private:
    double& factor_;
    int sprachIndex_;
};

// Page 6: the centre distance.
class CentreDistancePage : public platform::ui::DialogProcedure {
public:
    explicit CentreDistancePage(PageContext context) : c_(context) {}
    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

private:
    void toggle(platform::ui::Dialog& dialog);
    void leave(platform::ui::Dialog& dialog, int target, bool check);

    PageContext c_;
    bool noValueShown_ = false;
};

// Page 7: the shaft diameters.
class ShaftDiameterPage : public platform::ui::DialogProcedure {
public:
    explicit ShaftDiameterPage(PageContext context) : c_(context) {}
    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

private:
    void noData(platform::ui::Dialog& dialog, int edit);
    void given(platform::ui::Dialog& dialog, int edit, int& mode, int newMode);
    void leave(platform::ui::Dialog& dialog, int target, bool check);

    PageContext c_;
    int modeW1_ = 0, modeW2_ = 0;
};

// Shows page `page` modally in the language of `sprachIndex` (the machine lists follow the form's
// `languageCode`); true when it closed by Cancel (or could not be shown).
bool showPage(int page, DriveData& drive, int sprachIndex, int& nextPage, int languageCode);

} // namespace tbassist
