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
    bool grafikEinstellen(TextRecord& text) override { return others_.grafikEinstellen(text); }
    void bildAnzeigen(std::string_view datei, std::string_view titel) override { others_.bildAnzeigen(datei, titel); }
    bool textDateiWaehlen(std::string& datei) override { return others_.textDateiWaehlen(datei); }

private:
    HostDataServices& data_;
    FormButtonServices& others_;
};

} // namespace host
