/*
 * Shows the belt size dialog for one mode and language, fills its list from the catalogue for the
 * form's selected section, and writes the user's value and kind back to the form on OK.
 * onInitDialog reads the form into data_ and value_, sets the caption and the exact radio, fills
 * rows_ and takes its first row. ReadOptionButtons enables the controls by the checked kind, and
 * selectionChanged copies a row's value into value_ and the edit box. value_ is shared with the
 * edit box through doDataExchange.
 */
#include "dialogs/framework/tbsize/belt_size_dialog.h"

#include "common/message_sink.h"
#include "common/window/centring.h"
#include "dialogs/framework/common/control_reads.h"
#include "dialogs/framework/common/framework_program.h"
#include "platform/base/numbers.h"

#include <cstdio>
#include <string>

namespace tbsize {

using platform::ui::Dialog;
using platform::ui::IDOK;
using platform::ui::Notification;

// sprachIndex_ is the template id's offset from the first template. It picks the caption row, and
// at 1 the English kind words.
BeltSizeDlg::BeltSizeDlg(int templateId, Mode mode, dialogs::framework::FormData& form)
    : DialogClass(std::to_string(templateId)), form_(form),
      sprachIndex_(templateId - dialogs::framework::kFirstTemplate), mode_(mode) {}

// The edit box's text and value_ are the only exchanged pair. updateData(false) shows value_, and
// updateData(true) parses the box into it.
void BeltSizeDlg::doDataExchange(platform::ui::DataExchange& x) { x.text(control::kValue, value_); }

void BeltSizeDlg::onInitDialog() {
    Dialog& d = dialog();
    common::CenterOnDesktopNoRedraw(d, 0);
    // The result is ignored. An empty form leaves data_ at its defaults, so value_ starts at 0 and
    // no list is filled.
    ReadFormVariables(form_, data_);
    value_ = mode_ == Mode::Width ? data_.rbval : data_.lfix;
    d.setCaption(caption(mode_, sprachIndex_)).logIfFailed();
    // The exact button starts checked in every language, whatever rbtab or LwOpt held.
    d.checkRadio(control::kNoInput, control::kMaximal, control::kExact).logIfFailed();
    // The form's value is shown before the list can replace it with the first row, so a section
    // without rows keeps the form's value in the box.
    updateData(false);
    if (data_.selected) {
        // A refused STD section shows only its message and gets no list.
        if (const auto refusal = refusedSection(*data_.selected)) {
            common::showMessage(*refusal, std::string("ZERVOLAN-INFO"));
        } else {
            FillWidthOrLengthList();
            // An empty list has nothing selected: no selection to take and nothing to report.
            if (!rows_.empty())
                selectionChanged();
        }
    }
    // This runs last so that an exact width outside editing mode can take the first row the list
    // has just received.
    ReadOptionButtons();
}

void BeltSizeDlg::FillWidthOrLengthList() {
    Dialog& d = dialog();
    // A fixed-pitch font lines up the right-aligned numbers that lineText produces.
    d.setFont(control::kList, platform::ui::FontSpec{"Courier New", 13}).logIfFailed();
    // Only reached with a selected section that refusedSection let through.
    const SectionEntry& section = sectionTable()[static_cast<size_t>(*data_.selected)];
    rows_ = QueryRows(mode_, section, data_.debug, dialogs::framework::languageCodeOf(sprachIndex_));
    for (const Row& row : rows_)
        static_cast<void>(d.addString(control::kList, lineText(mode_, section.family, row)));
    // Row 0 is selected so that selectionChanged finds a current row.
    if (!rows_.empty())
        d.setCurrentSelection(control::kList, 0).logIfFailed();
}

// The value is the row's own number, whatever its article text holds ("/" included).
void BeltSizeDlg::selectionChanged() {
    Dialog& d = dialog();
    const int index = dialogs::framework::selectionOf(d, control::kList);
    // An index outside rows_ (nothing selected, or the list and rows_ out of step) leaves value_
    // as it was and only shows a message.
    if (index < 0 || static_cast<size_t>(index) >= rows_.size()) {
        common::showMessage("Listbox: Selection");
        return;
    }
    value_ = rows_[static_cast<size_t>(index)].value;
    // Left-aligned with two decimals. For example, 304.8 shows as "304.80 ".
    d.setText(control::kValue, platform::formatC("%-7.2lf", value_)).logIfFailed();
}

// The first checked button from kNoInput to kMaximal decides. None checked gives 3, exact.
int BeltSizeDlg::checkedKind() {
    for (int id = control::kNoInput; id <= control::kMaximal; ++id)
        if (dialogs::framework::isChecked(dialog(), id))
            return kindOfButton(id);
    return 3;
}

void BeltSizeDlg::ReadOptionButtons() {
    Dialog& d = dialog();
    const int kind = checkedKind();
    // No input disables both the list and the edit box.
    d.enable(control::kList, kind != 0).logIfFailed();
    d.enable(control::kValue, kind != 0).logIfFailed();
    // An exact width outside editing mode is locked to the list's first row. The box is disabled
    // and shows that row with two decimals, which onOK reads back. In editing mode (BEARB status
    // 1) the box stays as the other kinds leave it.
    if (mode_ == Mode::Width && kind == 3 && !data_.editingMode) {
        d.enable(control::kValue, false).logIfFailed();
        if (data_.selected && !rows_.empty()) {
            value_ = rows_.front().value;
            d.setText(control::kValue, platform::formatC("%.2lf", value_)).logIfFailed();
        }
    }
}

void BeltSizeDlg::onCommand(int id, Notification code) {
    if (id == control::kList && code == Notification::SelChange) {
        selectionChanged();
        return;
    }
    // A double-click takes the clicked row and then closes as OK.
    if (id == control::kList && code == Notification::DoubleClicked) {
        selectionChanged();
        onOK();
        return;
    }
    // Any click on a radio button re-applies the enabling rules.
    if (code == Notification::Clicked && id >= control::kNoInput && id <= control::kMaximal)
        ReadOptionButtons();
}

void BeltSizeDlg::onOK() {
    // If the box's text does not parse, the dialog stays open and nothing is written.
    if (!updateData(true))
        return;
    // Only this path writes the form. Cancel leaves every slot as it was.
    WriteFormVariables(form_, mode_, value_, checkedKind(), sprachIndex_);
    endDialog(IDOK);
}

const platform::ui::ProgramDialogs& beltSizeDialogs() {
    // Built once, on first use, and shared by run and the template test.
    static const platform::ui::ProgramDialogs dialogs{"TBSIZE.dlg"};
    return dialogs;
}

int run(dialogs::framework::FrameworkRun& run) {
    // An empty command line is not an error: exit 0, with no window.
    if (run.mode() == dialogs::framework::Mode::Nothing)
        return 0;
    const auto mode = ParseModeArgument(run.choice().modeWord);
    if (!mode) {
        // A wrong mode word ends with exit 1 before any window or template is loaded.
        common::showMessage(refusalMessage(run.commandLine()), std::string("TBSIZE"), common::MessageIcon::Error);
        return 1;
    }
    run.ensureWindows();
    // A template load failure gives exit 1.
    if (!platform::ui::loadProgramTemplatesOrReport(beltSizeDialogs()))
        return 1;
    BeltSizeDlg dialog(run.templateId(), *mode, run.form());
    const auto shown = dialog.doModal();
    // Only a failure to show the dialog gives 1. OK and Cancel both end with 0.
    if (!shown) {
        std::fprintf(stderr, "%s\n", shown.error().c_str());
        return 1;
    }
    return 0;
}

} // namespace tbsize
