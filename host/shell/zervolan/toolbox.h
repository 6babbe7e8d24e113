// The floating editing toolbox "Tools" of the main window: the tools' buttons in one check group, 5 rows of 7,
// made when master mode first needs it.
#pragma once

#include "host/shell/program/editing_state.h"
#include "platform/ui/frame_window.h"

#include <QImage>

#include <functional>
#include <memory>

class QObject;

namespace host {

// The toolbar id of the toolbox.
inline constexpr int kToolboxId = 133;

// A 20 x 21 picture of a toolbox button.
QImage toolboxPicture(int id);

class Toolbox {
public:
    Toolbox(platform::ui::FrameWindow& frame, EditingSession& session);
    ~Toolbox();
    Toolbox(const Toolbox&) = delete;
    Toolbox& operator=(const Toolbox&) = delete;

    // `WerkzeugkastenErzeugen`: makes the toolbox, hidden, floating near the frame's bottom left corner with the
    // input button pressed, once; the session's button hook then presses its buttons.
    void WerkzeugkastenErzeugen();
    // `GetWerkzeugkasten`: the toolbox, or nullptr before it is made.
    platform::ui::ToolBar* GetWerkzeugkasten() const { return bar_; }
    bool visible() const;
    void show(bool visible);
    // Shows `id` pressed and releases the other buttons.
    void press(int id);

    // Called when the user closed the floating window with its close box.
    std::function<void()> closedByUser;

private:
    platform::ui::FrameWindow& frame_;
    EditingSession& session_;
    platform::ui::ToolBar* bar_ = nullptr;
    std::unique_ptr<QObject> closeWatch_;
};

} // namespace host
