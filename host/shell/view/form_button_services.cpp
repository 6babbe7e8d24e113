// The form view's button services until the program installs its own: the element dialogs are the real ones.
#include "host/shell/view/form_button_services.h"

#include "common/message_sink.h"
#include "host/shell/dialogs/elements/element_dialogs.h"
#include "host/shell/view/cad_export_buttons.h"

namespace {

// The series reports itself unavailable and returns 0, while the exports and the element dialogs
// call the host/shell functions directly.
class UnavailableButtonServices final : public host::FormButtonServices {
public:
    int StartSeries() override { return unavailable("The series calculation is not available here."); }
    int DxfExportieren(std::string_view datei) override { return host::DxfExportieren(datei); }
    int MegaCadExportieren(std::string_view datei) override {
        // This export always asks before replacing a file and writes no title.
        return host::MegaCadExportieren(datei, host::OverwriteQuestion::Ask, {});
    }
    bool editDynamicDrawing(host::TextRecord& text) override {
        // The record's fields go into the dialog (Inhalt to name, width and height to w and h,
        // weight and orientation to ox and oy) and come back only when it returns 1.
        host::DynamicDrawing drawing{text.Inhalt, text.font.width, text.font.height, text.font.weight,
                                     text.font.orientation};
        if (host::runDynamicDrawingDialog(nullptr, drawing) != 1)
            return false;
        text.Inhalt = drawing.name;
        text.font.width = drawing.w;
        text.font.height = drawing.h;
        text.font.weight = drawing.ox;
        text.font.orientation = drawing.oy;
        return true;
    }
    void showPicture(std::string_view datei, std::string_view titel) override {
        host::showPictureDialog(nullptr, datei, titel);
    }
    bool chooseTextFile(std::string& datei) override { return host::runTextFileDialog(nullptr, datei) == 1; }

private:
    static int unavailable(const std::string& text) {
        // The message has no caption, and the call always reports 0.
        common::showMessage(text, std::nullopt, common::MessageIcon::Information);
        return 0;
    }
};

} // namespace

template <>
host::FormButtonServices& common::defaultImplementation<host::FormButtonServices>() {
    // Created on the first call and the same object on every later one.
    static UnavailableButtonServices services;
    return services;
}
