// Dialog templates as data: size and control positions in dialog units, control kinds, ids, texts, styles.
#pragma once

#include "platform/ui/geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::ui {

// Command ids of the standard buttons, as dialog procedures compare them.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

enum class ControlKind {
    Static,  // a label; text alignment by style; "&x" marks Alt+x, which moves to the next input control
    Picture, // a static that shows the bitmap named by its text (see bitmaps.h)
    Frame,   // an etched line or rectangle
    Edit,    // single or multi-line edit
    PushButton,
    DefaultButton,   // the button that Enter presses
    OwnerDrawButton, // a button painted by the dialog's drawItem
    CheckBox,
    RadioButton,
    GroupBox,  // a frame with its title in the top line, behind the controls it frames; takes no clicks
    ListBox,   // its height cut to whole lines of its font
    ComboBox,  // drop-down list, or drop-down with an edit (style ComboEdit)
    ScrollBar, // horizontal unless style Vertical
    ListView,  // report-style list with columns
    TreeView,
    TabControl,
};

// Control style bits; only the ones that apply to a kind have an effect.
namespace style {
inline constexpr std::uint32_t Disabled = 1u << 0;
inline constexpr std::uint32_t Hidden = 1u << 1;
inline constexpr std::uint32_t GroupStart = 1u << 2; // starts a radio group (groups follow template order)
inline constexpr std::uint32_t Automatic = 1u << 3;  // check boxes and radio buttons change their own state
inline constexpr std::uint32_t ReadOnly = 1u << 4;
inline constexpr std::uint32_t MultiLine = 1u << 5;
inline constexpr std::uint32_t WantReturn = 1u << 6; // a multi-line edit takes Return as a line break
inline constexpr std::uint32_t Password = 1u << 7;
inline constexpr std::uint32_t AlignCenter = 1u << 8;
inline constexpr std::uint32_t AlignRight = 1u << 9;
inline constexpr std::uint32_t Border = 1u << 10;
inline constexpr std::uint32_t VScroll = 1u << 11;
inline constexpr std::uint32_t HScroll = 1u << 12;
inline constexpr std::uint32_t Sorted = 1u << 13;      // list and combo boxes keep their items sorted
inline constexpr std::uint32_t MultiSelect = 1u << 14; // list boxes and list views
inline constexpr std::uint32_t OwnerDraw = 1u << 15;   // list boxes and statics painted by drawItem
inline constexpr std::uint32_t Notify = 1u << 16;      // statics report clicks
inline constexpr std::uint32_t ComboEdit = 1u << 17;   // a combo box with an edit field
inline constexpr std::uint32_t Vertical = 1u << 18;    // scroll bars
inline constexpr std::uint32_t TextLeft = 1u << 19;    // check boxes with the text on the left
} // namespace style

// One control. Positions and sizes are in dialog units; the text is Windows-1252.
struct ControlTemplate {
    int id = -1;
    ControlKind kind = ControlKind::Static;
    std::string text;
    int x = 0, y = 0, width = 0, height = 0;
    std::uint32_t style = 0;
};

// Dialog style bits.
namespace dialog_style {
inline constexpr std::uint32_t Centred = 1u << 0;   // centred on the desktop when it opens
inline constexpr std::uint32_t Topmost = 1u << 1;   // stays above other windows
inline constexpr std::uint32_t NoCaption = 1u << 2; // a popup without a title bar
inline constexpr std::uint32_t Resizable = 1u << 3;
} // namespace dialog_style

struct DialogFont {
    std::string face = "MS Sans Serif";
    int pointSize = 8;
};

struct DialogTemplate {
    std::string name; // resource name ("D_FEHLER") or a number as text ("102")
    std::string caption;
    DialogFont font;
    int width = 0, height = 0; // client size in dialog units
    std::uint32_t style = 0;
    std::vector<ControlTemplate> controls;

    // The control with `id`, or nullptr.
    const ControlTemplate* control(int id) const;
};

// Pixels per dialog unit of a template font. Fixed per face and size (never measured), so that a layout looks
// the same on every machine: "System" 8 gives 2 x 2, "MS Sans Serif" / "Helv" 8 give 1.5 x 1.625; other
// sizes scale with the point size.
struct BaseUnits {
    double xPixelsPerUnit = 1.5;
    double yPixelsPerUnit = 1.625;
};
BaseUnits baseUnitsFor(const DialogFont& font);

// Dialog units to pixels, rounded to the nearest pixel.
int unitsToPixelsX(const BaseUnits& units, int dialogUnits);
int unitsToPixelsY(const BaseUnits& units, int dialogUnits);

// The pixel rectangle of a control at `x`, `y` of `width` x `height` dialog units. Its four edges are converted
// each (not its size), so controls that touch in dialog units touch in pixels and never overlap.
Rect dialogUnitsToPixels(const BaseUnits& units, int x, int y, int width, int height);

} // namespace platform::ui
