// The stand-in while no calculation archive is installed.
#include "host/model/calculation_archive.h"

namespace host {
namespace {

class NoArchive final : public CalculationArchive {
public:
    int NextArchiveId(long& number) override {
        number = 0;
        return 0;
    }
};

} // namespace
} // namespace host

template <>
host::CalculationArchive& common::defaultImplementation<host::CalculationArchive>() {
    static host::NoArchive standIn;
    return standIn;
}
