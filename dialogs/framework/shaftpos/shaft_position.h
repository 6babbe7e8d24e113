// SHAFTPOS: the arrangement of a drive's shafts (horizontal, vertical, angled with its angle), written into the
// form with its warnings, in the form's language.
#pragma once

#include "dialog_ids/102.h"
#include "dialogs/framework/common/form_data.h"

#include <optional>
#include <string>

namespace shaftpos {

inline constexpr int kHorizontal = 0;
inline constexpr int kVertical = 1;
inline constexpr int kAngled = 2;
// The arrangement text is cut to this many bytes.
inline constexpr size_t kArrangementTextBytes = 39;

// The control ids of the dialog (template 102).
namespace control = dialog_ids::dialog_102;

struct ShaftPosData {
    int languageCode = 0;
    int arrangement = 0; // as the form holds it; -1 when no int holds the value
    double angle = 0.0;
};

// The last slot of SHAFTPOS and of alpha. 0 when the form holds no variables.
int ReadFormVariables(const dialogs::framework::FormData& form, ShaftPosData& data);

// The texts of the labels by language code (Windows-1252); no caption and no Cancel text where the dialog
// keeps the template's.
struct LabelTexts {
    std::string horizontal, vertical, angled, angleLabel;
    std::string caption;
    std::optional<std::string> cancel;
};
LabelTexts labelTexts(int languageCode);

// The angle as the silent mode and the start of an angled dialog show it ("%5.2lf").
std::string formattedAngle(double angle);

// The text of SHAFTPOS: the arrangement's label, for an angled shaft followed by "; ", the angle word, " ",
// the angle text and "°"; cut to kArrangementTextBytes.
std::string arrangementText(int arrangement, int languageCode, const std::string& angleText);

// Whether OK takes the angle: at most 90, for an angled shaft above 0.
bool angleValid(int arrangement, double angle);
struct AngleMessage {
    std::string text, caption;
};
AngleMessage angleMessage(int languageCode);

// SHAFTPOS, alpha, warB1, warB2 and WH8, every slot of each name.
void WriteFormVariables(dialogs::framework::FormData& form, int languageCode, int arrangement, double angle,
                        const std::string& angleText);

// The silent mode: an arrangement other than 1 and 2 is written as horizontal, the angle kept.
void rewriteTexts(dialogs::framework::FormData& form);

} // namespace shaftpos
