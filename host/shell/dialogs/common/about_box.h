// D_INFO, the about box: modeless over the main window, the program's picture, the version text and OK. A right
// click with Ctrl rolls the credits over the right column, driven by a timer so that the program stays at hand.
#pragma once

#include "platform/base/result.h"
#include "platform/canvas/canvas.h"
#include "platform/ui/dialog.h"

#include <memory>

namespace host {

inline constexpr const char* kVersionText = "Version 10.1 - 08.02.07";
// The program's picture in the box, 440 x 264 pixels.
inline constexpr int kAboutPictureWidth = 440;
inline constexpr int kAboutPictureHeight = 264;

// Draws the program's picture (a belt drive under the program's name) into a canvas of 440 x 264 pixels.
void drawAboutPicture(platform::canvas::Canvas& canvas);

class AboutBox {
public:
    AboutBox();
    ~AboutBox();
    AboutBox(const AboutBox&) = delete;
    AboutBox& operator=(const AboutBox&) = delete;

    // Opens the box modeless over `owner`, centred; an open box is raised instead. An error when it cannot be
    // made (the program goes on without it).
    platform::Status open(const platform::ui::Window* owner);
    // Closes the box as its close box does (a running credits roll stops); nothing when it is closed.
    void close();
    bool isOpen() const;
    bool creditsRolling() const;
    platform::ui::Dialog& dialog();

private:
    class Procedure;
    std::unique_ptr<Procedure> procedure_;
    std::unique_ptr<platform::ui::Dialog> dialog_;
};

} // namespace host
