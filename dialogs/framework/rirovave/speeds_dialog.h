// RIROVAVE's dialog: the assistant's speeds page with OK and Cancel, on the form's values.
#pragma once

#include "dialogs/framework/common/form_data.h"
#include "dialogs/framework/common/framework_program.h"
#include "dialogs/framework/rirovave/speeds_program.h"
#include "platform/ui/dialog_class.h"
#include "platform/ui/template_file.h"

#include <optional>
#include <vector>

namespace rirovave {

namespace control {
inline constexpr int kI = 1000, kN1 = 1001, kN2 = 1002;
inline constexpr int kIGiven = 1007, kN1Given = 1008, kN2Given = 1009;
inline constexpr int kMinus = 1016, kPlus = 1017, kN2Min = 1018, kN2Max = 1019;
inline constexpr int kRangeMode = 1020, kPercentMode = 1021;
inline constexpr int kNone1 = 1022, kExact1 = 1023, kMin1 = 1024, kMax1 = 1025;
inline constexpr int kNone2 = 1027, kExact2 = 1028, kMin2 = 1029, kMax2 = 1030;
inline constexpr int kD1 = 1038, kD2 = 1039, kZ1 = 1040, kZ2 = 1041;
inline constexpr int kProfiles = 1043;
} // namespace control

class SpeedsDlg : public platform::ui::DialogClass {
public:
    SpeedsDlg(int templateId, dialogs::framework::FormData& form);

    const tbassist::SpeedFields& fields() const { return fields_; }

protected:
    void onInitDialog() override;
    void onOK() override;
    void onCommand(int id, platform::ui::Notification code) override;

private:
    void setText(int id, const std::string& text);
    void showSpeedBoxes();
    void speedChanged(tbassist::SpeedBox box);
    void usePercentMode(bool percent);
    void recomputeTolerances();
    void updateModes();
    void exactChosen();
    void commit(int list);
    void setUpPulleyLists();
    void readBack();
    double readNumber(int id, double otherwise) const;

    dialogs::framework::FormData& form_;
    int sprachIndex_;
    tbassist::DriveData drive_;
    int debug_ = 0;
    tbassist::SpeedFields fields_;
    tbassist::SpeedsGiven given_;
    tbassist::SpeedRange range_;
    bool pitchKnown_ = false;
    bool setting_ = false; // the program sets a text: its change notification ends there
};

const platform::ui::ProgramDialogs& speedsDialogs();

inline constexpr dialogs::framework::FrameworkProgram kProgram{
    "RIROVAVE", dialogs::framework::CommandLineRule::LanguageAlwaysDialog};

int run(dialogs::framework::FrameworkRun& run);

} // namespace rirovave
