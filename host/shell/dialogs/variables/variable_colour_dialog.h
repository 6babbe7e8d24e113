// D_COLOR: the five display colours of input, output, constant and table values and of the background.
#pragma once

#include "host/model/parameter_file.h"
#include "platform/ui/dialog.h"

#include <array>

namespace host {

// The dialog's procedure, working on copies of the five colours (in the order of the settings); `colours`
// holds the choice after OK.
class VariablenFarbeProc final : public platform::ui::DialogProcedure {
public:
    static constexpr int kSlots = 5;
    explicit VariablenFarbeProc(std::array<Colour, kSlots> colours) : colours_(colours) {}

    const std::array<Colour, kSlots>& colours() const { return colours_; }

    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;
    void scroll(platform::ui::Dialog& dialog, int id, platform::ui::ScrollAction action, int position) override;
    void drawItem(platform::ui::Dialog& dialog, const platform::ui::DrawItem& item) override;

private:
    void showSlot(platform::ui::Dialog& dialog);
    void repaintSlot(platform::ui::Dialog& dialog);

    std::array<Colour, kSlots> colours_;
    int slot_ = 0;
};

// `VariablenFarbeProc` over the settings: after OK the five colours become the settings' and the form
// header's. 1 after OK (the form has then changed), 0 on Cancel.
int chooseVariableColours(const platform::ui::Window* owner);

} // namespace host
