// The host's main window with the form view, and the program's run.
#include "host/shell/zervolan/host_main_window.h"

#include "host/data/program_calls.h"
#include "host/draw/page_painter.h"
#include "host/shell/shell_dialogs.h"
#include "platform/base/program_dir.h"
#include "platform/ui/template_file.h"

#include <algorithm>

namespace host {

using platform::ui::Orientation;

HostMainWindow::HostMainWindow(HostProgram& program) : program_(program), previousWindow_(installFormWindow(this)) {
    view_.setScrollStep(Orientation::Vertical, program_.pages.ScrollSchritt);
    view_.setScrollStep(Orientation::Horizontal, program_.pages.ScrollSchritt);
    view_.setPaintHandler([this](platform::canvas::Canvas& canvas) { paint(canvas); });
    frame_.setClient(view_);
    frame_.resize(900, 700);
    program_.document.repaint = [this] { view_.invalidate(); };
    formChanged();
}

HostMainWindow::~HostMainWindow() {
    program_.document.repaint = nullptr;
    installFormWindow(previousWindow_);
}

void HostMainWindow::formChanged() {
    const std::string title = program_.document.title();
    frame_.setCaption(title.empty() ? "ZERVOLAN" : "ZERVOLAN - " + title);
    const FormPages& pages = program_.pages;
    const int step = std::max(1, pages.ScrollSchritt);
    const platform::ui::Rect client = view_.clientRect();
    const int height = client.bottom - client.top;
    const int width = client.right - client.left;
    view_.setScrollRange(Orientation::Vertical, (pages.ScrollEnde - height + step - 1) / step);
    view_.setScrollRange(Orientation::Horizontal, (pages.SeitenBreite - width + step - 1) / step);
    view_.invalidate();
}

void HostMainWindow::paint(platform::canvas::Canvas& canvas) {
    // The painter subtracts the form's scroll offsets itself.
    const platform::ui::Point offset = view_.scrollOffset();
    program_.pages.ScrollX = offset.x;
    program_.pages.ScrollY = offset.y;
    canvas.setViewportOrg(0, 0);
    if (program_.document.AktuellesFormular == 0)
        return;
    FormularZeichnenVorbereiten();
    PaintRequest request;
    request.client = clientSize();
    FormularAnsichtZeichnen(canvas, request);
}

platform::canvas::Size HostMainWindow::clientSize() const {
    const platform::ui::Rect client = view_.clientRect();
    return {client.right - client.left, client.bottom - client.top};
}

void HostMainWindow::invalidate(const platform::canvas::Rect&) { view_.invalidate(); }

void HostMainWindow::run() {
    // The scroll ranges follow the client size, which is known once the window is shown.
    frame_.show();
    formChanged();
    frame_.runUntilClosed();
}

int runHost(const std::vector<std::string>& arguments) {
    if (!platform::ui::loadProgramTemplatesOrReport(shellDialogs()))
        return 1;
    HostProgram program;
    ProgramCallServices services;
    common::ScopedInstall<CalculationServices> installedServices(services);
    if (!program.start(arguments, platform::programDirectory()))
        return 1;
    HostMainWindow window(program);
    window.run();
    program.shutDown();
    return 0;
}

} // namespace host
