// D_GRAFIK: a picture in a window of its own size.
#include "host/draw/picture_files.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"
#include "host/shell/dialogs/elements/element_dialogs.h"
#include "platform/base/numbers.h"

namespace host {
namespace {

using platform::ui::Dialog;
using platform::ui::Notification;

// Room for the caption above the picture.
constexpr int kCaptionRoom = 20;

class PictureViewer final : public platform::ui::DialogProcedure {
public:
    PictureViewer(std::string_view name, std::string_view title, int width, int height)
        : name_(name), title_(title), width_(width), height_(height) {}

    void init(Dialog& dialog) override {
        // An empty title falls back to the caption "ZERVOLAN".
        dialog.setCaption(title_.empty() ? "ZERVOLAN" : title_).logIfFailed();
        const platform::ui::Rect at = dialog.windowRect();
        // The top-left corner is kept. The window takes the picture's width, and its height plus
        // `kCaptionRoom`. For example, a 640×480 picture gives a 640×500 window.
        dialog.setWindowRect({at.left, at.top, at.left + width_, at.top + height_ + kCaptionRoom}).logIfFailed();
    }

    void paint(Dialog& dialog, platform::canvas::Canvas& canvas) override {
        const platform::ui::Rect client = dialog.clientRect();
        // The picture is drawn into the whole client area at each paint.
        BildDateiZeichnen(canvas, name_, {client.left, client.top, client.right, client.bottom});
    }

    void mouseDown(Dialog& dialog, const platform::ui::DialogMouse& press) override {
        // A left or right click closes the viewer; the middle button is ignored.
        if (press.button != platform::ui::DialogMouse::Button::Middle)
            dialog.end(0);
    }

    // OK and Cancel end the viewer whatever the notification, so Enter and Escape close it too.
    void command(Dialog& dialog, int id, Notification) override {
        if (id == platform::ui::IDOK || id == platform::ui::IDCANCEL)
            dialog.end(0);
    }

private:
    std::string name_;
    std::string title_;
    int width_;
    int height_;
};

} // namespace

void showPictureDialog(const platform::ui::Window* owner, std::string_view name, std::string_view title) {
    // The picture is checked before the dialog opens; an unreadable file reports message 220 after
    // its name and opens nothing.
    const std::optional<PictureFileInfo> info = BildDateiInfo(name);
    if (!info) {
        ShowError(platform::formatC("%s : ", std::string(name).c_str()) +
                  programText(220, "File is not available or has wrong format!"));
        return;
    }
    // The width and height come as text and are turned into numbers with `atoiC`.
    PictureViewer viewer(name, title, platform::atoiC(info->width), platform::atoiC(info->height));
    runEditorDialog("D_GRAFIK", viewer, owner);
}

} // namespace host
