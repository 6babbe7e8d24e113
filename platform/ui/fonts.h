// Fonts of dialogs and controls: a logical font description and the faces that stand in for the programs' faces.
#pragma once

#include <string>

class QFont;

namespace platform::ui {

// The symbol face of the programs; its texts hold Greek letters at the shifted codes (see encoding.h).
inline constexpr const char* kSymbolFace = "Ruruver";

// A logical font as the programs describe one. A negative height is the character height in pixels, a positive
// one the cell height; 0 takes the dialog's size.
struct FontSpec {
    std::string face;
    int height = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool isSymbolFace() const;
};

// The installed family that shows `face`, as the drawing layer maps faces (Liberation for the Windows
// faces, DejaVu for the symbol face, which holds the Greek letters).
std::string familyForFace(const std::string& face);

// The Qt font of `desc` (pixel sizes, so that layouts do not depend on the screen's resolution).
QFont qtFont(const FontSpec& desc);

// The font of a dialog template: face and point size, at 96 pixels per inch.
QFont qtDialogFont(const std::string& face, int pointSize);

// Average character width and line height in pixels of a font.
struct FontMetrics {
    int averageCharWidth = 0;
    int lineHeight = 0;
};
FontMetrics measureFont(const FontSpec& desc);

} // namespace platform::ui
