// The about box D_INFO and its credits roll.
#include "host/shell/dialogs/common/about_box.h"

#include "dialog_ids/D_INFO.h"
#include "host/shell/dialogs/common/credits_roll.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/ui/timer.h"

#include <cstdio>
#include <optional>

namespace host {
namespace {

using namespace dialog_ids::d_info;
using platform::canvas::Brush;
using platform::canvas::Pen;
using platform::canvas::Rect;
using platform::canvas::Rgb;
using platform::ui::Dialog;
using platform::ui::DialogMouse;

// The box and its controls in pixels; the box is laid out by its procedure, not by its template.
constexpr int kBoxWidth = 590;
constexpr int kBoxHeight = 292;
// Pairs a control id with its rect for init to apply.
struct Placement {
    int id;
    Rect rect;
};
// Rects are left, top, right, bottom: the picture's {1, 3, 441, 267} is 440 x 264, the size of the
// canvas that drawAboutPicture fills.
constexpr Placement kLayout[] = {
    {kPicture, {1, 3, 441, 267}},       {platform::ui::IDOK, {450, 10, 575, 35}}, {kEmpty, {441, 155, 586, 175}},
    {kSeparator, {445, 178, 575, 180}}, {kVersion, {445, 200, 590, 220}},
};
// Where the heading of a credits section stands.
constexpr Rect kHeadingRect{441, 65, 569, 83};
// The controls that make way for the credits: 291 and those of 10 to 18 the box has.
constexpr int kColumnControls[] = {kEmpty, kSeparator, kVersion};
// Timer period between two steps of the roll.
constexpr int kRollStepMs = 5;

// The painted credit lines use the same Courier New at -12 that init gives the heading control, so
// both match in size.
platform::canvas::LogFont creditsFont() {
    platform::canvas::LogFont font;
    font.height = -12;
    font.weight = 400;
    font.outPrecision = 2;  // character precision
    font.clipPrecision = 1; // character clipping
    font.quality = 2;       // proof quality
    font.pitchAndFamily = 0x40;
    font.faceName = "Courier New";
    return font;
}

} // namespace

// Draws in layers. The sky is filled first, then the belt as two lines joining the tops and the
// bottoms of the pulleys, then black discs 4 pixels wider than each pulley, then the steel pulleys
// and the dark hubs. The steel is drawn last, so only a 4-pixel black rim shows around each
// pulley.
void drawAboutPicture(platform::canvas::Canvas& canvas) {
    const Rgb sky{28, 58, 104};
    const Rgb steel{196, 204, 214};
    const Rgb dark{40, 44, 52};
    const Rgb belt{24, 24, 24};
    canvas.fillRect({0, 0, kAboutPictureWidth, kAboutPictureHeight}, Brush::solid(sky));
    // A drive of two pulleys joined by a belt.
    const int y = 150;
    const int small = 34, large = 58;
    const int x1 = 110, x2 = 320;
    canvas.selectPen(Pen{platform::canvas::PenStyle::Solid, 7, belt});
    canvas.moveTo(x1, y - small);
    canvas.lineTo(x2, y - large);
    canvas.moveTo(x1, y + small);
    canvas.lineTo(x2, y + large);
    canvas.selectBrush(Brush::solid(belt));
    // For the small pulley the black disc spans x 72 to 148 (110 - 34 - 4 and 110 + 34 + 4).
    canvas.ellipse({x1 - small - 4, y - small - 4, x1 + small + 4, y + small + 4});
    canvas.ellipse({x2 - large - 4, y - large - 4, x2 + large + 4, y + large + 4});
    canvas.selectPen(Pen{platform::canvas::PenStyle::Solid, 1, dark});
    canvas.selectBrush(Brush::solid(steel));
    canvas.ellipse({x1 - small, y - small, x1 + small, y + small});
    canvas.ellipse({x2 - large, y - large, x2 + large, y + large});
    canvas.selectBrush(Brush::solid(dark));
    canvas.ellipse({x1 - 8, y - 8, x1 + 8, y + 8});
    canvas.ellipse({x2 - 12, y - 12, x2 + 12, y + 12});
    // The program's name over the drive.
    platform::canvas::LogFont title;
    title.height = -34;
    title.weight = 700;
    title.faceName = "Arial";
    canvas.selectFont(title);
    // A transparent background leaves no box behind the text over the sky.
    canvas.setBkMode(platform::canvas::BkMode::Transparent);
    canvas.setTextColor({255, 255, 255});
    const auto size = canvas.textExtent("ZERVOLAN");
    // Centred horizontally at y 18: (440 - text width) / 2.
    canvas.textOut((kAboutPictureWidth - size.cx) / 2, 18, "ZERVOLAN");
    platform::canvas::LogFont subtitle;
    subtitle.height = -14;
    subtitle.faceName = "Arial";
    canvas.selectFont(subtitle);
    canvas.setTextColor(steel);
    const char* line = "Belt drive design with forms";
    const auto lineSize = canvas.textExtent(line);
    canvas.textOut((kAboutPictureWidth - lineSize.cx) / 2, 62, line);
}

// Answers the dialog's messages and owns the optional credits roll and the repeating timer that
// advances it.
class AboutBox::Procedure final : public platform::ui::DialogProcedure {
public:
    // The procedure outlives each opening, so reset() drops a roll left over from an earlier one.
    // The credits control takes the heading rect and stays hidden until a roll starts.
    void init(Dialog& dialog) override {
        dialog.setWindowRect({0, 0, kBoxWidth, kBoxHeight}).logIfFailed();
        for (const Placement& placement : kLayout)
            dialog.setControlRect(placement.id, placement.rect).logIfFailed();
        dialog.setControlRect(kCredits, kHeadingRect).logIfFailed();
        dialog.setText(kVersion, kVersionText).logIfFailed();
        dialog.setFont(kCredits, {.face = "Courier New", .height = -12}).logIfFailed();
        dialog.show(kCredits, false).logIfFailed();
        CentreDialog(dialog, 0);
        drawPicture(dialog);
        roll_.reset();
        // Without a video device the picture stays: a left click changes nothing.
    }

    // Only a click on OK or Cancel ends the box. The roll is stopped first so that its timer does
    // not keep stepping on a dialog that has ended.
    void command(Dialog& dialog, int id, platform::ui::Notification code) override {
        if (code != platform::ui::Notification::Clicked || (id != platform::ui::IDOK && id != platform::ui::IDCANCEL))
            return;
        stopRoll();
        dialog.end(id);
    }

    // Only the right button counts. (modifiers & ~4) must equal 2: modifiers 2 and 6 pass, while 3
    // or 0 do not. The press is ignored while another button is down or a roll is already running.
    void mouseDown(Dialog& dialog, const DialogMouse& press) override {
        // Exactly the right button with Ctrl (Alt does not count), and no roll running.
        if (press.button != DialogMouse::Button::Right || (press.modifiers & ~4) != 2 || press.otherButtonsDown ||
            roll_)
            return;
        startRoll(dialog);
    }

    // Paints only while rolling, drawing each line of the roll at its own y at the heading's left
    // edge.
    void paint(Dialog&, platform::canvas::Canvas& canvas) override {
        if (!roll_)
            return;
        canvas.selectFont(creditsFont());
        canvas.setBkMode(platform::canvas::BkMode::Transparent);
        canvas.setTextColor({0, 0, 0});
        for (const CreditsRoll::Line& line : roll_->lines())
            canvas.textOut(kHeadingRect.left, line.y, line.text);
    }

    bool rolling() const { return roll_.has_value(); }

    // Stops the timer before dropping the roll; command, the timer callback and the destructor all
    // call it.
    void stopRoll() {
        timer_.stop();
        roll_.reset();
    }

private:
    // If the picture control gives no canvas, the error goes to stderr and the picture stays
    // empty.
    void drawPicture(Dialog& dialog) {
        auto canvas = dialog.controlCanvas(kPicture);
        if (!canvas) {
            std::fprintf(stderr, "%s\n", canvas.error().c_str());
            return;
        }
        drawAboutPicture(**canvas);
    }

    // Starts from aboutCredits(), hides the column and shows the first frame. Every 5 ms the
    // callback calls step(): while it returns true the next frame is shown; after that the roll
    // stops, the column returns and the box is repainted. The callback holds the dialog by
    // reference, and that dialog lives as long as the AboutBox.
    void startRoll(Dialog& dialog) {
        roll_.emplace(aboutCredits());
        showColumn(dialog, false);
        showFrame(dialog);
        timer_.start(kRollStepMs, [this, &dialog] {
            if (roll_ && roll_->step()) {
                showFrame(dialog);
                return;
            }
            stopRoll();
            showColumn(dialog, true);
            dialog.invalidate().logIfFailed();
        });
    }

    // Sets the section heading and invalidates the box so that paint draws the current lines.
    void showFrame(Dialog& dialog) {
        dialog.setText(kCredits, roll_->heading()).logIfFailed();
        dialog.invalidate().logIfFailed();
    }

    // The column controls and the credits heading are always shown the opposite way to each other.
    static void showColumn(Dialog& dialog, bool shown) {
        for (int id : kColumnControls)
            dialog.show(id, shown).logIfFailed();
        dialog.show(kCredits, !shown).logIfFailed();
    }

    std::optional<CreditsRoll> roll_;
    platform::ui::RepeatingTimer timer_;
};

// procedure_ is declared before dialog_, so the procedure exists before its pointer is handed to
// the dialog.
AboutBox::AboutBox()
    : procedure_(std::make_unique<Procedure>()), dialog_(std::make_unique<Dialog>("D_INFO", procedure_.get())) {}

// Stops the roll before destroying the box.
AboutBox::~AboutBox() {
    procedure_->stopRoll();
    if (dialog_->isOpen())
        dialog_->destroy();
}

// A second open raises the box that is already open instead of creating another one.
platform::Status AboutBox::open(const platform::ui::Window* owner) {
    if (dialog_->isOpen())
        return dialog_->bringToTop();
    return dialog_->createModeless(owner);
}

void AboutBox::close() {
    if (dialog_->isOpen())
        procedure_->close(*dialog_);
}

bool AboutBox::isOpen() const { return dialog_->isOpen(); }

bool AboutBox::creditsRolling() const { return procedure_->rolling(); }

platform::ui::Dialog& AboutBox::dialog() { return *dialog_; }

} // namespace host
