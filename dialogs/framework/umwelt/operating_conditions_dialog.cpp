/*
 * Runs the environment dialog or its silent mode. run either rebuilds the outputs straight from
 * the form, or loads the templates and shows UmweltDlg modally. The dialog reads the form once in
 * onInitDialog and keeps the user's choices in state_ while they click. On OK it exchanges the
 * controls into state_, checks the temperatures and writes back through the slot indices kept in
 * data_. Cancelling writes nothing to the form.
 */
#include "dialogs/framework/umwelt/operating_conditions_dialog.h"

#include "common/message_sink.h"
#include "common/window/centring.h"
#include "dialogs/framework/common/control_reads.h"
#include "dialogs/framework/common/framework_program.h"

#include <cstdio>
#include <string>

namespace umwelt {

using platform::ui::Dialog;
using platform::ui::IDOK;
using platform::ui::Notification;

UmweltDlg::UmweltDlg(int templateId, dialogs::framework::FormData& form)
    : DialogClass(std::to_string(templateId)), form_(form) {
    // The language row is the offset from the first template, so consecutive templates map to
    // consecutive rows; an offset outside 0 to 4 later falls back to the German texts.
    state_.sprachIndex = templateId - dialogs::framework::kFirstTemplate;
}

void UmweltDlg::onInitDialog() {
    Dialog& d = dialog();
    common::CenterOnDesktopNoRedraw(d, 0);
    // The index is saved first because state_ is replaced by the state taken from the form just
    // below.
    const int sprachIndex = state_.sprachIndex;
    ReadFormVariables(form_, data_);
    state_ = stateFromForm(data_, sprachIndex);
    // The values shown at the start are no edits of the user's: they leave the climate radios as they are.
    starting_ = true;
    for (int id : {control::kSolidsText, control::kLiquidsText, control::kGasesText})
        d.setTextLimit(id, static_cast<int>(kDescriptionBytes)).logIfFailed();
    d.setCheck(control::kNoClimate, state_.climate == kNoClimaticEffects).logIfFailed();
    d.setCheck(control::kClimateNothingGivenRadio, state_.climate == kClimateNothingGiven).logIfFailed();
    static constexpr int mediaRadios[5] = {control::kSolids, control::kLiquids, control::kGases, control::kNoMedia,
                                           control::kMediaNothingGivenRadio};
    // Radio k is checked when mediaChoice equals k, so this array must follow the Media enum
    // order.
    for (int k = 0; k < 5; ++k)
        d.setCheck(mediaRadios[k], state_.mediaChoice == k).logIfFailed();
    // Pushes state_ into the controls; a Tmin change notification raised here is ignored while
    // starting_ is set.
    updateData(false);
    starting_ = false;
}

void UmweltDlg::doDataExchange(platform::ui::DataExchange& x) {
    x.check(control::kTGiven, state_.tGiven);
    x.text(control::kT, state_.T);
    // These limits only bound what the controls accept; the stricter -30 to 100 belt rule comes
    // from CheckTemperatures in onOK, so 120 passes here and is refused there.
    x.range(control::kT, state_.T, -100.0, 1000.0);
    x.check(control::kRangeGiven, state_.rangeGiven);
    x.text(control::kTmin, state_.Tmin);
    x.range(control::kTmin, state_.Tmin, -100.0, 500.0);
    x.text(control::kTmax, state_.Tmax);
    x.range(control::kTmax, state_.Tmax, -100.0, 1000.0);
    x.check(control::kHumidityGiven, state_.humidityGiven);
    x.text(control::kHumidity, state_.humidity);
    x.range(control::kHumidity, state_.humidity, 0.0, 100.0);
    x.text(control::kSolidsText, state_.media[0], static_cast<int>(kDescriptionBytes));
    x.text(control::kLiquidsText, state_.media[1], static_cast<int>(kDescriptionBytes));
    x.text(control::kGasesText, state_.media[2], static_cast<int>(kDescriptionBytes));
}

void UmweltDlg::showChecks() {
    Dialog& d = dialog();
    d.setCheck(control::kTGiven, state_.tGiven).logIfFailed();
    d.setCheck(control::kRangeGiven, state_.rangeGiven).logIfFailed();
    d.setCheck(control::kHumidityGiven, state_.humidityGiven).logIfFailed();
}

// A fixed climate clears all three given flags and their boxes, so no stale value flag reaches the
// written marks.
void UmweltDlg::chooseClimate(int climate) {
    Dialog& d = dialog();
    d.setCheck(control::kNoClimate, climate == kNoClimaticEffects).logIfFailed();
    d.setCheck(control::kClimateNothingGivenRadio, climate == kClimateNothingGiven).logIfFailed();
    state_.climate = climate;
    state_.tGiven = state_.rangeGiven = state_.humidityGiven = false;
    showChecks();
}

void UmweltDlg::onCommand(int id, Notification code) {
    Dialog& d = dialog();
    // Editing Tmin unchecks both climate radios but leaves state_.climate unchanged.
    if (id == control::kTmin && code == Notification::Change) {
        if (starting_)
            return;
        d.setCheck(control::kNoClimate, false).logIfFailed();
        d.setCheck(control::kClimateNothingGivenRadio, false).logIfFailed();
        return;
    }
    if (code != Notification::Clicked)
        return;
    switch (id) {
    case control::kSolids:
    case control::kLiquids:
    case control::kGases:
        // Relies on the three radio ids being consecutive in solid, liquid, gas order, so the
        // offset equals kSolid to kGaseous.
        state_.mediaChoice = id - control::kSolids;
        return;
    case control::kNoMedia:
        state_.mediaChoice = kNoSpecialMedia;
        return;
    case control::kMediaNothingGivenRadio:
        state_.mediaChoice = kMediaNothingGiven;
        return;
    case control::kNoClimate:
        chooseClimate(kNoClimaticEffects);
        return;
    case control::kClimateNothingGivenRadio:
        chooseClimate(kClimateNothingGiven);
        return;
    case control::kTGiven:
    case control::kRangeGiven:
    case control::kHumidityGiven: {
        d.setCheck(control::kNoClimate, false).logIfFailed();
        d.setCheck(control::kClimateNothingGivenRadio, false).logIfFailed();
        bool& given = id == control::kTGiven       ? state_.tGiven
                      : id == control::kRangeGiven ? state_.rangeGiven
                                                   : state_.humidityGiven;
        given = dialogs::framework::isChecked(d, id);
        if (given)
            state_.climate = kClimateValues;
        // Clearing the last checked box switches to nothing given; e.g. unchecking T when it was
        // the only flag checks that radio, and OK then writes mark 4.
        if (!state_.tGiven && !state_.rangeGiven && !state_.humidityGiven) {
            d.setCheck(control::kClimateNothingGivenRadio, true).logIfFailed();
            state_.climate = kClimateNothingGiven;
        }
        return;
    }
    default:
        return;
    }
}

void UmweltDlg::onOK() {
    // A failed exchange or a refused temperature keeps the dialog open, with state_ already
    // updated; nothing reaches the form until both checks pass.
    if (!updateData(true))
        return;
    if (const auto message = CheckTemperatures(state_)) {
        common::showMessage(message->text, message->caption, common::MessageIcon::Error);
        return;
    }
    WriteFormVariables(form_, data_, state_);
    endDialog(IDOK);
}

const platform::ui::ProgramDialogs& umweltDialogs() {
    // The template set is built on first use and kept for the rest of the program.
    static const platform::ui::ProgramDialogs dialogs{"UMWELT.dlg"};
    return dialogs;
}

// Returns 1 only when the templates fail to load or the dialog cannot be shown; OK and cancel both
// end with 0.
int run(dialogs::framework::FrameworkRun& run) {
    if (run.mode() == dialogs::framework::Mode::Silent) {
        rebuildOutputs(run.form());
        return 0;
    }
    run.ensureWindows();
    if (!platform::ui::loadProgramTemplatesOrReport(umweltDialogs()))
        return 1;
    UmweltDlg dialog(run.templateId(), run.form());
    const auto shown = dialog.doModal();
    if (!shown) {
        std::fprintf(stderr, "%s\n", shown.error().c_str());
        return 1;
    }
    return 0;
}

} // namespace umwelt
