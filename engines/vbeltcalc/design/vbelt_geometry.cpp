// Open-belt geometry with the section's flat-pulley allowance.
#include "engines/vbeltcalc/design/vbelt_geometry.h"

#include "engines/common/vbeltdata/drive_geometry.h"
#include "engines/common/vbeltdata/vbelt_section_data.h"

namespace engines {
namespace {

// The flat-pulley allowance applies only to DriveForm::Flat; grooved drives pass none.
std::optional<double> flatAllowance(DriveForm form, int section) {
    if (form == DriveForm::Flat)
        return FlatPulleyAllowance(section);
    return std::nullopt;
}

} // namespace

// Both directions pass the same allowance to the shared open-belt formulas, so a flat drive's
// length and centre distance use one correction.
double TheoreticalBeltLength(double d1, double d2, double a, DriveForm form, int section) {
    return OpenBeltLength(d1, d2, a, flatAllowance(form, section));
}

double CentreDistanceFromLength(double lengthMm, double d1, double d2, DriveForm form, int section) {
    return OpenBeltCentreDistance(lengthMm, d1, d2, flatAllowance(form, section));
}

} // namespace engines
