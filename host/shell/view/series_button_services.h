// The design-calculation button ('a') runs the series of the host's data side; every other button service is
// passed on to `others`.
#pragma once

#include "host/data/host_data_services.h"
#include "host/shell/view/form_button_services.h"

namespace host {

class SeriesButtonServices final : public FormButtonServices {
public:
    SeriesButtonServices(HostDataServices& data, FormButtonServices& others) : data_(data), others_(others) {}

    int StartSeries() override {
        data_.startSeries();
        return 1;
    }
    int DxfExportieren(std::string_view datei) override { return others_.DxfExportieren(datei); }
    int MegaCadExportieren(std::string_view datei) override { return others_.MegaCadExportieren(datei); }
    bool editDynamicDrawing(TextRecord& text) override { return others_.editDynamicDrawing(text); }
    void showPicture(std::string_view datei, std::string_view titel) override { others_.showPicture(datei, titel); }
    bool chooseTextFile(std::string& datei) override { return others_.chooseTextFile(datei); }

private:
    HostDataServices& data_;
    FormButtonServices& others_;
};

} // namespace host
