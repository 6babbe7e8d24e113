// The dialogs of the series calculation: the wait box WARTEN that Escape stops, and the solution browser
// LOOP_BLATTE that steps through the result list, recalculating the form for each line.
#pragma once

#include "host/data/host_data_services.h"
#include "host/data/series_run.h"
#include "platform/ui/dialog.h"
#include "platform/ui/event_loop.h"

#include <memory>
#include <optional>
#include <string>

namespace host {

// Where LOOP_BLATTE's top left corner goes: 180 pixels left of the view's right edge, 18 above its top (screen
// coordinates of the view's client area).
platform::ui::Point solutionBrowserOrigin(const platform::ui::Rect& viewOnScreen);

// LOOP_BLATTE: created hidden on first use, shown for a variable and its number of result lines.
class SolutionBrowser {
public:
    SolutionBrowser(HostDataServices& data, const platform::ui::Window* owner) : data_(data), owner_(owner) {}
    ~SolutionBrowser();

    // Remembers the variable and the count and shows the position of the variable's placed text.
    void show(ObjNr variable, int resultLines);
    // After a form load: when no browser is open and the form has a placed series-result variable with its
    // counted list, shows it with the list's line count.
    void openForForm();
    // The window the browser is placed by (see solutionBrowserOrigin); none leaves it where it opens.
    void setView(const platform::ui::Window* view) { view_ = view; }
    // Moves an open browser to its place by the view.
    void place();
    // The line `line` of the list was chosen elsewhere: an open browser of that variable steps from there.
    void choose(ObjNr variable, int line);
    // A button of the bar: moves when the step is possible and the line can be shown, then recalculates.
    void step(int button);
    // The bar takes no keys of its own: its buttons and clicks give the focus back to the view.
    void focusView();
    void close();

    bool isOpen() const;
    int position() const { return position_; }
    int count() const { return count_; }
    platform::ui::Dialog* dialog() { return dialog_.get(); }

private:
    void showPosition();

    HostDataServices& data_;
    const platform::ui::Window* owner_;
    const platform::ui::Window* view_ = nullptr;
    std::unique_ptr<platform::ui::DialogProcedure> procedure_;
    std::unique_ptr<platform::ui::Dialog> dialog_;
    ObjNr variable_ = 0;
    int count_ = 0;
    int position_ = 0;
};

// WARTEN over `owner`, centred, with the wait cursor; Escape (or the box's close) stops the run.
class ShellSeriesProgress final : public SeriesProgress {
public:
    ShellSeriesProgress(const platform::ui::Window* owner, SolutionBrowser& browser);
    ~ShellSeriesProgress() override;

    void open(std::string_view text) override;
    void update(std::string_view text) override;
    bool escapePressed() override;
    void close() override;
    void seriesFinished(ObjNr variable, int resultLines) override;
    void seriesResultChosen(ObjNr variable, int line) override;

    platform::ui::Dialog* dialog() { return dialog_.get(); }

private:
    const platform::ui::Window* owner_;
    SolutionBrowser& browser_;
    std::unique_ptr<platform::ui::DialogProcedure> procedure_;
    std::unique_ptr<platform::ui::Dialog> dialog_;
    std::optional<platform::ui::WaitCursor> cursor_;
    bool escaped_ = false;
};

} // namespace host
