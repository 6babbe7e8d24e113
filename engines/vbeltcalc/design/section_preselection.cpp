// The section table as the design search walks it.
#include "engines/vbeltcalc/design/section_preselection.h"

#include "engines/common/vbeltdata/vbelt_sections.h"

namespace engines {

static_assert(kPreselectAdmissible == kTypeAdmissible && kPreselectPowerAboveLimit == kTypePowerAboveLimit);

SectionToDesign SectionInOrder(int number) {
    const VBeltSection& section = *vbeltSection(number);
    return {section.number, section.code, section.group};
}

int PreselectSection(int section, double designPowerW, double speed1Rpm) {
    return CheckTypeLimits(section, designPowerW, speed1Rpm);
}

} // namespace engines
