// The form view without its window: the hit tests on the region table, the input-mode press on the elements
// under a point, the keyboard (Tab order, Enter, typed characters, page keys) and the help tip over a field.
// The window hands it client points and keys and repaints when it is told to.
#pragma once

#include "host/shell/program/editing_state.h"
#include "host/shell/view/form_view_scroll.h"
#include "host/shell/dialogs/values/value_entry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Virtual keys the view handles.
namespace view_key {
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
} // namespace view_key

class FormView {
public:
    FormView(HostProgram& program, ValueDialogs& dialogs);

    FormViewScroll& scroll() { return scroll_; }
    EntrySettings settings;
    // The current tool (`Werkzeug`, the program's editing session holds it).
    int werkzeug() const;
    bool TooltipAktiv = true;
    // The background of the help tips (`TooltipFarbe`), light yellow at first.
    platform::canvas::Rgb TooltipFarbe{255, 255, 128};
    platform::canvas::Rgb GetTooltipFarbe() const { return TooltipFarbe; }
    void SetTooltipFarbe(platform::canvas::Rgb colour) { TooltipFarbe = colour; }

    // The window's services: a whole repaint, the page now at the top (for the page tabs), a help topic, a beep.
    std::function<void()> repaint;
    std::function<void(int page)> pageShown;
    std::function<void(const std::string& file, int topic)> showHelp;
    std::function<void()> beep;

    // `IstEingabefeld`: the first region under the point is a field that takes input or a button that acts.
    bool IstEingabefeld(platform::canvas::Point at) const;
    // The help tip over the point: the first help text of the placed variable there (in user mode the part
    // before "#["); empty when there is none or tips are off.
    std::string tipAt(platform::canvas::Point at) const;

    // The left-button press in input mode: every element under the point acts, in ascending region order.
    // `typed` is the character that started the press (0 for a real mouse press). Refused with a beep while a
    // calculation program runs.
    void press(platform::canvas::Point at, char typed = 0);
    // `OnKeyDown`: true when the key was the view's. `client` is the client size for the page keys.
    bool keyDown(int virtualKey, int modifiers, platform::canvas::Size client);
    // `OnChar`: a typed character opens the current field's entry with it.
    void typed(unsigned char ch);

    // The current input field's region, -1 when the order is empty.
    int currentField() const;

    // The mouse as the window hands it on. In input mode a left press is press() and a right click the
    // context actions (`EditingSession::contextAction`); outside it each event goes to the handler of the
    // current tool with the point as pressed and snapped to the grid (`RasterWeite`). A Ctrl+press toggles
    // the marking of the element under the point while elements are marked or the marking tool is current;
    // otherwise it is a plain press.
    ToolPointer toolPointer(platform::canvas::Point at, int modifiers, bool leftDown) const;
    void mousePress(platform::canvas::Point at, int modifiers);
    // The cursor the tool shows over the point (empty: the arrow); nothing in input mode.
    std::string_view mouseMove(platform::canvas::Point at, int modifiers, bool leftDown);
    // A release outside the client area (`inside` false) cancels the tool's drag.
    void mouseRelease(platform::canvas::Point at, int modifiers, bool inside);
    // Outside input mode the marking goes first, then the tool cancels.
    void rightClick(platform::canvas::Point at, int modifiers);

private:
    bool hasElements() const;
    ToolHandler* tool() const;
    void pressValue(int region, char typed);
    void pressProgramButton(int region);
    void pressHelpButton(int region);
    void pressStatusButton(int region);
    void pressDllButton(int region);
    void pressSeriesButton();
    void pressGraphic(int region);
    void pressCadExport(int region, char typ);
    void pressPicture(int region);
    void pressTextFile(int region);
    void pressCentreOfCurrentField(char typed);
    void advanceFocus(int from);
    void whole();

    HostProgram& program_;
    ValueDialogs& dialogs_;
    FormViewScroll scroll_;
};

} // namespace host
