#include "dialogs/framework/rirovave/speeds_dialog.h"

#include "common/message_sink.h"
#include "common/window/centring.h"
#include "dialogs/framework/common/control_reads.h"
#include "dialogs/framework/common/framework_program.h"
#include "platform/base/numbers.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace rirovave {

using namespace control;
using platform::ui::Dialog;
using platform::ui::IDOK;
using platform::ui::Notification;
using tbassist::SpeedBox;

namespace {

constexpr const char* kProgramTitle = "RIROVAVE";
constexpr double kPitchDiameterFactor = 0.31830988654751274;

// The whole part of a number taken to two decimals first (19.999 gives 20).
int wholeOfRounded(double x) { return static_cast<int>(std::floor(x * 100.0 + 0.5) / 100.0); }

std::string shortest(double value) { return platform::formatC("%.15g", value); }

int radioOfMode(int mode, bool second) {
    static constexpr int radios[2][4] = {{kNone1, kMin1, kMax1, kExact1}, {kNone2, kMin2, kMax2, kExact2}};
    return radios[second ? 1 : 0][mode >= 0 && mode <= 3 ? mode : 0];
}

} // namespace

SpeedsDlg::SpeedsDlg(int templateId, dialogs::framework::FormData& form)
    : DialogClass(std::to_string(templateId)), form_(form),
      sprachIndex_(templateId - dialogs::framework::kFirstTemplate) {}

void SpeedsDlg::setText(int id, const std::string& text) {
    const bool outer = !setting_;
    setting_ = true;
    dialog().setText(id, text).logIfFailed();
    if (outer)
        setting_ = false;
}

double SpeedsDlg::readNumber(int id, double otherwise) const {
    const auto text = const_cast<SpeedsDlg*>(this)->dialog().text(id);
    if (!text)
        return otherwise;
    const auto parsed = platform::parseNumberPrefix(*text);
    return parsed ? parsed->value : otherwise;
}

void SpeedsDlg::onInitDialog() {
    Dialog& d = dialog();
    common::CenterOnDesktopNoRedraw(d, 0);
    setting_ = true;
    d.enable(kI, false).logIfFailed();
    for (int id : {kExact1, kExact2, kD1, kD2, kZ1, kZ2})
        d.enable(id, false).logIfFailed();
    d.checkRadio(kNone1, kMax1, kNone1).logIfFailed();
    d.checkRadio(kNone2, kMax2, kNone2).logIfFailed();
    if (ReadFormVariables(form_, drive_, debug_) == 0) {
        common::showMessage("Fehler WerteAusFormularLesen");
        fields_ = {};
        fields_.i = 0.000001;
        showSpeedBoxes();
        for (const auto& [id, value] : {std::pair{kI, fields_.i}, std::pair{kN1, 0.0}, std::pair{kN2, 0.0}})
            d.setText(id, shortest(value)).logIfFailed();
        setting_ = false;
        return;
    }
    fields_ = startFields(drive_);
    d.setText(kProfiles, drive_.TypRN + drive_.TypR1).logIfFailed();
    d.setText(kD1, platform::formatC("%.2lf", fields_.d1)).logIfFailed();
    d.setText(kD2, platform::formatC("%.2lf", fields_.d2)).logIfFailed();
    d.setText(kZ1, platform::formatC("%d", fields_.z1)).logIfFailed();
    d.setText(kZ2, platform::formatC("%d", fields_.z2)).logIfFailed();
    d.setText(kI, shortest(fields_.i)).logIfFailed();
    d.setText(kN1, shortest(fields_.n1)).logIfFailed();
    d.setText(kN2, shortest(fields_.n2)).logIfFailed();
    d.setText(kMinus, shortest(fields_.minus)).logIfFailed();
    d.setText(kPlus, shortest(fields_.plus)).logIfFailed();
    showSpeedBoxes();
    d.checkRadio(kNone1, kMax1, radioOfMode(fields_.mode1, false)).logIfFailed();
    d.checkRadio(kNone2, kMax2, radioOfMode(fields_.mode2, true)).logIfFailed();
    const int mode1 = fields_.mode1, mode2 = fields_.mode2;
    updateModes();
    fields_.mode1 = mode1;
    fields_.mode2 = mode2;
    usePercentMode(true);
    setUpPulleyLists();
    updateModes();
    setting_ = false;
    if (fields_.mode1 == 3 || fields_.mode2 == 3)
        exactChosen();
}

void SpeedsDlg::showSpeedBoxes() {
    Dialog& d = dialog();
    d.setCheck(kIGiven, given_.i).logIfFailed();
    d.setCheck(kN1Given, given_.n1).logIfFailed();
    d.setCheck(kN2Given, given_.n2).logIfFailed();
    d.enable(kI, given_.i).logIfFailed();
    d.enable(kN1, given_.n1).logIfFailed();
    d.enable(kN2, given_.n2).logIfFailed();
}

void SpeedsDlg::speedChanged(SpeedBox box) {
    fields_.i = readNumber(kI, fields_.i);
    fields_.n1 = readNumber(kN1, fields_.n1);
    fields_.n2 = readNumber(kN2, fields_.n2);
    const tbassist::SpeedFields before = fields_;
    tbassist::recomputeSpeeds(fields_, given_, box);
    if (fields_.n1 != before.n1)
        setText(kN1, platform::formatC("%1.0lf", fields_.n1));
    if (fields_.n2 != before.n2)
        setText(kN2, platform::formatC("%1.0lf", fields_.n2));
    if (fields_.i != before.i)
        setText(kI, platform::formatC("%1.2lf", fields_.i));
    if (box != SpeedBox::I)
        usePercentMode(true);
}

void SpeedsDlg::usePercentMode(bool percent) {
    Dialog& d = dialog();
    d.checkRadio(kRangeMode, kPercentMode, percent ? kPercentMode : kRangeMode).logIfFailed();
    d.enable(kN2Min, !percent).logIfFailed();
    d.enable(kN2Max, !percent).logIfFailed();
    d.enable(kMinus, percent).logIfFailed();
    d.enable(kPlus, percent).logIfFailed();
    if (percent)
        recomputeTolerances();
}

void SpeedsDlg::recomputeTolerances() {
    const bool percent = dialogs::framework::isChecked(dialog(), kPercentMode);
    if (percent) {
        fields_.minus = readNumber(kMinus, fields_.minus);
        fields_.plus = readNumber(kPlus, fields_.plus);
        range_ = tbassist::rangeOfPercent(fields_.n1, fields_.i, fields_.plus, fields_.minus);
        setText(kN2Max, platform::formatC("%1.0lf", range_.n2Max));
        setText(kN2Min, platform::formatC("%1.0lf", range_.n2Min));
        return;
    }
    range_.n2Min = readNumber(kN2Min, range_.n2Min);
    range_.n2Max = readNumber(kN2Max, range_.n2Max);
    const tbassist::Tolerances t = tbassist::percentOfRange(fields_.n1, fields_.i, range_.n2Min, range_.n2Max);
    fields_.plus = t.plus;
    fields_.minus = t.minus;
    setText(kPlus, platform::formatC("%1.2lf", fields_.plus));
    setText(kMinus, platform::formatC("%1.2lf", fields_.minus));
}

void SpeedsDlg::updateModes() {
    Dialog& d = dialog();
    for (int k = 0; k < 4; ++k) {
        if (dialogs::framework::isChecked(d, radioOfMode(k, false)))
            fields_.mode1 = k;
        if (dialogs::framework::isChecked(d, radioOfMode(k, true)))
            fields_.mode2 = k;
    }
    d.enable(kD1, fields_.mode1 != 0).logIfFailed();
    d.enable(kZ1, fields_.mode1 != 0).logIfFailed();
    d.enable(kD2, fields_.mode2 != 0).logIfFailed();
    d.enable(kZ2, fields_.mode2 != 0).logIfFailed();
    if (fields_.mode1 == 3 && fields_.mode2 == 3) {
        for (int id : {kI, kN1, kN2, kN1Given, kN2Given})
            d.enable(id, false).logIfFailed();
        return;
    }
    d.enable(kN1Given, true).logIfFailed();
    d.enable(kN2Given, true).logIfFailed();
    d.enable(kI, given_.i).logIfFailed();
    d.enable(kN1, given_.n1).logIfFailed();
    d.enable(kN2, given_.n2).logIfFailed();
}

void SpeedsDlg::exactChosen() {
    updateModes();
    if (fields_.mode1 != 3 || fields_.mode2 != 3)
        return;
    if (!given_.i) {
        given_ = {true, true, false};
        showSpeedBoxes();
        updateModes();
    }
    const int z1 = static_cast<int>(readNumber(kZ1, 0));
    const int z2 = static_cast<int>(readNumber(kZ2, 0));
    if (z1 != 0) {
        fields_.z1 = z1;
        fields_.z2 = z2;
        fields_.i = tbassist::round4(static_cast<double>(z2) / z1);
        setText(kI, shortest(fields_.i));
        speedChanged(SpeedBox::I);
    }
}

void SpeedsDlg::commit(int list) {
    updateModes();
    const bool first = list == kD1 || list == kZ1;
    const bool diameter = list == kD1 || list == kD2;
    const bool bothExact = fields_.mode1 == 3 && fields_.mode2 == 3;
    const bool sameKind = (fields_.mode1 == 1 && fields_.mode2 == 1) || (fields_.mode1 == 2 && fields_.mode2 == 2);
    const double pitch = drive_.pitch;
    if (bothExact && diameter) {
        // A typed or picked diameter does not count while both pulleys are exact.
        setText(list, platform::formatC("%.2lf", first ? fields_.d1 : fields_.d2));
        return;
    }
    if (bothExact) {
        const int z1 = static_cast<int>(readNumber(kZ1, 0));
        const int z2 = static_cast<int>(readNumber(kZ2, 0));
        if (z1 == 0)
            return;
        fields_.z1 = z1;
        fields_.z2 = z2;
        fields_.i = tbassist::round4(static_cast<double>(z2) / z1);
        setText(kI, shortest(fields_.i));
        speedChanged(SpeedBox::I);
        if (pitchKnown_) {
            const double dia = tbassist::pulleyDiameter(first ? z1 : z2, pitch);
            (first ? fields_.d1 : fields_.d2) = dia;
            setText(first ? kD1 : kD2, platform::formatC("%.2lf", dia));
        }
        return;
    }
    if (diameter) {
        const double committed = readNumber(list, 0);
        if (sameKind) {
            if (first) {
                fields_.d2 = committed * fields_.i;
                setText(kD2, platform::formatC("%1.2lf", fields_.d2));
            } else if (fields_.i != 0) {
                fields_.d1 = committed / fields_.i;
                setText(kD1, platform::formatC("%1.2lf", fields_.d1));
            }
        }
        if (pitchKnown_) {
            fields_.z1 = tbassist::pulleyTeeth(first ? committed : fields_.d1, pitch);
            fields_.z2 = tbassist::pulleyTeeth(first ? fields_.d2 : committed, pitch);
            setText(kZ1, platform::formatC("%d", fields_.z1));
            setText(kZ2, platform::formatC("%d", fields_.z2));
        }
        return;
    }
    const int committed = static_cast<int>(readNumber(list, 0));
    if (sameKind) {
        if (first) {
            fields_.z2 = wholeOfRounded(committed * fields_.i);
            setText(kZ2, platform::formatC("%d", fields_.z2));
        } else if (fields_.i != 0) {
            fields_.z1 = wholeOfRounded(committed / fields_.i);
            setText(kZ1, platform::formatC("%d", fields_.z1));
        }
    }
    if (pitchKnown_) {
        if (first || sameKind) {
            fields_.d1 = tbassist::pulleyDiameter(first ? committed : fields_.z1, pitch);
            setText(kD1, platform::formatC("%.2lf", fields_.d1));
        }
        if (!first || sameKind) {
            fields_.d2 = tbassist::pulleyDiameter(first ? fields_.z2 : committed, pitch);
            setText(kD2, platform::formatC("%.2lf", fields_.d2));
        }
    }
}

void SpeedsDlg::setUpPulleyLists() {
    Dialog& d = dialog();
    if (drive_.ProfileNames() == 0)
        return;
    const std::vector<int>& codes = drive_.profileCodes;
    if (codes.empty() || codes.size() > 3)
        return;
    const auto group = tbassist::sharedPitchGroup(codes);
    if (!group || (codes.size() > 1 && *group == 0))
        return;
    if (debug_ != 0)
        common::showMessage(platform::formatC("Riemenanzahl:%d Ausnahme = %d \nRiemenNr[0]=%d",
                                              static_cast<int>(codes.size()), *group, codes.front()),
                            std::string("Ausnahme"));
    tbassist::PulleyTable table;
    if (!tbassist::hasNoPulleyTable(codes.front())) {
        const int taper = pulleyTaper(codes.front(), drive_.taper);
        if (debug_ != 0) {
            const std::string query = tbassist::pulleyQuery(codes.front(), taper == 1).value_or("");
            const size_t at = query.find("Scheibe_");
            common::showMessage(at == std::string::npos ? query : query.substr(at + 8), std::string("Tabellenname"));
        }
        const auto loaded = tbassist::LoadPulleyTable(codes.front(), taper);
        if (!loaded)
            return;
        table = *loaded;
    }
    for (int id : {kNone2, kMin2, kMax2, kExact2, kExact1})
        d.enable(id, true).logIfFailed();
    for (size_t k = 0; k < table.teeth.size(); ++k) {
        for (int id : {kD1, kD2})
            static_cast<void>(d.addString(id, platform::formatC("%.2lf", table.diameters[k])));
        for (int id : {kZ1, kZ2})
            static_cast<void>(d.addString(id, platform::formatC("%d", table.teeth[k])));
    }
    pitchKnown_ = true;
}

void SpeedsDlg::readBack() {
    auto integer = [&](int id, int& into) {
        const auto text = dialog().text(id);
        if (const auto parsed = text ? platform::parseNumberPrefix(*text) : std::nullopt)
            into = static_cast<int>(parsed->value);
    };
    integer(kZ1, fields_.z1);
    fields_.d1 = readNumber(kD1, fields_.d1);
    integer(kZ2, fields_.z2);
    fields_.d2 = readNumber(kD2, fields_.d2);
    fields_.i = readNumber(kI, fields_.i);
    fields_.n1 = readNumber(kN1, fields_.n1);
    fields_.n2 = readNumber(kN2, fields_.n2);
    updateModes();
}

void SpeedsDlg::onCommand(int id, Notification code) {
    Dialog& d = dialog();
    if (code == Notification::Change) {
        if (setting_)
            return;
        switch (id) {
        case kI:
            speedChanged(SpeedBox::I);
            return;
        case kN1:
            speedChanged(SpeedBox::N1);
            return;
        case kN2:
            speedChanged(SpeedBox::N2);
            return;
        case kMinus:
        case kPlus:
            if (dialogs::framework::isChecked(d, kPercentMode))
                recomputeTolerances();
            return;
        case kN2Min:
        case kN2Max:
            if (!dialogs::framework::isChecked(d, kPercentMode))
                recomputeTolerances();
            return;
        default:
            return;
        }
    }
    if (code == Notification::SelChange && id >= kD1 && id <= kZ2) {
        const bool first = id == kD1 || id == kZ1;
        const int mode = first ? fields_.mode1 : fields_.mode2;
        const int index = dialogs::framework::selectionOf(d, id);
        if (mode < 1 || mode > 3 || index < 0)
            return;
        const std::array<int, 2> lists = first ? std::array<int, 2>{kD1, kZ1} : std::array<int, 2>{kD2, kZ2};
        for (int list : lists)
            setText(list, dialogs::framework::itemTextOf(d, list, index));
        commit(id);
        return;
    }
    if (code == Notification::KillFocus && id >= kD1 && id <= kZ2) {
        commit(id);
        return;
    }
    if (code != Notification::Clicked)
        return;
    switch (id) {
    case kIGiven:
        for (int exact : {kExact1, kExact2})
            if (dialogs::framework::isChecked(d, exact))
                d.checkRadio(exact == kExact1 ? kNone1 : kNone2, exact == kExact1 ? kMax1 : kMax2,
                             exact == kExact1 ? kNone1 : kNone2)
                    .logIfFailed();
        given_ = tbassist::clickSpeedBox(given_, SpeedBox::I);
        showSpeedBoxes();
        updateModes();
        return;
    case kN1Given:
    case kN2Given:
        given_ = tbassist::clickSpeedBox(given_, id == kN1Given ? SpeedBox::N1 : SpeedBox::N2);
        showSpeedBoxes();
        return;
    case kRangeMode:
    case kPercentMode:
        usePercentMode(id == kPercentMode);
        return;
    case kNone1:
    case kNone2:
        updateModes();
        return;
    case kMin1:
    case kMax1:
    case kMin2:
    case kMax2:
        d.setFocus(id <= kMax1 ? kZ1 : kZ2).logIfFailed();
        updateModes();
        return;
    case kExact1:
    case kExact2:
        exactChosen();
        d.setFocus(id == kExact1 ? kZ1 : kZ2).logIfFailed();
        updateModes();
        return;
    default:
        return;
    }
}

void SpeedsDlg::onOK() {
    readBack();
    if (const auto message = tbassist::CheckRatio(fields_, sprachIndex_)) {
        common::showMessage(message->text, message->caption.empty() ? std::string(kProgramTitle) : message->caption,
                            common::MessageIcon::Error);
        return;
    }
    if (const auto limit = tbassist::CheckLimits(fields_)) {
        common::showMessage(*limit, std::string(kProgramTitle), common::MessageIcon::Error);
        return;
    }
    WriteFormValues(form_, fields_, sprachIndex_);
    endDialog(IDOK);
}

const platform::ui::ProgramDialogs& speedsDialogs() {
    static const platform::ui::ProgramDialogs dialogs{
        "RIROVAVE.dlg",
        {},
        {{"102",
          {kI,     kN1,        kN2,          kIGiven, kN1Given, kN2Given, kMinus,    kPlus,  kN2Min,
           kN2Max, kRangeMode, kPercentMode, kNone1,  kExact1,  kMin1,    kMax1,     kNone2, kExact2,
           kMin2,  kMax2,      kD1,          kD2,     kZ1,      kZ2,      kProfiles, IDOK,   platform::ui::IDCANCEL}}}};
    return dialogs;
}

int run(dialogs::framework::FrameworkRun& run) {
    run.ensureWindows();
    if (!platform::ui::loadProgramTemplatesOrReport(speedsDialogs()))
        return 1;
    SpeedsDlg dialog(run.templateId(), run.form());
    const auto shown = dialog.doModal();
    if (!shown) {
        std::fprintf(stderr, "%s\n", shown.error().c_str());
        return 1;
    }
    return 0;
}

} // namespace rirovave
