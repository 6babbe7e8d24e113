// A small program for the driver tests: asks a question, then shows a dialog and exits with what it was told
// (with the argument "missing", the dialog also sets the text of a control it lacks); or, with the argument
// "frame", shows a main window and exits with the number of commands it heard.
#include "platform/ui/dialog.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/launcher.h"
#include "platform/ui/message_box.h"
#include "platform/ui/tab_bar.h"
#include "platform/ui/template_registry.h"

#include <stdexcept>

using namespace platform::ui;

namespace {

int runFrame() {
    FrameWindow frame("main");
    Menu& file = frame.menuBar().appendSubmenu("&File");
    file.appendItem(100, "&Count");
    file.appendItem(57665, "E&xit");
    frame.addToolBar(163, {"Formular"}).addButton({200, {}, "Count"});
    TabBar tabs(1006);
    tabs.insertTab(0, "One");
    tabs.insertTab(1, "Two");
    frame.setClient(tabs);
    int heard = 0;
    tabs.setClickHandler([&](int, int) { ++heard; });
    frame.setCommandHandler([&](int id) {
        ++heard;
        if (id == 57665)
            frame.close();
    });
    frame.runUntilClosed();
    return heard;
}

} // namespace

int main(int argc, char* argv[]) {
    return runProgram(argc, argv, {"uichild", 99}, [](const ProgramArguments& args) {
        if (args.commandTail() == "throw")
            throw std::runtime_error("broken on purpose");
        if (args.commandTail() == "frame")
            return runFrame();
        DialogTemplate t;
        t.name = "CHILD_DIALOG";
        t.width = 120;
        t.height = 40;
        t.controls = {{10, ControlKind::Edit, "", 5, 5, 100, 12, 0},
                      {IDOK, ControlKind::DefaultButton, "OK", 60, 22, 50, 14, 0}};
        programTemplates().add(t);
        if (messageBox(nullptr, "Go on?", "uichild", MessageButtons::YesNo, MessageIcon::Question) != IDYES)
            return 1;
        struct Reader : DialogProcedure {
            bool callMissingControl = false;
            int value = 0;
            void init(Dialog& d) override {
                if (callMissingControl)
                    d.setText(11, "lost").logIfFailed();
            }
            void command(Dialog& d, int id, Notification) override {
                if (id == IDOK) {
                    value = *d.intValue(10);
                    d.end(IDOK);
                }
            }
        } reader;
        reader.callMissingControl = args.commandTail() == "missing";
        Dialog dialog("child_dialog", &reader);
        if (!dialog.runModal())
            return -1;
        return reader.value;
    });
}
