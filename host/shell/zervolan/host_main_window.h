// The host's main window as far as it goes yet: a frame with the scrolled form view that shows the open
// form's pages.
#pragma once

#include "host/draw/draw_services.h"
#include "host/shell/host_program.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/scroll_view.h"

namespace host {

class HostMainWindow final : public FormWindow {
public:
    // The window name the scripted driver knows it by.
    static constexpr const char* kName = "main";
    // `AFX_IDW_PANE_FIRST`: the id of the form view.
    static constexpr int kViewId = 59648;

    explicit HostMainWindow(HostProgram& program);
    ~HostMainWindow() override;
    HostMainWindow(const HostMainWindow&) = delete;
    HostMainWindow& operator=(const HostMainWindow&) = delete;

    // Caption, scroll ranges and a repaint after the open form changed.
    void formChanged();
    // Shows the window and serves events until it is closed.
    void run();

    platform::ui::FrameWindow& frame() { return frame_; }
    platform::ui::ScrollView& view() { return view_; }

    // FormWindow
    platform::canvas::Size clientSize() const override;
    void invalidate(const platform::canvas::Rect& windowRect) override;

private:
    void paint(platform::canvas::Canvas& canvas);

    HostProgram& program_;
    platform::ui::FrameWindow frame_{kName};
    platform::ui::ScrollView view_{kViewId};
    FormWindow* previousWindow_ = nullptr;
};

// The program: start-up, the main window until it is closed, shut-down. The process's exit code.
int runHost(const std::vector<std::string>& arguments);

} // namespace host
