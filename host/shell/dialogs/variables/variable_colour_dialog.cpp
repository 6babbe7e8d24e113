// D_COLOR: the five display colours of the variable kinds and the background.
#include "host/shell/dialogs/variables/variable_colour_dialog.h"

#include "dialog_ids/D_COLOR.h"
#include "host/model/form_file_header.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"

#include <algorithm>

namespace host {
namespace {

using platform::canvas::Brush;
using platform::canvas::Rgb;
using platform::ui::Dialog;
using platform::ui::Notification;
using platform::ui::ScrollAction;

using namespace dialog_ids::d_color;
// The scroll bars and their numbers (red, green, blue), the labels, the slot buttons and the presets are runs of ids.
static_assert(kBlue == kRed + 2 && kBlueNumber == kRedNumber + 2 && kLabel5 == kLabel1 + 4 && kSlot5 == kSlot1 + 4 &&
              kPreset16 == kPreset1 + 15);
// Index of the background among the five colours, the same position chooseVariableColours fills
// from FarbeHintergrund.
constexpr int kBackground = 4;

// One colour per preset button; command and drawItem index it with id - kPreset1, so the 16
// entries must match the 16 button ids.
constexpr Colour kPresets[16] = {
    {255, 255, 255}, {0, 0, 0},     {192, 192, 192}, {128, 128, 128}, {255, 0, 0},   {128, 0, 0},
    {255, 255, 0},   {128, 128, 0}, {0, 255, 0},     {0, 128, 0},     {0, 255, 255}, {0, 128, 128},
    {0, 0, 255},     {0, 0, 128},   {255, 0, 255},   {128, 0, 128},
};

// Narrows each int component to a byte for the canvas.
Rgb rgbOf(const Colour& f) { return {std::uint8_t(f.rot), std::uint8_t(f.gruen), std::uint8_t(f.blau)}; }

// Returns a reference, so callers write straight into the colour: bar 0 is red, bar 1 green, and
// any other value blue.
int& component(Colour& f, int bar) { return bar == 0 ? f.rot : bar == 1 ? f.gruen : f.blau; }

// Line and page steps both move by just one unit, and every result stays in 0..255. For example,
// 255 with LineDown stays 255, and a Track position of 300 gives 255.
int scrolled(int value, ScrollAction action, int position) {
    switch (action) {
    case ScrollAction::LineUp:
    case ScrollAction::PageUp:
        return std::max(value - 1, 0);
    case ScrollAction::LineDown:
    case ScrollAction::PageDown:
        return std::min(value + 1, 255);
    case ScrollAction::Top:
        return 0;
    case ScrollAction::Bottom:
        return 255;
    case ScrollAction::Track:
        return std::clamp(position, 0, 255);
    }
    // Actions not listed above leave the value unchanged.
    return value;
}

} // namespace

void VariablenFarbeProc::init(Dialog& dialog) {
    CentreDialog(dialog, 0);
    const char* texts[kSlots] = {"Input Variables", "Output Variables", "Constants", "Table Variables", "Background"};
    for (int k = 0; k < kSlots; ++k)
        dialog.setText(kLabel1 + k, programText(153 + k, texts[k])).logIfFailed();
    for (int bar = 0; bar < 3; ++bar)
        dialog.setScrollRange(kRed + bar, 0, 255).logIfFailed();
    slot_ = 0;
    // Editing starts on the first slot (input variables) and its values are shown at once.
    showSlot(dialog);
}

// Copies the selected slot's red, green and blue into both the scroll bars and the number fields;
// it repaints nothing itself.
void VariablenFarbeProc::showSlot(Dialog& dialog) {
    Colour& f = colours_[static_cast<size_t>(slot_)];
    for (int bar = 0; bar < 3; ++bar) {
        dialog.setScrollPos(kRed + bar, component(f, bar)).logIfFailed();
        dialog.setInt(kRedNumber + bar, component(f, bar)).logIfFailed();
    }
}

// The selected slot's label, or for the background the swatch and every label.
void VariablenFarbeProc::repaintSlot(Dialog& dialog) {
    // Every label fills with the background colour and writes in its own slot colour, so changing
    // a kind's colour only touches its own label.
    if (slot_ != kBackground) {
        dialog.invalidate(kLabel1 + slot_).logIfFailed();
        return;
    }
    dialog.invalidate(kPattern).logIfFailed();
    for (int k = 0; k < kSlots; ++k)
        dialog.invalidate(kLabel1 + k).logIfFailed();
}

// Only clicks count. A slot button selects which colour the bars edit. A preset replaces the whole
// selected colour. OK ends with 1 and Cancel with 0.
void VariablenFarbeProc::command(Dialog& dialog, int id, Notification code) {
    if (code != Notification::Clicked)
        return;
    if (id >= kSlot1 && id < kSlot1 + kSlots) {
        slot_ = id - kSlot1;
        showSlot(dialog);
    } else if (id >= kPreset1 && id < kPreset1 + 16) {
        colours_[static_cast<size_t>(slot_)] = kPresets[id - kPreset1];
        showSlot(dialog);
        repaintSlot(dialog);
    } else if (id == platform::ui::IDOK) {
        dialog.end(1);
    } else if (id == platform::ui::IDCANCEL) {
        dialog.end(0);
    }
}

void VariablenFarbeProc::scroll(Dialog& dialog, int id, ScrollAction action, int position) {
    // The static_assert keeps red, green and blue consecutive, so this yields 0..2 for the colour
    // bars and any other scroll bar is ignored.
    const int bar = id - kRed;
    if (bar < 0 || bar > 2)
        return;
    // The change goes straight into colours_, so after Cancel the caller simply does not read it
    // back.
    int& value = component(colours_[static_cast<size_t>(slot_)], bar);
    value = scrolled(value, action, position);
    dialog.setScrollPos(id, value).logIfFailed();
    dialog.setInt(kRedNumber + bar, value).logIfFailed();
    repaintSlot(dialog);
}

void VariablenFarbeProc::drawItem(Dialog&, const platform::ui::DrawItem& item) {
    // Without a canvas nothing can be drawn, so the item is skipped.
    if (!item.canvas)
        return;
    platform::canvas::Canvas& canvas = *item.canvas;
    const Rgb background = rgbOf(colours_[kBackground]);
    if (item.controlId >= kPreset1 && item.controlId < kPreset1 + 16) {
        canvas.fillRect(item.rect, Brush::solid(rgbOf(kPresets[item.controlId - kPreset1])));
        canvas.frameRect(item.rect, Brush::solid({0, 0, 0}));
    } else if (item.controlId == kPattern) {
        const platform::canvas::Rect r = item.rect;
        canvas.frameRect(r, Brush::solid({0, 0, 0}));
        // The fill is inset by one pixel on each side so the black frame drawn just before stays
        // visible.
        canvas.fillRect({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, Brush::solid(background));
    } else if (item.controlId >= kLabel1 && item.controlId < kLabel1 + kSlots) {
        const int k = item.controlId - kLabel1;
        canvas.fillRect(item.rect, Brush::solid(background));
        canvas.setBkMode(platform::canvas::BkMode::Transparent);
        // The background's own label is written in black, since text in its own colour would
        // vanish on its own fill.
        canvas.setTextColor(k == kBackground ? Rgb{0, 0, 0} : rgbOf(colours_[static_cast<size_t>(k)]));
        canvas.textOut(item.rect.left + 2, item.rect.top + 1, item.text);
    }
}

int chooseVariableColours(const platform::ui::Window* owner) {
    Parameter& settings = parameter();
    VariablenFarbeProc procedure({settings.FarbeEingabe, settings.FarbeAusgabe, settings.FarbeKonstante,
                                  settings.FarbeTabelle, settings.FarbeHintergrund});
    // Anything but OK returns 0 before the settings are touched, so Cancel changes nothing.
    if (runEditorDialog("D_COLOR", procedure, owner) != 1)
        return 0;
    const auto& c = procedure.colours();
    settings.FarbeEingabe = c[0];
    settings.FarbeAusgabe = c[1];
    settings.FarbeKonstante = c[2];
    settings.FarbeTabelle = c[3];
    settings.FarbeHintergrund = c[4];
    // The chosen colours are also written into the form header, which is why a 1 here means the
    // form has changed.
    writeHeaderColours(formHeaderValues().FormularKopf, settings);
    return 1;
}

} // namespace host
