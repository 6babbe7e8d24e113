/*
 * Shows the arrangement dialog and writes its choice into the form. onInitDialog reads the form
 * into data_, sets the labels in its language and checks the radio for the stored arrangement.
 * Radio clicks reach chooseArrangement through onCommand, which presets the angle field and locks
 * or opens it. onOK takes the checked radio and the typed angle, checks them with angleValid, and
 * only then writes the form and closes. run picks between this dialog and the silent rewrite.
 */
#include "dialogs/framework/shaftpos/shaft_position_dialog.h"

#include "common/message_sink.h"
#include "common/window/centring.h"
#include "dialogs/framework/common/control_reads.h"
#include "dialogs/framework/common/framework_program.h"
#include "platform/base/numbers.h"

#include <cstdio>

namespace shaftpos {

using platform::ui::Dialog;
using platform::ui::IDOK;

namespace {

// Shown for an arrangement outside the three, whatever the form's language.
constexpr const char* kArrangementFault = "Fehler:Option Wellenanordnung";
constexpr const char* kProgramTitle = "Shaftpos Windows Application";

} // namespace

ShaftPosDlg::ShaftPosDlg(dialogs::framework::FormData& form) : DialogClass("102"), form_(form) {}

void ShaftPosDlg::onInitDialog() {
    Dialog& d = dialog();
    common::CenterOnDesktopNoRedraw(d, 0);
    ReadFormVariables(form_, data_);
    const LabelTexts labels = labelTexts(data_.languageCode);
    d.setText(control::kHorizontalLabel, labels.horizontal).logIfFailed();
    d.setText(control::kVerticalLabel, labels.vertical).logIfFailed();
    d.setText(control::kAngledLabel, labels.angled).logIfFailed();
    d.setText(control::kAngleLabel, labels.angleLabel).logIfFailed();
    d.setCaption(labels.caption).logIfFailed();
    if (labels.cancel)
        d.setText(platform::ui::IDCANCEL, *labels.cancel).logIfFailed();
    // Set here but kept only for an angled shaft; horizontal and vertical overwrite it with 0 and
    // 90 below.
    d.setText(control::kAngle, formattedAngle(data_.angle)).logIfFailed();
    switch (data_.arrangement) {
    case kHorizontal:
        d.checkRadio(control::kHorizontalRadio, control::kAngledRadio, control::kHorizontalRadio).logIfFailed();
        d.setText(control::kAngle, "0").logIfFailed();
        return;
    case kVertical:
        d.checkRadio(control::kHorizontalRadio, control::kAngledRadio, control::kVerticalRadio).logIfFailed();
        d.setText(control::kAngle, "90").logIfFailed();
        return;
    case kAngled:
        d.checkRadio(control::kHorizontalRadio, control::kAngledRadio, control::kAngledRadio).logIfFailed();
        d.setReadOnly(control::kAngle, false).logIfFailed();
        d.setFocus(control::kAngle).logIfFailed();
        return;
    // Any other value, including -1 from an unreadable SHAFTPOS, shows the fault and leaves every
    // radio unchecked.
    default:
        common::showMessage(kArrangementFault, std::string(kProgramTitle));
    }
}

// The field is editable only for angled, where it is emptied and focused so an angle must be
// typed. Horizontal and vertical fill in 0 and 90, which angleValid accepts.
void ShaftPosDlg::chooseArrangement(int arrangement) {
    Dialog& d = dialog();
    d.setReadOnly(control::kAngle, arrangement != kAngled).logIfFailed();
    d.setText(control::kAngle, arrangement == kHorizontal ? "0" : arrangement == kVertical ? "90" : "").logIfFailed();
    if (arrangement == kAngled)
        d.setFocus(control::kAngle).logIfFailed();
}

void ShaftPosDlg::onCommand(int id, platform::ui::Notification code) {
    if (code != platform::ui::Notification::Clicked)
        return;
    // The offset from kHorizontalRadio is the arrangement, so the three radio ids must stay
    // consecutive in the order kHorizontal, kVertical, kAngled.
    if (id >= control::kHorizontalRadio && id <= control::kAngledRadio)
        chooseArrangement(id - control::kHorizontalRadio);
}

void ShaftPosDlg::onOK() {
    Dialog& d = dialog();
    int arrangement = -1;
    for (int id = control::kHorizontalRadio; id <= control::kAngledRadio; ++id)
        if (dialogs::framework::isChecked(d, id))
            arrangement = id - control::kHorizontalRadio;
    // A form with an unknown arrangement opens with no radio checked: OK writes nothing until one is chosen.
    if (arrangement < 0) {
        common::showMessage(kArrangementFault, std::string(kProgramTitle));
        return;
    }
    // The field text itself, not a reformatted number, goes into the SHAFTPOS text: typing 45
    // gives "45" in it, where the silent mode would write "45.00".
    const std::string angleText = dialogs::framework::textOf(d, control::kAngle);
    const double angle = platform::atofC(platform::withDecimalPoint(angleText));
    // The message is shown and the function returns without endDialog, so the dialog stays open
    // and the form unchanged.
    if (!angleValid(arrangement, angle)) {
        const AngleMessage message = angleMessage(data_.languageCode);
        common::showMessage(message.text, message.caption, common::MessageIcon::Error);
        return;
    }
    WriteFormVariables(form_, data_.languageCode, arrangement, angle, angleText);
    endDialog(IDOK);
}

// Built on the first call and reused after that.
const platform::ui::ProgramDialogs& shaftPosDialogs() {
    static const platform::ui::ProgramDialogs dialogs{"SHAFTPOS.dlg"};
    return dialogs;
}

// Returns 0 after the silent rewrite and after the dialog closes, by OK or by Cancel. Returns 1
// when the templates fail to load or doModal reports an error, whose text goes to stderr.
int run(dialogs::framework::FrameworkRun& run) {
    if (run.mode() == dialogs::framework::Mode::Silent) {
        rewriteTexts(run.form());
        return 0;
    }
    run.ensureWindows();
    if (!platform::ui::loadProgramTemplatesOrReport(shaftPosDialogs()))
        return 1;
    ShaftPosDlg dialog(run.form());
    const auto shown = dialog.doModal();
    if (!shown) {
        std::fprintf(stderr, "%s\n", shown.error().c_str());
        return 1;
    }
    return 0;
}

} // namespace shaftpos
