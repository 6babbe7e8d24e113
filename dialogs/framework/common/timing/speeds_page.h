// The speeds and ratio page: page 4 of the timing-belt assistant and the dialog of RIROVAVE. One page for both:
// the speed triangle, the tolerances, the pulley lists and their commits, the checks before the page is left.
#pragma once

#include "dialog_ids/TB_SPEEDS.h"
#include "dialogs/framework/common/timing/drive_data.h"
#include "dialogs/framework/common/timing/page_logic.h"
#include "platform/ui/dialog.h"

#include <string>
#include <vector>

namespace tbassist {

// The control ids of the page; RIROVAVE's dialog 102 has the same. A pulley's four radios follow kPulley1 and
// kPulley2: no data, exact, minimal, maximal.
namespace speeds_control = dialog_ids::tb_speeds;

class SpeedsPage : public platform::ui::DialogProcedure {
public:
    // Whether the page opens with the pulleys of the drive data: the assistant starts every visit without them
    // (and clears them in the drive data); the speeds program shows the form's.
    enum class Pulleys { Cleared, Kept };

    struct Setup {
        DriveData& drive;
        int sprachIndex = 0;
        Pulleys pulleys = Pulleys::Cleared;
        std::string title; // the caption of the page's messages
    };

    explicit SpeedsPage(Setup setup) : s_(std::move(setup)) {}

    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

    const SpeedFields& fields() const { return f_; }

protected:
    // A click on a button the page leaves to its program (OK, Back, Next). Cancel ends the dialog with IDCANCEL.
    virtual void button(platform::ui::Dialog& dialog, int id) = 0;
    // The taper choice of the pulley-table query of a profile code: the drive's `taper`.
    virtual int pulleyTableTaper(int code) const;
    // Called by the pulley-list set-up once the profiles share a pitch group, and with the query's table suffix.
    virtual void pitchGroupFound(const std::vector<int>& codes, int group) {}
    virtual void pulleyTableChosen(int code, int taper) {}

    // Reads the pulleys back from the lists' edits (a text that is no number keeps the value) and shows the
    // fields.
    void readBack(platform::ui::Dialog& dialog);
    // Before the page is left with its values: a field that holds no number is refused ("Please enter a
    // number.", the focus on it), then the read back, CheckRatio and CheckLimits. False, with the message
    // shown, when the page must stay.
    bool accept(platform::ui::Dialog& dialog);
    void error(std::string_view text, const std::string& caption = {}) const;
    // The page without values to start from: ratio 0.000001, every other value 0, no pulley lists.
    void showDefaults(platform::ui::Dialog& dialog);

    DriveData& drive() const { return s_.drive; }
    int sprachIndex() const { return s_.sprachIndex; }

private:
    void setUpPulleyLists(platform::ui::Dialog& dialog);
    void readFields(platform::ui::Dialog& dialog);
    void showFields(platform::ui::Dialog& dialog);
    void setText(platform::ui::Dialog& dialog, int id, const std::string& text);
    void clickBox(platform::ui::Dialog& dialog, SpeedBox box);
    void showGiven(platform::ui::Dialog& dialog);
    void speedChanged(platform::ui::Dialog& dialog, SpeedBox box);
    void percentMode(platform::ui::Dialog& dialog, bool percent);
    void recomputeTolerances(platform::ui::Dialog& dialog);
    void updateModes(platform::ui::Dialog& dialog);
    void exact(platform::ui::Dialog& dialog);
    void listSelected(platform::ui::Dialog& dialog, int id);
    void commit(platform::ui::Dialog& dialog, int id);

    Setup s_;
    SpeedFields f_;
    SpeedsGiven given_;
    double n2Min_ = 0, n2Max_ = 0;
    bool pitchKnown_ = false;
    bool settingText_ = false;
};

} // namespace tbassist
