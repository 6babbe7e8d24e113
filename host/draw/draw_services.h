// What the form drawing uses of the form view, its dialogs and its bitmaps: small interfaces that the view
// installs; by default they do nothing, and drawing "at once" then only updates the records.
#pragma once

#include "host/model/record_store.h"
#include "platform/canvas/canvas.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace host {

// The form window (the form view's client area).
class FormWindow {
public:
    virtual ~FormWindow() = default;

    // The canvas that draws onto the window at once, in window coordinates; nullptr when there is none
    // (nothing is drawn then, texts are measured on a canvas without output).
    virtual platform::canvas::Canvas* canvas() { return nullptr; }
    // Client size in pixels (the page-mode markers scale by its height).
    virtual platform::canvas::Size clientSize() const { return {}; }
    // Marks a window rectangle for repainting (erasing it first).
    virtual void invalidate(const platform::canvas::Rect& windowRect) {}
    // Moves graphic child window `index` to a window position.
    virtual void moveGraphicWindow(int index, int x, int y) {}
    // Shows the series-result browser for `variable` with `resultLines` lines.
    virtual void showResultBrowser(ObjNr variable, int resultLines) {}
    // Closes the series-result browser when it is open.
    virtual void closeResultBrowser() {}
    // Opens the browser for the form's placed series-result variable when the form has one and none is open.
    virtual void openResultBrowserForForm() {}
    virtual void beep() {}
};

// The ten rows of the page-label dialog.
struct PageLabels {
    std::array<std::string, 10> labels;
    std::array<bool, 10> used{};
};

// The page-label dialog DLG_SEITE_BESCHRIFTUNG.
class PageLabelDialog {
public:
    virtual ~PageLabelDialog() = default;
    // Shows the rows (only the first editable when `onePage`) and lets the user change them; 1 after OK with
    // the rows changed, 0 after Cancel.
    virtual int run(PageLabels& rows, bool onePage) { return 0; }
};

// The installed implementations (by default the do-nothing bases above).
FormWindow& formWindow();
PageLabelDialog& pageLabelDialog();

// Install an implementation (the caller keeps it alive); nullptr restores the default. Each returns the
// previous one.
FormWindow* installFormWindow(FormWindow* window);
PageLabelDialog* installPageLabelDialog(PageLabelDialog* dialog);

// The canvas to draw on at once: the form window's, or one that draws nothing but measures texts with the
// installed fonts.
platform::canvas::Canvas& windowCanvas();

// The program's own bitmaps by name: "Grafik", "CADGrafik" (60 x 20), "InfoGrafik" (17 x 17),
// "AktiveVarRahmen", "EingabeVarRahmen" (100 x 20). Another name gives a null bitmap. (Paper shows the
// marker pictures of the picture directory instead.)
platform::canvas::Bitmap programBitmap(std::string_view name);

// A drawing routine's error: a beep and a message box with the error icon and the routine's caption.
void drawingError(std::string_view text, std::string_view caption);

// Message 161 "Insufficient memory available!" in the error box: the drawing's report of a missing record.
void insufficientMemory();

// A text measure with the drawing's minimum for empty texts: width 2, height 10.
platform::canvas::Size measuredOrMinimum(platform::canvas::Size size);

// The program directory of the settings (the running program's when the settings name none): the base of
// the Windows-style paths that forms name.
std::filesystem::path settingsProgramDirectory();

} // namespace host
