// Editing texts in place.
#include "host/shell/tools/text_edit_tools.h"

#include "host/draw/form_elements.h"
#include "host/draw/form_pages.h"
#include "host/model/user_messages.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/tools/tool_regions.h"

namespace host {
namespace {

// False when region n has no element. Only an element of type 'T' counts, so lines, pictures and
// unknown regions are ignored.
bool isText(int n) {
    Element e;
    return regionElement(n, e) && e.Typ == 'T';
}

// Message 161, with the English text used when the program text is not available.
std::string insufficientMemoryText() { return programText(161, "Insufficient memory available!"); }

} // namespace

bool TextEditTools::handles(int werkzeug) const {
    return werkzeug == command::kFontTool || werkzeug == command::kEditText;
}

void TextEditTools::press(int werkzeug, const ToolPointer& pointer) {
    // Both tools act on the region under the unsnapped pointer, so a click hits the text the user
    // sees rather than a grid point.
    const int n = RegionUnterPunkt(program_.pages.regions, pointer.raw);
    if (werkzeug == command::kFontTool)
        changeFont(n);
    else if (werkzeug == command::kEditText)
        editTextInPlace(n);
}

std::string_view TextEditTools::move(int werkzeug, const ToolPointer& pointer) {
    if (werkzeug == command::kEditText)
        return "IBeam";
    // Only the font tool reaches here. It shows its cursor over a text and an empty name
    // elsewhere.
    return isText(RegionUnterPunkt(program_.pages.regions, pointer.raw)) ? "VBCursor" : "";
}

void TextEditTools::changeFont(int n) {
    if (!isText(n))
        return;
    ObjNr variable = 0;
    // A label of a placed variable is redrawn with that variable. If the placement cannot be read,
    // it falls back to variable 0.
    if (isPlacedLabel(n)) {
        Placement placement;
        if (readPlacement(placementOfLabel(n), placement))
            variable = placement.VarObj;
    }
    TextRecord text;
    // A missing text record asks through `askUser` with only an Ok button, whereas
    // `editTextInPlace` uses `ShowError` for the same case.
    if (!readText(textOfRegion(n), text)) {
        askUser(insufficientMemoryText(), "ZERVOLAN", common::MessageButtons::Ok);
        return;
    }
    FormPages& pages = program_.pages;
    pages.currentTextFont = text.font;
    pages.textColour = platform::canvas::Rgb::fromPacked(static_cast<std::uint32_t>(text.Color));
    // The text's font and colour become the current ones before the font dialog opens. Any answer
    // but 1 leaves the text unchanged, though they stay current.
    if (services_.chooseFont() != 1)
        return;
    TextRegionNeuZeichnen(n, variable, text.Inhalt);
    program_.editing.RegionenGeaendert = true;
    program_.document.markFormEdited();
}

void TextEditTools::editTextInPlace(int n) {
    Element element;
    if (!regionElement(n, element) || element.Typ != 'T' || isPlacedLabel(n))
        return;
    TextRecord text;
    if (!readText(textOfRegion(n), text)) {
        ShowError(insufficientMemoryText());
        return;
    }
    FormPages& pages = program_.pages;
    pages.currentTextFont = text.font;
    pages.textColour = platform::canvas::Rgb::fromPacked(static_cast<std::uint32_t>(text.Color));
    const platform::canvas::Rect at = toWindow(element.rect());
    // The dialog opens at the element's top-left corner in window coordinates and starts with the
    // present words.
    const std::optional<std::string> edited = services_.askText({at.left, at.top}, text.Inhalt);
    // A cancelled or emptied edit only repaints, removing the preview. An empty text would
    // otherwise be written into the region.
    if (!edited || edited->empty()) {
        services_.repaint();
        return;
    }
    // Labels were excluded above, so the text is redrawn without a variable.
    TextRegionNeuZeichnen(n, 0, *edited);
    program_.editing.RegionenGeaendert = true;
    program_.document.markFormEdited();
    // The text now stands where its preview was.
    if (program_.editing.feedback)
        program_.editing.feedback->clear();
}

} // namespace host
